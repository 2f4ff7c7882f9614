// A fresh in-memory suite database for one test.
//
//     testing::SuiteFixture fx;                       // schema only, clock fixed
//     fx.insert("STATION..tbNurseUsers", {{"UserID", "HN01"}, {"Name", "X"}});
//     window.save();                                  // runs on fx.db()
//     QCOMPARE(fx.calls(), QStringList{"STATION..Nurse_AppendNurseLogBook"});
//     QCOMPARE(fx.count("STATION..tbNurseLogBook"), 1);
//
// The helpers for rows (insert, select, value, count, exec) go straight to the
// backend: they are neither counted nor logged, so the connection's counts and
// call log show only what the code under test sent. The suite clock is fixed at
// defaultNow() and the workstation is defaultWorkstation() until the fixture
// ends; procedures added through the fixture are dropped with it.
#pragma once

#include "platform/data/Connection.h"
#include "platform/data/Procedures.h"
#include "platform/data/SqliteBackend.h"
#include "platform/data/SuiteDatabase.h"

#include <QDateTime>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace testing {

class SuiteFixture
{
public:
    using Row = std::vector<std::pair<QString, QVariant>>;

    explicit SuiteFixture(suite::Content content = suite::Content::SchemaOnly);
    ~SuiteFixture();
    SuiteFixture(const SuiteFixture&) = delete;
    SuiteFixture& operator=(const SuiteFixture&) = delete;

    data::Connection& db() { return *m_connection; }
    data::SqliteBackend& backend() { return *m_backend; }

    // ---- rows (not counted, not logged) ----
    // INSERT INTO table (columns...) VALUES (values...); table names as the program writes them.
    void insert(const QString& table, const Row& row);
    data::Recordset select(const QString& sql, const QVariantList& values = {});
    // The first column of the first row; invalid when there is none.
    QVariant value(const QString& sql, const QVariantList& values = {});
    int count(const QString& table, const QString& where = {}, const QVariantList& values = {});
    // Any statement (a test's own table, an update); returns the rows changed.
    int exec(const QString& sql, const QVariantList& values = {});
    // Several statements at once (a test's own tables).
    void script(const QString& sql);

    // From now on the suite takes no writes: read-only refuses every write,
    // a transaction's start included; full refuses every new row with the
    // error of a full disk, while rows already there may still change in
    // place (so a save fails halfway).
    enum class Refusal
    {
        ReadOnly,
        Full
    };
    void refuseWrites(Refusal how);

    // ---- clock and workstation ----
    static QDateTime defaultNow(); // Tuesday 2024-05-14 09:30:00
    static QString defaultWorkstation(); // "WS-TEST"
    void setNow(const QDateTime& at);
    void advance(qint64 seconds);
    QDateTime now() const;
    void setWorkstation(const QString& name);

    // ---- procedures for this test only ----
    void addProcedure(const QString& name, const QString& params, suite::ProcedureHandler handler);
    void addSqlProcedure(const QString& name, const QString& text);

    // ---- what the code under test sent ----
    const std::vector<data::LogEntry>& log() const { return m_connection->log(); }
    // Procedure names in call order, as sent.
    QStringList calls() const;
    // The calls of one procedure (name compared as the suite resolves it: any case or form).
    std::vector<data::LogEntry> callsTo(const QString& procedure) const;
    // Statement texts in order, as sent.
    QStringList statements() const;
    // Empties the log and the connection's counts.
    void clearLog();

private:
    std::unique_ptr<data::Connection> m_connection;
    data::SqliteBackend* m_backend = nullptr;
    QStringList m_procedures;
};

} // namespace testing
