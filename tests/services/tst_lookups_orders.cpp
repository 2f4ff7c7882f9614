// Lookups of an order line: the rate letter of a room, the repeat checks, the
// specimen and the default priority of the exam remarks dialog.
#include "platform/data/Connection.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"
#include "support/ProgramSuite.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QRadioButton>
#include <QTest>
#include <memory>

using testing::args;
using testing::ProgramSuite;

namespace {

// Requests of the nursing station; the order checks read pending and processed requests from this
// table.
const QString kCommunicationFile = QStringLiteral("STATION..tbNurseCommunicationFile");

} // namespace

// Each test gets its own suite, and init also sets the two pending-message globals that the
// pending check builds its text from.
class LookupsOrdersTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramSuite> fx;

    // Inserts a request of patient A1001 on station RR under revenue LB; an invalid processed date
    // is stored as Null so the row reads as never processed.
    void request(const QString& number, const QString& status, const QDateTime& requested,
        const QDateTime& processed = {}, const QString& item = QStringLiteral("L001"))
    {
        fx->insert(kCommunicationFile,
            { { "RequestNum", number }, { "IDNum", "A1001" }, { "ItemID", item }, { "RevenueID", "LB" },
                { "RequestDate", requested }, { "RecordStatus", status },
                { "ProcessDate", processed.isValid() ? QVariant(processed) : QVariant() },
                { "StationID", "RR" } });
    }

