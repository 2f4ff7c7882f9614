#include "OrderBench.h"

#include "components/CurrentUser.h"
#include "components/NurseActivity.h"
#include "components/PatientSearch.h"
#include "components/ProgIds.h"
#include "ordering/ExamCatalogue.h"
#include "ordering/WorkspaceOrdering.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/Form.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "workspace/WorkspaceHooks.h"
#include "workspace/frmFinal.h"

#include <QCoreApplication>
#include <QTest>

using namespace components;

OrderBench::OrderBench(const QString& userId)
    : registry(ComponentRegistry::withStandIns())
    , user(userId)
{
    ui::forms().destroyAll();
    modGlobals::resetState();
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
    v.NurseRequest = registry->createAs<INurseRequest>(progid::NurseRequest);
    modGlobals::LoadServerDate();
    modGlobals::LoadStationSettings();

    workspace::WorkspaceHooks& h = workspace::hooks();
    h.EmptyPickListCatalogues = [] { ordering::EmptyPickListCatalogues(); };
    h.FillExamCatalogues = [](frmFinal& w) { ordering::FillExamCatalogues(w); };
    fx.clearLog();
}

OrderBench::~OrderBench()
{
    ui::forms().destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    workspace::resetHooks();
    modGlobals::resetState();
    discardSettings();
}

frmFinal& OrderBench::open(const QString& hospNum, const QString& idNum)
{
    // What the patient search sets when it opens a patient.
    GlobalState& v = g();
    v.HospNum = hospNum;
    v.IDNum = idNum;
    v.PatientType = idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");
    m_workspace = &frmFinal::OpenPatient(hospNum, idNum, frmFinal::TabSendRequests);
    m_workspace->Timer1_Timer();
    ordering::attachOrdering(*m_workspace);
    fx.clearLog();
    return *m_workspace;
}

int OrderBench::lineOf(const ui::CheckList& list, const QString& code)
{
    for (int i = 0; i < list.ListCount(); ++i) {
        if (ordering::LineCode(list.List(i)) == code)
            return i;
    }
    return -1;
}

int OrderBench::otherLineOf(const ui::CheckList& list, const QString& tag)
{
    for (int i = 0; i < list.ListCount(); ++i) {
        if (ordering::OtherLineTag(list.List(i)) == tag)
            return i;
    }
    return -1;
}

void OrderBench::tick(ui::CheckList& list, int index, bool on)
{
    list.setListIndex(index);
    list.setSelected(index, on);
}

void OrderBench::setRights(const QString& rights)
{
    fx.exec(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = ?"),
        { rights, user });
}

void OrderBench::setNurseSetup(const QString& key, const QString& value)
{
    fx.exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"), { key });
    fx.insert(QStringLiteral("STATION..tbNurseSetup"), { { "Field", key }, { "value", value } });
    modGlobals::LoadStationSettings();
}

void OrderBench::clearDepartment(const QString& idNum, const QString& tag)
{
    fx.insert(QStringLiteral("STATION..tbNurseClearance"),
        { { "IDNum", idNum }, { "DepartmentID", tag }, { "ClearDate", fx.now().addSecs(-600) },
            { "UserID", "X1" } });
}

void OrderBench::closeAccount(const QString& idNum)
{
    fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE IDNum = ?"),
        { fx.now().addSecs(-60), idNum });
}

void OrderBench::setCashFlag(const QString& idNum, const QString& column, bool ok)
{
    fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = ? WHERE IDNum = ?").arg(column),
        { ok ? 1 : 0, idNum });
}

void OrderBench::addFinalNotice(const QString& idNum)
{
    fx.insert(QStringLiteral("STATION..TBNURSEDISCHARGENOTICE"),
        { { "IDNUM", idNum }, { "RECORDSTATUS", "F" }, { "Noticedate", fx.now().addSecs(-3600) } });
}

void OrderBench::addOtherDepartment(const QString& tag, const QString& name)
{
    fx.insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"),
        { { "RevenueID", tag }, { "Revenue", name }, { "IsOtherExamDept", 1 }, { "SortOrder", 40 } });
}

void OrderBench::addPendingRequest(const QString& idNum, const QString& revenue, const QString& item)
{
    fx.insert(QStringLiteral("STATION..tbNurseCommunicationFile"),
        { { "RequestNum", QString::number(900000 + ++m_requests) }, { "IDNum", idNum }, { "ItemID", item },
            { "RevenueID", revenue }, { "RequestDate", QDateTime(fx.now().date(), QTime(8, 15)) },
            { "RecordStatus", "" }, { "StationID", "RR" } });
}

void OrderBench::addProcessedRequest(const QString& idNum, const QString& revenue, const QString& item)
{
    fx.insert(QStringLiteral("STATION..tbNurseCommunicationFile"),
        { { "RequestNum", QString::number(900000 + ++m_requests) }, { "IDNum", idNum }, { "ItemID", item },
            { "RevenueID", revenue }, { "RequestDate", QDateTime(fx.now().date(), QTime(7, 0)) },
            { "RecordStatus", "X" }, { "ProcessDate", QDateTime(fx.now().date(), QTime(9, 0)) },
            { "StationID", "RR" } });
}
