// The heart-station page: the list and its row click, and the View that
// prints a result on the report forms of its letter, a package member by
// member.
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

using results::ResultsPages;

namespace {

// The values the report of viewer `i` was opened with.
QStringList valuesOf(int i)
{
    // Collects the report's parameter values in index order, as strings. Index i follows the order
    // of testing::reportViewers().
    const std::shared_ptr<reports::Report> report = testing::reportViewers().at(i)->CRViewer1->reportSource();
    QStringList values;
    for (int field = 0; field < report->parameterCount(); ++field)
        values << report->currentValue(field).toString();
    return values;
}

// Opens the page with the bench's results and clicks data row `row`.
frmFinal& openAndClick(ResultsBench& bench, int row)
{
    // The heart list is loaded before the page is shown, then data row `row` is clicked in column
    // 1, which fills the labels and enables View.
    frmFinal& w = bench.open();
    results::Get_HeartResults(w);
    ResultsBench::showPage(w, frmFinal::ResultsHeart);
    testing::gui::clickCell(bench.pages().mshflexHeart, row, 1);
    return w;
}

} // namespace

// Every slot adds "HS" exams, opens the page through openAndClick(), and checks either the labels
// or the report viewers opened by View (cmdExitResultE[2]).
class TestHeartResults : public QObject
{
    Q_OBJECT

private slots:
    // Columns from the procedure's fields (nine, the last without heading),
    // newest first, package members left out; a click fills the labels.
    void listAndRowClick()
    {
        // 600003 is a member of package 600002 and is not listed. The remaining rows are ordered
        // newest first: the package (-300 s) comes before the ECG (-600 s). Clicking row 2
        // therefore shows the ECG.
        ResultsBench bench;
        const QDateTime now = bench.fx.now();
        bench.addExam("HS", "600001", "ECG", now.addSecs(-600), { { "FormType", "I" } });
        bench.addExam("HS", "600002", "Vascular package", now.addSecs(-300), { { "FormType", "" } });
        bench.addExam("HS", "600003", "Carotid duplex", now.addSecs(-300),
            { { "FormType", "C" }, { "PackageRequestNum", "600002" } });
        frmFinal& w = openAndClick(bench, 2);
        ResultsPages& p = bench.pages();
        const ui::FlexGrid& list = *p.mshflexHeart;

        // There are 9 columns but titles() returns 8, because it skips column 0. The last heading
        // is empty.
        QCOMPARE(list.Cols(), 9);
        QCOMPARE(ResultsBench::titles(list),
            QStringList({ "Trans. No", "Exam. Name", "Trans. Date", "Result Date", "FORM", "ATTN. DOCTOR",
                "CARDIOLOGIST", "" }));
        QCOMPARE(ResultsBench::column(list, 1), QStringList({ "600002", "600001" }));
        QCOMPARE(ResultsBench::column(list, 5), QStringList({ "", "I" }));
        QCOMPARE(p.lblHEart[6]->text(), QStringLiteral("600001"));
        QCOMPARE(p.lblHEart[9]->text(), QStringLiteral("ECG"));
        // Labels 10 and 11 show the doctor names looked up for the default doctor IDs written by
        // addExam.
        QCOMPARE(p.lblHEart[10]->text(), QStringLiteral("VILLANUEVA, ERNESTO GO"));
        QCOMPARE(p.lblHEart[11]->text(), QStringLiteral("TORRES, GREGORIO UY"));
        QVERIFY(p.cmdExitResultE[2]->isEnabled());

        // A successful Refresh reloads the list, clears the labels and disables View until another
        // row is clicked.
        testing::gui::click(p.cmdExitResultE[1]); // Refresh
        QVERIFY(!p.cmdExitResultE[2]->isEnabled());
        QVERIFY(p.lblHEart[6]->text().isEmpty());
        Q_UNUSED(w);
    }

    // Each form letter prints its files in order, under their captions; a
    // letter outside the table prints nothing. View is disabled after.
    void viewPrintsTheFormsOfTheLetter_data()
    {
        // Each row gives the form letter, the client code and the viewers expected in order. "C"
        // and "F" print the same carotid pair. "G" prints another file for client "VELD". A letter
        // with blanks is trimmed to "I". "a" and "N" print nothing.
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("C") << "C"
                           << ""
                           << QStringList(
                                  { "Carotid Examination|Carotid.rpt", "Carotid Examination|Carotid2.rpt" });
        QTest::newRow("F") << "F"
                           << ""
                           << QStringList(
                                  { "Carotid Examination|Carotid.rpt", "Carotid Examination|Carotid2.rpt" });
        QTest::newRow("D") << "D"
                           << ""
                           << QStringList({ "Arterial Lower Evaluation|ArterialLower.rpt",
                                  "Arterial Duplex Scan|ArterialLower2.rpt" });
        QTest::newRow("G") << "G"
                           << "" << QStringList({ "Renal Artery Duplex Scan|RenalArtery.rpt" });
        QTest::newRow("G for VELD") << "G"
                                    << "VELD" << QStringList({ "Renal Artery Duplex Scan|RenalArtery1.rpt" });
        QTest::newRow("I trimmed") << " I "
                                   << "" << QStringList({ "ECG Examination|ResultECG.rpt" });
        QTest::newRow("L") << "L"
                           << "" << QStringList({ "VenousLower|VenousLower.rpt" });
        QTest::newRow("small a") << "a"
                                 << "" << QStringList();
        QTest::newRow("N") << "N"
                           << "" << QStringList();
    }
    // The client code is set after the row click but before View, so it is read at print time. The
    // first parameter of every opened report must be the request number 600011.
    void viewPrintsTheFormsOfTheLetter()
    {
        QFETCH(QString, letter);
        QFETCH(QString, client);
        QFETCH(QStringList, shown);
        ResultsBench bench;
        bench.addExam("HS", "600011", "Heart exam", bench.fx.now(), { { "FormType", letter } });
        frmFinal& w = openAndClick(bench, 1);
        g().ClientCode = client;
        testing::gui::click(bench.pages().cmdExitResultE[2]);
        QCOMPARE(ResultsBench::shownReports(), shown);
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(valuesOf(i).first(), QStringLiteral("600011"));
        QVERIFY(!bench.pages().cmdExitResultE[2]->isEnabled());
        Q_UNUSED(w);
    }

