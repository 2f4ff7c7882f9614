// The workspace frame: the tab switches with their rights and lazy loads, the
// pages shown by the settings, the cart's layout and the window's key rules.
#include "FinalBench.h"
#include "support/OrderingPage.h"

#include "platform/ui/FlexGrid.h"
#include "results/ResultsPages.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace gui = testing::gui;

namespace {

// Rights start with '|' and are separated by it, so a right inside the list can be removed by
// replacing "|n|" with "|".
const QString kAllRights = QStringLiteral("|1|2|3|4|5|6|9|10|11|12|13|16|17|18|19|20|21|22|29");

} // namespace

// Each test builds its own bench, so globals, hooks and recorded calls start empty every time.
class FinalFrameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a tab, the right taken away, the refusal expected, and the loader that must
    // not run.
    void tabsRefusedWithoutTheirRight_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("loader");
        QTest::newRow("results") << int(frmFinal::TabViewResults) << "10"
                                 << "Sorry, you don't have access right to View Results!"
                                 << "LoadResults:0";
        QTest::newRow("profile") << int(frmFinal::TabPatientProfile) << "11"
                                 << "Sorry, you don't have access right to Update Patient Profile!"
                                 << "LoadNursingProfile";
        QTest::newRow("schedule") << int(frmFinal::TabScheduleOperation) << "12"
                                  << "Sorry, you don't have access right to Schedule Operation!"
                                  << "LoadORRooms";
    }
    void tabsRefusedWithoutTheirRight()
    {
        QFETCH(int, tab);
        QFETCH(QString, missing);
        QFETCH(QString, message);
        QFETCH(QString, loader);
        FinalBench bench;
        QString rights = kAllRights;
        // For "10", "…|9|10|11|…" becomes "…|9|11|…".
        bench.setRights(rights.replace(QLatin1Char('|') + missing + QLatin1Char('|'), QStringLiteral("|")));
        testing::UiResponder ui;
        // The refusal must come with exactly this title and these buttons, or verify() fails.
        ui.expect(message).title(QStringLiteral("Notification")).buttons(ui::vbInformation | ui::vbOKOnly);

        // Opened straight onto the tab, as the patient search's links do.
        frmFinal& w = bench.open("100001", "24000101", tab, false);

        QVERIFY(ui.verify());
        // A refused tab falls back to Send Requests.
        QCOMPARE(w.tabSSTab1->currentIndex(), int(frmFinal::TabSendRequests));
        QVERIFY(!bench.called.contains(loader));
        // The X-ray reload flag is still raised, since no results page was loaded.
        QVERIFY(g().ReloadXray);
    }

    void resultsLoadOncePerOpenedPatient()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        // Printing is switched on and rights are cut to "|10" after the load, so entering the
        // results tab must turn printing off because right 16 is missing.
        g().ViewerPrintEnabled = true;
        bench.setRights(QStringLiteral("|10"));

        w.tabSSTab1->setCurrentIndex(frmFinal::TabViewResults);
        QVERIFY(!g().ViewerPrintEnabled); // no right "16"
        w.tabSSTab1->setCurrentIndex(frmFinal::TabSendRequests);
        w.tabSSTab1->setCurrentIndex(frmFinal::TabViewResults);
        QCOMPARE(bench.called.count(QStringLiteral("LoadResults:0")), 1);
        // The first load lowers the flag; that is why leaving and coming back does not load again.
        QVERIFY(!g().ReloadXray);

        // A sub-tab loads when first chosen, not again.
        w.tabSSTab2->setCurrentIndex(frmFinal::ResultsLaboratory);
        w.tabSSTab2->setCurrentIndex(frmFinal::ResultsXray);
        w.tabSSTab2->setCurrentIndex(frmFinal::ResultsLaboratory);
        QCOMPARE(bench.called.count(QStringLiteral("LoadResults:3")), 1);
        QCOMPARE(bench.called.count(QStringLiteral("LoadResults:0")), 1);

        // F5 keeps the flags: the pages are not loaded again.
        w.ArmPatientLoad();
        // Running the tick again reloads the patient but keeps the page flags.
        w.Timer1_Timer();
        w.tabSSTab1->setCurrentIndex(frmFinal::TabSendRequests);
        w.tabSSTab1->setCurrentIndex(frmFinal::TabViewResults);
        QCOMPARE(bench.called.count(QStringLiteral("LoadResults:0")), 1);

        // Another patient opened from the search: every page loads again.
        frmFinal& next = bench.open("100002", "24000102", frmFinal::TabViewResults);
        // Opening straight onto the results tab loads it at once for the new patient, so the count
        // goes from 1 to 2.
        QCOMPARE(bench.called.count(QStringLiteral("LoadResults:0")), 2);
        next.tabSSTab2->setCurrentIndex(frmFinal::ResultsLaboratory);
        QCOMPARE(bench.called.count(QStringLiteral("LoadResults:3")), 2);
    }

    // The hook is replaced after `open`, so only the tab switch below runs the throwing loader.
    void failingLoaderKeepsItsFlag()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        workspace::hooks().LoadConfinementHistory
            = [](frmFinal&) { throw data::Error(QStringLiteral("results server down")); };
        testing::UiResponder ui;
        ui.expectContaining(QStringLiteral("results server down"));
        // The error's text must reach a message box, and the confinement flag stays raised so the
        // next visit tries again.
        w.tabSSTab1->setCurrentIndex(frmFinal::TabClinicalSummary);
        QVERIFY(ui.verify());
        QVERIFY(g().ReloadConfinements);
    }

    // Both rounds end on Send Requests, so the first switch of the next round is a real change of
    // tab and fires its load.
    void documentationPagesLoadEveryTime()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        for (int round = 0; round < 2; ++round) {
            for (int tab :
                { frmFinal::TabVitalSigns, frmFinal::TabNursesNotes, frmFinal::TabPatientProfile,
                    frmFinal::TabClinicalSummary, frmFinal::TabScheduleOperation, frmFinal::TabSendRequests })
                w.tabSSTab1->setCurrentIndex(tab);
        }
        QCOMPARE(bench.called.count(QStringLiteral("LoadVitalSigns")), 2);
        QCOMPARE(bench.called.count(QStringLiteral("LoadNurseNotes")), 2);
        QCOMPARE(bench.called.count(QStringLiteral("LoadNursingProfile")), 2);
        // Clinical Summary is the one page here loaded only once in two rounds; the others, and
        // ResetScheduleEntry, run on every visit.
        QCOMPARE(bench.called.count(QStringLiteral("LoadConfinementHistory")), 1);
        QCOMPARE(bench.called.count(QStringLiteral("LoadORRooms")), 2);
        QCOMPARE(bench.called.count(QStringLiteral("ResetScheduleEntry")), 2);
    }

    void pagesFollowTheSettings()
    {
        FinalBench bench;
        // Settings are changed before `open` so the window reads them.
        bench.setNurseSetup(QStringLiteral("RRHideORScheduleTab"), QStringLiteral("1"));
        bench.setHospitalSwitch(QStringLiteral("IsNursePrint"), false);
        frmFinal& w = bench.open("100001", "24000101");
        // The tab pages are shown or hidden by Form_Activate, so it is called before checking
        // them.
        w.Form_Activate();
        QVERIFY(!w.tabSSTab1->isTabVisible(frmFinal::TabScheduleOperation));
        for (int sub : { 5, 6, 7, 8 })
            QVERIFY(!w.tabSSTab2->isTabVisible(sub));
        const results::ResultsPages& pages = results::ResultsPages::of(w);
        for (QPushButton* view : { pages.cmdResultX[2], pages.cmdResultU[2], pages.cmdCtexit[2] })
            QVERIFY(view->isHidden());
        // With RRDisableDcrOrder unset, the clearance action stays enabled; the next test sets it
        // and expects the opposite.
        QVERIFY(w.cmdNextPatient[frmFinal::ActSendClearance]->isEnabled());
    }

    void pulmonaryPrintAndDischargeOrderSwitch()
    {
        FinalBench bench;
        bench.setNurseSetup(QStringLiteral("EnablePulmoResultPrint"), QStringLiteral("1"));
        bench.setNurseSetup(QStringLiteral("RRDisableDcrOrder"), QStringLiteral("1"));
        frmFinal& w = bench.open("100001", "24000101");
        // The schedule tab is visible before Form_Activate here, because RRHideORScheduleTab is
        // not set.
        QVERIFY(w.tabSSTab1->isTabVisible(frmFinal::TabScheduleOperation));
        w.Form_Activate();
        QVERIFY(w.tabSSTab2->isTabVisible(frmFinal::ResultsPulmonary));
        QVERIFY(!w.tabSSTab2->isTabVisible(frmFinal::ResultsNeurology));
        const results::ResultsPages& pages = results::ResultsPages::of(w);
        QVERIFY(!pages.cmdPulmo[2]->isHidden());
        QVERIFY(pages.fraPulmo->isHidden());
        QVERIFY(pages.lblHead[11]->isHidden());
        // RRDisableDcrOrder set to 1 disables the send-clearance action.
        QVERIFY(!w.cmdNextPatient[frmFinal::ActSendClearance]->isEnabled());
    }

    void captionBeforeTheLoad_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no package") << "24000101"
                                    << "Clinical Procedure";
        QTest::newRow("package") << "24000103"
                                 << "Package Type : ";
    }
    void captionBeforeTheLoad()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, caption);
        FinalBench bench;
        // IDNum is set by hand and the load is skipped, so the caption comes only from the id;
        // "24000103" gives "Package Type : ".
        g().IDNum = idNum;
        frmFinal& w = bench.open("100001", idNum, frmFinal::TabSendRequests, false);
        QVERIFY2(w.Caption().startsWith(caption), qPrintable(w.Caption()));
    }

    void cartIsLaidOutEmpty_data()
    {
        QTest::addColumn<bool>("showAmount");
        QTest::newRow("amounts shown") << true;
        QTest::newRow("amounts hidden") << false;
    }
    void cartIsLaidOutEmpty()
    {
        QFETCH(bool, showAmount);
        FinalBench bench;
        bench.setHospitalSwitch(QStringLiteral("IsShowAmount"), showAmount);
        frmFinal& w = bench.open("100001", "24000101");
        const ui::FlexGrid& cart = *testing::orderingPage(w).mshflexOrders;
        // A header row plus one empty row: 2 rows, 18 columns.
        QCOMPARE(cart.Rows(), 2);
        QCOMPARE(cart.Cols(), 18);
        QCOMPARE(cart.TextMatrix(0, 1), QStringLiteral("DEPT"));
        // The header text is padded with 38 spaces.
        QCOMPARE(cart.TextMatrix(0, 3), QStringLiteral("DESCRIPTION") + QString(38, QLatin1Char(' ')));
        QCOMPARE(cart.TextMatrix(0, 14), QStringLiteral("DIALYSIS"));
        QCOMPARE(cart.TextMatrix(0, 15), QString());
        QCOMPARE(cart.ColWidth(0), 1);
        QCOMPARE(cart.ColWidth(1), 820);
        QCOMPARE(cart.ColWidth(3), 4001);
        // The amount column is 820 wide only when IsShowAmount is on; otherwise it is 0 and so
        // hidden.
        QCOMPARE(cart.ColWidth(5), showAmount ? 820 : 0);
        QCOMPARE(cart.ColWidth(8), 3320);
        for (int c = 9; c <= 16; ++c)
            QCOMPARE(cart.ColWidth(c), 0);
        // An empty cart holds no unsent orders.
        QVERIFY(!w.HasUnsentOrders());
        const ui::FlexGrid& profile = *testing::orderingPage(w).mshflexProfileList;
        QCOMPARE(profile.Cols(), 5);
        QCOMPARE(profile.Rows(), 2);
        QCOMPARE(profile.TextMatrix(0, 1), QStringLiteral("ExamID"));
        QVERIFY(profile.isHidden());
        const GlobalState& v = g();
        QCOMPARE(v.SpecimenCode, QStringLiteral("0"));
        QCOMPARE(v.ExamPendingMsg1, QStringLiteral("The same exam had been requested at..."));
        QCOMPARE(v.ExamPendingMsg2, QStringLiteral("   and it is Pending..."));
        // The catalogues are filled during the load, through the recorded hook.
        QVERIFY(bench.called.contains(QStringLiteral("FillExamCatalogues")));
    }

    void keyRulesOfTheWindow()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        gui::showAndActivate(&w);
        w.txtPatient->clear();
        gui::type(w.txtPatient, QStringLiteral("o'neil"));
        // The patient box upper-cases what is typed and drops the apostrophe: "o'neil" becomes
        // "ONEIL".
        QCOMPARE(w.txtPatient->text(), QStringLiteral("ONEIL"));
        w.txtDiagnosis->clear();
        gui::type(w.txtDiagnosis, QStringLiteral("it's"));
        // The diagnosis box drops the apostrophe but keeps the case.
        QCOMPARE(w.txtDiagnosis->text(), QStringLiteral("its"));

        // Keys other than F5 to F11 reach no control's key-down handler.
        int seen = 0;
        // Delete and F12 lie outside F5 to F11, so the handler must not run and `seen` stays 0.
        ui::onKeyDown(w.txtDiagnosis, [&seen](int&, int) { ++seen; });
        gui::press(w.txtDiagnosis, ui::vbKeyDelete);
        gui::press(w.txtDiagnosis, ui::vbKeyF12);
        QCOMPARE(seen, 0);
    }
};

// Registers the class with the suite's test runner.
RR_REGISTER_TEST(FinalFrameTest);
#include "tst_final_frame.moc"
