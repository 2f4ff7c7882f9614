// What the ODBC backend sends to the suite's SQL Server, and how it fails.
#include "platform/data/Error.h"
#include "platform/data/OdbcBackend.h"
#include "support/TestRegistry.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTest>
#include <memory>
#include <utility>

namespace {

// What reached the server: a statement with its bound values, or a transaction step.
struct Sent
{
    // The statement text as the driver received it, or the word sequence of a transaction step.
    QString text;
    // The values bound to the statement, in order. This is empty for transaction steps.
    QVariantList values;
};

// Rows the recording driver answers the next statement with.
struct Answer
{
    // Column names of the answer. An empty list makes the result a statement without rows.
    QStringList columns;
    std::vector<QVariantList> rows;
    // When set, the next exec reports a statement error with native code 102 instead of answering.
    bool fails = false;
};

// This state is shared by the driver and every result it creates: the log of what was sent, and
// the answer waiting for the next statement.
struct Wire
{
    std::vector<Sent> sent;
    Answer next;
};

// A driver that records every statement it is sent, in place of the server's.
class RecordingResult : public QSqlResult
{
public:
    // The Wire is held by reference here. It stays alive through the shared pointer held by the
    // driver and by RecordingServer.
    RecordingResult(const QSqlDriver* driver, Wire& wire)
        : QSqlResult(driver)
        , m_wire(wire)
    {
    }

protected:
    // The statement as the backend gave it stays lastQuery(); nothing is rewritten.
    bool prepare(const QString&) override { return true; }
    // Logs the query with its bound values, then takes the pending answer and resets Wire::next.
    // An answer or a failure flag therefore applies to one statement only.
    bool exec() override
    {
        m_wire.sent.push_back(Sent { lastQuery(), boundValues() });
        m_answer = std::exchange(m_wire.next, Answer {});
        if (m_answer.fails) {
            setLastError(QSqlError(QStringLiteral("Incorrect syntax"), QStringLiteral("[server] rejected"),
                QSqlError::StatementError, QStringLiteral("102")));
            return false;
        }
        // An answer with columns is a select. One without columns counts as a change, and
        // numRowsAffected reports 2 for it.
        setSelect(!m_answer.columns.isEmpty());
        setActive(true);
        // The result starts before the first row; fetch then moves to a row by its index.
        setAt(QSql::BeforeFirstRow);
        return true;
    }
    bool reset(const QString& query) override
    {
        setQuery(query);
        return exec();
    }
    // Reads column i of the current row. A column index beyond the row gives an invalid QVariant
    // through QVariantList::value.
    QVariant data(int i) override { return m_answer.rows.at(size_t(at())).value(i); }
    // A value counts as NULL when it is either invalid or null, so the QVariant() in an answer row
    // reads as NULL.
    bool isNull(int i) override { return !data(i).isValid() || data(i).isNull(); }
    // Any index outside the answer's rows returns false, which ends the iteration.
    bool fetch(int i) override
    {
        if (i < 0 || i >= int(m_answer.rows.size()))
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(int(m_answer.rows.size()) - 1); }
    // A size of -1 tells Qt that the row count is not known in advance.
    int size() override { return -1; }
    // Every statement without columns claims 2 affected rows. The execute() check in
    // sendsStatementsUnchangedWithBoundValues expects exactly 2.
    int numRowsAffected() override { return m_answer.columns.isEmpty() ? 2 : -1; }
    // The fields carry names only, with no types.
    QSqlRecord record() const override
    {
        QSqlRecord r;
        for (const QString& c : m_answer.columns)
            r.append(QSqlField(c));
        return r;
    }

private:
    Wire& m_wire;
    Answer m_answer;
};

class RecordingDriver : public QSqlDriver
{
public:
    explicit RecordingDriver(std::shared_ptr<Wire> wire)
        : m_wire(std::move(wire))
    {
    }
    bool hasFeature(DriverFeature f) const override
    {
        // QSqlDatabase only forwards transaction calls to a driver that claims the Transactions
        // feature.
        return f == Transactions || f == PreparedQueries || f == PositionalPlaceholders || f == Unicode;
    }
    // Opening always succeeds, and the connection details are ignored.
    bool open(const QString&, const QString&, const QString&, const QString&, int, const QString&) override
    {
        setOpen(true);
        setOpenError(false);
        return true;
    }
    void close() override { setOpen(false); }
    // Every result shares the same Wire, so all statements land in one log, in the order they were
    // sent.
    QSqlResult* createResult() const override { return new RecordingResult(this, *m_wire); }
    bool beginTransaction() override { return step(QStringLiteral("BEGIN TRANSACTION")); }
    bool commitTransaction() override { return step(QStringLiteral("COMMIT")); }
    bool rollbackTransaction() override { return step(QStringLiteral("ROLLBACK")); }

private:
    // Logs a transaction step as a Sent with no values. A step always succeeds.
    bool step(const QString& what)
    {
        m_wire->sent.push_back(Sent { what, {} });
        return true;
    }
    std::shared_ptr<Wire> m_wire;
};

// An ODBC backend whose "server" records what it is sent.
struct RecordingServer
{
    // Registers the recording driver under a connection name new to each instance, then hands that
    // name to OdbcBackend::adopt.
    RecordingServer()
    {
        // The counter is shared by all instances, so the names run recording-1, recording-2 and so
        // on.
        static int n = 0;
        const QString name = QStringLiteral("recording-%1").arg(++n);
        QSqlDatabase db = QSqlDatabase::addDatabase(new RecordingDriver(wire), name);
        db.open();
        backend = data::OdbcBackend::adopt(name, QStringLiteral("DSN=SUITE"));
    }
    // This is initialised before the constructor body runs, so the driver receives the same Wire
    // that the checks read through server.wire.
    std::shared_ptr<Wire> wire = std::make_shared<Wire>();
    std::unique_ptr<data::OdbcBackend> backend;
};

} // namespace

class OdbcTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void procedureCallText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // The trailing blank of the name is trimmed. With zero arguments, the text gets no
        // placeholder and no trailing blank.
        QTest::newRow("no arguments") << "STATION..spRR_LoadDischargeNoticeCount " << 0
                                      << "EXEC STATION..spRR_LoadDischargeNoticeCount";
        QTest::newRow("one") << "Inventory.dbo.Pharma_EraseCM" << 1 << "EXEC Inventory.dbo.Pharma_EraseCM ?";
        // Apart from trimming, the name is kept as written: two dots and a blank after them both
        // reach the text. The placeholders are joined with ", ".
        QTest::newRow("three, blank after the dots") << "STATION.. sp_Get_Recievable_NUPatient" << 3
                                                     << "EXEC STATION.. sp_Get_Recievable_NUPatient ?, ?, ?";
        QTest::newRow("bare name unchanged") << "Nurse_GetXray" << 2 << "EXEC Nurse_GetXray ?, ?";
    }

    void procedureCallText()
    {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(data::OdbcBackend::procedureCallText(name, count), text);
    }

    // The backend sends TOP, Isnull, GETDATE and two-dot names unchanged, and it passes values
    // only as bound values.
    void sendsStatementsUnchangedWithBoundValues()
    {
        RecordingServer server;
        const QString statement = QStringLiteral(
            "SELECT TOP 1 Isnull(Remarks,'') AS Remarks FROM STATION..tbNurseNotes WHERE IDNum = ? AND "
            "TransDate >= GETDATE()");
        // The value holds apostrophes and a semicolon. It must appear only among the bound values,
        // while the statement text stays identical to the input.
        const QString hostile = QStringLiteral("x'); DROP TABLE STATION..tbNurseNotes; --");
        // One answer row with a text, an integer and a NULL under three columns.
        server.wire->next = Answer { { "Remarks", "Count", "Done" }, { { "O'Brien", 3, QVariant() } } };
        const data::Recordset rs = server.backend->query(statement, { hostile });

        QCOMPARE(server.wire->sent.size(), size_t(1));
        QCOMPARE(server.wire->sent[0].text, statement);
        QCOMPARE(server.wire->sent[0].values, QVariantList { hostile });
        // Field lookup by name ignores case.
        QCOMPARE(rs.text("remarks"), QStringLiteral("O'Brien"));
        // The int given in the answer row is read back as a LongLong.
        QCOMPARE(rs.field("Count").typeId(), QMetaType::LongLong);
        // The NULL in the answer comes back as an invalid QVariant.
        QVERIFY(!rs.field("Done").isValid());

        // execute() returns the affected count, which the recording result reports as 2.
        QCOMPARE(
            server.backend->execute(QStringLiteral("DELETE STATION..tbRRChargePrint WHERE Slip = ?"), { 7 }),
            2);
        // DELETE without FROM reaches the server as written.
        QCOMPARE(server.wire->sent[1].text, QStringLiteral("DELETE STATION..tbRRChargePrint WHERE Slip = ?"));
        QCOMPARE(server.wire->sent[1].values, QVariantList { 7 });
    }

    void callsProceduresWithBoundArguments()
    {
        RecordingServer server;
        server.wire->next = Answer { { "ARCode" }, { { "4010" } } };
        // call() builds EXEC with one placeholder per argument and binds the arguments in order.
        const data::Recordset rs = server.backend->call(
            QStringLiteral("STATION..sp_Get_ARCodes"), { "LAB ", "it's", QVariant(), 2.5, true });

        QCOMPARE(server.wire->sent.size(), size_t(1));
        const Sent& sent = server.wire->sent[0];
        QCOMPARE(sent.text, QStringLiteral("EXEC STATION..sp_Get_ARCodes ?, ?, ?, ?, ?"));
        QCOMPARE(sent.values.size(), 5);
        QCOMPARE(sent.values[0], QVariant("LAB ")); // as the program sends it
        QCOMPARE(sent.values[1], QVariant("it's"));
        QVERIFY(sent.values[2].isNull()); // NULL goes typed, as the driver needs
        // The NULL argument is bound as a null variant typed QString.
        QCOMPARE(sent.values[2].typeId(), QMetaType::QString);
        QCOMPARE(sent.values[3], QVariant(2.5));
        QCOMPARE(sent.values[4], QVariant(true));
        QCOMPARE(rs.text("ARCode"), QStringLiteral("4010"));
    }

    // Transaction bookkeeping and error reporting, read back from the log of what was sent.
    void transactionsAndErrors()
    {
        RecordingServer server;
        data::OdbcBackend& b = *server.backend;
        b.begin();
        QVERIFY(b.inTransaction());
        // A second begin while a transaction is open throws.
        QVERIFY_THROWS_EXCEPTION(data::Error, b.begin());
        b.execute(QStringLiteral("UPDATE STATION..tbX SET a = ?"), { 1 });
        // The failure flag covers only the next statement, because exec resets Wire::next after
        // taking it.
        server.wire->next.fails = true;
        try {
            b.call(QStringLiteral("STATION..Nurse_Save"), { 1 });
            QFAIL("no error");
        } catch (const data::Error& e) {
            // The server's words and what was being sent.
            QVERIFY2(e.description().contains("rejected"), qPrintable(e.description()));
            QVERIFY2(e.description().contains("STATION..Nurse_Save"), qPrintable(e.description()));
            // The driver's native code "102" is exposed as the number 102.
            QCOMPARE(e.nativeCode(), 102);
        }
        // Rollback after a failed call still sends ROLLBACK and clears the open state.
        b.rollback();
        QVERIFY(!b.inTransaction());
        // Rollback with nothing open sends nothing, while commit with nothing open throws.
        b.rollback(); // nothing open: nothing sent
        QVERIFY_THROWS_EXCEPTION(data::Error, b.commit());
        b.begin();
        b.commit();

        // Takes the first word of each sent text. The expected list shows the refused begin and
        // the extra rollback were never sent, while the failed EXEC was still logged.
        QStringList steps;
        for (const Sent& s : server.wire->sent)
            steps.push_back(s.text.section(u' ', 0, 0));
        QCOMPARE(steps, (QStringList { "BEGIN", "UPDATE", "EXEC", "ROLLBACK", "BEGIN", "COMMIT" }));
    }

    void missingDataSourceGivesTheDriversText()
    {
        if (!QSqlDatabase::isDriverAvailable("QODBC"))
            QSKIP("the QODBC driver is not installed");
        try {
            // The constructor connects at once and throws a data::Error when connecting fails.
            data::OdbcBackend backend("RR_NO_SUCH_DSN_42", "user", "secret");
            QFAIL("no error");
        } catch (const data::Error& e) {
            // unixODBC's own words, and which source was asked for; never the password.
            QVERIFY2(e.description().contains("Data source name not found", Qt::CaseInsensitive),
                qPrintable(e.description()));
            QVERIFY2(e.description().contains("RR_NO_SUCH_DSN_42"), qPrintable(e.description()));
            QVERIFY(!e.description().contains("secret"));
        }
        // The failed attempt leaves no connection behind.
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    }
};
RR_REGISTER_TEST(OdbcTest);

#include "tst_odbc.moc"
