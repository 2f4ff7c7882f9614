/*
 * Builds an in-memory suite on a fixed clock and workstation and gives tests direct backend access
 * beside the logged connection. Row helpers go to m_backend, bypassing the connection's log and
 * counts, while the log queries filter the connection's log by entry kind. Procedures a test
 * registers are recorded in m_procedures so the destructor can unregister them. The destructor
 * also releases the suite clock and clears the workstation name.
 */
#include "support/SuiteFixture.h"

#include "platform/data/SuiteClock.h"

namespace testing {

namespace {

// The clock is fixed before the suite is built, so the demo hospital's
// relative dates ("today", "yesterday") fall on the fixture's day in every
// test, whatever the real date is.
std::unique_ptr<data::Connection> openWithFixedClock(suite::Content content)
{
    // The workstation name is also set before the suite opens, so the content built with it sees
    // the fixture's name.
    suite::clock().fix(SuiteFixture::defaultNow());
    suite::setWorkstationName(SuiteFixture::defaultWorkstation());
    return suite::openInMemorySuite(content);
}

} // namespace

SuiteFixture::SuiteFixture(suite::Content content)
    : m_connection(openWithFixedClock(content))
    , m_backend(suite::sqliteBackend(*m_connection))
{
}

SuiteFixture::~SuiteFixture()
{
    // Unregistering keeps a handler that captured this test's locals from being reached by a later
    // test.
    for (const QString& name : m_procedures)
        suite::procedures().unregister(name);
    suite::clock().release();
    suite::setWorkstationName(QString());
}

void SuiteFixture::insert(const QString& table, const Row& row)
{
    QStringList columns;
    QStringList marks;
    QVariantList values;
    for (const auto& [column, value] : row) {
        columns.push_back(column);
        marks.push_back(QStringLiteral("?"));
        values.push_back(value);
    }
    // Example: {{"UserID","HN01"},{"Name","X"}} becomes "INSERT INTO table (UserID, Name) VALUES
    // (?, ?)"; the table name is spliced into the text and the values are bound.
    m_backend->execute(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u", "), marks.join(u", ")),
        values);
}

data::Recordset SuiteFixture::select(const QString& sql, const QVariantList& values)
{
    return m_backend->query(sql, values);
}

QVariant SuiteFixture::value(const QString& sql, const QVariantList& values)
{
    return m_backend->query(sql, values).value(0, 0);
}

int SuiteFixture::count(const QString& table, const QString& where, const QVariantList& values)
{
    // A blank or whitespace-only where counts the whole table.
    const QString sql = where.trimmed().isEmpty()
        ? QStringLiteral("SELECT count(*) FROM %1").arg(table)
        : QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table, where);
    return value(sql, values).toInt();
}

int SuiteFixture::exec(const QString& sql, const QVariantList& values)
{
    return m_backend->execute(sql, values);
}

void SuiteFixture::script(const QString& sql)
{
    m_backend->executeScript(sql, QStringLiteral("test script"));
}

void SuiteFixture::refuseWrites(Refusal how)
{
    if (how == Refusal::ReadOnly) {
        // query_only makes SQLite refuse every write, so no triggers are needed for this mode.
        script(QStringLiteral("PRAGMA query_only = 1"));
        return;
    }
    QString triggers;
    // Goes through every attached schema except temp. All the triggers are gathered into one
    // script and run at once.
    for (data::Recordset schemas = select(QStringLiteral("PRAGMA database_list")); !schemas.EOF();
         schemas.MoveNext()) {
        const QString schema = schemas.text(QStringLiteral("name"));
        if (schema == QLatin1String("temp"))
            continue;
        for (data::Recordset tables = select(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = "
                                                            "'table' AND name NOT LIKE 'sqlite%'")
                                                 .arg(schema));
             !tables.EOF(); tables.MoveNext()) {
            const QString table = tables.text(QStringLiteral("name"));
            // Example: schema "main" and table "tbX" give trigger main.tstFull_tbX. Only inserts
            // are aborted; updates and deletes still pass.
            triggers += QStringLiteral("CREATE TRIGGER %1.tstFull_%2 BEFORE INSERT ON %2 "
                                       "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;")
                            .arg(schema, table);
        }
    }
    script(triggers);
}

QDateTime SuiteFixture::defaultNow()
{
    return QDateTime(QDate(2024, 5, 14), QTime(9, 30, 0));
}

QString SuiteFixture::defaultWorkstation()
{
    return QStringLiteral("WS-TEST");
}

void SuiteFixture::setNow(const QDateTime& at)
{
    suite::clock().fix(at);
}

void SuiteFixture::advance(qint64 seconds)
{
    suite::clock().advance(seconds);
}

QDateTime SuiteFixture::now() const
{
    return suite::clock().now();
}

void SuiteFixture::setWorkstation(const QString& name)
{
    suite::setWorkstationName(name);
}

void SuiteFixture::addProcedure(const QString& name, const QString& params, suite::ProcedureHandler handler)
{
    suite::procedures().registerHandler(name, params, std::move(handler));
    // The name is kept so the destructor can unregister it.
    m_procedures.push_back(name);
}

void SuiteFixture::addSqlProcedure(const QString& name, const QString& text)
{
    suite::procedures().registerSql(name, text);
    m_procedures.push_back(name);
}

QStringList SuiteFixture::calls() const
{
    QStringList names;
    for (const data::LogEntry& entry : log()) {
        if (entry.kind == data::LogEntry::Call)
            names.push_back(entry.text);
    }
    return names;
}

std::vector<data::LogEntry> SuiteFixture::callsTo(const QString& procedure) const
{
    const auto keyOf = [](const QString& name) {
        try {
            return suite::parseProcedureName(name).key();
        } catch (const data::Error&) {
            return name; // not a procedure name: compared as sent
        }
    };
    // The asked name and each logged text are both normalised by keyOf, so two spellings the
    // parser resolves to the same key match.
    const QString key = keyOf(procedure);
    std::vector<data::LogEntry> entries;
    for (const data::LogEntry& entry : log()) {
        if (entry.kind == data::LogEntry::Call && keyOf(entry.text) == key)
            entries.push_back(entry);
    }
    return entries;
}

QStringList SuiteFixture::statements() const
{
    QStringList texts;
    for (const data::LogEntry& entry : log()) {
        if (entry.kind == data::LogEntry::Statement)
            texts.push_back(entry.text);
    }
    return texts;
}

void SuiteFixture::clearLog()
{
    // Both the log and the counts are emptied, so a later comparison of either starts from zero.
    m_connection->clearLog();
    m_connection->resetCounts();
}

} // namespace testing
