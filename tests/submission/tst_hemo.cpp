// The hemodialysis notification: its defaults and patient labels, the
// dialyzer and doctor look-ups, the save with its pending check, the station
// list and the revoke.
#include "StatusBench.h"

#include "components/PatientSearch.h"
#include "platform/data/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "services/modGlobals.h"
#include "submission/frmNotificationforHemodialysis.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/WorkspaceHooks.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>

using testing::UiResponder;
using Hemo = frmNotificationforHemodialysis;

namespace {

// The window loaded for a demo admission, as its opener prepares it.
Hemo& openFor(const QString& idNum, const QString& hospNum)
{
    // The admission numbers are set before LoadHemoPatientHeader runs, the way the opener prepares
    // the window. The form comes from the form registry, not from a new instance.
    Hemo& w = ui::forms().get<Hemo>();
    w.IDNum = idNum;
    w.HospNum = hospNum;
    w.LoadHemoPatientHeader(idNum);
    return w;
}

QStringList labels(const Hemo& w)
{
    QStringList texts;
    // Collects the text of every patient label in lblData order. The tests compare it against nine
    // entries.
    for (const QLabel* label : w.lblData)
        texts << label->text();
    return texts;
}

int notifications(StatusBench& bench, const QString& idNum)
{
    // Counts every notification of the admission, whatever its record status.
    return bench.fx.count(
        QStringLiteral("HEMODIALYSIS..tbHemo_Communication"), QStringLiteral("idnum = ?"), { idNum });
}

} // namespace