private Q_SLOTS:
    void init()
    {
        fx = std::make_unique<ProgramSuite>();
        // The pending message is these two texts with the request date placed between them, as the
        // expected text in pendingRequestStopsTheLineWithItsDate shows.
        g().ExamPendingMsg1 = QStringLiteral("The same exam had been requested at...");
        g().ExamPendingMsg2 = QStringLiteral("   and it is Pending...");
    }
    void cleanup() { fx.reset(); }

    void roomClassIsTheUpperCaseLetterOfTheRoom()
    {
        // The room class is stored in lower case to show that the result is upper-cased.
        fx->insert(QStringLiteral("BUILD_FILE..tbCoRoom"), { { "RoomID", "R201" }, { "RoomClassID", "c" } });
        // The padded room ID is trimmed; an unknown room gives an empty string, not an error.
        QCOMPARE(modGlobals::GetRoomClassification(QStringLiteral("  R201 ")), QStringLiteral("C"));
        QCOMPARE(modGlobals::GetRoomClassification(QStringLiteral("NOWHERE")), QString());

        const auto calls = fx->callsTo(QStringLiteral("STATION..sp_Nurse_Get_RoomClassification"));
        // One procedure call per lookup, so the result is not cached between calls; the first call
        // carries the trimmed ID.
        QCOMPARE(calls.size(), size_t(2));
        QCOMPARE(calls[0].values, args({ QStringLiteral("R201") }));
    }

    void pendingRequestStopsTheLineWithItsDate()
    {
        // Request 11 has an empty status and no process date, so it is the pending one; request 12
        // is processed, and its date must not appear in the message.
        request(QStringLiteral("11"), QString(), QDateTime(QDate(2024, 5, 13), QTime(15, 5, 9)));
        request(QStringLiteral("12"), QStringLiteral("X"), QDateTime(QDate(2024, 5, 14), QTime(8, 0)),
            QDateTime(QDate(2024, 5, 14), QTime(8, 30)));

        testing::UiResponder ui;
        // The request date is shown as MM/dd/yyyy hh:mm:ss with AM/PM, so 15:05:09 becomes
        // 03:05:09 PM.
        ui.expect(QStringLiteral(
                      "The same exam had been requested at...05/13/2024 03:05:09 PM   and it is Pending..."))
            .title(QStringLiteral("Message "))
            .buttons(ui::vbOKOnly);
        // True means the line is stopped; patient and item IDs are trimmed before the check call.
        QVERIFY(modGlobals::IsExamPending(
            QStringLiteral(" A1001 "), QStringLiteral("L001 "), QStringLiteral("LB")));

        const auto calls = fx->callsTo(QStringLiteral("STATION..Nurse_CheckExamStatus"));
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(
            calls[0].values, args({ QStringLiteral("A1001"), QStringLiteral("L001"), QStringLiteral("LB") }));
    }

    void noPendingRequestPassesWithoutAMessage()
    {
        // Statuses X and R are both not pending, so the check passes silently.
        request(QStringLiteral("12"), QStringLiteral("X"), QDateTime(QDate(2024, 5, 14), QTime(8, 0)));
        request(QStringLiteral("13"), QStringLiteral("R"), QDateTime(QDate(2024, 5, 14), QTime(8, 0)));
        testing::UiResponder ui; // no box expected
        QVERIFY(!modGlobals::IsExamPending(
            QStringLiteral("A1001"), QStringLiteral("L001"), QStringLiteral("LB")));
    }

    void processedTodayAsksToRepeat_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stopped");
        // The answer to the repeat question decides the result: Yes lets the line through (false),
        // No stops it (true).
        QTest::newRow("Yes repeats it") << int(ui::vbYes) << false;
        QTest::newRow("No stops the line") << int(ui::vbNo) << true;
    }
    void processedTodayAsksToRepeat()
    {
        QFETCH(int, answer);
        QFETCH(bool, stopped);
        // Processed at 08:45:10 on 2024-05-14, which this suite treats as today, whereas 23:59:59
        // on the 13th does not count.
        request(QStringLiteral("12"), QStringLiteral("X"), QDateTime(QDate(2024, 5, 14), QTime(7, 0)),
            QDateTime(QDate(2024, 5, 14), QTime(8, 45, 10)));

        testing::UiResponder ui;
        ui.expect(QStringLiteral("This Request has been PROCCESSED TODAY AT 05/14/2024 08:45:10 AM! "
                                 "Do you wish to REPEAT it ?"),
              answer)
            .title(QStringLiteral("Message "))
            .buttons(ui::vbYesNo | ui::vbCritical);
        QCOMPARE(modGlobals::IsRequestProcessedToday(
                     QStringLiteral("A1001"), QStringLiteral("L001"), QStringLiteral("LB")),
            stopped);
        // Only the posted-check procedure runs, so the processed test reads no other source.
        QCOMPARE(fx->calls(), QStringList { QStringLiteral("STATION..Nurse_CheckExam_Posted") });
    }

    void processedOnAnotherDayDoesNotCount()
    {
        request(QStringLiteral("12"), QStringLiteral("X"), QDateTime(QDate(2024, 5, 13), QTime(7, 0)),
            QDateTime(QDate(2024, 5, 13), QTime(23, 59, 59)));
        testing::UiResponder ui;
        QVERIFY(!modGlobals::IsRequestProcessedToday(
            QStringLiteral("A1001"), QStringLiteral("L001"), QStringLiteral("LB")));
    }

    void postedTodayNamesTheLatestPosting()
    {
        // A stock-card issue in the morning and a bill charge later today.
        fx->insert(QStringLiteral("INVENTORY..tbInvStockcard"),
            { { "IDNum", "A1001" }, { "ItemId", "M10" }, { "RevenueID", "PH" }, { "TransType", "ISSUED" },
                { "TransDate", QDateTime(QDate(2024, 5, 14), QTime(7, 5)) }, { "Quantity", 1 } });
        // A stock-card issue at 07:05 and a daily-bill debit at 13:20 on the same day; the message
        // must name 01:20:00 PM, the later of the two.
        fx->insert(QStringLiteral("BILLING..tbBillDailyBill"),
            { { "IDNum", "A1001" }, { "ItemID", "M10" }, { "RevenueID", "PH" }, { "DrCr", "D" },
                { "TransDate", QDateTime(QDate(2024, 5, 14), QTime(13, 20)) } });

        testing::UiResponder ui;
        ui.expect(
              QStringLiteral(
                  "This Item has been POSTED TODAY AT 05/14/2024 01:20:00 PM! Do you wish to REPEAT it ?"),
              ui::vbNo)
            .title(QStringLiteral("Message "))
            .buttons(ui::vbYesNo | ui::vbCritical);
        // Answering No makes the function return true, stopping the line.
        QVERIFY(modGlobals::IsItemPostedToday(
            QStringLiteral("A1001"), QStringLiteral("M10"), QStringLiteral("PH")));

        // Another department's posting of the same item is not a repeat.
        QVERIFY(!modGlobals::IsItemPostedToday(
            QStringLiteral("A1001"), QStringLiteral("M10"), QStringLiteral("CS")));
    }

    void specimenOfALaboratoryExam_data()
    {
        // Each entry is code=description; the loop below splits it and links each specimen to exam
        // L001.
        QTest::addColumn<QStringList>("specimens"); // code=description
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("multiple");
        // No specimen gives description "None" and code "0"; one gives its own description and
        // code; several give empty strings and set the multiple flag.
        QTest::newRow("none") << QStringList() << "None"
                              << "0" << false;
        QTest::newRow("one") << QStringList { "S1=Serum" } << "Serum"
                             << "S1" << false;
        QTest::newRow("several") << QStringList { "S1=Serum", "S2=Plasma" } << ""
                                 << "" << true;
    }
    void specimenOfALaboratoryExam()
    {
        QFETCH(QStringList, specimens);
        QFETCH(QString, description);
        QFETCH(QString, code);
        QFETCH(bool, multiple);
        for (const QString& specimen : specimens) {
            const QStringList parts = specimen.split(u'=');
            fx->insert(QStringLiteral("BUILD_FILE..tbCoSpecimen"),
                { { "SpecimenID", parts[0] }, { "Specimen", parts[1] } });
            fx->insert(QStringLiteral("BUILD_FILE..tbCoLabExamSpecimen"),
                { { "LabExamID", "L001" }, { "SpecimenID", parts[0] } });
        }
        // The global code, the multiple flag and the by-reference code are all preset to wrong
        // values, so the checks below prove the function overwrites all three.
        g().SpecimenCode = QStringLiteral("OLD");
        g().MultipleSpecimens = !multiple;
        QString byReference = QStringLiteral("OLD");

        // The padded exam ID reaches the specimen procedure trimmed.
        QCOMPARE(modGlobals::GetLabSpecimen(QStringLiteral(" L001 "), byReference), description);
        QCOMPARE(byReference, code);
        QCOMPARE(g().SpecimenCode, code);
        QCOMPARE(g().MultipleSpecimens, multiple);
        QCOMPARE(fx->callsTo(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"))[0].values,
            args({ QStringLiteral("L001") }));
    }

    void defaultPriority_data()
    {
        // The rule is the exam's stat column; the other columns give the server time and the
        // expected checked and enabled states.
        QTest::addColumn<QVariant>("rule");
        QTest::addColumn<QDateTime>("serverNow");
        QTest::addColumn<bool>("statChosen");
        QTest::addColumn<bool>("routineEnabled");
        QTest::addColumn<bool>("statEnabled");

        // 2024-05-14 is a Tuesday, 2024-05-17 a Friday, 2024-05-18 a Saturday and 2024-05-19 a
        // Sunday.
        const QDate tuesday(2024, 5, 14), friday(2024, 5, 17), saturday(2024, 5, 18), sunday(2024, 5, 19);
        // "Y" forces Stat and disables Routine; "N" forces Routine and disables Stat.
        QTest::newRow("Y is always Stat")
            << QVariant("Y") << QDateTime(tuesday, QTime(9, 30)) << true << false << true;
        QTest::newRow("N is never Stat")
            << QVariant("N") << QDateTime(saturday, QTime(18, 0)) << false << true << false;
        // An empty rule lets the clock decide with both buttons enabled: Stat on Saturday or
        // Sunday, or after 17:00:00, otherwise Routine.
        QTest::newRow("weekday morning")
            << QVariant("") << QDateTime(tuesday, QTime(9, 30)) << false << true << true;
        QTest::newRow("Saturday morning")
            << QVariant("") << QDateTime(saturday, QTime(0, 0)) << true << true << true;
        QTest::newRow("Sunday evening")
            << QVariant("") << QDateTime(sunday, QTime(23, 59, 59)) << true << true << true;
        // The evening cut is strictly after 17:00:00, so the exact hour is still Routine and one
        // second later is Stat.
        QTest::newRow("17:00:00 is not after five")
            << QVariant("") << QDateTime(friday, QTime(17, 0, 0)) << false << true << true;
        QTest::newRow("17:00:01 is after five")
            << QVariant("") << QDateTime(friday, QTime(17, 0, 1)) << true << true << true;
        // Only an upper-case Y forces Stat; lower-case y and Null behave like an empty rule.
        QTest::newRow("lower-case y lets the clock decide")
            << QVariant("y") << QDateTime(tuesday, QTime(9, 30)) << false << true << true;
        QTest::newRow("Null rule after five")
            << QVariant() << QDateTime(tuesday, QTime(18, 0)) << true << true << true;
    }
    void defaultPriority()
    {
        QFETCH(QVariant, rule);
        QFETCH(QDateTime, serverNow);
        QFETCH(bool, statChosen);
        QFETCH(bool, routineEnabled);
        QFETCH(bool, statEnabled);
        fx->insert(QStringLiteral("BUILD_FILE..tbCoLabExam"), { { "LabexamID", "L001" }, { "stat", rule } });
        fx->setNow(serverNow);

        QWidget dialog;
        QRadioButton routine(QStringLiteral("Routine"), &dialog);
        QRadioButton stat(QStringLiteral("Stat"), &dialog);
        // Both buttons start disabled, so the enabled checks show the function enables each button
        // the rule allows.
        routine.setEnabled(false); // as a previous exam may have left them
        stat.setEnabled(false);

        modGlobals::SetDefaultPriority(QStringLiteral("L001"), routine, stat);
        QCOMPARE(stat.isChecked(), statChosen);
        QCOMPARE(routine.isChecked(), !statChosen);
        QCOMPARE(routine.isEnabled(), routineEnabled);
        QCOMPARE(stat.isEnabled(), statEnabled);
    }

    void defaultPriorityReadsTheServersClockNow()
    {
        fx->insert(QStringLiteral("BUILD_FILE..tbCoLabExam"), { { "LabexamID", "L001" }, { "stat", "" } });
        // The stored start-up date is a Tuesday while the server reports a Saturday; Stat being
        // chosen shows the function asks the server instead of using the stored date.
        g().ServerDate = QDateTime(QDate(2024, 5, 14), QTime(9, 0)); // read at start-up
        fx->setNow(QDateTime(QDate(2024, 5, 18), QTime(9, 0))); // the server's Saturday

        QWidget dialog;
        QRadioButton routine(&dialog), stat(&dialog);
        modGlobals::SetDefaultPriority(QStringLiteral("L001 "), routine, stat);
        QVERIFY(stat.isChecked());

        // Two statements: the server time query first, then the priority call.
        QCOMPARE(fx->statements().size(), 2);
        QCOMPARE(fx->statements().first(), QStringLiteral("select GETDATE() AS Tdate"));
        // Weekday 7 and "F" computed from the server's clock; the exam ID goes as passed.
        QCOMPARE(fx->log().back().values, args({ 7, QStringLiteral("F"), QStringLiteral("L001 ") }));
    }

    // With no exam row the checked and enabled states stay as the dialog left them.
    void defaultPriorityOfAnUnknownExamChangesNothing()
    {
        fx->setNow(QDateTime(QDate(2024, 5, 18), QTime(20, 0)));
        QWidget dialog;
        QRadioButton routine(&dialog), stat(&dialog);
        routine.setChecked(true);
        stat.setEnabled(false);
        modGlobals::SetDefaultPriority(QStringLiteral("NONE"), routine, stat);
        QVERIFY(routine.isChecked());
        QVERIFY(!stat.isEnabled());
    }
};
RR_REGISTER_TEST(LookupsOrdersTest);

#include "tst_lookups_orders.moc"
