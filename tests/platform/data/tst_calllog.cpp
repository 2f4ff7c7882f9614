// The call log: the latest entries in the order sent, kept apart from the
// caller's own strings and lists, and read as often as wanted.
#include "platform/data/CallLog.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

namespace {

// Takes the text of each entry in order, so tests can compare the log with a plain string list.
QStringList textsOf(const std::vector<data::LogEntry>& entries)
{
    QStringList texts;
    for (const data::LogEntry& entry : entries)
        texts.push_back(entry.text);
    return texts;
}

} // namespace

class CallLogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The log holds 3 entries, and the records are numbered from 1. After n records the last
    // min(n, 3) stay, oldest first; for example, 8 records leave s6, s7 and s8.
    void keepsTheLatestEntriesInOrder_data()
    {
        QTest::addColumn<int>("recorded");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("none") << 0 << QStringList {};
        QTest::newRow("fewer than it holds") << 2 << QStringList { "s1", "s2" };
        QTest::newRow("full") << 3 << QStringList { "s1", "s2", "s3" };
        QTest::newRow("one over") << 4 << QStringList { "s2", "s3", "s4" };
        QTest::newRow("round twice and more") << 8 << QStringList { "s6", "s7", "s8" };
    }

    void keepsTheLatestEntriesInOrder()
    {
        QFETCH(int, recorded);
        QFETCH(QStringList, kept);
        data::CallLog log(3);
        // Odd numbers are recorded as Statement and even numbers as Call, with the values {i,
        // "vi"}, so each kept entry can be checked against the number in its text.
        for (int i = 1; i <= recorded; ++i)
            log.record(i % 2 ? data::LogEntry::Statement : data::LogEntry::Call, QStringLiteral("s%1").arg(i),
                { i, QStringLiteral("v%1").arg(i) });
        QCOMPARE(textsOf(log.entries()), kept);
        QCOMPARE(log.size(), size_t(kept.size()));
        for (const data::LogEntry& entry : log.entries()) {
            // The text "s7" gives mid(1) "7", which is 7, and the expected kind and values are
            // rebuilt from that number.
            const int i = entry.text.mid(1).toInt();
            QCOMPARE(entry.kind, i % 2 ? data::LogEntry::Statement : data::LogEntry::Call);
            QCOMPARE(entry.values, (QVariantList { i, QStringLiteral("v%1").arg(i) }));
        }
    }

    void entriesDoNotChangeWithTheCallersValues()
    {
        data::CallLog log(2);
        QString sql = QStringLiteral("SELECT a FROM t WHERE b = ?");
        QVariantList values { QStringLiteral("first"), QVariant(), 2.5,
            QDateTime(QDate(2024, 5, 1), QTime(8, 30)), QString(), QStringLiteral("Peña — 東京") };
        // A copy taken before the changes below, to compare against.
        const QVariantList sent = values;
        log.record(data::LogEntry::Statement, sql, values);
        sql[0] = u'X';
        values[0] = QStringLiteral("changed");
        // Changes the string inside the caller's list in place, after recording; the log's entry
        // must not see this.
        static_cast<QString*>(values[5].data())->append(u'!');
        QCOMPARE(log.entries().front().text, QString("SELECT a FROM t WHERE b = ?"));
        QCOMPARE(log.entries().front().values, sent);
        // The null QString at index 4 must stay a QString and must not turn into an invalid
        // QVariant.
        QCOMPARE(log.entries().front().values[4].typeId(), QMetaType::QString);
        QVERIFY(!log.entries().front().values[1].isValid());

        // A slot used again takes the new entry whole: a longer or shorter
        // text, other kinds of value, fewer values.
        log.record(data::LogEntry::Call, QStringLiteral("p"), { 1 });
        // With room for 2, this record pushes out the first entry, and "p" takes its slot.
        log.record(data::LogEntry::Call, QStringLiteral("STATION..a_much_longer_procedure_name"), { 7 });
        log.record(
            data::LogEntry::Statement, QStringLiteral("S"), { QStringLiteral("x"), QStringLiteral("yz") });
        QCOMPARE(textsOf(log.entries()), (QStringList { "STATION..a_much_longer_procedure_name", "S" }));
        QCOMPARE(log.entries()[0].values, QVariantList { 7 });
        QCOMPARE(log.entries()[1].values, (QVariantList { "x", "yz" }));
    }

    // Every kind of value reads back as it was sent, of the same type, in a
    // short entry and in one too long for its slot.
    void valuesKeepTheirKinds_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("NULL") << QVariant();
        QTest::newRow("text") << QVariant(QStringLiteral("abc"));
        QTest::newRow("empty text") << QVariant(QString(""));
        QTest::newRow("null text") << QVariant(QString());
        QTest::newRow("long text") << QVariant(QString(500, u'x'));
        QTest::newRow("non-ASCII") << QVariant(QStringLiteral("Peña — 東京 😀"));
        QTest::newRow("int") << QVariant(-7);
        QTest::newRow("64-bit") << QVariant(qint64(1) << 40);
        QTest::newRow("unsigned") << QVariant(4000000000u);
        QTest::newRow("bool") << QVariant(true);
        QTest::newRow("double") << QVariant(-2.5);
        QTest::newRow("float") << QVariant(1.5f);
        QTest::newRow("date-time") << QVariant(QDateTime(QDate(2024, 5, 1), QTime(8, 30)));
        QTest::newRow("date") << QVariant(QDate(2024, 2, 29));
        // Three bytes with a zero byte in the middle, so a copy that stops at the first zero would
        // fail.
        QTest::newRow("bytes") << QVariant(QByteArray("a\0b", 3));
    }

    void valuesKeepTheirKinds()
    {
        QFETCH(QVariant, value);
        data::CallLog log(4);
        const QVariantList shortEntry { value };
        // The value appears twice, at positions 1 and 3, between values of other kinds.
        QVariantList longEntry { QString(60, u'p'), value, QDateTime(QDate(2023, 1, 2), QTime(3, 4)), value };
        log.record(data::LogEntry::Statement, QStringLiteral("short"), shortEntry);
        log.record(data::LogEntry::Statement, QStringLiteral("long"), longEntry);
        // With room for 4, each round records two more entries and reuses the oldest slots; the
        // last two entries are always the pair just written.
        for (int round = 0; round < 3; ++round) {
            const std::vector<data::LogEntry>& entries = log.entries();
            const QVariantList* sent[] = { &shortEntry, &longEntry };
            for (size_t e = 0; e < 2; ++e) {
                const QVariantList& read = entries[entries.size() - 2 + e].values;
                QCOMPARE(read.size(), sent[e]->size());
                for (qsizetype i = 0; i < read.size(); ++i) {
                    QCOMPARE(read[i].typeId(), sent[e]->at(i).typeId());
                    QCOMPARE(read[i], sent[e]->at(i));
                    // isNull is compared as well, so a null string and an empty string stay apart.
                    QCOMPARE(read[i].isNull(), sent[e]->at(i).isNull());
                }
            }
            // The slots taken again hold the new entries whole.
            log.record(data::LogEntry::Call, QStringLiteral("short"), shortEntry);
            log.record(data::LogEntry::Call, QStringLiteral("long"), longEntry);
        }
    }

    // A text is kept once for all the entries that name it; an entry reads the
    // text as it was sent, also when the caller changed its string in place
    // since, and a text that left the log reads right when it is sent again.
    void entriesReadTheTextAsSent()
    {
        data::CallLog log(3);
        QString sql = QStringLiteral("SELECT 1");
        log.record(data::LogEntry::Statement, sql, {});
        // Changes "SELECT 1" to "SELECT 2" in the same QString object.
        sql[7] = u'2'; // the same string, changed in place
        log.record(data::LogEntry::Statement, sql, {});
        log.record(data::LogEntry::Statement, sql, {});
        QCOMPARE(textsOf(log.entries()), (QStringList { "SELECT 1", "SELECT 2", "SELECT 2" }));
        for (int i = 0; i < 3; ++i)
            log.record(data::LogEntry::Call, QStringLiteral("p%1").arg(i % 2), {});
        QCOMPARE(textsOf(log.entries()), (QStringList { "p0", "p1", "p0" }));
        // Sets sql back to "SELECT 1", a text that no entry in the log now holds.
        sql[7] = u'1';
        log.record(data::LogEntry::Statement, sql, {});
        log.record(data::LogEntry::Statement, QStringLiteral("SELECT 2"), {});
        QCOMPARE(textsOf(log.entries()), (QStringList { "p0", "SELECT 1", "SELECT 2" }));
        log.clear();
        log.record(data::LogEntry::Statement, sql, {});
        QCOMPARE(textsOf(log.entries()), QStringList { "SELECT 1" });
    }

    void aViewReadEarlierStaysAsItWasRead()
    {
        data::CallLog log(2);
        log.record(data::LogEntry::Statement, QStringLiteral("one"), { QStringLiteral("a") });
        // A copy of the entry, taken before its slot is reused.
        const data::LogEntry first = log.entries().front();
        log.record(data::LogEntry::Statement, QStringLiteral("two"), {});
        // With room for 2, "one" leaves the log here, yet the copy still reads "one" and "a".
        log.record(data::LogEntry::Statement, QStringLiteral("three"), { QStringLiteral("b") });
        QCOMPARE(first.text, QString("one"));
        QCOMPARE(first.values, QVariantList { "a" });
        QCOMPARE(textsOf(log.entries()), (QStringList { "two", "three" }));
        log.clear();
        QVERIFY(log.entries().empty());
        log.record(data::LogEntry::Call, QStringLiteral("four"), {});
        QCOMPARE(textsOf(log.entries()), QStringList { "four" });
    }

    void aLongSessionKeepsTheLatestOfItsStatements()
    {
        testing::SuiteFixture fx;
        data::Connection& db = fx.db();
        // Five more than the limit, so the statements with values 0 to 4 are pushed out and the
        // front holds 5.
        const int sent = int(data::Connection::kLogLimit) + 5;
        for (int i = 0; i < sent; ++i)
            db.open(QStringLiteral("SELECT ?"), { i });
        const std::vector<data::LogEntry>& log = db.log();
        QCOMPARE(log.size(), data::Connection::kLogLimit);
        QCOMPARE(log.front().values, QVariantList { 5 });
        QCOMPARE(log.back().values, QVariantList { sent - 1 });
        QCOMPARE(log.back().text, QString("SELECT ?"));
    }
};
RR_REGISTER_TEST(CallLogTest);

#include "tst_calllog.moc"
