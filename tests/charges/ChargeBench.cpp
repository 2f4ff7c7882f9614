#include "ChargeBench.h"

#include "charges/frmCharge.h"
#include "components/Drug.h"
#include "components/ItemPickList.h"
#include "components/ProgIds.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Keys.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"

#include <QLineEdit>
#include <QTest>

namespace gui = testing::gui;

ChargeBench::ChargeBench(const QString& user)
    : testing::ProgramBench(user)
{
    GlobalState& v = g();
    v.DrugLookup = registry->createAs<components::IDrug>(components::progid::Drug);
    v.SupplyList = registry->createAs<components::IItemPickList>(components::progid::ListDrugs);
    v.DrugLookup->InitConnect(fx.db().ConnectionString());
    v.SupplyList->InitConnection(fx.db().ConnectionString());
    v.SupplyList->setDrugsORCSR(false);
}

frmCharge& ChargeBench::open(const QString& idNum, const QString& hospNum, const QString& room)
{
    workspace::PreparedWindow prepared;
    data::Recordset rs = fx.db().call(QStringLiteral("sp_RR_ChargingCodes"));
    for (; !rs.EOF(); rs.MoveNext())
        prepared.departments.append(
            { rs.text(QStringLiteral("RevenueID")), rs.text(QStringLiteral("ItemName")) });
    prepared.stationCode = QStringLiteral("RR");
    prepared.caption = QStringLiteral("POST CHARGES");
    prepared.header.txtId = idNum;
    prepared.header.txtPno = hospNum;
    prepared.header.txtRoom = room;
    prepared.header.txtPatient = QStringLiteral("DEMO, PATIENT");
    g().IDNum = idNum;
    g().HospNum = hospNum;
    g().PatientType = idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");
    frmCharge::ShowPrepared(prepared);
    m_window = &ui::forms().get<frmCharge>();
    gui::showAndActivate(m_window);
    m_window->PutTextBox(charges::colDept, 1);
    return *m_window;
}

void ChargeBench::enter(const QString& text)
{
    QLineEdit* editor = m_window->txtEntry;
    editor->selectAll();
    gui::press(editor, ui::vbKeyBack);
    gui::type(editor, text);
    gui::press(editor, ui::vbKeyReturn);
}

void ChargeBench::key(int keyCode)
{
    gui::press(m_window->txtEntry, keyCode);
}

void ChargeBench::editAt(int row, int col)
{
    m_window->PutTextBox(col, row);
}

QString ChargeBench::cell(int row, int col) const
{
    return m_window->mshflexEntry->TextMatrix(row, col);
}

int ChargeBench::lines() const
{
    return m_window->mshflexEntry->Rows() - 1;
}

QPair<int, int> ChargeBench::editorAt() const
{
    if (!m_window->txtEntry->isVisible())
        return { -1, -1 };
    return { m_window->mshflexEntry->Row(), m_window->mshflexEntry->Col() };
}

int ChargeBench::count(const QString& table, const QString& where)
{
    data::Recordset rs
        = fx.db().open(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE %2").arg(table, where));
    return int(rs.number(QStringLiteral("N")));
}
