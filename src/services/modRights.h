// User rights and the department access check behind the user validation
// dialogs.
//
// A user's rights are one text of STATION..tbNurseUserRights: right codes,
// each preceded by "|" ("|1|3|22"). The piece before the first "|" never
// counts; every later piece, trimmed, must equal the trimmed right code
// exactly (case-sensitive), so "1" is not granted by "11". A text shorter
// than two characters grants nothing. Nothing is cached: every check reads
// the database, so saved rights count from the next check on.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace modRights {

// The employee code of the user logged in at this desktop, as the login
// component (CurrentUser) reports it; "" before the login.
QString loggedInEmployeeCode();

// True when the user holds the right. An empty user ID (after trimming)
// means the logged-in user, except for right "20", which is always looked up
// under the user ID as given. Database errors go to the caller.
bool HasRight(const QString& rightCode, const QString& userId);

// The rights text of one employee, exactly as stored ("" for no row or NULL).
QString RightsTextOf(const QString& employeeId);
// The right codes of a rights text: the pieces after the first "|", trimmed,
// in order (none for a text shorter than two characters).
QStringList RightCodes(const QString& rightsText);
// The employee (the ID taken as given, never the logged-in user) holds the right.
bool UserHoldsRight(const QString& employeeId, const QString& rightCode);

// Station..sp_Check_User_Department_Access for the department "PACU" with the
// trimmed user ID and the scrambled, trimmed access code: the user's name
// ("Lastname, FirstName MiddleName", a NULL part counting as empty) when the
// user may act for the department, nullopt when refused. Database errors go
// to the caller.
std::optional<QString> CheckDepartmentAccess(const QString& userId, const QString& accessCode);

// "Unauthorized User for this department(" + StationCode + "-" + StationName
// + ")", both trimmed.
QString UnauthorizedMessage();

} // namespace modRights

// Callers of the shared module reach the check as modGlobals::HasRight too.
namespace modGlobals {
using modRights::HasRight;
}
