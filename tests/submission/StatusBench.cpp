#include "StatusBench.h"

#include "components/CodeSearch.h"
#include "components/CurrentUser.h"
#include "components/NurseActivity.h"
#include "components/PatientSearch.h"
#include "components/ProgIds.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "workspace/WorkspaceHooks.h"
#include "workspace/frmFinal.h"

#include <QCoreApplication>
#include <QTest>

using namespace components;

StatusBench::StatusBench(const QString& userId)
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
    v.CodeSearch = registry->createAs<ICodeSearch>(progid::CodeSearch);
    v.CodeSearch->setConnection(fx.db());
    v.NurseRequest = registry->createAs<INurseRequest>(progid::NurseRequest);
    modGlobals::LoadServerDate();
    modGlobals::LoadStationSettings();
    fx.clearLog();
}

StatusBench::~StatusBench()
{
    ui::forms().destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    workspace::resetHooks();
    modGlobals::resetState();
    discardSettings();
}

frmFinal& StatusBench::open(const QString& hospNum, const QString& idNum)
{
    GlobalState& v = g();
    v.HospNum = hospNum;
    v.IDNum = idNum;
    v.PatientType = QStringLiteral("I");
    frmFinal& workspace = frmFinal::OpenPatient(hospNum, idNum, frmFinal::TabNursesActivity);
    workspace.Timer1_Timer();
    fx.clearLog();
    return workspace;
}

QStringList StatusBench::column(const ui::FlexGrid& grid, int col)
{
    QStringList cells;
    for (int row = 1; row < grid.Rows(); ++row)
        cells << grid.TextMatrix(row, col);
    return cells;
}

QStringList StatusBench::titles(const ui::FlexGrid& grid)
{
    QStringList cells;
    for (int col = 1; col < grid.Cols(); ++col)
        cells << grid.TextMatrix(0, col);
    return cells;
}

void StatusBench::setRights(const QString& rights)
{
    fx.exec(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = ?"),
        { rights, user });
}

void StatusBench::setNurseSetup(const QString& key, const QString& value)
{
    fx.exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"), { key });
    fx.insert(QStringLiteral("STATION..tbNurseSetup"), { { "Field", key }, { "value", value } });
    modGlobals::LoadStationSettings();
}

QString StatusBench::addRequest(const QString& idNum, const QString& revenue, const QString& item,
    const QString& description, const QString& station)
{
    const QString number = QString::number(900000 + ++m_requests);
    fx.insert(QStringLiteral("STATION..tbNurseCommunicationFile"),
        { { "RequestNum", number }, { "HospNum", "100001" }, { "IDNum", idNum }, { "ItemID", item },
            { "RevenueID", revenue }, { "Description", description }, { "Quantity", 1 },
            { "RequestDate", fx.now().addSecs(-60 + m_requests) }, { "RequestBy", "SN01" },
            { "RecordStatus", "" }, { "StationID", station } });
    fx.insert(QStringLiteral("STATION..tbNurseLogBook"),
        { { "RequestNum", number }, { "HospNum", "100001" }, { "IDNum", idNum }, { "ItemID", item },
            { "RevenueID", revenue }, { "Description", description }, { "Quantity", 1 },
            { "RequestDate", fx.now().addSecs(-60 + m_requests) }, { "RequestBy", "SN01" },
            { "RecordStatus", "" }, { "StationID", station } });
    return number;
}

void StatusBench::process(const QString& requestNum, const QString& by)
{
    fx.exec(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X', ProcessBy = ?, "
                           "ProcessDate = ? WHERE RequestNum = ?"),
        { by, fx.now(), requestNum });
}
