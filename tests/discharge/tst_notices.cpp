// The discharge-notice list and the clearing of one notice: what the list
// shows and hands back, the clearing window for open, cleared and missing
// notices, and the road from the main window's menu through both.
#include "discharge/DischargeHooks.h"
#include "discharge/frmClearPatient.h"
#include "discharge/frmDischargeNotice.h"
#include "platform/agent/CharacterHost.h"
#include "platform/data/Error.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "services/modGlobals.h"
#include "shell/mdiOrMenu.h"
#include "support/GuiDriver.h"
#include "support/ProgramBench.h"
#include "support/StepCount.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using testing::UiResponder;
namespace gui = testing::gui;

namespace {

// Name of the stored procedure that saves a clearance. The fixture logs each call to it, so the
// tests count those calls to see whether a save reached the database and with which arguments.
const QString kClear = QStringLiteral("STATION..spRR_ClearPatientForDischarge");
// The demo's notices: 24000090 sent to billing and not cleared by the
// Recovery Room, 24000104 processed by billing and cleared.
const QString kOpenNotice = QStringLiteral("24000090");
const QString kClearedNotice = QStringLiteral("24000104");

// Scans the top-level rows in order and compares the admission column's text exactly. It returns
// the first match, or nullptr when no row carries the number. The tests use the null result to
// prove that a notice is absent from the list.
QTreeWidgetItem* rowOf(frmDischargeNotice& list, const QString& idNum)
{
    for (int i = 0; i < list.lvwRequest->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list.lvwRequest->topLevelItem(i);
        if (item->text(frmDischargeNotice::ColAdmission) == idNum)
            return item;
    }
    return nullptr;
}

} // namespace

// Each test function runs on a fresh ProgramBench made in init. Cleanup unloads both windows
// before it releases the bench, so no window loaded against one test's data carries over into the
// next test.
class TestDischargeNotices : public QObject
{
    Q_OBJECT

    std::unique_ptr<testing::ProgramBench> bench;

    // The forms registry hands back its one instance of the list window. The tests read rows as
    // soon as this returns, so the rows are already filled when Show returns.
    frmDischargeNotice& openList()
    {
        frmDischargeNotice& list = ui::forms().get<frmDischargeNotice>();
        list.Show();
        return list;
    }

    // The admission number is set before Show. The tests check the fields filled from that number
    // right after this returns, so the number must already be in place when the window loads.
    frmClearPatient& openClearing(const QString& idNum)
    {
        frmClearPatient& w = ui::forms().get<frmClearPatient>();
        w.setIDNum(idNum);
        w.Show();
        return w;
    }

private slots:
    void init() { bench = std::make_unique<testing::ProgramBench>(); }
    void cleanup()
    {
        ui::forms().unload<frmDischargeNotice>();
        ui::forms().unload<frmClearPatient>();
        bench.reset();
    }

