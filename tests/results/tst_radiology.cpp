// The x-ray, ultrasound and CT result lists of the workspace: their columns
// and rows, the row click (details, interpretation, View), and the View that
// fills the print buffer and shows RadioResult.Rpt.
#include "ResultsBench.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportView.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "results/Results.h"
#include "results/ResultsPages.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using results::ResultsPages;

namespace {

// Titles of the eight visible columns. The grid has nine, so title i belongs to column i + 1, and
// column 0 is the lead column of width 1.
const QStringList ListTitles { "Trans. No", "Exam. Name", "Trans. Date", "Result Date", "DR. Lastname",
    "DR. Firstname", "DR. Middlename", "Interpretation" };

// Gathers what differs between the three radiology tabs so that each test runs once per tab. It
// holds the department table the bench fills, member pointers to the tab's grid, interpretation
// box and button array, and the lblXrayInfo indexes of the tab's value labels.
struct Tab
{
    int tab;
    QString table;
    ui::FlexGrid* ResultsPages::*grid;
    QTextEdit* ResultsPages::*box;
    std::array<QPushButton*, 3> ResultsPages::*buttons;
    // The label indexes run upward for x-ray but downward for ultrasound and CT. For example, the
    // transaction number is label 6 on x-ray, 17 on ultrasound and 29 on CT.
    std::array<int, 5> values; // trans. no, trans. date, result date, exam, doctor
};

Tab tabOf(int tab)
{
    switch (tab) {
    case frmFinal::ResultsUltrasound:
        return { tab, "tbUlResult", &ResultsPages::mshflexUltra, &ResultsPages::txtUltraInterp,
            &ResultsPages::cmdResultU, { 17, 16, 15, 14, 12 } };
    case frmFinal::ResultsCT:
        return { tab, "tbCTResult", &ResultsPages::mshflexCT, &ResultsPages::txtCTInterp,
            &ResultsPages::cmdCtexit, { 29, 28, 27, 26, 24 } };
    // Every tab other than ultrasound and CT falls back to x-ray.
    default:
        return { tab, "tbXRResult", &ResultsPages::mshflexXray, &ResultsPages::txtXrayInterp,
            &ResultsPages::cmdResultX, { 6, 7, 8, 9, 11 } };
    }
}

// A single data column shared by the three per-tab tests, with one row per tab.
void addTabData()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("x-ray") << int(frmFinal::ResultsXray);
    QTest::newRow("ultrasound") << int(frmFinal::ResultsUltrasound);
    QTest::newRow("CT") << int(frmFinal::ResultsCT);
}

} // namespace

class TestRadiologyResults : public QObject
{
    Q_OBJECT

private slots:
    // Both results in the component's order (newest first), every column
    // from its field; a result without a request number keeps its own row.
    void listShowsEveryResultInItsColumns_data() { addTabData(); }
    void listShowsEveryResultInItsColumns()
    {
        QFETCH(int, tab);
        const Tab t = tabOf(tab);
        ResultsBench bench;
        const QDateTime now = bench.fx.now();
        // This result has no request number and is two days old. It still gets its own row, sorted
        // below the newer one.
        bench.addRadiology(t.table, "", "Old film", now.addDays(-2), "D004", "first");
        bench.addRadiology(t.table, "700001", "Newer film", now.addDays(-1), "D901", "second");
        frmFinal& w = bench.open();
        results::LoadResults(w, tab);

        ui::FlexGrid& grid = *(bench.pages().*t.grid);
        QCOMPARE(grid.Cols(), 9);
        QCOMPARE(ResultsBench::titles(grid), ListTitles);
        QCOMPARE(ResultsBench::column(grid, 1), QStringList({ "700001", "" }));
        QCOMPARE(ResultsBench::column(grid, 2), QStringList({ "Newer film", "Old film" }));
        // The last names come from the doctor codes D901 and D004. Only D004 has a middle name, so
        // column 7 is empty for the newer row.
        QCOMPARE(ResultsBench::column(grid, 5), QStringList({ "REYES", "NAVARRO" }));
        QCOMPARE(ResultsBench::column(grid, 7), QStringList({ "", "ONG" }));
        QCOMPARE(ResultsBench::column(grid, 8), QStringList({ "second", "first" }));
        QCOMPARE(grid.ColWidth(0), 1);
        // The exam name column is 3000 wider than the lead column, which comes to 1 + 3000 = 3001.
        QCOMPARE(grid.ColWidth(2), grid.ColWidth(0) + 3000);
    }

