#include "platform/data/SuiteDatabase.h"

#include "platform/data/Error.h"
#include "platform/data/SqliteBackend.h"
#include "platform/data/SuiteClock.h"
#include "platform/data/SuiteStartLock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace suite {

namespace {

const QString kMarkerTable = QStringLiteral("suite_info");

QString readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw data::Error(QStringLiteral("Cannot read %1").arg(path));
    return QString::fromUtf8(file.readAll());
}

void runFile(data::SqliteBackend& backend, const QString& path)
{
    backend.executeScript(readResource(path), path);
}

void runFiles(data::SqliteBackend& backend, const QStringList& files)
{
    for (const QString& path : files)
        runFile(backend, path);
}

std::mutex progressMutex;
CreationProgress creationProgress;

CreationProgress currentProgress()
{
    std::lock_guard lock(progressMutex);
    return creationProgress;
}

// Tells the observer (if any) of each step; the last report, (total, total),
// goes out however the creation ends.
class ProgressReport
{
public:
    ProgressReport(CreationProgress progress, int total)
        : m_progress(std::move(progress))
        , m_total(total)
    {
        tell();
    }
    ~ProgressReport()
    {
        m_done = m_total;
        try {
            tell();
        } catch (...) {
            // An observer's failure must not hide how the creation ended.
        }
    }
    ProgressReport(const ProgressReport&) = delete;
    ProgressReport& operator=(const ProgressReport&) = delete;

    void step()
    {
        ++m_done;
        tell();
    }

private:
    void tell()
    {
        if (m_progress)
            m_progress(m_done, m_total);
    }

    CreationProgress m_progress;
    int m_total;
    int m_done = 0;
};

QStringList suiteFileNames()
{
    QStringList names { data::SqliteBackend::mainFileName() };
    for (const QString& database : data::SqliteBackend::databaseNames())
        names.push_back(database + QStringLiteral(".db"));
    return names;
}

void removeSuiteFiles(const QString& folder)
{
    QDir dir(folder);
    QStringList patterns;
    for (const QString& name : suiteFileNames()) {
        patterns << name << name + QStringLiteral("-journal");
    }
    patterns << data::SqliteBackend::mainFileName() + QStringLiteral("-mj*");
    for (const QString& name : dir.entryList(patterns, QDir::Files)) {
        if (!dir.remove(name))
            throw data::Error(QStringLiteral("Cannot delete %1 (is the program still running on it?)")
                                  .arg(dir.filePath(name)));
    }
}

bool isComplete(data::SqliteBackend& backend)
{
    const data::Recordset rs = backend.query(
        QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = ?"),
        { kMarkerTable });
    return rs.value(0, 0).toInt() > 0;
}

// A suite without its mark may still be in the making on another workstation:
// the creating transaction holds the write lock until the mark is committed.
// Only a suite still unmarked once that lock is free was left half-made.
bool isCompleteOnceCreated(data::SqliteBackend& backend)
{
    if (isComplete(backend))
        return true;
    backend.begin(); // waits for a creation in progress
    try {
        const bool complete = isComplete(backend);
        backend.rollback();
        return complete;
    } catch (...) {
        backend.rollback();
        throw;
    }
}

// Writing the suite's files is one transaction over ten files. Made durable
// at its commit, that costs some forty waits for the disk (several seconds
// on a slow one); instead the commit only hands the pages to the operating
// system, and they are flushed to the disk together after it. The connection
// then makes its commits durable again, as before.
class BulkLoad
{
public:
    explicit BulkLoad(data::SqliteBackend& backend)
        : m_backend(backend)
    {
        if (m_backend.inMemory())
            return;
        for (const QString& name : schemaNames()) {
            m_synchronous.push_back(
                m_backend.query(QStringLiteral("PRAGMA %1.synchronous").arg(name), {}).value(0, 0).toInt());
            m_backend.executeScript(QStringLiteral("PRAGMA %1.synchronous = OFF;").arg(name), name);
        }
    }
    ~BulkLoad()
    {
        if (m_backend.inMemory())
            return;
        const QStringList names = schemaNames();
        for (int i = 0; i < names.size() && i < m_synchronous.size(); ++i) {
            try {
                m_backend.executeScript(
                    QStringLiteral("PRAGMA %1.synchronous = %2;").arg(names.at(i)).arg(m_synchronous.at(i)),
                    names.at(i));
            } catch (...) {
                // Only a closed connection refuses a pragma; nothing is left to restore then.
            }
        }
    }
    BulkLoad(const BulkLoad&) = delete;
    BulkLoad& operator=(const BulkLoad&) = delete;

