#include "UserAccessBench.h"

#include "components/CodeSearch.h"
#include "components/CurrentUser.h"
#include "components/ProgIds.h"
#include "platform/ui/Form.h"
#include "services/modGlobals.h"

#include <QCoreApplication>
#include <QTest>

using namespace components;

UserAccessBench::UserAccessBench(const QString& user)
    : registry(ComponentRegistry::withStandIns())
{
    ui::forms().destroyAll();
    modGlobals::resetState();
    g().connection = &fx.db();
    g().StationCode = QStringLiteral("RR");
    g().StationName = QStringLiteral("RECOVERY ROOM");

    ComponentContext& context = registry->context();
    context.ui = &componentUi;
    context.profileFile = dir.filePath(QStringLiteral("login.ini"));
    // The fixture owns its connection.
    context.openDatabase = [this](const DatabaseChoice&) {
        return std::shared_ptr<data::Connection>(&fx.db(), [](data::Connection*) {});
    };

    GlobalState& v = g();
    v.CurrentUser = registry->createAs<ICurrentUser>(progid::CurrentUser);
    v.CurrentUser->setPasswordDeptCode(QStringLiteral("PACU"));
    if (!user.isEmpty()) {
        componentUi.enterLogin(user, QStringLiteral("1234"));
        v.CurrentUser->ShowMain();
        if (!v.CurrentUser->Connected())
            QTest::qFail("the bench's login failed", __FILE__, __LINE__);
    }
    v.CodeSearch = registry->createAs<ICodeSearch>(progid::CodeSearch);
    if (context.connection)
        v.CodeSearch->setConnection(*context.connection);
    v.CodeSearch->setCompanyName(QStringLiteral("DEMO GENERAL HOSPITAL"));
    fx.clearLog();
}

UserAccessBench::~UserAccessBench()
{
    ui::forms().destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modGlobals::resetState();
}

void UserAccessBench::setRights(const QString& employee, const QVariant& rights)
{
    noRights(employee);
    fx.insert(QStringLiteral("STATION..tbNurseUserRights"),
        { { "EmployeeID", employee }, { "EmployeeRights", rights } });
}

void UserAccessBench::noRights(const QString& employee)
{
    fx.exec(QStringLiteral("DELETE FROM STATION.tbNurseUserRights WHERE EmployeeID = ?"), { employee });
}

QVariant UserAccessBench::rightsOf(const QString& employee)
{
    return fx.value(
        QStringLiteral("SELECT EmployeeRights FROM STATION.tbNurseUserRights WHERE EmployeeID = ?"),
        { employee });
}
