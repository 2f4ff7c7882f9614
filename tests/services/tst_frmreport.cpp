// The report date-range prompt, driven as its callers use it: set the
// caption, show it modal, read ReportDateFrom / ReportDateTo.
#include "services/frmReport.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// A fixed server date stands in for the desktop clock. Every default and maximum checked below is
// this day, written 5/14/2024 in the results.
const QDate kServerToday(2024, 5, 14);

// What a caller does: caption, modal showing, then the two results.
void openAsCaller(const QString& caption)
{
    // Caption first, then the modal showing, in the order callers use; viewReturnsTheRange checks
    // that the caption reached the shown dialog.
    ui::forms().get<frmReport>().setCaption(caption);
    ui::forms().showModal<frmReport>();
}

} // namespace

class FrmReportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Starting from reset globals means ReportDateFrom and ReportDateTo are empty unless the
        // dialog itself fills them.
        modGlobals::resetState();
        // The server's today, whatever the desktop clock says.
        g().ServerDate = QDateTime(kServerToday, QTime(9, 30, 0));
    }
    void cleanup()
    {
        // No dialog stays loaded into the next test, and the globals are cleared again.
        ui::forms().destroyAll();
        modGlobals::resetState();
    }

    void opensOnTheServersTodayWithNoLaterDay()
    {
        frmReport& dialog = ui::forms().get<frmReport>();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("ENTER Report Date"));
        QCOMPARE(dialog.lblFrom->text(), QStringLiteral("FROM"));
        QCOMPARE(dialog.lblTo->text(), QStringLiteral("TO"));
        // Index 0 is View and index 1 is Close; the tests below click them by index.
        QCOMPARE(dialog.cmdOption[0]->text(), QStringLiteral("&View"));
        QCOMPARE(dialog.cmdOption[1]->text(), QStringLiteral("&Close"));
        for (QDateEdit* picker : { dialog.dtpFrom, dialog.dtpTo }) {
            QCOMPARE(picker->date(), kServerToday);
            QCOMPARE(picker->maximumDate(), kServerToday);
            // A date past the maximum is refused and the picker keeps today, so no range can run
            // past the server's today.
            picker->setDate(kServerToday.addDays(1));
            QCOMPARE(picker->date(), kServerToday);
        }
    }

    void viewReturnsTheRange_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("dateFrom");
        QTest::addColumn<QString>("dateTo");

        // Results are month/day/year without leading zeros.
        QTest::newRow("a month") << QDate(2024, 4, 1) << QDate(2024, 4, 30) << "4/1/2024"
                                 << "4/30/2024";
        QTest::newRow("one day") << kServerToday << kServerToday << "5/14/2024"
                                 << "5/14/2024";
    }

    void viewReturnsTheRange()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, dateFrom);
        QFETCH(QString, dateTo);
        testing::UiResponder responder;
        responder.onModal<frmReport>([&](frmReport& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Enter Report Date for Audit Report"));
            d.dtpFrom->setDate(from);
            d.dtpTo->setDate(to);
            // View stores both dates and unloads the dialog, as the final isLoaded check requires.
            testing::gui::click(d.cmdOption[0]);
        });

        openAsCaller(QStringLiteral("Enter Report Date for Audit Report"));

        QVERIFY(responder.verify());
        QCOMPARE(g().ReportDateFrom, dateFrom);
        QCOMPARE(g().ReportDateTo, dateTo);
        QVERIFY(!ui::forms().isLoaded<frmReport>());
    }

    void fromAfterToIsRefusedUntilCorrected()
    {
        testing::UiResponder responder;
        // View with FROM after TO must raise this notice, with this title and the information and
        // OK-only style.
        responder.expect(QStringLiteral("Invalid dates."))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbInformation | ui::vbOKOnly);
        responder.onModal<frmReport>([&](frmReport& d) {
            d.dtpFrom->setDate(QDate(2024, 5, 12));
            d.dtpTo->setDate(QDate(2024, 5, 10));
            testing::gui::click(d.cmdOption[0]);
            // Still open, nothing chosen.
            QVERIFY(d.isVisible());
            QVERIFY(g().ReportDateFrom.isEmpty());
            QVERIFY(g().ReportDateTo.isEmpty());

            // With TO moved to the day after FROM, the second View is accepted and the globals
            // hold the corrected range.
            d.dtpTo->setDate(QDate(2024, 5, 13));
            testing::gui::click(d.cmdOption[0]);
        });

        openAsCaller(QStringLiteral("Enter Report Date for RR Stay Logbook"));

        QVERIFY(responder.verify());
        QCOMPARE(g().ReportDateFrom, QStringLiteral("5/12/2024"));
        QCOMPARE(g().ReportDateTo, QStringLiteral("5/13/2024"));
    }

    // A date typed into FROM is the date the report runs from, however the
    // box was entered; text that is no date within range leaves the box
    // showing the date it holds.
    void typedDateIsTaken_data()
    {
        QTest::addColumn<QString>("entry"); // how the nurse gets into the box
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("from");
        QTest::newRow("over the whole text") << "select all"
                                             << "4/1/2024"
                                             << "4/1/2024";
        QTest::newRow("leading zeros") << "select all"
                                       << "04/01/2024"
                                       << "4/1/2024";
        // Typing 12 first passes through a December 2024 date past the maximum; the finished entry
        // must still land on 12/31/2023.
        QTest::newRow("month past the maximum on the way") << "select all"
                                                           << "12/31/2023"
                                                           << "12/31/2023";
        QTest::newRow("Tab into the box") << "tab"
                                          << "3/2/2024"
                                          << "3/2/2024";
        QTest::newRow("erased, then typed") << "backspaces"
                                            << "1/15/2024"
                                            << "1/15/2024";
        // A typed date after the server's today, or one with a two-digit year, is dropped and FROM
        // keeps today.
        QTest::newRow("later than today: kept out") << "select all"
                                                    << "6/1/2024"
                                                    << "5/14/2024";
        QTest::newRow("half a date: kept out") << "select all"
                                               << "4/1/20"
                                               << "5/14/2024";
        // The letter keystroke is ignored, so the digits around it still form 4/1/2024.
        QTest::newRow("letters refused") << "select all"
                                         << "4/a1/2024"
                                         << "4/1/2024";
    }
    void typedDateIsTaken()
    {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(QString, from);
        testing::UiResponder responder;
        QString shown;
        responder.onModal<frmReport>([&](frmReport& d) {
            QDateEdit* box = d.dtpFrom;
            // Tab from Close must move focus into FROM; the check makes sure the typing lands in
            // the box.
            if (entry == QLatin1String("tab")) {
                testing::gui::focus(d.cmdOption[1]);
                QTest::keyClick(d.cmdOption[1], Qt::Key_Tab);
                QVERIFY(box->hasFocus());
            } else {
                testing::gui::focus(box);
                if (entry == QLatin1String("select all"))
                    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                else
                    for (int i = 0; i < 12; ++i) {
                        QTest::keyClick(box, Qt::Key_End);
                        QTest::keyClick(box, Qt::Key_Backspace);
                    }
            }
            testing::gui::type(box, typed);
            // Leaving the box for View, as a click on it does.
            testing::gui::focus(d.cmdOption[0]);
            // The text is read after focus has left the box, so shown is what the box displays
            // once the entry is committed.
            shown = box->text();
            testing::gui::click(d.cmdOption[0]);
        });
        openAsCaller(QStringLiteral("Enter Report Date for Audit Report"));

        QVERIFY(responder.verify());
        QCOMPARE(g().ReportDateFrom, from);
        QCOMPARE(shown, from);
        // TO was never touched, so it stays at the server's today.
        QCOMPARE(g().ReportDateTo, QStringLiteral("5/14/2024"));
    }

    void closingGivesNoRangeEvenAfterAnEarlierOne_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Close button") << false;
        QTest::newRow("window's close box") << true;
    }

    void closingGivesNoRangeEvenAfterAnEarlierOne()
    {
        QFETCH(bool, closeBox);
        testing::UiResponder responder;
        // A first View stores today's range, so the empties checked later show that closing clears
        // earlier results instead of leaving them.
        responder.onModal<frmReport>([](frmReport& d) { testing::gui::click(d.cmdOption[0]); });
        openAsCaller(QStringLiteral("Enter Report Date for Audit Report"));
        QCOMPARE(g().ReportDateFrom, QStringLiteral("5/14/2024"));

        responder.onModal<frmReport>([&](frmReport& d) {
            // The changed FROM must not be kept when the dialog is closed by either route.
            d.dtpFrom->setDate(QDate(2024, 5, 1));
            if (closeBox)
                testing::gui::closeBox(&d);
            else
                testing::gui::click(d.cmdOption[1]);
        });
        openAsCaller(QStringLiteral("Enter Report Date for Audit Report"));

        QVERIFY(responder.verify());
        QVERIFY(g().ReportDateFrom.isEmpty());
        QVERIFY(g().ReportDateTo.isEmpty());
        QVERIFY(!ui::forms().isLoaded<frmReport>());
    }
};
RR_REGISTER_TEST(FrmReportTest);

#include "tst_frmreport.moc"