    // Flushes the suite's files to the disk, all with one wait (the whole
    // file system of the folder); data::Error when they cannot be written.
    void flush() const
    {
        if (m_backend.inMemory())
            return;
        const QString path = QDir(m_backend.folder()).filePath(data::SqliteBackend::mainFileName());
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        const bool flushed = fd >= 0 && ::syncfs(fd) == 0;
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        if (!flushed)
            throw data::Error(QStringLiteral("Cannot write the suite database in %1 to the disk: %2")
                                  .arg(m_backend.folder(), QString::fromLocal8Bit(strerror(error))));
    }

private:
    static QStringList schemaNames()
    {
        return QStringList { QStringLiteral("main") } + data::SqliteBackend::databaseNames();
    }

    data::SqliteBackend& m_backend;
    QList<int> m_synchronous;
};

void build(data::SqliteBackend& backend, Content content, const CreationProgress& progress = {})
{
    QStringList files = schemaFiles();
    if (content == Content::WithDemo)
        files += demoFiles();
    ProgressReport report(progress, int(files.size()) + 1); // the last step: the commit
    const BulkLoad bulk(backend);
    backend.begin();
    try {
        // Another workstation may have created the suite while this one waited for the lock.
        if (isComplete(backend)) {
            backend.rollback();
            return;
        }
        for (const QString& path : files) {
            runFile(backend, path);
            report.step();
        }
        backend.executeScript(
            QStringLiteral("CREATE TABLE main.%1 (Name TEXT PRIMARY KEY, Value TEXT);").arg(kMarkerTable),
            QStringLiteral("marker"));
        backend.execute(QStringLiteral("INSERT INTO main.%1 (Name, Value) VALUES ('created', GETDATE())")
                            .arg(kMarkerTable),
            {});
        backend.commit();
    } catch (...) {
        backend.rollback();
        throw;
    }
    bulk.flush();
}

void copyDatabases(data::SqliteBackend& from, data::SqliteBackend& to)
{
    for (const QString& name : data::SqliteBackend::databaseNames()) {
        const QByteArray schema = name.toUtf8();
        sqlite3_backup* backup
            = sqlite3_backup_init(to.handle(), schema.constData(), from.handle(), schema.constData());
        if (!backup)
            throw data::Error(QStringLiteral("Cannot copy %1: %2")
                                  .arg(name, QString::fromUtf8(sqlite3_errmsg(to.handle()))));
        const int rc = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            throw data::Error(
                QStringLiteral("Cannot copy %1: %2").arg(name, QString::fromUtf8(sqlite3_errstr(rc))), rc);
    }
}

// Every copy that has the suite in a folder open holds a shared lock on the
// folder's "suite.inuse" for as long as its connection lives; starting the
// suite afresh needs that lock alone. The operating system drops the lock of
// a process that ends, however it ends.
class InUseLock
{
public:
    explicit InUseLock(const QString& folder)
        : m_path(QDir(folder).filePath(QStringLiteral("suite.inuse")))
        , m_fd(::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        if (m_fd < 0)
            throw data::Error(
                QStringLiteral("Cannot open %1: %2").arg(m_path, QString::fromLocal8Bit(strerror(errno))));
    }
    ~InUseLock() { ::close(m_fd); }
    InUseLock(const InUseLock&) = delete;
    InUseLock& operator=(const InUseLock&) = delete;

    // False when another connection (of this or another process) holds the suite open.
    bool tryAlone() { return lockAs(LOCK_EX | LOCK_NB); }
    void share()
    {
        if (!lockAs(LOCK_SH))
            throw data::Error(
                QStringLiteral("Cannot lock %1: %2").arg(m_path, QString::fromLocal8Bit(strerror(errno))));
    }

private:
    bool lockAs(int operation)
    {
        int rc;
        do
            rc = ::flock(m_fd, operation);
        while (rc != 0 && errno == EINTR);
        return rc == 0;
    }

    QString m_path;
    int m_fd;
};

// The base that holds the in-use lock is destroyed after the database is
// closed.
struct InUseHolder
{
    std::shared_ptr<InUseLock> inUse;
};

class EmbeddedSuiteBackend : private InUseHolder, public data::SqliteBackend
{
public:
    EmbeddedSuiteBackend(const QString& folder, std::shared_ptr<InUseLock> lock)
        : InUseHolder { std::move(lock) }
        , SqliteBackend(folder)
    {
    }
};

} // namespace

