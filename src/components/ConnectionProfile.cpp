/*
 * Reads and writes the login component's database choice and its optional access-code seed and key
 * through QSettings, using either the component's own store or a given INI file. Reads tolerate
 * missing or malformed values: any kind other than ODBC reads as Embedded, and a malformed seed
 * reads as -1. applyAccessSecrets passes the seed and key to modEncryption and resets to its
 * built-in values when they are refused.
 */
#include "components/ConnectionProfile.h"

#include "components/modEncryption.h"

#include <QLoggingCategory>

namespace components {
namespace {

const QString KindKey = QStringLiteral("Database/Kind");
const QString DataSourceKey = QStringLiteral("Database/DataSource");
const QString LogOnKey = QStringLiteral("Database/LogOn");
const QString SeedKey = QStringLiteral("AccessCode/Seed");
const QString KeyKey = QStringLiteral("AccessCode/Key");

} // namespace

ConnectionProfile::ConnectionProfile(const QString& file)
    : m_settings(file.isEmpty()
            ? std::make_unique<QSettings>(QStringLiteral("Halcyra"), QStringLiteral("LoginComponent"))
            : std::make_unique<QSettings>(file, QSettings::IniFormat))
{
}

DatabaseChoice ConnectionProfile::database() const
{
    DatabaseChoice choice;
    // Only "ODBC", in any case, selects ODBC. A missing or other value gives the Embedded default
    // with empty fields.
    if (m_settings->value(KindKey).toString().compare(QLatin1String("ODBC"), Qt::CaseInsensitive) == 0) {
        choice.kind = DatabaseChoice::Odbc;
        choice.dataSource = m_settings->value(DataSourceKey).toString();
        choice.logOn = m_settings->value(LogOnKey).toString();
    }
    return choice;
}

void ConnectionProfile::setDatabase(const DatabaseChoice& choice)
{
    const bool odbc = choice.kind == DatabaseChoice::Odbc;
    m_settings->setValue(KindKey, odbc ? QStringLiteral("ODBC") : QStringLiteral("Embedded"));
    // An embedded choice blanks the ODBC fields instead of leaving earlier values behind; the
    // password is never written.
    m_settings->setValue(DataSourceKey, odbc ? choice.dataSource : QString());
    m_settings->setValue(LogOnKey, odbc ? choice.logOn : QString());
    // sync() writes at once, so another ConnectionProfile on the same store reads the new choice.
    m_settings->sync();
}

std::optional<int> ConnectionProfile::accessSeed() const
{
    const QString text = m_settings->value(SeedKey).toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int seed = text.toInt(&ok, 16);
    // Only exactly two hexadecimal digits are accepted: "1A" gives 26, while "1", "100" or "G1"
    // read as -1, which modEncryption then refuses, rather than being treated as absent.
    return ok && text.size() == 2 ? seed : -1;
}

std::optional<QString> ConnectionProfile::accessKey() const
{
    const QString key = m_settings->value(KeyKey).toString().trimmed();
    // Returned trimmed but unchecked; modEncryption checks the letters.
    return key.isEmpty() ? std::nullopt : std::optional<QString>(key);
}

bool ConnectionProfile::applyAccessSecrets() const
{
    const std::optional<int> seed = accessSeed();
    const std::optional<QString> key = accessKey();
    // The seed and key go over together, and a refusal resets both, so one invalid entry discards
    // the other as well.
    if (modEncryption::setAccessSecrets(seed, key))
        return true;
    qWarning("Login profile: the access-code seed or key is not valid and is ignored "
             "(seed: two hexadecimal digits 10 to FE; key: 13 upper-case letters)");
    // Resetting after a refusal leaves the built-in values in force, whatever setAccessSecrets
    // changed before it refused.
    modEncryption::resetAccessSecrets();
    return false;
}

} // namespace components
