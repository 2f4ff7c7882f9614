// A send killed in the middle: a child process (this test program, run with
// "-class SendChild" and the suite's folder in its environment) sends a cart
// on a suite on disk and is ended with SIGKILL while the send's transaction
// is open. The suite must then hold none of the send; a send left to finish
// must be there whole.
#include "SendBench.h"

#include "platform/data/Connection.h"
#include "platform/data/Procedures.h"
#include "platform/data/SqliteBackend.h"
#include "platform/data/SuiteDatabase.h"
#include "services/modGlobals.h"
#include "submission/OrdersSave.h"
#include "support/TestRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/types.h>

namespace {

const char* const kSuiteVariable = "RR_SEND_CHILD_SUITE";
const char* const kModeVariable = "RR_SEND_CHILD_MODE";
const char* const kMarkVariable = "RR_SEND_CHILD_MARK";

// Everything a send writes, counted.
struct Counts
{
    QList<qint64> values;
    bool operator==(const Counts&) const = default;
};

Counts countsIn(const QString& folder)
{
    const std::unique_ptr<data::Connection> connection = suite::openEmbeddedSuite(folder);
    data::SqliteBackend& db = *suite::sqliteBackend(*connection);
    Counts counts;
    for (const char* sql : {
             "SELECT count(*) FROM STATION.tbNurseCommunicationFile",
             "SELECT count(*) FROM STATION.tbNurseLogBook",
             "SELECT count(*) FROM STATION.tbNurse_StatRequest",
             "SELECT count(*) FROM STATION.tbNurse_DepartmentCharging",
             "SELECT count(*) FROM BILLING.tbBillDailyBill",
             "SELECT count(*) FROM STATION.tbNurseCommunicationFile WHERE COALESCE(ReferenceNum, '') <> ''",
             "SELECT sum(NextValue) FROM STATION.tbNurseCounter",
         })
        counts.values.push_back(db.query(QString::fromLatin1(sql), {}).value(0, 0).toLongLong());
    return counts;
}

// The journals in the suite's folder that still hold a transaction to roll
// back (a journal whose header was never written changed nothing).
QStringList hotJournals(const QString& folder)
{
    QStringList hot;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({ QStringLiteral("*-journal") }, QDir::Files)) {
        QFile journal(dir.filePath(name));
        if (journal.open(QIODevice::ReadOnly) && journal.read(8).count('\0') < 8)
            hot.push_back(name);
    }
    return hot;
}

// The cart the child sends: three laboratory exams and an x-ray, all charged
// at once, so that the send writes STATION and BILLING rows before the x-ray
// charging, the last step of the transaction.
QList<submission::OrderLine> childCart()
{
    QList<submission::OrderLine> lines;
    const auto add = [&lines](const char* dept, const char* code, const char* section) {
        submission::OrderLine l;
        l.Dept = QString::fromLatin1(dept);
        l.Code = QString::fromLatin1(code);
        l.Description = QStringLiteral("Exam ") + l.Code;
        l.Qty = QStringLiteral("1");
        l.Amount = QStringLiteral("100");
        l.Section = QString::fromLatin1(section);
        l.Stat = QStringLiteral("N");
        l.Specimen = QStringLiteral("01");
        lines.push_back(l);
    };
    add("LB", "1001", "HEM");
    add("LB", "1002", "CM");
    add("LB", "1003", "CHE");
    add("XR", "2001", "");
    return lines;
}

} // namespace

// The child's side: runs only in a process started by SendKillTest.
class SendChild : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void send()
    {
        const std::unique_ptr<data::Connection> connection
            = suite::openEmbeddedSuite(qEnvironmentVariable(kSuiteVariable));
        // A cache of one page: the send's changes go to the database files
        // long before its commit, so only the journals can take them back.
        data::SqliteBackend& backend = *suite::sqliteBackend(*connection);
        for (const QString& database : data::SqliteBackend::databaseNames())
            backend.execute(QStringLiteral("PRAGMA %1.cache_size = 1").arg(database), {});
        modGlobals::resetState();
        GlobalState& v = g();
        v.connection = connection.get();
        v.StationCode = QStringLiteral("RR");
        v.TransactionUserID = QStringLiteral("HN01");
        v.RequestingDoctorCode = QStringLiteral("D003");
        v.RequestingDoctorName = QStringLiteral("VILLANUEVA, ERNESTO");
        v.TransplantID = v.DialysisID = QStringLiteral("0");
        v.IsLBDirectCharging = v.IsXRDirectCharging = true;

        if (qEnvironmentVariable(kModeVariable) == QLatin1String("block")) {
            const QString mark = qEnvironmentVariable(kMarkVariable);
            suite::procedures().registerHandler(QStringLiteral("STATION..sp_Nurse_Save_XRCharging"),
                QStringLiteral("idnum, userid"),
                [mark](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                    QFile file(mark);
                    if (file.open(QIODevice::WriteOnly))
                        file.write("the send's transaction is open\n");
                    file.close();
                    for (;;)
                        QThread::sleep(1); // until the parent kills the process
                });
        }
        const submission::SentOrders sent = submission::WriteOrders(SendBench::demoAdmission(), childCart());
        QCOMPARE(sent.RequestNums.size(), 4);
        v.connection = nullptr;
    }
};

// Registered only in the child process, so that ordinary runs never see it.
static const bool rr_child_registration = [] {
    if (qEnvironmentVariableIsSet(kSuiteVariable))
        testing::registeredTests().emplace_back(
            "SendChild", [] { return std::unique_ptr<QObject>(new SendChild); });
    return true;
}();

class SendKillTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString newSuite(const QString& name)
    {
        const QString folder = m_dir.filePath(name);
        suite::openEmbeddedSuite(folder); // created with the demo hospital, then closed
        return folder;
    }

    void startChild(QProcess& child, const QString& folder, const QString& mode, const QString& mark)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kSuiteVariable), folder);
        env.insert(QString::fromLatin1(kModeVariable), mode);
        env.insert(QString::fromLatin1(kMarkVariable), mark);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("-class"), QStringLiteral("SendChild") });
        QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void aSendKilledInItsTransactionLeavesNothing()
    {
        const QString folder = newSuite(QStringLiteral("killed"));
        const Counts before = countsIn(folder);
        const QString mark = m_dir.filePath(QStringLiteral("killed.mark"));
        QProcess child;
        startChild(child, folder, QStringLiteral("block"), mark);

        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(mark) && child.state() != QProcess::NotRunning && waited.elapsed() < 60000)
            QTest::qWait(20);
        QVERIFY2(QFile::exists(mark), "the child never reached the middle of its send");
        QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // The killed send had changed the database files: their journals are hot.
        QVERIFY(hotJournals(folder).contains(QStringLiteral("STATION.db-journal")));

        QCOMPARE(countsIn(folder), before);
        QCOMPARE(hotJournals(folder), QStringList());
    }

    void aSendLeftToFinishIsThereWhole()
    {
        const QString folder = newSuite(QStringLiteral("finished"));
        const Counts before = countsIn(folder);
        QProcess child;
        startChild(child, folder, QStringLiteral("complete"), QString());
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        const Counts after = countsIn(folder);
        QCOMPARE(after.values[0], before.values[0] + 4); // the requests
        QCOMPARE(after.values[1], before.values[1] + 4); // their log-book rows
        QCOMPARE(after.values[2], 3); // the user's work list: the three laboratory exams
        QCOMPARE(after.values[3], 1); // the x-ray charging
        QVERIFY(after.values[4] > before.values[4]); // the bill charges
    }
};

RR_REGISTER_TEST(SendKillTest);
#include "tst_send_kill.moc"
