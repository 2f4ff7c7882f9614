// The laboratory results table of a patient with many results.
//
// An admission with 2,000 laboratory results over 30 days (8 sections, 80
// exams, several results of one exam on some days), generated into an
// in-memory copy of the demo suite. Measured: building the table
// (clsLaboratoryTabularFormat::Load_Results: the two procedure calls and the
// pivot into the grid), with the number of statements and calls it sent.
// Aim: 150 ms or less.
// Run: bench_results_table [repetitions]
#include "platform/data/Connection.h"
#include "platform/data/SqliteBackend.h"
#include "platform/data/SuiteDatabase.h"
#include "platform/ui/FlexGrid.h"
#include "results/clsLaboratoryTabularFormat.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char* const kResults = R"(
INSERT INTO BUILD_FILE.tbCoLabSection (SectionID, Section) VALUES
    ('S1', 'SEROLOGY'), ('S2', 'HISTOPATHOLOGY'), ('S3', 'BLOOD BANK'), ('S4', 'VIROLOGY');

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 80)
INSERT INTO BUILD_FILE.tbCoLabExam (LabexamID, LabExam, LabSectionID, Status, Common)
SELECT printf('B%03d', i), printf('Bench exam %02d', i),
       CASE i % 8 WHEN 0 THEN 'HEM' WHEN 1 THEN 'CHE' WHEN 2 THEN 'CM' WHEN 3 THEN 'MIC'
            WHEN 4 THEN 'S1' WHEN 5 THEN 'S2' WHEN 6 THEN 'S3' ELSE 'S4' END, 'A', 'N'
FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)
INSERT INTO LABORATORY.tbLabResult (IDNum, RequestNum, LabExamID, SectionID, Result, NormalValue, Unit,
    ResultDate, ChargeSlip, MedTech)
SELECT '26000001', printf('%06d', 300000 + i), printf('B%03d', 1 + i % 80),
       CASE (1 + i % 80) % 8 WHEN 0 THEN 'HEM' WHEN 1 THEN 'CHE' WHEN 2 THEN 'CM' WHEN 3 THEN 'MIC'
            WHEN 4 THEN 'S1' WHEN 5 THEN 'S2' WHEN 6 THEN 'S3' ELSE 'S4' END,
       printf('%.1f', 3 + (i % 37) / 10.0), '3.0 - 6.0', 'mmol/L',
       datetime('2026-11-01 06:00:00', '+' || ((i * 7) % 30) || ' days', '+' || (i % 5) || ' hours'),
       printf('LB%06d', i / 10), 'LB01'
FROM n;
)";

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(3, atoi(argv[1])) : 15;

    std::unique_ptr<data::Connection> connection = suite::openInMemorySuite(suite::Content::WithDemo);
    data::Connection& db = *connection;
    suite::sqliteBackend(db)->executeScript(QString::fromUtf8(kResults), QStringLiteral("bench results"));

    clsLaboratoryTabularFormat table;
    table.setAdmissionNumber(QStringLiteral("26000001"));
    ui::FlexGrid grid;
    grid.resize(1200, 500);
    grid.show();

    std::vector<double> samples;
    int statements = 0;
    int calls = 0;
    for (int i = 0; i < repetitions; ++i) {
        db.resetCounts();
        QElapsedTimer timer;
        timer.start();
        table.Load_Results(grid, db);
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
        statements = db.statementCount();
        calls = db.callCount();
        QCoreApplication::processEvents();
    }
    std::sort(samples.begin(), samples.end());
    int visibleDays = 0;
    for (int col = 2; col < grid.Cols() - 1; ++col)
        visibleDays += grid.ColWidth(col) > 0 ? 1 : 0;
    std::printf("laboratory results table: 2,000 results over 30 days -> %d rows, %d day columns\n",
        grid.Rows() - 1, visibleDays);
    std::printf("  %-44s median %8.1f ms   min %8.1f ms   max %8.1f ms   %d statements + %d calls\n",
        "building the table (Load_Results)", samples[samples.size() / 2], samples.front(), samples.back(),
        statements, calls);
    return 0;
}