class TestHemodialysis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        StatusBench bench;
        const Hemo& w = openFor(QStringLiteral("24000101"), QStringLiteral("100001"));
        // With the suite clock at 09:30 on 14 May 2024 (the send time the save passes below), the
        // schedule defaults to the same day one hour ahead, 10:30. No earlier date can be picked.
        QCOMPARE(w.dtpHemo[0]->date(), QDate(2024, 5, 14));
        QCOMPARE(w.dtpHemo[0]->minimumDate(), QDate(2024, 5, 14));
        QCOMPARE(w.dtpHemo[1]->time(), QTime(10, 30));
        // The first button of each option group is checked by default.
        QVERIFY(w.optAccessType[0]->isChecked());
        QVERIFY(w.optDialysate[0]->isChecked());
        QVERIFY(w.optTransaction[0]->isChecked());
        // The window opens in its compact state with the dialyzer list hidden.
        QVERIFY(!w.IsEnlarged());
        QVERIFY(!w.IsDialyzerListShown());
        // The age is read from the current admission rather than written out, so the comparison
        // does not fix how age is computed.
        const QString age = g().PatientSearch->Admission().Age();
        // The nine labels are surname, first name, middle name, birth date, age, sex, station,
        // room and the classification text.
        QCOMPARE(labels(w),
            QStringList(
                { "DELA CRUZ", "JUAN", "PEDRO", "3/14/1978", age, "MALE", "RR", "RR-01", "P-ay Patient" }));
        // The diagnosis box is filled from the admission.
        QCOMPARE(w.txtDiagnosis->toPlainText(), QStringLiteral("ACUTE APPENDICITIS"));
    }

    // Late in the evening the hour ahead is tomorrow's; today stays pickable.
    void defaultTimeAcrossMidnight()
    {
        StatusBench bench;
        // The clock is set before get<Hemo>() creates the window, so the defaults are computed at
        // 23:30.
        bench.fx.setNow(QDateTime(QDate(2024, 5, 14), QTime(23, 30)));
        const Hemo& w = ui::forms().get<Hemo>();
        // 23:30 plus one hour rolls to 00:30 on the 15th. The date and time pickers together must
        // carry the day over.
        QCOMPARE(QDateTime(w.dtpHemo[0]->date(), w.dtpHemo[1]->time()),
            QDateTime(QDate(2024, 5, 15), QTime(0, 30)));
        // The minimum stays on the 14th, so the rolled default date does not lock out today.
        QCOMPARE(w.dtpHemo[0]->minimumDate(), QDate(2024, 5, 14));
    }

    void classification_data()
    {
        // Each row edits the patient class of the demo admission and gives the expected ninth
        // label. 'P' shows the pay text, an empty or NULL class falls back to the service text,
        // and a missing patient row leaves the label empty.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("shown");
        QTest::newRow("pay") << "UPDATE PATIENT_DATA..tbPatient2 SET patientclass = 'P'"
                             << "P-ay Patient";
        QTest::newRow("empty") << "UPDATE PATIENT_DATA..tbPatient2 SET patientclass = ''"
                               << "S-ervice Patient";
        QTest::newRow("null") << "UPDATE PATIENT_DATA..tbPatient2 SET patientclass = NULL"
                              << "S-ervice Patient";
        QTest::newRow("no row") << "DELETE FROM PATIENT_DATA..tbPatient2"
                                << "";
    }
    void classification()
    {
        QFETCH(QString, change);
        QFETCH(QString, shown);
        StatusBench bench;
        // The WHERE clause limits the change to the demo admission, so other seeded rows stay as
        // they are.
        bench.fx.exec(change + QStringLiteral(" WHERE IDNum = '24000101'"));
        // lblData[8] is the classification label, the last of the nine.
        QCOMPARE(openFor(QStringLiteral("24000101"), QStringLiteral("100001")).lblData[8]->text(), shown);
    }

    // An admission that does not validate leaves the patient labels empty.
    void unknownAdmission()
    {
        StatusBench bench;
        const Hemo& w = openFor(QStringLiteral("99999999"), QStringLiteral("999999"));
        // Nine empty strings, one per label, because the admission does not validate.
        QCOMPARE(labels(w), QStringList(9, QString()));
    }

    // The dialyzer box is a prefix of the description; its wildcards are
    // taken literally.
    void dialyzerSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("codes");
        // Empty text lists both dialyzers in the grid's order, DZ02 first. "low" matches only
        // DZ01's description regardless of case. "%", "_" and an apostrophe must match nothing, so
        // they are neither treated as LIKE wildcards nor allowed to break the query.
        QTest::newRow("empty: every dialyzer") << "" << QStringList { "DZ02", "DZ01" };
        QTest::newRow("prefix, any case") << "low" << QStringList { "DZ01" };
        QTest::newRow("percent sign") << "%" << QStringList {};
        QTest::newRow("underscore") << "_ow" << QStringList {};
        QTest::newRow("apostrophe") << "Low'" << QStringList {};
    }
    void dialyzerSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, codes);
        StatusBench bench;
        Hemo& w = openFor(QStringLiteral("24000101"), QStringLiteral("100001"));
        w.txtDialyzer[0]->setText(typed);
        // The search runs from the button, and the list must show even when nothing matches.
        w.cmdDialyzer_Click();
        // Column 1 holds the dialyzer codes, read from row 1 on.
        QCOMPARE(StatusBench::column(*w.mshflexDialyzer, 1), codes);
        QVERIFY(w.IsDialyzerListShown());
    }

    // Every entry as typed, the codes of the last picks, the option numbers.
    void savesNotification()
    {
        StatusBench bench;
        Hemo& w = openFor(QStringLiteral("24000101"), QStringLiteral("100001"));
        // The entries below become the save procedure's arguments, which are compared in order
        // further down.
        w.txtDuration->setText(QStringLiteral("4 HOURS"));
        w.optAccessType[3]->setChecked(true);
        // With the box empty every dialyzer is listed. Row 2 is DZ01, and clicking it fills the
        // box with that dialyzer's description and hides the list.
        w.cmdDialyzer_Click();
        w.mshflexDialyzer->setRow(2);
        w.mshflexDialyzer_Click();
        QCOMPARE(w.txtDialyzer[0]->text(), QStringLiteral("Low-flux 1.3 m2"));
        QVERIFY(!w.IsDialyzerListShown());
        // A consultant looked up by code has the box replaced by the doctor's name, while the code
        // D003 is kept for the save.
        w.txtConsultant[0]->setText(QStringLiteral("D003"));
        w.cmdConsultant_Click();
        QCOMPARE(w.txtConsultant[0]->text(), QStringLiteral("VILLANUEVA, ERNESTO"));
        // The resident look-up goes through the component picker, so the answer D002 is queued
        // before the click that raises it.
        bench.componentUi.answerPick(QStringLiteral("D002"));
        w.txtResident[0]->setText(QStringLiteral("MENDOZA"));
        w.cmdResident_Click();
        w.txtResident[0]->setText(QStringLiteral("DR. MENDOZA")); // edited after the pick: the code stays
        w.optDialysate[4]->setChecked(true);
        w.txtHeparin->setText(QStringLiteral("1000 U"));
        // The apostrophe in this entry must reach the table intact, which is checked after the
        // save.
        w.txtPS->setText(QStringLiteral("it's 10 mg"));
        w.txtOthers->setPlainText(QStringLiteral("NONE"));
        // Option groups are saved as the index of the checked button: access type 3, dialysate 4,
        // transaction 1.
        w.optTransaction[1]->setChecked(true);
        {
            UiResponder ui;
            ui.expect(QStringLiteral("Data Successfully Saved!")).title("Message");
            // Button 0 saves, and the success box titled Message is expected.
            w.cmdOption_Click(0);
        }
        const auto calls = bench.fx.callsTo(QStringLiteral("HEMODIALYSIS..sp_Save_Hemodialysis_Request"));
        // The save procedure must be called exactly once.
        QCOMPARE(calls.size(), size_t(1));
        QStringList sent;
        // The values are compared as strings, so the dates appear as the window formats them.
        for (const QVariant& value : calls.front().values)
            sent << value.toString();
        // Argument order: hospital and admission numbers, send time, station, room, patient class,
        // schedule date and time, duration, access type, dialyzer code, consultant and resident
        // codes, diagnosis, dialysate, heparin, others, protamine, transaction option, and a final
        // "I".
        QCOMPARE(sent,
            QStringList({ "100001", "24000101", "05/14/2024 09:30:00 AM", "RR", "RR-01", "P",
                "05/14/2024 10:30:00 AM", "4 HOURS", "3", "DZ01", "D003", "D002", "ACUTE APPENDICITIS", "4",
                "1000 U", "NONE", "it's 10 mg", "1", "I" }));
        // The save wrote one row for the admission.
        QCOMPARE(notifications(bench, "24000101"), 1);
        QCOMPARE(bench.fx
                     .value("SELECT ProtamineSulfate FROM HEMODIALYSIS..tbHemo_Communication WHERE idnum = "
                            "'24000101' AND recordstatus = ''")
                     .toString(),
            QStringLiteral("it's 10 mg"));
        // A successful save unloads the window.
        QVERIFY(!ui::forms().isLoaded<Hemo>());
    }

    // A pending notification (24000105, demo) refuses a second one.
    void pendingNotificationRefused()
    {
        StatusBench bench;
        // The admission number is passed with a trailing space, and the pending check must still
        // find the notification of 24000105.
        Hemo& w = openFor(QStringLiteral("24000105 "), QStringLiteral("100005"));
        // The expected message embeds the stored send date, read back and trimmed.
        const QString sent = vb::Trim(vb::CStr(bench.fx.value(
            "SELECT Transdate FROM HEMODIALYSIS..tbHemo_Communication WHERE idnum = '24000105'")));
        {
            UiResponder ui;
            // The text and the title, including its trailing space, must match exactly as written.
            ui.expect(QStringLiteral("A Notification is already been sent to HEMODIALYSIS at ") + sent
                  + QStringLiteral("  and it is Pending...."))
                .title("Message ");
            w.cmdOption_Click(0);
        }
        // No second notification is written, and the window stays loaded.
        QCOMPARE(notifications(bench, "24000105"), 1);
        QVERIFY(ui::forms().isLoaded<Hemo>());
    }

    // A save that fails shows the error box, not the success message, and
    // the window stays open with its entries.
    void failedSaveStaysOpen()
    {
        StatusBench bench;
        // The replacement procedure declares nineteen parameters, one per save argument, and
        // always throws.
        bench.fx.addProcedure(QStringLiteral("HEMODIALYSIS..sp_Save_Hemodialysis_Request"),
            QStringLiteral("a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s"),
            [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("The dialysis unit is offline."));
            });
        Hemo& w = openFor(QStringLiteral("24000101"), QStringLiteral("100001"));
        w.txtDuration->setText(QStringLiteral("3 HOURS"));
        {
            UiResponder ui;
            // Only the error text is matched, under the title Notification.
            ui.expectContaining(QStringLiteral("The dialysis unit is offline.")).title("Notification");
            w.cmdOption_Click(0);
        }
        QVERIFY(ui::forms().isLoaded<Hemo>());
        // The typed duration survives the failure.
        QCOMPARE(w.txtDuration->text(), QStringLiteral("3 HOURS"));
    }

    // The station list in the enlarged state; a double-click revokes.
    void stationListAndRevoke()
    {
        StatusBench bench;
        Hemo& w = openFor(QStringLiteral("24000101"), QStringLiteral("100001"));
        // cmdList toggles the enlarged state: this call enlarges the window and fills the station
        // list, and the call at the end shrinks it back.
        w.cmdList_Click();
        QVERIFY(w.IsEnlarged());
        ui::FlexGrid& list = *w.mshflexLsitHemodialysis;
        QVERIFY(list.isEnabled());
        // Only the demo's pending notification for this station is listed.
        QCOMPARE(StatusBench::column(list, 1), QStringList { "24000105" });
        // Column 2 is headed "Request #". In the data row, column 7 shows FC and column 10 shows
        // the status in words.
        QCOMPARE(list.TextMatrix(0, 2), QStringLiteral("Request #"));
        QCOMPARE(list.TextMatrix(1, 7), QStringLiteral("FC"));
        QCOMPARE(list.TextMatrix(1, 10), QStringLiteral("Pending"));
        list.setRow(1);
        {
            UiResponder ui;
            // Yes is answered to the question box, then the success box follows.
            ui.expect(QStringLiteral("Are you sure you want to revoke this request?"), ui::vbYes)
                .title("Message")
                .buttons(ui::vbQuestion | ui::vbYesNo);
            ui.expect(QStringLiteral("Request Successfully Revoked!"));
            w.mshflexLsitHemodialysis_DblClick();
        }
        // The revoke sets the record status to R in the table and shows Revoked in the grid row.
        QCOMPARE(
            bench.fx
                .value("SELECT recordstatus FROM HEMODIALYSIS..tbHemo_Communication WHERE idnum = '24000105'")
                .toString(),
            QStringLiteral("R"));
        QCOMPARE(list.TextMatrix(1, 10), QStringLiteral("Revoked"));
        w.cmdList_Click();
        QVERIFY(!w.IsEnlarged());
    }

    // The station list holds the station's pending notifications, however
    // old, and every notification sent in the last 24 hours; one answered
    // before that and another station's stay out.
    void stationListSelection_data()
    {
        QTest::addColumn<QString>("station");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("sent"); // offset from the suite's clock
        QTest::addColumn<bool>("listed");
        // Pending rows, with an empty or NULL status, are listed at any age. Received (X) or
        // revoked (R) rows are listed only within 24 hours. Rows of another station are never
        // listed.
        QTest::newRow("pending, two weeks old") << "RR"
                                                << ""
                                                << "-14 days" << true;
        QTest::newRow("pending, no status") << "RR"
                                            << "NULL"
                                            << "-2 years" << true;
        QTest::newRow("received an hour ago") << "RR"
                                              << "X"
                                              << "-1 hours" << true;
        QTest::newRow("revoked 23 hours ago") << "RR"
                                              << "R"
                                              << "-23 hours" << true;
        QTest::newRow("received 25 hours ago") << "RR"
                                               << "X"
                                               << "-25 hours" << false;
        QTest::newRow("revoked last year") << "RR"
                                           << "R"
                                           << "-1 years" << false;
        QTest::newRow("pending, another station") << "ICU"
                                                  << ""
                                                  << "-1 hours" << false;
    }
    void stationListSelection()
    {
        QFETCH(QString, station);
        QFETCH(QString, status);
        QFETCH(QString, sent);
        QFETCH(bool, listed);
        StatusBench bench;
        // The status is written into the SQL text rather than bound, so the NULL row gets a real
        // SQL NULL while the other statuses are quoted. The offset is applied to GETDATE() as a
        // datetime() modifier.
        bench.fx.exec(QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemo_Communication (HospNum, idnum, "
                                     "Transdate, StationID, ScheduleDate, recordstatus) VALUES ('100003', "
                                     "'24000103', datetime(GETDATE(), ?), ?, GETDATE(), %1)")
                          .arg(status == QLatin1String("NULL") ? status : QStringLiteral("'%1'").arg(status)),
            { sent, station });
        Hemo& w = openFor(QStringLiteral("24000101"), QStringLiteral("100001"));
        w.cmdList_Click();
        const QStringList admissions = StatusBench::column(*w.mshflexLsitHemodialysis, 1);
        // 24000103 must appear only when its row meets the selection.
        QCOMPARE(admissions.contains(QStringLiteral("24000103")), listed);
        QVERIFY(admissions.contains(QStringLiteral("24000105"))); // the demo's pending one
    }

    // A revoke that fails shows the error box, never the success message,
    // and the notification stays pending.
    void failedRevokeShowsTheErrorBox()
    {
        StatusBench bench;
        // The replacement revoke procedure takes one parameter and always throws.
        bench.fx.addProcedure(QStringLiteral("HEMODIALYSIS..sp_Revoke_Hemodialysis_Request"),
            QStringLiteral("requestid"), [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("The dialysis unit is offline."));
            });
        Hemo& w = openFor(QStringLiteral("24000101"), QStringLiteral("100001"));
        w.cmdList_Click();
        ui::FlexGrid& list = *w.mshflexLsitHemodialysis;
        list.setRow(1);
        {
            UiResponder ui;
            // The confirmation is answered Yes, so the revoke is attempted and then fails.
            ui.expect(QStringLiteral("Are you sure you want to revoke this request?"), ui::vbYes);
            ui.expectContaining(QStringLiteral("The dialysis unit is offline.")).title("Notification");
            w.mshflexLsitHemodialysis_DblClick();
        }
        // The record status stays empty, and the grid row still reads Pending.
        QCOMPARE(
            bench.fx
                .value("SELECT recordstatus FROM HEMODIALYSIS..tbHemo_Communication WHERE idnum = '24000105'")
                .toString(),
            QString());
        QCOMPARE(list.TextMatrix(1, 10), QStringLiteral("Pending"));
        QVERIFY(ui::forms().isLoaded<Hemo>());
    }

    void emptyStationList()
    {
        StatusBench bench;
        // A station code that has no notifications leaves the list empty.
        g().StationCode = QStringLiteral("XX");
        Hemo& w = openFor(QStringLiteral("24000101"), QStringLiteral("100001"));
        w.cmdList_Click();
        // The empty list still has two rows, the heading and one blank row, and the grid is
        // disabled.
        QCOMPARE(w.mshflexLsitHemodialysis->Rows(), 2);
        QVERIFY(!w.mshflexLsitHemodialysis->isEnabled());
    }

    // The workspace's hook opens the window modal for its patient, loaded
    // afresh each time.
    void openedByTheWorkspaceHook()
    {
        StatusBench bench;
        // The window is opened twice, and the duration typed in the first opening must be empty in
        // the second, which shows it is loaded afresh.
        for (int opening = 0; opening < 2; ++opening) {
            UiResponder ui;
            ui.onModal<Hemo>([](Hemo& d) {
                QCOMPARE(d.IDNum, QStringLiteral("24000101"));
                QCOMPARE(d.HospNum, QStringLiteral("100001"));
                QCOMPARE(d.lblData[0]->text(), QStringLiteral("DELA CRUZ"));
                QCOMPARE(d.txtDuration->text(), QString());
                d.txtDuration->setText(QStringLiteral("LEFT BEHIND"));
                d.cmdOption_Click(1); // "Exit"
            });
            // The hook shows the window modally for this patient. The queued handler checks it and
            // then leaves through Exit.
            workspace::hooks().ShowHemodialysisNotification(
                QStringLiteral("24000101"), QStringLiteral("100001"));
        }
        // Leaving through Exit unloads the window.
        QVERIFY(!ui::forms().isLoaded<Hemo>());
    }
};

RR_REGISTER_TEST(TestHemodialysis);
#include "tst_hemo.moc"
