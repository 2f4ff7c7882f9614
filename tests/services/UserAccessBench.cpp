/*
 * Helpers over testing::ProgramBench that set, clear and read an employee's row in STATION
 * tbNurseUserRights through fx.
 */
#include "UserAccessBench.h"

UserAccessBench::UserAccessBench(const QString& user)
    : ProgramBench(user)
{
}

void UserAccessBench::setRights(const QString& employee, const QVariant& rights)
{
    // Deleting first means a second setRights replaces the row instead of adding one, so rightsOf
    // reads back the value just set.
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
