/*
 * A bench for line-entry charge windows built on ProgramBench. The constructor creates the drug
 * lookup and supply list components into the globals and connects both to the fixture database.
 * prepare runs a stored procedure into a PreparedWindow and sets the patient globals. setWindow
 * must come before enter, key, cell and the other window calls, which all work through the stored
 * window and its txtEntry editor. Typing goes through GuiDriver, so the window's own key handling
 * runs.
 */
#include "support/LineEntryBench.h"

#include "charges/LineEntryWindow.h"
#include "charges/frmDoctorsFee.h"
#include "charges/frmPSIReading.h"
#include "components/Drug.h"
#include "components/ItemPickList.h"
#include "components/ProgIds.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/vb/Conversion.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/UiResponder.h"

#include <QLineEdit>

namespace testing {

LineEntryBench::LineEntryBench(const QString& user)
    : ProgramBench(user)
{
    GlobalState& v = g();
    // Both components are created by prog id through the bench's registry and connected with the
    // fixture's connection string.
    v.DrugLookup = registry->createAs<components::IDrug>(components::progid::Drug);
    v.SupplyList = registry->createAs<components::IItemPickList>(components::progid::ListDrugs);
    v.DrugLookup->InitConnect(fx.db().ConnectionString());
    v.SupplyList->InitConnection(fx.db().ConnectionString());
    v.SupplyList->setDrugsORCSR(false);
}

workspace::PreparedWindow LineEntryBench::prepare(const QString& procedure, const QVariantList& args,
    const QString& idNum, const QString& hospNum, const QString& room)
{
    workspace::PreparedWindow prepared;
    data::Recordset rs = fx.db().call(procedure, args);
    // Each record of the procedure becomes one department pair of RevenueID and ItemName, in the
    // order returned.
    for (; !rs.EOF(); rs.MoveNext())
        prepared.departments.append(
            { rs.text(QStringLiteral("RevenueID")), rs.text(QStringLiteral("ItemName")) });
    prepared.stationCode = QStringLiteral("RR");
    prepared.header.txtId = idNum;
    prepared.header.txtPno = hospNum;
    prepared.header.txtRoom = room;
    g().IDNum = idNum;
    g().HospNum = hospNum;
    // An id ending in 'B' gives patient type "O", and any other gives "I"; for example, "24000103"
    // gives "I".
    g().PatientType = idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");
    return prepared;
}

void LineEntryBench::setWindow(charges::LineEntryWindow* window)
{
    m_entryWindow = window;
    gui::showAndActivate(window);
    // The editor starts on row 1 in the department column, so the first entered text goes there.
    window->PutTextBox(charges::colDept, 1);
}

void LineEntryBench::enter(const QString& text)
{
    QLineEdit* editor = m_entryWindow->txtEntry;
    // The same clear-and-type sequence as gui::enterEach, aimed at the window's own editor.
    editor->selectAll();
    gui::press(editor, ui::vbKeyBack);
    gui::type(editor, text);
    gui::press(editor, ui::vbKeyReturn);
}

void LineEntryBench::enterAll(const QStringList& texts)
{
    for (const QString& text : texts)
        enter(text);
}

void LineEntryBench::key(int keyCode)
{
    gui::press(m_entryWindow->txtEntry, keyCode);
}

QString LineEntryBench::lockedColumns(int row) const
{
    QStringList locked;
    // Columns colDept through colAmount inclusive are tested; the locked ones come back as
    // space-separated column numbers, or an empty string when none is locked.
    for (int col = charges::colDept; col <= charges::colAmount; ++col) {
        if (m_entryWindow->ExcemptCol(row, col))
            locked << QString::number(col);
    }
    return locked.join(u' ');
}

void LineEntryBench::allowEditAmount(bool on)
{
    setHospitalSwitch(QStringLiteral("isAllowEditAmount"), on ? 1 : 0);
    // The grid is reset after the switch changes so the new setting is applied to the entry grid.
    m_entryWindow->ResetEntryGrid();
}

double LineEntryBench::enterItem(UiResponder& ui, const QString& dept, const QString& item)
{
    if (dept == QLatin1String("MD")) {
        // The handler is registered before typing, so when the department MD opens the doctors-fee
        // picker, grid row 2 is picked.
        ui.onModal<frmDoctorsFee>([](frmDoctorsFee& picker) {
            picker.mshFlexDoctorsFee->setRow(2);
            picker.PickCurrent();
        });
    }
    enterAll({ dept, item });
    // The unit price is read from the row the editor sits on once the item is entered, and
    // converted with Val.
    return vb::Val(cell(editorAt().first, charges::colUnitPrice));
}

void LineEntryBench::editAt(int row, int col)
{
    m_entryWindow->PutTextBox(col, row);
}

QString LineEntryBench::cell(int row, int col) const
{
    return m_entryWindow->mshflexEntry->TextMatrix(row, col);
}

int LineEntryBench::lines() const
{
    // One less than the grid's rows, leaving out the title row.
    return m_entryWindow->mshflexEntry->Rows() - 1;
}

QPair<int, int> LineEntryBench::editorAt() const
{
    // A hidden editor gives (-1, -1) rather than the grid's current cell.
    if (!m_entryWindow->txtEntry->isVisible())
        return { -1, -1 };
    return { m_entryWindow->mshflexEntry->Row(), m_entryWindow->mshflexEntry->Col() };
}

void LineEntryBench::readTank102(UiResponder& ui)
{
    // The handler is registered ahead of the entry that opens the PSI reading dialog, and fills in
    // tank 102 and a reading of 1250 before saving.
    ui.onModal<frmPSIReading>([](frmPSIReading& dialog) {
        dialog.txtTank->setText(QStringLiteral("102"));
        dialog.LookUpTank();
        dialog.txtLastReading->setText(QStringLiteral("1250"));
        dialog.Save();
    });
}

} // namespace testing