    // A package prints its members by their own letters and request numbers;
    // "G" in a package ignores the client rule; the hemodynamic report gets
    // the doctors of the package row.
    void packagePrintsEveryMember()
    {
        // The package row is the only row listed, since its members are left out. Its View prints
        // each member under the member's own letter and request number. Even though the client is
        // "VELD", the "G" member prints RenalArtery.rpt. The hemodynamic report also gets the
        // patient name and the two doctor names of the package row.
        ResultsBench bench;
        const QDateTime now = bench.fx.now();
        bench.addExam("HS", "600021", "Cardiac package", now, { { "FormType", "" } });
        bench.addExam("HS", "600022", "ECG", now, { { "FormType", "I" }, { "PackageRequestNum", "600021" } });
        bench.addExam(
            "HS", "600023", "Hemodynamic", now, { { "FormType", "J" }, { "PackageRequestNum", "600021" } });
        bench.addExam(
            "HS", "600024", "Renal", now, { { "FormType", "G" }, { "PackageRequestNum", "600021" } });
        frmFinal& w = openAndClick(bench, 1);
        g().ClientCode = QStringLiteral("VELD");
        testing::gui::click(bench.pages().cmdExitResultE[2]);
        QCOMPARE(ResultsBench::shownReports(),
            QStringList({ "ECG Examination|ResultECG.rpt",
                "Hemodynamic Cardiovascular Laboratory|Exam_Hemodynamic.rpt",
                "Renal Artery Duplex Scan|RenalArtery.rpt" }));
        QCOMPARE(valuesOf(0), QStringList({ "600022" }));
        QCOMPARE(valuesOf(1),
            QStringList({ "600023", w.txtPatient->text(), "VILLANUEVA, ERNESTO GO", "TORRES, GREGORIO UY" }));
        QCOMPARE(valuesOf(2), QStringList({ "600024" }));
    }

    // The echocardiogram gets the same fifteen values printed alone or as a
    // member of a package.
    void echocardiogramValuesAloneOrInAPackage()
    {
        // The standalone echo, 600031, is newest and comes first. The package, 600032 at -60 s, is
        // row 2. Printing row 1 and then row 2 opens two viewers, and the second prints member
        // 600033. Both viewers must carry the same fifteen values, with the request number in the
        // second and the last place.
        ResultsBench bench;
        const QDateTime now = bench.fx.now();
        bench.addExam("HS", "600031", "2D echo", now, { { "FormType", "A" } });
        bench.addExam("HS", "600032", "Package", now.addSecs(-60), { { "FormType", "" } });
        bench.addExam(
            "HS", "600033", "2D echo", now, { { "FormType", "A" }, { "PackageRequestNum", "600032" } });
        frmFinal& w = openAndClick(bench, 1);
        // Both addresses are set in the globals before View, and they appear among the printed
        // values.
        g().ChartPatientAddress = QStringLiteral("12 Acacia St.");
        g().HospitalAddress = QStringLiteral("DEMO CITY");
        testing::gui::click(bench.pages().cmdExitResultE[2]);
        testing::gui::clickCell(bench.pages().mshflexHeart, 2, 1);
        testing::gui::click(bench.pages().cmdExitResultE[2]);
        QCOMPARE(testing::reportViewers().size(), 2);
        const auto expected = [&w](const QString& request) {
            return QStringList({ "DEMO CITY", request, w.txtPatient->text(), "12 Acacia St.",
                w.txtAge->text(), w.txtSex->text(), "VILLANUEVA, ERNESTO GO", "", "", "", "",
                w.txtRoom->text(), "", "", request });
        };
        QCOMPARE(valuesOf(0), expected("600031"));
        QCOMPARE(valuesOf(1), expected("600033"));
    }

    // A Refresh that fails: the error box, the rows and View as they were.
    void failingRefreshShowsTheError()
    {
        // The list procedure is replaced by one that reads a missing table. Refresh must then show
        // an error box naming that table, and View must stay enabled, unlike after a Refresh that
        // succeeds.
        ResultsBench bench;
        bench.addExam("HS", "600041", "ECG", bench.fx.now(), { { "FormType", "I" } });
        openAndClick(bench, 1);
        bench.fx.addSqlProcedure(QStringLiteral("STATION..Nurse_GetHrt"),
            QStringLiteral("-- fails\n-- params: idnum\nSELECT * FROM STATION..tbNoSuchTable;"));
        testing::UiResponder ui;
        ui.expectContaining(QStringLiteral("tbNoSuchTable"));
        testing::gui::click(bench.pages().cmdExitResultE[1]);
        QVERIFY(ui.verify());
        QVERIFY(bench.pages().cmdExitResultE[2]->isEnabled());
    }
};

RR_REGISTER_TEST(TestHeartResults);
#include "tst_heart.moc"
