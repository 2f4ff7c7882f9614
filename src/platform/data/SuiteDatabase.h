// Opening the embedded suite database.
//
// The schema comes from the resources ":/suite/schema/<DATABASE>.sql" (one per
// database, in the order of SqliteBackend::databaseNames(); other files there
// are not run), the demo hospital from ":/suite/demo/*.sql" in file-name order
// (README files skipped). On disk the suite is created in one transaction and
// marked complete in its main file; a folder whose creation never completed is
// created again. One start at a time creates a folder's suite (SuiteStartLock.h).
#pragma once

#include "platform/data/Connection.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace data {
class SqliteBackend;
}

namespace suite {

enum class Content
{
    SchemaOnly,
    WithDemo
};

// Where the program keeps its suite: QStandardPaths::AppDataLocation + "/suite".
QString defaultSuiteFolder();

// Opens the suite database in `folder`, creating it (schema and demo rows)
// when it does not exist yet; `startAfresh` deletes it first and creates it
// anew. While the connection lives it marks the suite as open; starting
// afresh is refused (data::Error, nothing touched) while any other connection
// has the suite open. data::Error when it cannot be opened or created.
std::unique_ptr<data::Connection> openEmbeddedSuite(const QString& folder, bool startAfresh = false);

// Told how far the creation of a suite on disk has come: `done` of `total`
// steps, from (0, total) before the first to (total, total) once the creation
// is over, whether it succeeded or failed (a failure is thrown after). Called
// on the thread that opens the suite.
using CreationProgress = std::function<void(int done, int total)>;

// The observer of every creation on disk from now on; an empty function: none.
void setCreationProgress(CreationProgress progress);

// A private suite in memory: schema only (tests) or schema and demo rows.
std::unique_ptr<data::Connection> openInMemorySuite(Content content = Content::SchemaOnly);

// ---- building blocks ----
QStringList schemaFiles(); // resource paths, in database order
QStringList demoFiles(); // resource paths, in file-name order
void createSchema(data::SqliteBackend& backend);
void loadDemo(data::SqliteBackend& backend);

// The embedded backend behind a connection; nullptr when it runs on another backend.
data::SqliteBackend* sqliteBackend(data::Connection& connection);

} // namespace suite
