// The login component's own settings: which database it connects to and,
// optionally, the hospital's own seed and key of the access-code scrambling.
// The program itself keeps no configuration; this store belongs to the
// component (QSettings "Halcyra" / "LoginComponent", or an INI file given by
// tests).
//
//   [Database]
//   Kind=Embedded | ODBC
//   DataSource=<ODBC data source name>
//   LogOn=<ODBC log-on name>          (the password is never stored)
//   [AccessCode]
//   Seed=<two hexadecimal digits, 10 to FE>   (optional)
//   Key=<13 upper-case letters>               (optional)
#pragma once

#include "components/Component.h"

#include <QSettings>
#include <memory>
#include <optional>

namespace components {

class ConnectionProfile
{
public:
    // Empty file: the component's own settings store.
    explicit ConnectionProfile(const QString& file = {});

    // The database last connected to (Embedded when none).
    DatabaseChoice database() const;
    // Remembers a choice, without its password.
    void setDatabase(const DatabaseChoice& choice);

    // The hospital's own seed and key, when entered. A seed that is not two
    // hexadecimal digits reads as -1 (refused by modEncryption).
    std::optional<int> accessSeed() const;
    std::optional<QString> accessKey() const;

    // Installs the profile's seed and key for the login and the validation
    // dialogs (the built-in ones where it has none). Invalid entries are
    // ignored with a warning (the built-in values stay): the answer is false.
    bool applyAccessSecrets() const;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace components