    // The bench's demo holds two notices (kOpenNotice and kClearedNotice). With the one inserted
    // here, the list has three rows, and that third row has a null nurse and a null notice date.
    void listShowsEachNoticeWithItsState()
    {
        // A notice without a notice time, sent for a patient of the station.
        bench->fx.insert(QStringLiteral("STATION..TBNURSEDISCHARGENOTICE"),
            { { "IDNUM", "24000101" }, { "RECORDSTATUS", "F" }, { "PatientName", "DELA CRUZ, JUAN PEDRO" },
                { "DischargeNurse", QVariant() }, { "Noticedate", QVariant() } });
        frmDischargeNotice& list = openList();
        // The admission column is found by the ColAdmission index, not by its position, so this
        // pins the caption shown over that index.
        QCOMPARE(
            list.lvwRequest->headerItem()->text(frmDischargeNotice::ColAdmission), QStringLiteral("Adm. #"));
        QCOMPARE(list.lvwRequest->topLevelItemCount(), 3);

        QTreeWidgetItem* open = rowOf(list, kOpenNotice);
        QTreeWidgetItem* cleared = rowOf(list, kClearedNotice);
        QTreeWidgetItem* noTime = rowOf(list, QStringLiteral("24000101"));
        QVERIFY(open && cleared && noTime);
        // Each row's state travels as a tag in the patient column's UserRole data: "open" for a
        // notice not yet cleared, "clear" for one that is.
        QCOMPARE(open->data(frmDischargeNotice::ColPatient, Qt::UserRole).toString(), QStringLiteral("open"));
        QCOMPARE(
            cleared->data(frmDischargeNotice::ColPatient, Qt::UserRole).toString(), QStringLiteral("clear"));
        QCOMPARE(cleared->text(frmDischargeNotice::ColPatient), QStringLiteral("RAMIREZ, ANTONIO BELLO"));
        QCOMPARE(cleared->text(frmDischargeNotice::ColRoom), QStringLiteral("RR-04"));
        QVERIFY(!cleared->text(frmDischargeNotice::ColNoticeTime).isEmpty());
        // A null notice date or nurse shows as an empty cell, with no placeholder text.
        QCOMPARE(noTime->text(frmDischargeNotice::ColNoticeTime), QString());
        QCOMPARE(noTime->text(frmDischargeNotice::ColNurse), QString());
        // Newest notice first; one without a time last.
        QCOMPARE(list.lvwRequest->topLevelItem(2), noTime);

        // Every value fits its column.
        const QFontMetrics metrics(list.lvwRequest->font());
        // The loop walks the columns from ColRoom to ColNoticeTime, which assumes those indexes
        // run in that order with no gaps. Each column must be strictly wider than its text so
        // nothing is clipped. Only the open and cleared rows are measured, because the third row's
        // time and nurse cells are empty.
        for (int column = frmDischargeNotice::ColRoom; column <= frmDischargeNotice::ColNoticeTime; ++column)
            for (QTreeWidgetItem* item : { open, cleared })
                QVERIFY2(list.lvwRequest->columnWidth(column) > metrics.horizontalAdvance(item->text(column)),
                    qPrintable(item->text(column)));
        // A row is made current so the screenshot shows the list with a selection.
        list.lvwRequest->setCurrentItem(open);
        testing::shoot(&list, QStringLiteral("discharge-notice-list"));
    }