    // A click shows the row's details and the interpretation read from the
    // department's table (rich text rendered); View becomes usable. A click
    // on the empty list blanks them and disables View.
    void clickShowsTheRowAndItsInterpretation_data() { addTabData(); }
    void clickShowsTheRowAndItsInterpretation()
    {
        QFETCH(int, tab);
        const Tab t = tabOf(tab);
        ResultsBench bench;
        bench.setHospitalSwitch(QStringLiteral("IsNursePrint"), true);
        bench.addRadiology(t.table, "700002", "Chest PA", bench.fx.now(), "D901",
            "{\\rtf1\\ansi {\\b IMPRESSION:} Normal chest.\\par}");
        frmFinal& w = bench.open();
        ResultsPages& p = bench.pages();
        results::LoadResults(w, tab);
        ui::FlexGrid& grid = *(p.*t.grid);
        QPushButton* view = (p.*t.buttons)[2];
        ResultsBench::showPage(w, tab);
        // View stays disabled until a row with a result is clicked.
        QVERIFY(!view->isEnabled());

        testing::gui::clickCell(&grid, 1, 2);
        QCOMPARE(p.lblXrayInfo[size_t(t.values[0])]->text(), QStringLiteral("700002"));
        QCOMPARE(p.lblXrayInfo[size_t(t.values[3])]->text(), QStringLiteral("Chest PA"));
        // The label puts a space before the comma, unlike the print buffer's Reader value, "REYES,
        // ANA ".
        QCOMPARE(p.lblXrayInfo[size_t(t.values[4])]->text(), QStringLiteral("REYES , ANA "));
        QCOMPARE((p.*t.box)->toPlainText(), QStringLiteral("IMPRESSION: Normal chest.\n"));
        QVERIFY(view->isEnabled());

        // Emptying the department table and reloading leaves an empty list. A click on it must
        // blank the label and the box, and disable View again.
        bench.fx.exec(QStringLiteral("DELETE FROM RADIOLOGY..") + t.table);
        results::LoadResults(w, tab);
        testing::gui::clickCell(&grid, 1, 2);
        QCOMPARE(p.lblXrayInfo[size_t(t.values[0])]->text(), QString());
        QVERIFY((p.*t.box)->toPlainText().isEmpty());
        QVERIFY(!view->isEnabled());
    }

