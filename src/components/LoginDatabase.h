// Opens the database the login component connects to: the embedded suite
// database in the user's data folder (QStandardPaths::AppDataLocation +
// "/suite", created from the compiled-in schema and demo data on first use, or
// afresh when asked), or an ODBC data source with its log-on.
#pragma once

#include "components/Component.h"

#include <memory>

namespace components {

// Throws data::Error when the database cannot be opened.
std::shared_ptr<data::Connection> openLoginDatabase(const DatabaseChoice& choice, bool startAfresh);

} // namespace components
