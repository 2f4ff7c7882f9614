// A bench for the request status lists and the windows beside them: the
// logged-in program over the demo suite (testing::ProgramBench), with requests
// of a patient and their processing. Everything is cleared when the bench
// ends.
#pragma once

#include "support/ProgramBench.h"

#include <QDateTime>
#include <QStringList>

class frmFinal;

namespace ui {
class FlexGrid;
}

class StatusBench : public testing::ProgramBench
{
public:
    // Logged in as `user` (demo code "1234").
    explicit StatusBench(const QString& user = QStringLiteral("HN01"));

    // Opens the workspace for a demo patient and runs the patient load, which
    // fills the request status lists.
    frmFinal& open(
        const QString& hospNum = QStringLiteral("100001"), const QString& idNum = QStringLiteral("24000101"));

    // Column `col` of every data row of a grid, from row 1.
    static QStringList column(const ui::FlexGrid& grid, int col);
    // The titles of row 0 from column 1 on.
    static QStringList titles(const ui::FlexGrid& grid);

    // A request of the patient, as the orders save writes it: a pending
    // communication-file row. Returns the request number.
    QString addRequest(const QString& idNum, const QString& revenue, const QString& item,
        const QString& description, const QString& station = QStringLiteral("RR"));
    // The department processes a request (record status "X").
    void process(const QString& requestNum, const QString& by = QStringLiteral("XR01"));

private:
    int m_requests = 0;
};
