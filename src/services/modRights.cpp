/*
 * Answers rights checks by reading one employee's rights text from the database and splitting it
 * into trimmed codes; HasRight first decides whose rights to read, and UserHoldsRight does the
 * lookup and comparison. CheckDepartmentAccess scrambles the access code and lets a stored
 * procedure decide, returning the user's name on success. Every call queries afresh, so no state
 * is shared between calls.
 */
#include "services/modRights.h"

#include "components/modEncryption.h"
#include "platform/data/Connection.h"
#include "platform/vb/Strings.h"
#include "services/modGlobals.h"

namespace modRights {

namespace {

const QString RightsQuery = QStringLiteral("SELECT * FROM STATION..tbNurseUserRights WHERE EmployeeID = ?");

} // namespace

QString loggedInEmployeeCode()
{
    const auto& user = g().CurrentUser;
    return user ? user->EmployeeCode() : QString();
}

QString RightsTextOf(const QString& employeeId)
{
    const data::Recordset rs = modGlobals::db().open(RightsQuery, { employeeId });
    return rs.EOF() ? QString() : rs.text(QStringLiteral("EmployeeRights"));
}

QStringList RightCodes(const QString& rightsText)
{
    // With fewer than two characters there cannot be a "|" followed by a code, so nothing is
    // granted.
    if (rightsText.size() < 2)
        return {};
    QStringList pieces = rightsText.split(QLatin1Char('|'));
    // Splitting "|1|3|22" gives "", "1", "3" and "22", so dropping the first piece leaves 1, 3 and
    // 22; for "5|7" only 7 remains.
    pieces.removeFirst();
    for (QString& piece : pieces)
        piece = vb::Trim(piece);
    return pieces;
}

bool UserHoldsRight(const QString& employeeId, const QString& rightCode)
{
    // contains() compares whole pieces case-sensitively, so right "1" is not found in "|11".
    return RightCodes(RightsTextOf(employeeId)).contains(vb::Trim(rightCode));
}

bool HasRight(const QString& rightCode, const QString& userId)
{
    QString user = vb::Trim(userId);
    // Right "20" skips this fallback, so an empty ID is looked up as "" rather than as the
    // logged-in user.
    if (user.isEmpty() && rightCode != QLatin1String("20"))
        user = vb::Trim(loggedInEmployeeCode());
    return UserHoldsRight(user, rightCode);
}

std::optional<QString> CheckDepartmentAccess(const QString& userId, const QString& accessCode)
{
    // The code is trimmed before scrambling in mode "E" with the shared access key, and the
    // scrambled text is trimmed again before the call.
    const QString scrambled = vb::Trim(modEncryption::ScrambleAccessCode(
        QStringLiteral("E"), modEncryption::accessKey(), vb::Trim(accessCode)));
    const data::Recordset rs
        = modGlobals::db().call(QStringLiteral("Station..sp_Check_User_Department_Access"),
            { vb::Trim(userId), scrambled, QStringLiteral("PACU") });
    // No row from the procedure means the user is refused.
    if (rs.EOF())
        return std::nullopt;
    return rs.text(QStringLiteral("Lastname")) + QStringLiteral(", ") + rs.text(QStringLiteral("FirstName"))
        + QLatin1Char(' ') + rs.text(QStringLiteral("MiddleName"));
}

QString UnauthorizedMessage()
{
    return QStringLiteral("Unauthorized User for this department(") + vb::Trim(g().StationCode)
        + QLatin1Char('-') + vb::Trim(g().StationName) + QLatin1Char(')');
}

} // namespace modRights