QString defaultSuiteFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/suite");
}

QStringList schemaFiles()
{
    const QDir dir(QStringLiteral(":/suite/schema"));
    const QStringList present = dir.entryList({ QStringLiteral("*.sql") }, QDir::Files);
    QStringList files;
    for (const QString& database : data::SqliteBackend::databaseNames()) {
        for (const QString& name : present) {
            if (QFileInfo(name).completeBaseName().compare(database, Qt::CaseInsensitive) == 0)
                files.push_back(dir.filePath(name));
        }
    }
    return files;
}

QStringList demoFiles()
{
    const QDir dir(QStringLiteral(":/suite/demo"));
    QStringList files;
    for (const QString& name : dir.entryList({ QStringLiteral("*.sql") }, QDir::Files, QDir::Name)) {
        if (!name.startsWith(QLatin1String("README"), Qt::CaseInsensitive))
            files.push_back(dir.filePath(name));
    }
    return files;
}

void createSchema(data::SqliteBackend& backend)
{
    runFiles(backend, schemaFiles());
}

void loadDemo(data::SqliteBackend& backend)
{
    runFiles(backend, demoFiles());
}

std::unique_ptr<data::Connection> openEmbeddedSuite(const QString& folder, bool startAfresh)
{
    if (folder.trimmed().isEmpty())
        throw data::Error(QStringLiteral("No folder given for the suite database"));
    // Two workstations starting at once on one folder: one creates (or starts
    // afresh) while the other waits, so neither removes what the other writes.
    if (!QDir().mkpath(folder))
        throw data::Error(QStringLiteral("Cannot create the folder %1 for the suite database").arg(folder));
    const StartLock creating(folder);
    auto inUse = std::make_shared<InUseLock>(folder);
    if (startAfresh) {
        if (!inUse->tryAlone())
            throw data::Error(
                QStringLiteral("The suite database in %1 is open in another running copy of the "
                               "program; it cannot be started afresh while that copy runs.")
                    .arg(folder));
        removeSuiteFiles(folder);
    }
    inUse->share();
    const auto openBackend = [&] { return std::make_unique<EmbeddedSuiteBackend>(folder, inUse); };

    const QDir dir(folder);
    if (QFile::exists(dir.filePath(data::SqliteBackend::mainFileName()))) {
        auto backend = openBackend();
        if (isCompleteOnceCreated(*backend))
            return std::make_unique<data::Connection>(std::move(backend));
        // Its creation never completed (the creating transaction was rolled back): start again.
        backend.reset();
        removeSuiteFiles(folder);
    } else if (dir.exists() && !dir.entryList(suiteFileNames(), QDir::Files).isEmpty()) {
        throw data::Error(
            QStringLiteral("The suite database in %1 is incomplete (%2 is missing); start it afresh")
                .arg(folder, data::SqliteBackend::mainFileName()));
    }

    auto backend = openBackend();
    try {
        build(*backend, Content::WithDemo, currentProgress());
    } catch (...) {
        backend.reset();
        try {
            removeSuiteFiles(folder);
        } catch (...) {
        }
        throw;
    }
    return std::make_unique<data::Connection>(std::move(backend));
}

void setCreationProgress(CreationProgress progress)
{
    std::lock_guard lock(progressMutex);
    creationProgress = std::move(progress);
}

std::unique_ptr<data::Connection> openInMemorySuite(Content content)
{
    // Each kind of suite is built once from the resources, then copied page by
    // page. The demo rows carry dates relative to the suite clock, so the demo
    // suite is built again when the clock has moved since (a test fixing it).
    static std::mutex mutex;
    static std::unique_ptr<data::SqliteBackend> templates[2];
    static QDateTime builtAt[2];
    auto backend = std::make_unique<data::SqliteBackend>();
    {
        std::lock_guard lock(mutex);
        const int kind = content == Content::WithDemo ? 1 : 0;
        auto& source = templates[kind];
        const QDateTime now = clock().now();
        if (!source || (kind == 1 && builtAt[kind] != now && clock().isFixed())) {
            auto built = std::make_unique<data::SqliteBackend>();
            build(*built, content);
            source = std::move(built);
            builtAt[kind] = now;
        }
        copyDatabases(*source, *backend);
    }
    return std::make_unique<data::Connection>(std::move(backend));
}

data::SqliteBackend* sqliteBackend(data::Connection& connection)
{
    return dynamic_cast<data::SqliteBackend*>(&connection.backend());
}

} // namespace suite
