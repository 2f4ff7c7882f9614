/*
 * Helpers shared by the entry grids that price lines by department. They are accessors that throw
 * data::Error when the code search or drug component is absent, and a Yes/No box that defaults to
 * No. There is also a stock search that passes the patient number only under
 * InventoryRoomClassRate, and the Enter handler of the department column.
 */
#include "charges/LineEntrySteps.h"

#include "charges/ChargeGrid.h"
#include "components/CodeSearch.h"
#include "components/Drug.h"
#include "platform/data/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/MsgBox.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"

namespace charges {

components::ICodeSearch& codeSearch()
{
    if (!g().CodeSearch)
        throw data::Error(QStringLiteral("The code search is not available."));
    return *g().CodeSearch;
}

components::IDrug& drugLookup()
{
    if (!g().DrugLookup)
        throw data::Error(QStringLiteral("The item search is not available."));
    return *g().DrugLookup;
}

bool askYesNo(const QString& prompt, const QString& title)
{
    return ui::MsgBox(prompt, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, title) == ui::vbYes;
}

bool searchStockItem(const QString& code, const QString& location, const QString& idNum)
{
    if (Settings().InventoryRoomClassRate())
        return drugLookup().SearchDrug(code, location, idNum);
    return drugLookup().SearchDrug(code, location);
}

ui::EnterResult enterDepartmentCode(ui::GridLineEditor& entry, ui::CellEntry& c,
    const std::function<bool(const QString&)>& exists, const DepartmentStep& step)
{
    ui::FlexGrid& grid = *entry.grid();
    // The typed code is written into the cell before it is checked, so the previous code is kept
    // here to restore on a refusal or a No.
    const QString old = grid.TextMatrix(c.row, colDept);
    grid.setTextMatrix(c.row, colDept, c.text);
    if (!exists(c.text.trimmed())) {
        ui::MsgBox(step.unknownText, ui::vbInformation, step.unknownTitle);
        if (!step.keepUnknown)
            grid.setTextMatrix(c.row, colDept, old);
        // Stay keeps the editor on the department cell; with keepUnknown the unknown code remains
        // there for correction.
        return ui::EnterResult::Stay;
    }
    const QString description = grid.TextMatrix(c.row, colDescription);
    // Asked only when a previous code existed, differs from the new one, and the line already has
    // a description; a first entry or the same code moves on silently.
    if (!old.isEmpty() && old != c.text && !description.trimmed().isEmpty()) {
        if (!askYesNo(QStringLiteral("This will remove ") + description + QStringLiteral(".\r\n\r\n")
                + QStringLiteral("Are you sure you want to continue?"))) {
            grid.setTextMatrix(c.row, colDept, old);
            c.text = old;
            if (step.hideEditorOnKept)
                entry.hideEditor();
            return ui::EnterResult::Stay;
        }
        // On Yes, everything from the item code to the last column is emptied, so nothing priced
        // under the old department stays on the line.
        entry.clearRow(c.row, colItemCode, grid.Cols() - 1);
    }
    return ui::EnterResult::MoveOn;
}

} // namespace charges
