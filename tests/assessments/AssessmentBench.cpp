#include "AssessmentBench.h"

#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "charges/frmPSIReading.h"
#include "components/Drug.h"
#include "components/ItemPickList.h"
#include "components/ProgIds.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/UiResponder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace gui = testing::gui;

AssessmentBench::AssessmentBench(const QString& user)
    : testing::ProgramBench(user)
{
    GlobalState& v = g();
    v.DrugLookup = registry->createAs<components::IDrug>(components::progid::Drug);
    v.SupplyList = registry->createAs<components::IItemPickList>(components::progid::ListDrugs);
    v.DrugLookup->InitConnect(fx.db().ConnectionString());
    v.SupplyList->InitConnection(fx.db().ConnectionString());
    v.SupplyList->setDrugsORCSR(false);
}

workspace::PreparedWindow AssessmentBench::prepare(const QString& procedure, const QVariantList& args,
    const QString& idNum, const QString& hospNum, const QString& room)
{
    workspace::PreparedWindow prepared;
    data::Recordset rs = fx.db().call(procedure, args);
    for (; !rs.EOF(); rs.MoveNext())
        prepared.departments.append(
            { rs.text(QStringLiteral("RevenueID")), rs.text(QStringLiteral("ItemName")) });
    prepared.stationCode = QStringLiteral("RR");
    prepared.header.txtId = idNum;
    prepared.header.txtPno = hospNum;
    prepared.header.txtRoom = room;
    prepared.header.txtPatient = QStringLiteral("SALAZAR, ROSARIO LUNA");
    prepared.header.txtAge = QStringLiteral("67");
    prepared.header.txtSex = QStringLiteral("F");
    g().IDNum = idNum;
    g().HospNum = hospNum;
    g().PatientType = idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");
    return prepared;
}

void AssessmentBench::show(frmCashAssessment* window)
{
    m_window = window;
    gui::showAndActivate(m_window);
    m_window->PutTextBox(charges::colDept, 1);
}

frmCashAssessment& AssessmentBench::openCash(
    const QString& idNum, const QString& hospNum, const QString& room)
{
    workspace::PreparedWindow prepared
        = prepare(QStringLiteral("sp_RR_ChargingCodes"), {}, idNum, hospNum, room);
    prepared.caption = QStringLiteral("Cash Assessment Entry");
    frmCashAssessment::ShowPrepared(prepared);
    show(&ui::forms().get<frmCashAssessment>());
    return *m_window;
}

frmAssessmentClinical& AssessmentBench::openClinical(
    const QString& idNum, const QString& hospNum, const QString& room)
{
    frmAssessmentClinical::ShowPrepared(
        prepare(QStringLiteral("sp_Nurse_Get_Assess_ClinicalDeparment"), { idNum, 1 }, idNum, hospNum, room));
    frmAssessmentClinical& window = ui::forms().get<frmAssessmentClinical>();
    show(&window);
    return window;
}

void AssessmentBench::enter(const QString& text)
{
    QLineEdit* editor = m_window->txtEntry;
    editor->selectAll();
    gui::press(editor, ui::vbKeyBack);
    gui::type(editor, text);
    gui::press(editor, ui::vbKeyReturn);
}

void AssessmentBench::enterAll(const QStringList& texts)
{
    for (const QString& text : texts)
        enter(text);
}

void AssessmentBench::key(int keyCode)
{
    gui::press(m_window->txtEntry, keyCode);
}

void AssessmentBench::editAt(int row, int col)
{
    m_window->PutTextBox(col, row);
}

QString AssessmentBench::cell(int row, int col) const
{
    return m_window->mshflexEntry->TextMatrix(row, col);
}

int AssessmentBench::lines() const
{
    return m_window->mshflexEntry->Rows() - 1;
}

QPair<int, int> AssessmentBench::editorAt() const
{
    if (!m_window->txtEntry->isVisible())
        return { -1, -1 };
    return { m_window->mshflexEntry->Row(), m_window->mshflexEntry->Col() };
}

void AssessmentBench::confirmAndValidate(testing::UiResponder& ui, const QString& user)
{
    ui.expectContaining(QStringLiteral("Do you want to proceed in saving this charge(s)?"), ui::vbYes)
        .title(QStringLiteral("Important Message"));
    ui.onModal<frmTransaction_UserValidation>([user](frmTransaction_UserValidation& d) {
        d.txtUserID->setText(user);
        d.txtAccessCode->setText(QStringLiteral("1234"));
        testing::gui::click(d.cmdOK);
    });
}

void AssessmentBench::pickListed(const QString& number)
{
    ui::FlexGrid* list = m_window->mshflexList;
    for (int row = 1; row < list->Rows(); ++row) {
        if (list->TextMatrix(row, 6).trimmed() == number) {
            list->setRow(row);
            m_window->mshflexList_Click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("No listed assessment ") + number));
}

QString AssessmentBench::counter(const QString& column)
{
    return fx.value(QStringLiteral("SELECT %1 FROM STATION..tbRRChargeSlip").arg(column)).toString();
}

frmReportViewer* AssessmentBench::lastViewer()
{
    frmReportViewer* last = nullptr;
    for (ui::FormBase* form : ui::forms().loaded())
        if (auto* viewer = dynamic_cast<frmReportViewer*>(form))
            last = viewer;
    return last;
}

void AssessmentBench::readTank102(testing::UiResponder& ui)
{
    ui.onModal<frmPSIReading>([](frmPSIReading& dialog) {
        dialog.txtTank->setText(QStringLiteral("102"));
        dialog.LookUpTank();
        dialog.txtLastReading->setText(QStringLiteral("1250"));
        dialog.Save();
    });
}
