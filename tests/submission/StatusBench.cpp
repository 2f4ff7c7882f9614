/*
 * Implements the status bench. open() places the workspace on the Nurses Activity tab, and two
 * static readers pull one column or the heading row out of a FlexGrid. addRequest and process
 * write directly to the suite's nurse tables through fx. Request numbers come from a counter kept
 * per bench, so they are unique only within one bench.
 */
#include "StatusBench.h"

#include "platform/ui/FlexGrid.h"
#include "workspace/frmFinal.h"

StatusBench::StatusBench(const QString& userId)
    : ProgramBench(userId)
{
}

frmFinal& StatusBench::open(const QString& hospNum, const QString& idNum)
{
    return openPatient(hospNum, idNum, frmFinal::TabNursesActivity);
}

QStringList StatusBench::column(const ui::FlexGrid& grid, int col)
{
    QStringList cells;
    // Row 0 holds the headings, so data starts at row 1. A grid with only its heading row yields
    // an empty list.
    for (int row = 1; row < grid.Rows(); ++row)
        cells << grid.TextMatrix(row, col);
    return cells;
}

QStringList StatusBench::titles(const ui::FlexGrid& grid)
{
    QStringList cells;
    // Column 0 is skipped, so a grid's leading column never appears among the titles.
    for (int col = 1; col < grid.Cols(); ++col)
        cells << grid.TextMatrix(0, col);
    return cells;
}

QString StatusBench::addRequest(const QString& idNum, const QString& revenue, const QString& item,
    const QString& description, const QString& station)
{
    // The pre-increment makes the first request 900001 and the second 900002.
    const QString number = QString::number(900000 + ++m_requests);
    // The same row goes to both the communication file and the log book. Each request is dated 60
    // seconds before now plus one second per request (now-59s, then now-58s), so later requests
    // sort later.
    fx.insert(QStringLiteral("STATION..tbNurseCommunicationFile"),
        { { "RequestNum", number }, { "HospNum", "100001" }, { "IDNum", idNum }, { "ItemID", item },
            { "RevenueID", revenue }, { "Description", description }, { "Quantity", 1 },
            { "RequestDate", fx.now().addSecs(-60 + m_requests) }, { "RequestBy", "SN01" },
            { "RecordStatus", "" }, { "StationID", station } });
    fx.insert(QStringLiteral("STATION..tbNurseLogBook"),
        { { "RequestNum", number }, { "HospNum", "100001" }, { "IDNum", idNum }, { "ItemID", item },
            { "RevenueID", revenue }, { "Description", description }, { "Quantity", 1 },
            { "RequestDate", fx.now().addSecs(-60 + m_requests) }, { "RequestBy", "SN01" },
            { "RecordStatus", "" }, { "StationID", station } });
    return number;
}

void StatusBench::process(const QString& requestNum, const QString& by)
{
    // Marks the communication-file row processed and stamps who processed it and when. The log
    // book row is left unchanged.
    fx.exec(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X', ProcessBy = ?, "
                           "ProcessDate = ? WHERE RequestNum = ?"),
        { by, fx.now(), requestNum });
}
