/*
 * Builds a bench that drives the request windows the way a nurse would. The constructor puts the
 * drug component and two pick lists into the state from g() and gives each the fixture database's
 * connection. It then switches settings off and opens the workspace on a patient. open() stores
 * the window through show(). Every other helper reads the grid and editor through that pointer, so
 * open() has to come first.
 */
#include "RequestBench.h"

#include "components/Drug.h"
#include "components/ItemPickList.h"
#include "components/ProgIds.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Keys.h"
#include "requests/frmRequestEntry.h"
#include "services/frmRequestingDoctor.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "workspace/frmFinal.h"

#include <QLineEdit>
#include <QPushButton>

namespace gui = testing::gui;

RequestBench::RequestBench(const QString& idNum, const QString& hospNum)
{
    GlobalState& v = g();
    v.DrugLookup = registry->createAs<components::IDrug>(components::progid::Drug);
    v.DrugList = registry->createAs<components::IItemPickList>(components::progid::ListDrugs);
    // This is created from the same ListDrugs id as the drug list; the setDrugsORCSR(false) call
    // below is the only call here that sets the two apart.
    v.SupplyList = registry->createAs<components::IItemPickList>(components::progid::ListDrugs);
    v.DrugLookup->InitConnect(fx.db().ConnectionString());
    v.DrugList->InitConnection(fx.db().ConnectionString());
    v.SupplyList->InitConnection(fx.db().ConnectionString());
    v.SupplyList->setDrugsORCSR(false);
    // The demo hospital's checks and notices are each switched on by the tests about them.
    fx.exec(QStringLiteral(
        "UPDATE STATION..tbNursing_Settings SET PrintPHCSRequest = 0, ValidateUnusedMedClearance = 0"));
    fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET HighAlert = 0"));
    setNurseSetup(QStringLiteral("CheckPNF"), QStringLiteral("0"));
    // The arguments go hospital number first, then ID number, the reverse of this constructor's
    // order.
    m_workspace = &openPatient(hospNum, idNum, 0);
}

void RequestBench::show(requests::frmRequestEntry& window)
{
    m_window = &window;
    gui::showAndActivate(&window);
    window.PutTextBox(requests::colCode, 1);
}

void RequestBench::enter(const QString& text)
{
    QLineEdit* editor = m_window->txtEntry;
    // Select-all then Backspace empties the editor, so the text replaces what the cell put there
    // instead of being appended. Enter then commits it.
    editor->selectAll();
    gui::press(editor, ui::vbKeyBack);
    gui::type(editor, text);
    gui::press(editor, ui::vbKeyReturn);
}

void RequestBench::key(int keyCode)
{
    gui::press(m_window->txtEntry, keyCode);
}

QString RequestBench::cell(int row, int col) const
{
    return m_window->mshflexEntry->TextMatrix(row, col);
}

int RequestBench::lines() const
{
    // Row 0 is the header, so the blank entry line counts: after one complete line the grid has 3
    // rows and this returns 2.
    return m_window->mshflexEntry->Rows() - 1;
}

QPair<int, int> RequestBench::editorAt() const
{
    // A hidden editor reports (-1, -1), which is what deleting the only line leaves.
    if (!m_window->txtEntry->isVisible())
        return { -1, -1 };
    return { m_window->mshflexEntry->Row(), m_window->mshflexEntry->Col() };
}

void RequestBench::doctorAndUser(testing::UiResponder& ui, const QString& user)
{
    // Handlers are only registered here; they answer the modal dialogs the save opens, so this
    // must be called before the click.
    ui.onModal<frmRequestingDoctor>([](frmRequestingDoctor& d) { gui::click(d.cmdOption); });
    ui.onModal<frmTransaction_UserValidation>([user](frmTransaction_UserValidation& d) {
        d.txtUserID->setText(user);
        d.txtAccessCode->setText(QStringLiteral("1234"));
        gui::click(d.cmdOK);
    });
}

int RequestBench::count(const QString& table, const QString& where)
{
    data::Recordset rs
        = fx.db().open(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE %2").arg(table, where));
    return int(rs.number(QStringLiteral("N")));
}

QString RequestBench::value(const QString& sql)
{
    return fx.value(sql).toString();
}