    // A notice stays while its patient is in the house; once the admission is
    // discharged it leaves the list and the poll's count. Years of notices of
    // patients gone home leave both reading as much as before.
    void noticesOfDischargedPatientsLeaveTheList()
    {
        testing::SuiteFixture& fx = bench->fx;
        const QString list = QStringLiteral("STATION..spRR_LoadDischargeNotice");
        const QString count = QStringLiteral("STATION..spRR_LoadDischargeNoticeCount");
        // The poll's figure is the RecCount field of the count procedure. The lambda reads it
        // again each time it is called.
        const auto waiting = [&] { return fx.db().call(count).integer(QStringLiteral("RecCount")); };
        const qint64 waitingBefore = waiting();
        QVERIFY(waitingBefore > 0);
        // These step counts are the baselines, taken before the old notices are added. They are
        // compared against the counts after the bulk insert.
        const qint64 listSteps = testing::stepsOf(fx, [&] { fx.db().call(list); });
        const qint64 countSteps = testing::stepsOf(fx, [&] { fx.db().call(count); });

        // The recursive CTE yields i = 1..2000. That makes 2000 admissions OLD1..OLD2000, all
        // already discharged, each with a notice of status F and a Recovery Room stay row.
        fx.script(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, DischargeDate, RoomID) "
            "SELECT 'OLD' || i, '100001', '2022-01-01 08:00:00', '2022-01-04 08:00:00', 'RR-01' FROM n;"
            "INSERT INTO STATION.TBNURSEDISCHARGENOTICE (IDNUM, RECORDSTATUS, Noticedate, PatientName) "
            "SELECT IDNum, 'F', '2022-01-03 08:00:00', 'OLD PATIENT' FROM PATIENT_DATA.tbPatient "
            "WHERE IDNum LIKE 'OLD%';"
            "INSERT INTO STATION.TBRRSTAY (IDnum) SELECT IDNum FROM PATIENT_DATA.tbPatient WHERE IDNum LIKE "
            "'OLD%';"));
        // None of the 2000 new notices adds to the count, because every one of their admissions
        // has a DischargeDate.
        QCOMPARE(waiting(), waitingBefore);
        QVERIFY(fx.db().call(list).RecordCount() < 10);
        const qint64 listAfter = testing::stepsOf(fx, [&] { fx.db().call(list); });
        const qint64 countAfter = testing::stepsOf(fx, [&] { fx.db().call(count); });
        // Limit of one and a half times the baseline, in integer arithmetic. For example, 120
        // steps before allows at most 179 after. If either procedure read each of the 2000 old
        // notices, its steps would grow with them and break this bound. The message prints
        // after/before.
        QVERIFY2(listAfter < listSteps * 3 / 2,
            qPrintable(QStringLiteral("%1 / %2").arg(listAfter).arg(listSteps)));
        QVERIFY2(countAfter < countSteps * 3 / 2,
            qPrintable(QStringLiteral("%1 / %2").arg(countAfter).arg(countSteps)));

        // Discharging the open notice's admission now must drop the count by exactly one and
        // remove its row. The cleared notice, whose patient is still admitted, stays listed.
        fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = ? WHERE IDNum = ?"),
            { fx.now(), kOpenNotice });
        QCOMPARE(waiting(), waitingBefore - 1);
        frmDischargeNotice& window = openList();
        QVERIFY(rowOf(window, kClearedNotice));
        QVERIFY(!rowOf(window, kOpenNotice));
    }

    // A visit still open keeps its notice in the list.
    void aVisitInTheHouseKeepsItsNotice()
    {
        // This admission's discharge date lives in tbOutPatient, as the update below shows. The
        // notice is stamped with the bench's current time.
        bench->fx.insert(QStringLiteral("STATION..TBNURSEDISCHARGENOTICE"),
            { { "IDNUM", "240501B" }, { "RECORDSTATUS", "F" }, { "PatientName", "LIMJOCO, ANGELA FE" },
                { "Noticedate", bench->fx.now() } });
        QVERIFY(rowOf(openList(), QStringLiteral("240501B")));
        // Unloaded so the next openList loads the window anew and reads the notices after the
        // discharge, rather than showing the rows it already holds.
        ui::forms().unload<frmDischargeNotice>();
        bench->fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DischargeDate = ? WHERE IDNum = ?"),
            { bench->fx.now(), QStringLiteral("240501B") });
        QVERIFY(!rowOf(openList(), QStringLiteral("240501B")));
    }

    // The chosen admission is handed back through the statics Valid() and IDNum(), which outlive
    // the window. The three blocks show how each way of closing leaves them.
    void selectHandsBackTheAdmissionAndEveryOtherCloseNothing()
    {
        {
            frmDischargeNotice& list = openList();
            list.lvwRequest->setCurrentItem(rowOf(list, kOpenNotice));
            gui::click(list.cmdSelect);
            // Select both records the choice and unloads the window.
            QVERIFY(!ui::forms().isLoaded<frmDischargeNotice>());
            QVERIFY(frmDischargeNotice::Valid());
            QCOMPARE(frmDischargeNotice::IDNum(), kOpenNotice);
        }
        {
            // The close box after an earlier choice.
            frmDischargeNotice& list = openList();
            // Valid() is false right after a new open, so loading the window resets the choice
            // left by the first block.
            QVERIFY(!frmDischargeNotice::Valid());
            list.lvwRequest->setCurrentItem(rowOf(list, kOpenNotice));
            // Closing through the close box hands back nothing, even with a row current.
            list.close();
            QVERIFY(!ui::forms().isLoaded<frmDischargeNotice>());
            QVERIFY(!frmDischargeNotice::Valid());
            QCOMPARE(frmDischargeNotice::IDNum(), QString());
        }
        {
            frmDischargeNotice& list = openList();
            // Escape on the tree closes the window the same way, with no choice.
            QTest::keyClick(list.lvwRequest, Qt::Key_Escape);
            QVERIFY(!ui::forms().isLoaded<frmDischargeNotice>());
            QVERIFY(!frmDischargeNotice::Valid());
        }
    }

    // With the notice table emptied, Select has no row to hand back. It leaves the window open,
    // and only Close unloads it.
    void withoutNoticesSelectDoesNothing()
    {
        bench->fx.exec(QStringLiteral("DELETE FROM STATION.TBNURSEDISCHARGENOTICE"));
        frmDischargeNotice& list = openList();
        QCOMPARE(list.lvwRequest->topLevelItemCount(), 0);
        gui::click(list.cmdSelect);
        QVERIFY(ui::forms().isLoaded<frmDischargeNotice>());
        gui::click(list.cmdClose);
        QVERIFY(!ui::forms().isLoaded<frmDischargeNotice>());
        QVERIFY(!frmDischargeNotice::Valid());
    }

    // Apostrophes in the remarks reach the procedure as backticks, one for one. Empty remarks are
    // sent as an empty string.
    void clearingAnOpenNoticeRecordsTheClearance_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("apostrophes") << "PATIENT'S BAG AT NURSE'S DESK"
                                     << "PATIENT`S BAG AT NURSE`S DESK";
        QTest::newRow("none") << ""
                              << "";
    }
    void clearingAnOpenNoticeRecordsTheClearance()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        frmClearPatient& w = openClearing(kOpenNotice);
        QVERIFY(w.NoticeLoaded());
        QCOMPARE(w.txtAdmNo->text(), kOpenNotice);
        QCOMPARE(w.txtSname->text(), QStringLiteral("FERRER"));
        // An open notice shows "For clearing" where the clearance date would be.
        QCOMPARE(w.txtClearDate->text(), QStringLiteral("For clearing"));
        // For an open notice, "cleared by" shows the current user's ID in parentheses, followed by
        // that user's name.
        QCOMPARE(w.txtClearedBy->text(), QStringLiteral("(HN01) ") + g().CurrentUser->EmployeeName());
        QVERIFY(!w.txtDoctor->text().isEmpty());
        QVERIFY(w.cmdSave->isEnabled());
        QCOMPARE(w.cmdIgnore->text(), QStringLiteral("&Ignore"));
        gui::type(w.txtClearRemarks, typed);
        if (typed.isEmpty())
            testing::shoot(&w, QStringLiteral("clear-patient-open"));
        {
            UiResponder ui;
            // Save is expected to raise exactly this information box; the responder answers it.
            ui.expect(QStringLiteral("Patient has been cleared for discharge.")).buttons(ui::vbInformation);
            gui::click(w.cmdSave);
        }
        // A successful save unloads the window.
        QVERIFY(!ui::forms().isLoaded<frmClearPatient>());
        const auto calls = bench->fx.callsTo(kClear);
        QCOMPARE(int(calls.size()), 1);
        // Argument order: admission number, user ID, then remarks after the apostrophe
        // substitution.
        QCOMPARE(calls.front().values, (QVariantList { kOpenNotice, QStringLiteral("HN01"), sent }));
        // The saved clearance is the Recovery Room's (DepartmentID 'RR') row for this admission.
        // It must have a clearance date, the user and the sent remarks.
        const data::Recordset row = bench->fx.select(
            QStringLiteral("SELECT ClearDate, UserID, Remarks FROM STATION.tbNurseClearance WHERE IDNum = ? "
                           "AND DepartmentID = 'RR'"),
            { kOpenNotice });
        QVERIFY(!row.EOF());
        QVERIFY(!row.isNull(QStringLiteral("ClearDate")));
        QCOMPARE(row.text(QStringLiteral("UserID")), QStringLiteral("HN01"));
        QCOMPARE(row.text(QStringLiteral("Remarks")), sent);
    }

    // A notice that already has a clearance date opens for viewing only. The remarks are
    // read-only, Save is off, and the Ignore button is relabelled Close. Closing makes no
    // procedure call.
    void aClearedNoticeIsReadOnly()
    {
        frmClearPatient& w = openClearing(kClearedNotice);
        QVERIFY(w.txtClearDate->text() != QStringLiteral("For clearing"));
        QVERIFY(!w.txtClearDate->text().isEmpty());
        // For a cleared notice, this box shows only the stored user ID, with no name added.
        QCOMPARE(w.txtClearedBy->text(), QStringLiteral("HN01"));
        QCOMPARE(w.txtClearRemarks->toPlainText(), QStringLiteral("CLEARED"));
        QVERIFY(w.txtClearRemarks->isReadOnly());
        QVERIFY(!w.cmdSave->isEnabled());
        QCOMPARE(w.cmdIgnore->text(), QStringLiteral("&Close"));
        testing::shoot(&w, QStringLiteral("clear-patient-cleared"));
        gui::click(w.cmdIgnore);
        QVERIFY(!ui::forms().isLoaded<frmClearPatient>());
        QVERIFY(bench->fx.callsTo(kClear).empty());
    }

    // A clearance row whose ClearDate is null still counts as open. The date shows the
    // placeholder, but "cleared by" shows the row's user XR01 as stored, and the window stays
    // editable.
    void aUserWithoutAClearingDateLeavesTheNoticeOpen()
    {
        bench->fx.insert(QStringLiteral("STATION..tbNurseClearance"),
            { { "IDNum", kOpenNotice }, { "DepartmentID", "RR" }, { "ClearDate", QVariant() },
                { "UserID", "XR01" }, { "Remarks", QVariant() } });
        frmClearPatient& w = openClearing(kOpenNotice);
        QCOMPARE(w.txtClearDate->text(), QStringLiteral("For clearing"));
        QCOMPARE(w.txtClearedBy->text(), QStringLiteral("XR01"));
        QVERIFY(w.cmdSave->isEnabled());
        QVERIFY(!w.txtClearRemarks->isReadOnly());
    }

    // A number without a notice shows nothing and clears nothing (saving it
    // would send an empty admission number).
    void aNumberWithoutANoticeCannotBeCleared()
    {
        // No notice exists for this number, so nothing is loaded and the number box stays empty.
        frmClearPatient& w = openClearing(QStringLiteral("99999999"));
        QVERIFY(!w.NoticeLoaded());
        QCOMPARE(w.txtAdmNo->text(), QString());
        QVERIFY(!w.cmdSave->isEnabled());
        // Save is disabled, so a click would not reach the handler. Calling the handler directly
        // shows that it refuses on its own: the window stays, no call is made, and no clearance
        // row with a blank IDNum is written.
        w.cmdSave_Click();
        QVERIFY(ui::forms().isLoaded<frmClearPatient>());
        QVERIFY(bench->fx.callsTo(kClear).empty());
        QCOMPARE(
            bench->fx.count(QStringLiteral("STATION..tbNurseClearance"), QStringLiteral("TRIM(IDNum) = ''")),
            0);
    }

    void remarksTakeThirtyCharacters()
    {
        frmClearPatient& w = openClearing(kOpenNotice);
        // 36 characters are typed; only the first 30 are kept.
        gui::type(w.txtClearRemarks, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"));
        QCOMPARE(w.txtClearRemarks->toPlainText(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"));
    }

    void aFailedClearingShowsTheErrorAndKeepsTheWindow()
    {
        // The save procedure is replaced by one that throws a data::Error, so the save fails
        // inside the procedure call.
        bench->fx.addProcedure(kClear, QStringLiteral("idnum, userid, remarks"),
            [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("the clearance table is locked"));
            });
        frmClearPatient& w = openClearing(kOpenNotice);
        gui::type(w.txtClearRemarks, QStringLiteral("KEEP ME"));
        {
            UiResponder ui;
            ui.expectContaining(QStringLiteral("the clearance table is locked"));
            gui::click(w.cmdSave);
        }
        // After the error message, the window stays loaded and keeps the typed remarks, so the
        // nurse can retry.
        QVERIFY(ui::forms().isLoaded<frmClearPatient>());
        QCOMPARE(w.txtClearRemarks->toPlainText(), QStringLiteral("KEEP ME"));
    }

    void aListThatCannotLoadReportsAndHandsBackNothing()
    {
        // The list procedure is replaced by one that throws, so loading the list fails.
        bench->fx.addProcedure(QStringLiteral("STATION..spRR_LoadDischargeNotice"), QString(),
            [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("the server is not available"));
            });
        UiResponder ui;
        ui.expectContaining(QStringLiteral("the server is not available"));
        // chooseDischargeNotice reports the load error, returns an empty optional, and leaves no
        // list window loaded.
        QVERIFY(!discharge::chooseDischargeNotice().has_value());
        QVERIFY(!ui::forms().isLoaded<frmDischargeNotice>());
    }
};
RR_REGISTER_TEST(TestDischargeNotices);