    // View: the print buffer of the user and admission holds the row's
    // values (the station procedure's own department codes: 1 x-ray, 2 CT,
    // 3 ultrasound), and RadioResult.Rpt shows under the tab's caption.
    void viewPrintsTheCurrentRow_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("caption");
        // The department codes do not follow the tab order: x-ray is 1, CT is 2 and ultrasound is
        // 3.
        QTest::newRow("x-ray") << int(frmFinal::ResultsXray) << 1 << "X-RAY SECTION"
                               << "Xray Result";
        QTest::newRow("ultrasound") << int(frmFinal::ResultsUltrasound) << 3 << "ULTRASOUND SECTION"
                                    << "ULTRASOUND Result";
        QTest::newRow("CT") << int(frmFinal::ResultsCT) << 2 << "C.T. SCAN SECTION"
                            << "CTSCAN Result";
    }
    void viewPrintsTheCurrentRow()
    {
        QFETCH(int, tab);
        QFETCH(int, code);
        QFETCH(QString, section);
        QFETCH(QString, caption);
        const Tab t = tabOf(tab);
        ResultsBench bench;
        bench.setHospitalSwitch(QStringLiteral("IsNursePrint"), true);
        bench.addRadiology(
            t.table, "700003", "Skull AP", bench.fx.now(), "D901", "Patient's skull is intact.");
        frmFinal& w = bench.open();
        results::LoadResults(w, tab);
        ResultsBench::showPage(w, tab);
        ui::FlexGrid& grid = *(bench.pages().*t.grid);
        testing::gui::clickCell(&grid, 1, 1);
        // A leftover row of the same user and admission goes first.
        bench.fx.insert(QStringLiteral("RADIOLOGY..tbRadioResult"),
            { { "UserID", "HN01" }, { "AdmNum", ResultsBench::IdNum } });
        // Clearing the log makes callsTo count only the calls made by the View click.
        bench.fx.clearLog();
        testing::gui::click((bench.pages().*t.buttons)[2]);

        const auto lookup = bench.fx.callsTo(QStringLiteral("STATION..sp_Nurse_Get_RadiologyResults"));
        QCOMPARE(int(lookup.size()), 1);
        // The second argument of the lookup is the department code for the tab.
        QCOMPARE(lookup.front().values.at(1).toInt(), code);
        // A count of 1 shows the leftover row was removed before the new row was written, not kept
        // beside it.
        QCOMPARE(bench.fx.count(QStringLiteral("RADIOLOGY..tbRadioResult")), 1);
        const data::Recordset printed
            = bench.fx.select(QStringLiteral("SELECT * FROM RADIOLOGY..tbRadioResult"));
        QCOMPARE(printed.text(QStringLiteral("ExamName")), QStringLiteral("Skull AP"));
        QCOMPARE(
            printed.text(QStringLiteral("Interpretation")), QStringLiteral("Patient's skull is intact."));
        QCOMPARE(printed.text(QStringLiteral("Reader")), QStringLiteral("REYES, ANA "));
        // FileNum is the transaction number with an "F-" prefix, so 700003 becomes F-700003.
        QCOMPARE(printed.text(QStringLiteral("FileNum")), QStringLiteral("F-700003"));
        QCOMPARE(printed.text(QStringLiteral("Blank21")), QString());
        QCOMPARE(printed.text(QStringLiteral("RadCode")), QStringLiteral("D901"));

        // Each shown report is recorded as "caption|file".
        QCOMPARE(ResultsBench::shownReports(), QStringList({ caption + "|RadioResult.Rpt" }));
        const QString text = testing::reportViewers().first()->CRViewer1->plainText();
        QVERIFY(text.contains(section));
        QVERIFY(text.contains(QLatin1String("Patient's skull is intact.")));
        // After printing, View is disabled again until another row is clicked.
        QVERIFY(!(bench.pages().*t.buttons)[2]->isEnabled());
    }

    // Loading the x-ray list blanks the value labels of all three tabs; the
    // ultrasound and CT loads leave them.
    void xrayLoadBlanksEveryTabsLabels()
    {
        ResultsBench bench;
        bench.addRadiology("tbUlResult", "700004", "Pelvic", bench.fx.now(), "D004", "ok");
        frmFinal& w = bench.open();
        ResultsPages& p = bench.pages();
        results::LoadUltrasoundResults(w);
        ResultsBench::showPage(w, frmFinal::ResultsUltrasound);
        testing::gui::clickCell(p.mshflexUltra, 1, 1);
        // The ultrasound transaction number sits in label 17. It survives a reload of the
        // ultrasound list, and only LoadXrayResults blanks it.
        QCOMPARE(p.lblXrayInfo[17]->text(), QStringLiteral("700004"));
        results::LoadUltrasoundResults(w);
        QCOMPARE(p.lblXrayInfo[17]->text(), QStringLiteral("700004"));
        results::LoadXrayResults(w);
        QCOMPARE(p.lblXrayInfo[17]->text(), QString());
    }
};

RR_REGISTER_TEST(TestRadiologyResults);
#include "tst_radiology.moc"
