/*
 * Holds the header checks of WorkspacePatient, its mapping into HeaderCopy, and one unowned
 * pointer to the open workspace kept in a function-local static.
 */
#include "services/Workspace.h"

namespace services {

bool WorkspacePatient::hasPatient() const
{
    // For example, " Smith" or "" gives false.
    return !name.isEmpty() && name.at(0) != QLatin1Char(' ');
}

bool WorkspacePatient::isVisit(bool foldCase) const
{
    const QString number = idNum.trimmed();
    if (number.isEmpty())
        return false;
    const QChar last = number.at(number.size() - 1);
    // For example, " 123B " trims to "123B" and gives true; "123b" counts only with foldCase.
    return last == QLatin1Char('B') || (foldCase && last == QLatin1Char('b'));
}

HeaderCopy HeaderCopy::of(const WorkspacePatient& p)
{
    return { p.name, p.doctor1, p.doctor2, p.doctor3, p.idNum, p.hospNum, p.dateAdmitted, p.dateDischarged,
        p.dob, p.room, p.age, p.sex, p.bloodType, p.status, p.diet, p.diagnosis };
}

namespace {
Workspace*& current()
{
    static Workspace* workspace = nullptr;
    return workspace;
}
} // namespace

Workspace* openWorkspace()
{
    return current();
}

void setOpenWorkspace(Workspace* workspace)
{
    current() = workspace;
}

} // namespace services