// The main window's "&List Discharge Notices": the list, a chosen notice
// cleared, and the poll armed again.
class TestDischargeNoticeMenu : public QObject
{
    Q_OBJECT

private slots:
    // Full start-up: log in as HN01, then drive the menu item through the list and the clearing
    // window. The onModal handlers act on each window while it is modal. The menu trigger returns
    // only after the whole chain has run.
    void menuListsClearsAndPollsAgain()
    {
        testing::StartUpBench bench;
        bench.loginUi.enterLogin(QStringLiteral("HN01"), QStringLiteral("1234"));
        mdiOrMenu* main = &ui::forms().get<mdiOrMenu>();
        QVERIFY(main);
        // Both timers are stopped first, so neither fires by itself. Any later activity of
        // tmrNotice comes from the menu path.
        main->Timer1.stop();
        main->tmrNotice.stop();

        bool pollArmedWhileClearing = false;
        UiResponder ui;
        ui.onModal<frmDischargeNotice>([main](frmDischargeNotice& list) {
            // While the list is shown, the notice poll stays stopped.
            QVERIFY(!main->tmrNotice.isActive());
            QTreeWidgetItem* row = rowOf(list, kOpenNotice);
            QVERIFY(row);
            list.lvwRequest->setCurrentItem(row);
            testing::shootOverMain(main, &list, QStringLiteral("main-discharge-notice-list"));
            gui::click(list.cmdSelect);
        });
        ui.onModal<frmClearPatient>([&](frmClearPatient& w) {
            // The poll's state is recorded here and checked after the trigger returns: by the time
            // the clearing window is modal, the poll runs again.
            pollArmedWhileClearing = main->tmrNotice.isActive();
            QCOMPARE(w.txtAdmNo->text(), kOpenNotice);
            gui::type(w.txtClearRemarks, QStringLiteral("NO PENDING ORDERS"));
            testing::shootOverMain(main, &w, QStringLiteral("main-clear-patient"));
            gui::click(w.cmdSave);
        });
        ui.expect(QStringLiteral("Patient has been cleared for discharge."));
        // The handlers above run inside this call as each modal window opens, followed by the
        // information box after the save.
        main->mnuListDischargeNotice->trigger();
        // Confirms that each expected window and message appeared.
        QVERIFY(ui.verify());
        QVERIFY(pollArmedWhileClearing);
        QVERIFY(main->tmrNotice.isActive());
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNurseClearance"),
                     QStringLiteral("IDNum = ? AND DepartmentID = 'RR' AND ClearDate IS NOT NULL"),
                     { kOpenNotice }),
            1);
        // Nothing waits any more: the poll that ran at the end found no notice.
        QVERIFY(!main->Agent1->character(QStringLiteral("merlin")).Visible());
        // Stopped so the timer cannot fire after the test ends.
        main->tmrNotice.stop();
    }
};
RR_REGISTER_TEST(TestDischargeNoticeMenu);

#include "tst_notices.moc"
