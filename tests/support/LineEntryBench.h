// A bench for the windows of the line entry engine (the charge entry, the
// receivable update and the assessments): the logged-in program over the demo
// suite (ProgramBench) with the drug component and the supply list handed the
// connection, and the departments of a charging-code procedure as the
// workspace gives them. A bench of a window opens it and calls setWindow();
// the helpers then type into that window's entry grid.
#pragma once

#include "support/ProgramBench.h"
#include "workspace/WorkspaceHooks.h"

#include <QPair>
#include <QString>
#include <QStringList>

namespace charges {
class LineEntryWindow;
}

namespace testing {

class UiResponder;

class LineEntryBench : public ProgramBench
{
public:
    explicit LineEntryBench(const QString& user = QStringLiteral("HN01"));

    // Types `text` over the editor and presses Enter.
    void enter(const QString& text);
    void enterAll(const QStringList& texts);
    void key(int keyCode);
    // The editor over (row, col) of the entry grid.
    void editAt(int row, int col);
    QString cell(int row, int col) const;
    int lines() const; // data rows of the entry grid
    // Where the editor stands: (row, col), or (-1, -1) while it is hidden.
    QPair<int, int> editorAt() const;
    // The columns 1 to 6 of `row` the editor does not enter, as "3 5 6".
    QString lockedColumns(int row) const;
    // Amounts may be typed (isAllowEditAmount) or not; the grid starts afresh.
    void allowEditAmount(bool on);
    // `dept` and `item` entered on the editor's line ("MD": the doctor's fee
    // picker answered with its second fee); the unit price found.
    double enterItem(UiResponder& ui, const QString& dept, const QString& item);

    // Answers the pressure-reading picker of an oxygen line: tank 102 (last
    // reading 1500), now at 1250.
    static void readTank102(UiResponder& ui);

protected:
    // The departments `procedure` lists (RevenueID, ItemName), station "RR"
    // and a header of the patient; the program's patient variables set to it.
    workspace::PreparedWindow prepare(const QString& procedure, const QVariantList& args,
        const QString& idNum, const QString& hospNum, const QString& room);
    // Shown, activated and the editor on the department of line 1.
    void setWindow(charges::LineEntryWindow* window);

private:
    charges::LineEntryWindow* m_entryWindow = nullptr;
};

} // namespace testing
