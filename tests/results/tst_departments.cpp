// The rehabilitation, nuclear, pulmonary and neurology pages: their lists,
// row clicks and prints; and the exam inquiry window.
#include "ResultsBench.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportView.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "results/Results.h"
#include "results/ResultsPages.h"
#include "results/frmXray.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using results::ResultsPages;

// Every slot builds its own ResultsBench, adds rows with addExam or addRadiology, then loads or
// opens the page it checks.
class TestDepartmentResults : public QObject
{
    Q_OBJECT

private slots:
    // Each list: its titles and the record of its department only; an empty
    // list keeps one blank row and is disabled.
    void listsOfEachDepartment_data()
    {
        // Each row gives the tab, the revenue code written into the exams, the expected headings
        // and the column that holds the request number.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("revenue");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("keyColumn");
        // For rehabilitation the request number is in column 2, because column 1 holds the
        // reference number.
        QTest::newRow("rehabilitation") << int(frmFinal::ResultsRehabilitation) << "PT"
                                        << QStringList({ "REF. NO", "REQ. NO", "EXAM. NAME", "RESULT DATE",
                                               "RESULT", "INITIALEVALUATION", "ENDORSEMENT" })
                                        << 2;
        // Nuclear and pulmonary share these headings. Pulmonary has one more column, which has no
        // heading.
        const QStringList exam { "Trans. No", "Exam. Name", "Trans. Date", "Result Date", "DR. Lastname",
            "DR. Firstname", "DR. Middlename", "Interpretation" };
        QTest::newRow("nuclear") << int(frmFinal::ResultsNuclear) << "NU" << exam << 1;
        QTest::newRow("pulmonary") << int(frmFinal::ResultsPulmonary) << "PA" << (exam + QStringList { "" })
                                   << 1;
        // For neurology the request number is in column 5.
        QTest::newRow("neurology") << int(frmFinal::ResultsNeurology) << "NE"
                                   << QStringList({ "Exam. No", "Exam. Name", "Trans. Date", "Charge Slip",
                                          "Request No.", "Section", "File Number" })
                                   << 5;
    }
    // The list is first loaded with no results: 2 rows means the heading plus one blank row, and
    // the list is disabled. Two exams of the department and one of another department are then
    // added, and the list is reloaded. The key column must read 500002 before 500001, newest
    // result first, and the other department's exam must be absent.
    void listsOfEachDepartment()
    {
        QFETCH(int, tab);
        QFETCH(QString, revenue);
        QFETCH(QStringList, titles);
        QFETCH(int, keyColumn);
        ResultsBench bench;
        frmFinal& w = bench.open();
        results::LoadResults(w, tab);
        ui::FlexGrid& grid = *bench.pages().mshflexResults[size_t(tab)];
        QCOMPARE(grid.Rows(), 2);
        QVERIFY(!grid.isEnabled());

        bench.addExam(revenue, "500001", "First", bench.fx.now().addSecs(-60));
        bench.addExam(revenue, "500002", "Second", bench.fx.now());
        // The other department is "NU" when the tested code is "PT", and "PT" otherwise.
        bench.addExam(revenue == "PT" ? "NU" : "PT", "500003", "Other department", bench.fx.now());
        results::LoadResults(w, tab);
        QCOMPARE(ResultsBench::titles(grid), titles);
        QCOMPARE(ResultsBench::column(grid, keyColumn), QStringList({ "500002", "500001" }));
        QVERIFY(grid.isEnabled());
    }

    // Rehabilitation: the three texts of the clicked row, each in full.
    void rehabilitationClickShowsTheThreeTexts()
    {
        // A 400-character result must arrive uncut in the first text box. A null InitialEvaluation
        // must show as an empty second box.
        ResultsBench bench;
        const QString longText = QString(400, QLatin1Char('x'));
        bench.addExam("PT", "500011", "Gait training", bench.fx.now(),
            { { "Result", longText }, { "InitialEvaluation", QVariant() },
                { "Endorsement", "Twice a day" } });
        frmFinal& w = bench.open();
        // The rehabilitation list is loaded before the page is shown, so the click below finds its
        // row.
        results::Get_PTResults(w);
        ResultsBench::showPage(w, frmFinal::ResultsRehabilitation);
        ResultsPages& p = bench.pages();
        testing::gui::clickCell(p.mshflexPT, 1, 1);
        QCOMPARE(p.txtPT[0]->toPlainText(), longText);
        QCOMPARE(p.txtPT[1]->toPlainText(), QString());
        QCOMPARE(p.txtPT[2]->toPlainText(), QStringLiteral("Twice a day"));
    }

