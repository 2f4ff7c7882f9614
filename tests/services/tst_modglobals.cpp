// The server clock, the error box and the small shared procedures of modGlobals.
#include "platform/data/Connection.h"
#include "platform/ui/Form.h"
#include "platform/vb/Error.h"
#include "services/modGlobals.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QProgressBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

using testing::SuiteFixture;

namespace {

// Suffix that every message from ReportError and SaveWatch::reportError ends with in these tests,
// so an expected text is the description, then any extra line, then this.
const QString kAdvice = QStringLiteral("\r\n\r\nPlease notify your IT department.");

// Windows for UnloadAllForms: one that refuses to go, one whose unload fails.
class PlainWindow : public ui::Form
{
};
// It sets Cancel in Form_QueryUnload, so UnloadAllForms must leave this window loaded.
class StubbornWindow : public ui::Form
{
public:
    void Form_QueryUnload(int& Cancel, int) override { Cancel = 1; }
};
// Its Form_Unload throws, so the window stays loaded. The PlainWindow created after it is still
// expected to go, so UnloadAllForms must carry on past the failure.
class FailingWindow : public ui::Form
{
public:
    void Form_Unload(int&) override { throw std::runtime_error("cannot unload"); }
};

} // namespace

// Globals set by one test must not reach the next. init and cleanup both call resetState, and
// cleanup also destroys every form a test created, so the forms list starts empty each time.
class ModGlobalsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { modGlobals::resetState(); }
    void cleanup()
    {
        ui::forms().destroyAll();
        modGlobals::resetState();
    }

    // Moves three globals away from their start-up values, then checks that resetState brings each
    // one back.
    void freshStateHasStartUpValues()
    {
        g().ViewerPrintEnabled = false;
        g().ReportDateFrom = QStringLiteral("5/1/2024");
        g().ServerDate = QDateTime::currentDateTime();
        modGlobals::resetState();
        QVERIFY(g().ViewerPrintEnabled);
        QVERIFY(g().ReportDateFrom.isEmpty());
        QVERIFY(!g().ServerDate.isValid());
        // After a reset no connection is set, so db() has nothing to return and throws
        // data::Error.
        QVERIFY_THROWS_EXCEPTION(data::Error, modGlobals::db());
    }

    // LoadServerDate takes the time from the connection, not from the desktop. The fixture's clock
    // is set to 23:59:30, and advancing it 60 seconds gives 00:00:30 on the next day on the second
    // call, which shows each call queries again instead of keeping the first value.
    void loadServerDateReadsTheServersClock()
    {
        SuiteFixture fx;
        // LoadServerDate queries the global connection, so it must be set first.
        g().connection = &fx.db();
        const QDateTime serverNow(QDate(2019, 11, 3), QTime(23, 59, 30));
        fx.setNow(serverNow);

        modGlobals::LoadServerDate();
        QCOMPARE(g().ServerDate, serverNow); // not the desktop's clock
        // At this point only the first call has run, so exactly one statement is recorded.
        QCOMPARE(fx.statements(), QStringList { QStringLiteral("select GETDATE() AS Tdate") });

        fx.advance(60);
        modGlobals::LoadServerDate();
        QCOMPARE(g().ServerDate, serverNow.addSecs(60));
    }

    // A failed save says "Nothing was saved." only when its writes were all
    // undone: a transaction of it rolled back, none committed, none left
    // open. A failure before any transaction claims nothing.
    void saveErrorSaysNothingWasSavedOnlyWhenSo_data()
    {
        // B begin, F a begin the suite refuses, W write, C commit, R rollback
        QTest::addColumn<QString>("steps");
        // Worked rows: "BWR" undoes its only write, so the result is true. "BWCBWR" committed
        // once, so false. "F" never got a transaction to commit, so true. "" ran no transaction at
        // all, so false. "BW" is still open, so false.
        QTest::addColumn<bool>("nothingSaved");
        QTest::newRow("rolled back") << "BWR" << true;
        QTest::newRow("rolled back, tried again and rolled back") << "BWRBWR" << true;
        QTest::newRow("committed, then the next rolled back") << "BWCBWR" << false;
        QTest::newRow("could not begin") << "F" << true;
        QTest::newRow("committed, then could not begin") << "BWCF" << false;
        QTest::newRow("failed before any transaction") << "" << false;
        QTest::newRow("transaction still open") << "BW" << false;
    }
    void saveErrorSaysNothingWasSavedOnlyWhenSo()
    {
        QFETCH(QString, steps);
        QFETCH(bool, nothingSaved);
        SuiteFixture fx;
        g().connection = &fx.db();
        fx.script(QStringLiteral("CREATE TABLE STATION.tstSaved (Value INTEGER)"));
        // The watch is made before any step, so every begin, commit and rollback of the row
        // happens while it watches.
        const modGlobals::SaveWatch watch;
        for (const QChar step : steps) {
            if (step == QLatin1Char('B'))
                fx.db().beginTrans();
            else if (step == QLatin1Char('F')) {
                // query_only makes the database refuse the begin. It is switched off again at once
                // so later steps in the same row can write.
                fx.script(QStringLiteral("PRAGMA query_only = 1"));
                QVERIFY_THROWS_EXCEPTION(data::Error, fx.db().beginTrans());
                fx.script(QStringLiteral("PRAGMA query_only = 0"));
            } else if (step == QLatin1Char('W'))
                fx.db().execute(QStringLiteral("INSERT INTO STATION..tstSaved (Value) VALUES (1)"));
            else if (step == QLatin1Char('C'))
                fx.db().commitTrans();
            else
                fx.db().rollbackTrans();
        }
        // The extra line in the message depends on this answer, so the answer is checked on its
        // own first.
        QCOMPARE(watch.nothingSaved(), nothingSaved);
        testing::UiResponder responder;
        // For "BWR" the expected text is "database or disk is full", then "\r\n\r\nNothing was
        // saved.", then kAdvice. For "BWCBWR" the middle line is left out.
        responder.expect(QStringLiteral("database or disk is full")
            + (nothingSaved ? QStringLiteral("\r\n\r\nNothing was saved.") : QString()) + kAdvice);
        watch.reportError(std::runtime_error("database or disk is full"));
        QVERIFY(responder.verify());
        // The "BW" row leaves a transaction open, and it is rolled back here so the fixture is not
        // dropped mid-transaction.
        if (fx.db().inTransaction())
            fx.db().rollbackTrans();
    }

    // A database error shows its own description plus kAdvice, titled "Notification", with the
    // information icon and only an OK button.
    void reportErrorShowsTheDescriptionAndTheAdvice()
    {
        SuiteFixture fx;
        testing::UiResponder responder;
        QString description;
        try {
            // A missing table makes open throw. Reaching QFAIL means the error path was never
            // tested.
            fx.db().open(QStringLiteral("SELECT * FROM STATION..tbNoSuchTable"));
            QFAIL("the statement did not fail");
        } catch (const data::Error& e) {
            description = e.description();
            responder.expect(description + kAdvice)
                .title(QStringLiteral("Notification"))
                .buttons(ui::vbInformation | ui::vbOKOnly);
            modGlobals::ReportError(e);
        }
        // A non-empty description proves the expected message held more than the advice alone.
        QVERIFY(!description.isEmpty());

        // Any other error of the program shows its own description the same way.
        responder.expect(QStringLiteral("Overflow") + kAdvice)
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbInformation);
        // A vb::Error is described by its kind, so Overflow shows as "Overflow".
        modGlobals::ReportError(vb::Error(vb::Error::Overflow));
        QVERIFY(responder.verify());
    }

    // Worked cases: a variant with no value, and a string-typed variant holding no value (a
    // database NULL), both become a single blank. A string holding no characters stays empty. A
    // date at midnight prints the date only, while 14:05:00 prints as "2:05:00 PM". true prints as
    // "True".
    void nullToBlank_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("no value") << QVariant() << " ";
        QTest::newRow("database NULL") << QVariant(QMetaType(QMetaType::QString)) << " ";
        QTest::newRow("empty text stays empty") << QVariant(QString()) << "";
        QTest::newRow("text") << QVariant(QStringLiteral(" abc ")) << " abc ";
        QTest::newRow("amount") << QVariant(12.5) << "12.5";
        QTest::newRow("whole number") << QVariant(qint64(150)) << "150";
        QTest::newRow("date") << QVariant(QDateTime(QDate(2024, 5, 14), QTime(0, 0))) << "5/14/2024";
        QTest::newRow("date and time")
            << QVariant(QDateTime(QDate(2024, 5, 14), QTime(14, 5, 0))) << "5/14/2024 2:05:00 PM";
        QTest::newRow("switch") << QVariant(true) << "True";
    }

    // NullToBlank also rewrites its argument. So besides the returned text, the variant itself
    // must now be a string with the same text.
    void nullToBlank()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(modGlobals::NullToBlank(value), text);
        // The argument itself now holds the text.
        QCOMPARE(value.typeId(), QMetaType::QString);
        QCOMPARE(value.toString(), text);
    }

    // In mode 1 the text is trimmed and then blanks are added to reach the width: " ab " width 5
    // gives "ab" plus three blanks. When the trimmed text is not shorter than the width, the text
    // is returned as given, untrimmed (" abc " at width 3). Any other mode, 0 included, returns
    // empty text.
    void padRight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("padded");

        QTest::newRow("trimmed and padded") << " ab " << 5 << 1 << "ab   ";
        QTest::newRow("longer than the width: unchanged") << "abcdef" << 3 << 1 << "abcdef";
        QTest::newRow("not shorter: given text, untrimmed") << " abc " << 3 << 1 << " abc ";
        QTest::newRow("empty text") << "" << 3 << 1 << "   ";
        QTest::newRow("other mode") << "ab" << 5 << 2 << "";
        QTest::newRow("mode 0") << "ab" << 5 << 0 << "";
    }

    void padRight()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, mode);
        QFETCH(QString, padded);
        QCOMPARE(modGlobals::PadRight(text, width, mode), padded);
    }

    // The maximum becomes last - first + 1 and the minimum 0: 1..10 gives 0..10, 0..9 gives 0..10,
    // and 5..5 gives 0..1. A last of 0 changes nothing. A count or argument outside 16 bits throws
    // vb::Error and leaves the bar as it was: -32768..32767 is 65536 steps, and 40000 is out of
    // range.
    void setProgressRange_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("overflow");

        // The bar starts at 7..99: that range left means untouched.
        QTest::newRow("last 0: untouched") << 1 << 0 << 7 << 99 << false;
        QTest::newRow("1 to 10") << 1 << 10 << 0 << 10 << false;
        QTest::newRow("0 to 9") << 0 << 9 << 0 << 10 << false;
        QTest::newRow("one step") << 5 << 5 << 0 << 1 << false;
        QTest::newRow("range beyond 16 bits") << -32768 << 32767 << 7 << 99 << true;
        QTest::newRow("argument beyond 16 bits") << 1 << 40000 << 7 << 99 << true;
    }

    void setProgressRange()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(bool, overflow);
        QProgressBar bar;
        // 7..99 is a marker: finding it after the call shows the bar was not touched.
        bar.setRange(7, 99);
        if (overflow)
            QVERIFY_THROWS_EXCEPTION(vb::Error, modGlobals::SetProgressRange(&bar, first, last));
        else
            modGlobals::SetProgressRange(&bar, first, last);
        QCOMPARE(bar.minimum(), minimum);
        QCOMPARE(bar.maximum(), maximum);
    }

    // Arguments are trimmed before lookup. "ERM" has no row of its own, and 1202 comes from the RR
    // row of type 2 with class ICU rather than the other RR type-2 row, 1302. An unknown
    // department, a type with no row, or a row whose code is Null each give empty text.
    void getARCode_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("classCode");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("arCode");

        QTest::newRow("exact row") << "RR"
                                   << "NIC"
                                   << "1"
                                   << "1101";
        QTest::newRow("blanks around the arguments") << " RR "
                                                     << " NIC"
                                                     << "1 "
                                                     << "1101";
        QTest::newRow("class without a row: same type, other class") << "RR"
                                                                     << "ERM"
                                                                     << "2"
                                                                     << "1202";
        QTest::newRow("unknown department") << "ZZ"
                                            << "NIC"
                                            << "1"
                                            << "";
        QTest::newRow("no row of that type") << "RR"
                                             << "NIC"
                                             << "3"
                                             << "";
        QTest::newRow("row with a Null code") << "PH"
                                              << "NIC"
                                              << "1"
                                              << "";
    }

    void getARCode()
    {
        QFETCH(QString, department);
        QFETCH(QString, classCode);
        QFETCH(QString, type);
        QFETCH(QString, arCode);
        SuiteFixture fx;
        g().connection = &fx.db();
        // Four rows are seeded; the PH row has a Null ARCode for the last data row.
        const QString table = QStringLiteral("BUILD_FILE..tbCoARCode");
        fx.insert(table,
            { { "RevenueID", "RR" }, { "ClassCode", "NIC" }, { "TypeCode", "1" }, { "ARCode", "1101" } });
        fx.insert(table,
            { { "RevenueID", "RR" }, { "ClassCode", "ICU" }, { "TypeCode", "2" }, { "ARCode", "1202" } });
        fx.insert(table,
            { { "RevenueID", "RR" }, { "ClassCode", "NIC" }, { "TypeCode", "2" }, { "ARCode", "1302" } });
        fx.insert(table,
            { { "RevenueID", "PH" }, { "ClassCode", "NIC" }, { "TypeCode", "1" }, { "ARCode", QVariant() } });

        QCOMPARE(modGlobals::GetARCode(department, classCode, type), arCode);

        // Each lookup must reach the procedure exactly once, with all three arguments trimmed.
        const auto calls = fx.callsTo(QStringLiteral("STATION..sp_Get_ARCodes"));
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls.front().values,
            (QVariantList { department.trimmed(), classCode.trimmed(), type.trimmed() }));
    }

    // Each call appends its text at the end in its own font, size, colour and weight. "\r\n"
    // becomes a paragraph break, and the cursor is left at the end. characterCount includes the
    // closing paragraph separator, hence the - 1.
    void appendClinicalTextBuildsTheSummaryTopDown()
    {
        QTextEdit box;
        // The low byte is red and the high byte blue, so 0xFF0000 must come out as QColor(0, 0,
        // 255).
        const qint32 blue = 0xFF0000; // RGB(0, 0, 255)
        modGlobals::AppendClinicalText(
            &box, QStringLiteral("Medications :\r\n"), 10, QStringLiteral("Arial"), blue, true);
        modGlobals::AppendClinicalText(
            &box, QStringLiteral("Paracetamol 500 mg"), 9, QStringLiteral("Courier New"), 0, false);

        QCOMPARE(box.toPlainText(), QStringLiteral("Medications :\nParacetamol 500 mg"));
        QCOMPARE(box.textCursor().position(), box.document()->characterCount() - 1);

        QTextCursor at(box.document());
        // Position 1 is just after "M", so charFormat reports the format of the first heading
        // character.
        at.setPosition(1);
        QCOMPARE(at.charFormat().fontFamilies().toStringList(), QStringList { QStringLiteral("Arial") });
        QCOMPARE(at.charFormat().fontPointSize(), 10.0);
        QCOMPARE(at.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(at.charFormat().foreground().color(), QColor(0, 0, 255));
        // NextBlock goes to the start of the second paragraph, and Right steps past "P" so its
        // format is read.
        at.movePosition(QTextCursor::NextBlock);
        at.movePosition(QTextCursor::Right);
        QCOMPARE(
            at.charFormat().fontFamilies().toStringList(), QStringList { QStringLiteral("Courier New") });
        QCOMPARE(at.charFormat().fontPointSize(), 9.0);
        QCOMPARE(at.charFormat().fontWeight(), int(QFont::Normal));
        QCOMPARE(at.charFormat().foreground().color(), QColor(0, 0, 0));
    }

    // With a selection, the text goes in just before it when the last argument is true ("<" before
    // "two"). Otherwise it goes just after the selection (">" after "one").
    void appendClinicalTextAroundASelection()
    {
        QTextEdit box;
        box.setPlainText(QStringLiteral("one two"));
        QTextCursor c = box.textCursor();
        c.setPosition(4);
        c.setPosition(7, QTextCursor::KeepAnchor); // "two"
        box.setTextCursor(c);
        modGlobals::AppendClinicalText(
            &box, QStringLiteral("<"), 10, QStringLiteral("Arial"), 0, false, true);
        QCOMPARE(box.toPlainText(), QStringLiteral("one <two"));

        c = box.textCursor();
        c.setPosition(0);
        c.setPosition(3, QTextCursor::KeepAnchor); // "one"
        box.setTextCursor(c);
        modGlobals::AppendClinicalText(&box, QStringLiteral(">"), 10, QStringLiteral("Arial"), 0, false);
        QCOMPARE(box.toPlainText(), QStringLiteral("one> <two"));
    }

    // After UnloadAllForms only three remain, in creation order: the first form, the one that
    // refused, and the one whose unload threw. Both other plain windows are gone.
    void unloadAllFormsLeavesTheFirstAndTheRefusing()
    {
        ui::Forms& forms = ui::forms();
        ui::FormBase& main = forms.create<PlainWindow>();
        forms.create<PlainWindow>();
        ui::FormBase& stubborn = forms.create<StubbornWindow>();
        ui::FormBase& failing = forms.create<FailingWindow>();
        forms.create<PlainWindow>();

        modGlobals::UnloadAllForms();

        QCOMPARE(forms.loaded(), (QList<ui::FormBase*> { &main, &stubborn, &failing }));
    }
};
// Adds the suite to the registry that runs the tests.
RR_REGISTER_TEST(ModGlobalsTest);

#include "tst_modglobals.moc"
