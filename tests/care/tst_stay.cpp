// Recovery Room stay times: the defaults of an admission without a stay, the
// date check, the save that retires the old record and writes the new one,
// the reset that cancels them all and the re-validation loop.
#include "CareBench.h"

#include "care/frmRRStay.h"
#include "platform/ui/Form.h"
#include "services/modGlobals.h"
#include "shell/ShellHooks.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QTest>
#include <QTimeEdit>

namespace gui = testing::gui;

namespace {

const QString kIdNum = QStringLiteral("24000102"); // no stay yet
const QString kWhere = QStringLiteral("IDnum = '24000102'");
const QString kExitRefused = QStringLiteral(
    "Date/time of patient's exit must not be equal or earlier than date/time the patient entered.");

frmRRStay& openStay()
{
    frmRRStay::setIDNum(kIdNum);
    return ui::forms().get<frmRRStay>();
}

void setPickers(frmRRStay& d, const QDateTime& entry, const QDateTime& exit)
{
    d.dtpEntryDate->setDate(entry.date());
    d.dtpEntryTime->setTime(entry.time());
    d.dtpExitDate->setMinimumDate(QDate(1900, 1, 1));
    d.dtpExitDate->setDate(exit.date());
    d.dtpExitTime->setTime(exit.time());
}

} // namespace

class StayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // No stay yet: server date and time, exit one minute later, box unticked
    // and the exit pickers disabled. A minute before midnight the exit falls
    // on the next day.
    void defaultsWithoutAStay_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::newRow("morning") << QDateTime(QDate(2024, 5, 14), QTime(9, 30, 0));
        QTest::newRow("before midnight") << QDateTime(QDate(2024, 5, 14), QTime(23, 59, 30));
    }
    void defaultsWithoutAStay()
    {
        QFETCH(QDateTime, now);
        CareBench bench;
        bench.fx.setNow(now);
        frmRRStay& d = openStay();
        QCOMPARE(d.entryValue(), now);
        QCOMPARE(d.exitValue(), now.addSecs(60));
        QVERIFY(!d.chkEnded->isChecked());
        QVERIFY(!d.dtpExitDate->isEnabled());
        QVERIFY(!d.dtpExitTime->isEnabled());
    }

    void dateCheck_data()
    {
        QTest::addColumn<QDateTime>("entry");
        QTest::addColumn<QDateTime>("exit");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("refused");
        const QDate day(2024, 5, 14);
        QTest::newRow("same time") << QDateTime(day, QTime(10, 0)) << QDateTime(day, QTime(10, 0)) << true
                                   << true;
        QTest::newRow("one second later")
            << QDateTime(day, QTime(10, 0)) << QDateTime(day, QTime(10, 0, 1)) << true << false;
        QTest::newRow("exit a day earlier, later time")
            << QDateTime(day, QTime(10, 0)) << QDateTime(day.addDays(-1), QTime(23, 0)) << true << true;
        QTest::newRow("unticked, entry after the exit")
            << QDateTime(day, QTime(11, 0)) << QDateTime(day, QTime(10, 0)) << false << true;
    }
    void dateCheck()
    {
        QFETCH(QDateTime, entry);
        QFETCH(QDateTime, exit);
        QFETCH(bool, ended);
        QFETCH(bool, refused);
        CareBench bench;
        frmRRStay& d = openStay();
        d.chkEnded->setChecked(ended);
        setPickers(d, entry, exit);
        testing::UiResponder ui;
        if (refused)
            ui.expect(kExitRefused).title(QStringLiteral("Notification")).buttons(ui::vbInformation);
        else
            ui.expect(QStringLiteral("Record successfully saved."));
        d.lblHeading_Click(2);
        QVERIFY(ui.verify());
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..TBRRSTAY"), kWhere), refused ? 0 : 1);
        QCOMPARE(bench.validations, refused ? 0 : 1);
    }

    // Two saves leave the older record retired and the newer current; the
    // next opening shows the newer one; a reset cancels both and the window
    // then shows the defaults again.
    void saveRetiresAndResetCancels()
    {
        CareBench bench;
        const QDateTime entry(QDate(2024, 5, 14), QTime(8, 15, 0));
        const QDateTime exit(QDate(2024, 5, 14), QTime(9, 5, 0));
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Record successfully saved."));
        ui.expect(QStringLiteral("Record successfully saved."));
        ui.expect(QStringLiteral("RR stay records successfully deleted."));

        frmRRStay* d = &openStay();
        setPickers(*d, entry, exit);
        d->lblHeading_Click(2);
        QVERIFY(!ui::forms().isLoaded<frmRRStay>());
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..TBRRSTAY"),
                     kWhere
                         + QStringLiteral(
                             " AND ExitDateTime IS NULL AND EntryUser = 'SN01' AND ExitUser IS NULL")),
            1);

        d = &openStay();
        QCOMPARE(d->entryValue(), entry);
        QVERIFY(d->CheckPreviousRRStay(kIdNum));
        d->chkEnded->setChecked(true);
        setPickers(*d, entry, exit);
        bench.validUser = QStringLiteral("HN01");
        d->lblHeading_Click(2);
        QCOMPARE(
            bench.fx.count(QStringLiteral("STATION..TBRRSTAY"), kWhere + QStringLiteral(" AND Previous = 1")),
            1);
        QCOMPARE(
            bench.fx.count(QStringLiteral("STATION..TBRRSTAY"),
                kWhere + QStringLiteral(" AND Previous = 0 AND ExitUser = 'HN01' AND EntryUser IS NULL")),
            1);

        d = &openStay();
        QVERIFY(d->chkEnded->isChecked());
        QVERIFY(d->dtpExitTime->isEnabled());
        QCOMPARE(d->exitValue(), exit);
        d->lblHeading_Click(5);
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..TBRRSTAY"),
                     kWhere + QStringLiteral(" AND CancelDateTime IS NOT NULL AND CancelUser = 'HN01'")),
            2);
        QVERIFY(ui.verify());

        d = &openStay();
        QVERIFY(!d->CheckPreviousRRStay(kIdNum));
        QVERIFY(!d->chkEnded->isChecked());
        QCOMPARE(d->entryValue(), bench.fx.now());
    }

    // A cancelled validation asks to try again; Yes asks once more, No ends
    // with nothing written and the window open. A cancelled reset does nothing.
    void cancelledValidationWritesNothing()
    {
        CareBench bench;
        bench.validUser.clear();
        frmRRStay& d = openStay();
        const QString again = QStringLiteral("Record was not saved! \nDo you want to try again?");
        testing::UiResponder ui;
        ui.expect(again, ui::vbYes)
            .title(QStringLiteral("Confirmation"))
            .buttons(ui::vbInformation | ui::vbYesNo);
        ui.expect(again, ui::vbNo);
        d.lblHeading_Click(2);
        d.lblHeading_Click(5);
        QVERIFY(ui.verify());
        QCOMPARE(bench.validations, 3);
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..TBRRSTAY"), kWhere), 0);
        QVERIFY(ui::forms().isLoaded<frmRRStay>());
    }

    // The nurse without a mouse: Tab goes from the pickers on to Reset, Save
    // and Close, and Enter or Space on one acts as its click.
    void keyboardReachesTheButtons_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void keyboardReachesTheButtons()
    {
        QFETCH(int, key);
        CareBench bench;
        frmRRStay& d = openStay();
        d.chkEnded->setChecked(true);
        setPickers(
            d, QDateTime(QDate(2024, 5, 14), QTime(8, 15, 0)), QDateTime(QDate(2024, 5, 14), QTime(9, 5, 0)));
        QVERIFY(gui::showAndActivate(&d));
        gui::focus(d.dtpEntryDate);
        QStringList visited;
        // Tab steps through the sections of a date or time before leaving it.
        for (int i = 0; i < 20 && QApplication::focusWidget() != d.lblHeading[3]; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString now = QApplication::focusWidget()->objectName();
            if (visited.isEmpty() || visited.last() != now)
                visited << now;
        }
        QCOMPARE(visited,
            (QStringList { "DTPicker1_0", "DTPicker1_1", "chkEnded", "DTPicker1_2", "DTPicker1_3",
                "lblHeading_5", "lblHeading_2", "lblHeading_3" }));
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Record successfully saved."));
        QTest::keyClick(d.lblHeading[3], Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), d.lblHeading[2]);
        QTest::keyClick(d.lblHeading[2], Qt::Key(key));
        QVERIFY(ui.verify());
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..TBRRSTAY"), kWhere), 1);
    }

    // The main window's hook opens the window for the admission with its heading.
    void menuOpensTheWindow()
    {
        CareBench bench;
        testing::UiResponder ui;
        QString heading;
        ui.onModal<frmRRStay>([&heading](frmRRStay& d) {
            heading = d.lblHeading[0]->text();
            d.lblHeading_Click(3);
        });
        shell::hooks().ShowStayEntry(kIdNum, QStringLiteral("Stay Time - DELA CRUZ, JUAN"));
        QVERIFY(ui.verify());
        QCOMPARE(heading, QStringLiteral("Stay Time - DELA CRUZ, JUAN"));
    }
};

RR_REGISTER_TEST(StayTest);
#include "tst_stay.moc"