    // Nuclear and pulmonary: the details and the interpretation of the
    // clicked row; the doctor with empty name parts keeps its separators.
    void examClickShowsDetails_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("revenue");
        QTest::newRow("nuclear") << int(frmFinal::ResultsNuclear) << "NU";
        QTest::newRow("pulmonary") << int(frmFinal::ResultsPulmonary) << "PA";
    }
    // DoctorID "NONE" is not in the doctor master, so every part of the name is empty. The name
    // label then holds only its separators, " ,  ".
    void examClickShowsDetails()
    {
        QFETCH(int, tab);
        QFETCH(QString, revenue);
        ResultsBench bench;
        bench.addExam(revenue, "500021", "Scan", bench.fx.now(),
            { { "DoctorID", "NONE" }, { "Interpretation", "Homogeneous uptake." } });
        frmFinal& w = bench.open();
        results::LoadResults(w, tab);
        ResultsBench::showPage(w, tab);
        ResultsPages& p = bench.pages();
        testing::gui::clickCell(p.mshflexResults[size_t(tab)], 1, 1);
        const bool nuclear = tab == frmFinal::ResultsNuclear;
        const auto& labels = nuclear ? p.lblNuclearInfo : p.lblPulmoInfo;
        // The same label indexes (5 for the number, 8 for the exam name, 9 for the doctor) apply
        // to both the nuclear and the pulmonary label sets.
        QCOMPARE(labels[5]->text(), QStringLiteral("500021"));
        QCOMPARE(labels[8]->text(), QStringLiteral("Scan"));
        QCOMPARE(labels[9]->text(), QStringLiteral(" ,  "));
        QCOMPARE((nuclear ? p.txtNucInterp : p.txtPulmoInterpretation)->toPlainText(),
            QStringLiteral("Homogeneous uptake."));
    }

    // Pulmonary View prints the ABG report for form type "A" exactly.
    void pulmonaryViewPrintsAbgOnly_data()
    {
        // Only the exact form type "A" prints. A lower-case "a", a trailing blank or another
        // letter opens no viewer.
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("printed");
        QTest::newRow("A") << "A" << true;
        QTest::newRow("a") << "a" << false;
        QTest::newRow("A with blank") << "A " << false;
        QTest::newRow("B") << "B" << false;
    }
    // The nurse setup switch is set before open(), so the page sees it. cmdPulmo[2] is clicked
    // after a row is selected, and when it prints, the result text must appear in the report.
    void pulmonaryViewPrintsAbgOnly()
    {
        QFETCH(QString, form);
        QFETCH(bool, printed);
        ResultsBench bench;
        bench.setNurseSetup(QStringLiteral("EnablePulmoResultPrint"), QStringLiteral("1"));
        bench.addExam("PA", "500031", "Arterial blood gas", bench.fx.now(),
            { { "FormType", form }, { "Result", "pH 7.40" } });
        frmFinal& w = bench.open();
        results::LoadPulmonaryResults(w);
        ResultsBench::showPage(w, frmFinal::ResultsPulmonary);
        testing::gui::clickCell(bench.pages().mshflexPulmo, 1, 1);
        testing::gui::click(bench.pages().cmdPulmo[2]);
        QCOMPARE(ResultsBench::shownReports(),
            printed ? QStringList({ "ABG RESULT|ABGResult.Rpt" }) : QStringList());
        if (printed)
            QVERIFY(
                testing::reportViewers().first()->CRViewer1->plainText().contains(QLatin1String("pH 7.40")));
    }

    // Neurology View: EEG for section "A" (trimmed), else EMG-NCV with its
    // two subreports fed the file number and the hospital number.
    void neurologyViewByItsSection_data()
    {
        // "EEG" and " A " choose the EEG report. "a" and an empty section fall to EMG-NCV.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("file");
        QTest::newRow("EEG") << "EEG"
                             << "EEGReport.Rpt";
        QTest::newRow("A with blanks") << " A "
                                       << "EEGReport.Rpt";
        QTest::newRow("small a") << "a"
                                 << "EMG-NCVReport.Rpt";
        QTest::newRow("empty") << ""
                               << "EMG-NCVReport.Rpt";
    }
    // View stays disabled until a row is clicked. The main report gets the file number as
    // parameter 0. For EMG-NCV, parameter 1 of both subreports must hold the hospital number.
    void neurologyViewByItsSection()
    {
        QFETCH(QString, section);
        QFETCH(QString, file);
        ResultsBench bench;
        bench.addExam("NE", "500041", "Neuro study", bench.fx.now(),
            { { "SectionID", section }, { "FileNumber", "NF-41" }, { "Result", "Normal study" } });
        frmFinal& w = bench.open();
        results::LoadNeurologyResults(w);
        ResultsBench::showPage(w, frmFinal::ResultsNeurology);
        ResultsPages& p = bench.pages();
        QVERIFY(!p.cmdNeuro[1]->isEnabled());
        testing::gui::clickCell(p.mshflexNeuro, 1, 1);
        testing::gui::click(p.cmdNeuro[1]);
        QCOMPARE(ResultsBench::shownReports(), QStringList({ "Neurology Results Viewing|" + file }));
        const std::shared_ptr<reports::Report> report
            = testing::reportViewers().first()->CRViewer1->reportSource();
        QCOMPARE(report->currentValue(0).toString(), QStringLiteral("NF-41"));
        if (file == QLatin1String("EMG-NCVReport.Rpt")) {
            for (const char* sub : { "NCVDataReport", "EMGDataReport" }) {
                const reports::Report* part = report->findSubreport(QLatin1String(sub));
                QVERIFY(part != nullptr);
                QCOMPARE(part->currentValue(1).toString(), ResultsBench::HospNum);
            }
        }
    }

    // The EMG-NCV printout and its two subreports hold the exam of the row's
    // file number only, not the patient's other studies.
    void emgPrintoutHoldsItsFileOnly()
    {
        // There are two EMG studies with different file numbers, one of them 400 days old. The
        // newest comes first, so clicking row 1 prints NF-42, and none of the old study's texts
        // may appear in the printout.
        ResultsBench bench;
        bench.addExam("NE", "500040", "EMG-NCV upper limbs", bench.fx.now().addDays(-400),
            { { "SectionID", "EMG" }, { "FileNumber", "NF-40" }, { "Result", "OLD STUDY" },
                { "InitialEvaluation", "OLD FINDINGS" }, { "Endorsement", "OLD ENDORSEMENT" } });
        bench.addExam("NE", "500042", "EMG-NCV lower limbs", bench.fx.now(),
            { { "SectionID", "EMG" }, { "FileNumber", "NF-42" }, { "Result", "CURRENT STUDY" },
                { "InitialEvaluation", "CURRENT FINDINGS" }, { "Endorsement", "CURRENT ENDORSEMENT" } });
        frmFinal& w = bench.open();
        results::LoadNeurologyResults(w);
        ResultsBench::showPage(w, frmFinal::ResultsNeurology);
        ResultsPages& p = bench.pages();
        QCOMPARE(p.mshflexNeuro->TextMatrix(1, 7), QStringLiteral("NF-42")); // newest first
        testing::gui::clickCell(p.mshflexNeuro, 1, 1);
        testing::gui::click(p.cmdNeuro[1]);
        const QString text = testing::reportViewers().first()->CRViewer1->plainText();
        for (const char* current : { "CURRENT STUDY", "CURRENT FINDINGS", "CURRENT ENDORSEMENT" })
            QVERIFY2(text.contains(QLatin1String(current)), current);
        for (const char* old : { "OLD STUDY", "OLD FINDINGS", "OLD ENDORSEMENT" })
            QVERIFY2(!text.contains(QLatin1String(old)), old);
    }

    // The exam inquiry: the patient's exams of the department over every
    // admission, the interpretation of the clicked row (plain text), Print
    // enabled by the click; another code queries nothing.
    void examInquiry()
    {
        // The x-ray 500052 belongs to another admission (IDNum 23000001) but has the same hospital
        // number, so it is listed too. The CT result has another department code and is left out.
        // The grid therefore has 3 rows, the heading and two x-rays.
        ResultsBench bench;
        bench.addRadiology(
            "tbXRResult", "500051", "Chest PA", bench.fx.now(), "D004", "{\\rtf1 Clear {\\b lungs}.}");
        bench.addRadiology("tbXRResult", "500052", "Skull", bench.fx.now().addDays(-40), "D004", "Old film",
            QStringLiteral("23000001"));
        bench.addRadiology("tbCTResult", "500053", "CT brain", bench.fx.now(), "D004", "CT");
        // The inquiry reads the hospital number from the globals, so it is set before Open.
        g().HospNum = ResultsBench::HospNum;
        {
            testing::UiResponder ui;
            // frmXray::Open runs the window modally, so the handler is registered first and must
            // close the window with cmdOption[1] for Open to return. The RTF interpretation must
            // show as the plain text "Clear lungs.".
            ui.onModal<frmXray>([](frmXray& d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("Xray Examination Inquiry"));
                QCOMPARE(d.mshflexXray->Rows(), 3);
                QVERIFY(!d.cmdOption[0]->isEnabled());
                testing::gui::clickCell(d.mshflexXray, 1, 1);
                QCOMPARE(d.txtXrayInterp->toPlainText(), QStringLiteral("Clear lungs."));
                QVERIFY(d.cmdOption[0]->isEnabled());
                testing::gui::click(d.cmdOption[1]);
            });
            frmXray::Open(QStringLiteral("XR"), QStringLiteral("Xray Examination Inquiry"));
        }
        QVERIFY(!ui::forms().isLoaded<frmXray>());
        {
            testing::UiResponder ui;
            // With code "MR" no row matches, so the grid keeps one blank row after its heading.
            ui.onModal<frmXray>([](frmXray& d) {
                QCOMPARE(d.mshflexXray->Rows(), 2);
                QCOMPARE(d.mshflexXray->TextMatrix(1, 1), QString());
                testing::gui::click(d.cmdOption[1]);
            });
            frmXray::Open(QStringLiteral("MR"), QStringLiteral("Inquiry"));
        }
    }
};

RR_REGISTER_TEST(TestDepartmentResults);
#include "tst_departments.moc"
