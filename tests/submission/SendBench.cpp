#include "SendBench.h"

#include "components/CodeSearch.h"
#include "components/CurrentUser.h"
#include "components/NurseActivity.h"
#include "components/PatientSearch.h"
#include "components/ProgIds.h"
#include "ordering/ExamCatalogue.h"
#include "ordering/frmRemarks.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "services/clsSettings.h"
#include "services/frmRequestingDoctor.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "submission/SubmissionVariables.h"
#include "support/GuiDriver.h"
#include "support/UiResponder.h"
#include "workspace/WorkspaceHooks.h"
#include "workspace/frmFinal.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace components;
namespace gui = testing::gui;

SendBench::SendBench(const QString& userId)
    : registry(ComponentRegistry::withStandIns())
    , user(userId)
{
    ui::forms().destroyAll();
    modGlobals::resetState();
    submission::resetVars();
    discardSettings();
    workspace::resetHooks();
    GlobalState& v = g();
    v.connection = &fx.db();
    v.StationCode = QStringLiteral("RR");
    v.StationName = QStringLiteral("RECOVERY ROOM");

    ComponentContext& context = registry->context();
    context.ui = &componentUi;
    context.profileFile = dir.filePath(QStringLiteral("login.ini"));
    context.openDatabase = [this](const DatabaseChoice&) {
        return std::shared_ptr<data::Connection>(&fx.db(), [](data::Connection*) {});
    };
    v.CurrentUser = registry->createAs<ICurrentUser>(progid::CurrentUser);
    v.CurrentUser->setPasswordDeptCode(QStringLiteral("PACU"));
    componentUi.enterLogin(user, QStringLiteral("1234"));
    v.CurrentUser->ShowMain();
    if (!v.CurrentUser->Connected())
        QTest::qFail("the bench's login failed", __FILE__, __LINE__);
    v.PatientSearch = registry->createAs<IPatientSearch>(progid::PatientSearch);
    v.PatientSearch->InitConnection(fx.db(), QStringLiteral("LOCAL"));
    v.CodeSearch = registry->createAs<ICodeSearch>(progid::CodeSearch);
    v.CodeSearch->setConnection(fx.db());
    v.CodeSearch->setCompanyName(QStringLiteral("DEMO GENERAL HOSPITAL"));
    v.NurseRequest = registry->createAs<INurseRequest>(progid::NurseRequest);
    modGlobals::LoadServerDate();
    modGlobals::LoadStationSettings();
    workspace::hooks().LoadRequestStatus = [this](frmFinal&) { ++statusReloads; };
    fx.clearLog();
}

SendBench::~SendBench()
{
    ui::forms().destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    workspace::resetHooks();
    modGlobals::resetState();
    submission::resetVars();
    discardSettings();
}

frmFinal& SendBench::open(const QString& hospNum, const QString& idNum)
{
    GlobalState& v = g();
    v.HospNum = hospNum;
    v.IDNum = idNum;
    v.PatientType = idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");
    m_workspace = &frmFinal::OpenPatient(hospNum, idNum, frmFinal::TabSendRequests);
    m_workspace->Timer1_Timer();
    statusReloads = 0;
    fx.clearLog();
    return *m_workspace;
}

ordering::CartOrder SendBench::order(
    const QString& dept, const QString& code, const QString& description, const QString& amount)
{
    ordering::CartOrder o;
    o.Dept = dept;
    o.Code = code;
    o.Description = description;
    o.Qty = QStringLiteral("1");
    o.Amount = amount;
    o.Stat = QStringLiteral("N");
    o.Specimen = QStringLiteral("0");
    o.Transplant = QStringLiteral("0");
    o.Dialysis = QStringLiteral("0");
    o.AmPickUp = QStringLiteral("0");
    o.Portable = QStringLiteral("0");
    return o;
}

ordering::CartOrder SendBench::labOrder(
    const QString& code, const QString& description, const QString& section, const QString& stat)
{
    ordering::CartOrder o = order(QStringLiteral("LB"), code, description, QStringLiteral(" 275"));
    o.Section = section;
    o.Stat = stat;
    o.Specimen = QStringLiteral("01");
    return o;
}

void SendBench::add(const ordering::CartOrder& order)
{
    ordering::OrdersCart(*m_workspace->mshflexOrders).Add(order);
}

int SendBench::cartCount() const
{
    return ordering::OrdersCart(*m_workspace->mshflexOrders).OrderCount();
}

void SendBench::pick(ui::CheckList& list, const QString& code)
{
    int index = -1;
    for (int i = 0; i < list.ListCount(); ++i) {
        if (ordering::LineCode(list.List(i)) == code)
            index = i;
    }
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("no line of exam ") + code));
    testing::UiResponder r;
    r.onModal<frmRemarks>([](frmRemarks& d) { d.Command1_Click(); });
    list.setListIndex(index);
    list.setSelected(index, true);
    QVERIFY(r.verify());
    QVERIFY(list.Selected(index));
}

void SendBench::validate(testing::UiResponder& r, const QString& userId)
{
    r.onModal<frmTransaction_UserValidation>([userId](frmTransaction_UserValidation& d) {
        gui::focus(d.txtUserID);
        gui::type(d.txtUserID, userId);
        gui::press(d.txtUserID, ui::vbKeyReturn);
        gui::type(d.txtAccessCode, QStringLiteral("1234"));
        gui::press(d.txtAccessCode, ui::vbKeyReturn);
    });
}

void SendBench::cancelValidation(testing::UiResponder& r)
{
    r.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) { gui::closeBox(&d); });
}

void SendBench::pickDoctor(testing::UiResponder& r, const QString& doctorCode)
{
    r.onModal<frmRequestingDoctor>([doctorCode](frmRequestingDoctor& d) {
        if (!doctorCode.isEmpty()) {
            QLineEdit* code = d.txtRequestingDoctor[1];
            gui::focus(code);
            code->clear();
            gui::type(code, doctorCode);
            gui::press(code, ui::vbKeyReturn);
        }
        gui::click(d.cmdOption);
    });
}

void SendBench::setHospitalSwitch(const QString& column, const QVariant& value)
{
    fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = ?").arg(column), { value });
    modGlobals::LoadStationSettings();
}

void SendBench::setNursingSwitch(const QString& column, const QVariant& value)
{
    fx.exec(QStringLiteral("UPDATE STATION..tbNursing_Settings SET %1 = ?").arg(column), { value });
    modGlobals::LoadStationSettings();
}

void SendBench::useRealStatusLists()
{
    workspace::resetHooks();
}

int SendBench::requests(const QString& idNum)
{
    return fx.count(
        QStringLiteral("STATION..tbNurseCommunicationFile"), QStringLiteral("IDNum = ?"), { idNum });
}
