/*
 * Opens the login connection: either an ODBC backend from the data source and log-on, or the
 * embedded suite database in its default folder, with startAfresh passed on.
 */
#include "components/LoginDatabase.h"

#include "platform/data/OdbcBackend.h"
#include "platform/data/SuiteDatabase.h"

namespace components {

std::shared_ptr<data::Connection> openLoginDatabase(const DatabaseChoice& choice, bool startAfresh)
{
    if (choice.kind == DatabaseChoice::Odbc) {
        // A data source of only spaces counts as none.
        if (choice.dataSource.trimmed().isEmpty())
            throw data::Error(QStringLiteral("No ODBC data source was given."));
        return std::make_shared<data::Connection>(
            std::make_unique<data::OdbcBackend>(choice.dataSource, choice.logOn, choice.password));
    }
    return suite::openEmbeddedSuite(suite::defaultSuiteFolder(), startAfresh);
}

} // namespace components
