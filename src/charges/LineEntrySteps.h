// Steps shared by the entry grids that price lines by department (the charge
// entry and the assessments): the outside components of the item look-ups,
// the Yes/No question of the line entry, the stock item search and what
// Enter does in the department column.
#pragma once

#include <QString>
#include <functional>

namespace components {
class ICodeSearch;
class IDrug;
} // namespace components

namespace ui {
class GridLineEditor;
struct CellEntry;
enum class EnterResult;
} // namespace ui

namespace charges {

// The components, or an error when the program runs without them.
components::ICodeSearch& codeSearch();
components::IDrug& drugLookup();

// A question with Yes and No (No the default), title "Confirmation" unless given.
bool askYesNo(const QString& prompt, const QString& title = QStringLiteral("Confirmation"));

// The drug component's search of `code` at `location`; with
// InventoryRoomClassRate priced for the patient `idNum`.
bool searchStockItem(const QString& code, const QString& location, const QString& idNum);

// How a window's department step words and ends its refusals.
struct DepartmentStep
{
    QString unknownText; // a code not in the department list
    QString unknownTitle = QStringLiteral("Notification!");
    bool keepUnknown = false; // the unknown code stays in the cell (else the old code is back)
    bool hideEditorOnKept = false; // No to the change question hides the editor
};

// Enter in the department column (1) of `cell.row`: an unknown code
// (`exists` false for the trimmed text) is refused with the step's text;
// changing the code of a described line asks first and, on Yes, empties the
// rest of the line (on No the old code is back).
ui::EnterResult enterDepartmentCode(ui::GridLineEditor& entry, ui::CellEntry& cell,
    const std::function<bool(const QString&)>& exists, const DepartmentStep& step);

} // namespace charges
