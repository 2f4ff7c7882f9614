// A bench for charge posting: the logged-in program over the demo suite
// (testing::ProgramBench) with the drug component and the supply list handed
// the connection, and the charge entry window opened for a demo patient as
// the workspace opens it (departments of the charging codes, station "RR",
// caption "POST CHARGES", the patient's header). Cleared when it ends.
#pragma once

#include "support/ProgramBench.h"

#include <QPair>
#include <QString>

class frmCharge;

class ChargeBench : public testing::ProgramBench
{
public:
    explicit ChargeBench(const QString& user = QStringLiteral("HN01"));

    // The window for a demo admission: 24000102 (hospital number 100002) in
    // room RR-02, of room class "C", unless told otherwise.
    frmCharge& open(const QString& idNum = QStringLiteral("24000102"),
        const QString& hospNum = QStringLiteral("100002"), const QString& room = QStringLiteral("RR-02"));
    frmCharge& window() const { return *m_window; }

    // Types `text` over the editor's and presses Enter.
    void enter(const QString& text);
    void key(int keyCode);
    // The editor over (row, col) of the entry grid.
    void editAt(int row, int col);
    QString cell(int row, int col) const;
    int lines() const; // data rows of the entry grid
    // Where the editor stands: (row, col), or (-1, -1) while it is hidden.
    QPair<int, int> editorAt() const;

    // A count of rows of a table matching a condition (SQL after WHERE).
    int count(const QString& table, const QString& where = QStringLiteral("1 = 1"));

private:
    frmCharge* m_window = nullptr;
};
