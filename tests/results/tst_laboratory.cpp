// The laboratory page: the list coloured by section, the table of results by
// day (clsLaboratoryTabularFormat), the laboratory result window per exam or
// per charge slip, and the graph report of an exam.
#include "ResultsBench.h"

#include "components/LabResultViewer.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Format.h"
#include "results/Results.h"
#include "results/ResultsPages.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using results::ResultsPages;

namespace {

// Records every property the program sets, in order, and the call.
class RecordingViewer final : public components::ILabResultViewer
{
public:
    QStringList sent;
    void setCSnumber(const QString& v) override { sent << "CSnumber=" + v; }
    void setREQUESTNUM(const QString& v) override { sent << "REQUESTNUM=" + v; }
    void setAutoPrint(bool on) override { sent << QStringLiteral("AutoPrint=%1").arg(on); }
    void setViewMode(qint16 mode) override { sent << QStringLiteral("ViewMode=%1").arg(mode); }
    void setSqlconnection(data::Connection&) override { sent << "sqlconnection"; }
    void setHospitalNumber(const QString& v) override { sent << "HospitalNumber=" + v; }
    void setIDNumber(const QString& v) override { sent << "IDNumber=" + v; }
    void setRoomNumber(const QString& v) override { sent << "RoomNumber=" + v; }
    void setPatientName(const QString& v) override { sent << "PatientName=" + v; }
    void setAge(const QString& v) override { sent << "Age=" + v; }
    void setSex(const QString& v) override { sent << "Sex=" + v; }
    void setStatus(const QString& v) override { sent << "Status=" + v; }
    void setUserID(const QString& v) override { sent << "UserID=" + v; }
    void setStationID(const QString& v) override { sent << "StationID=" + v; }
    void Show_Results() override { sent << "Show_Results"; }
};

QString day(const QDateTime& at)
{
    return vb::Format(at, QStringLiteral("mm/dd/yy"));
}

QStringList rowOf(const ui::FlexGrid& grid, int row)
{
    QStringList cells;
    for (int col = 0; col < grid.Cols(); ++col)
        cells << grid.TextMatrix(row, col);
    return cells;
}

} // namespace

class TestLaboratoryResults : public QObject
{
    Q_OBJECT

private slots:
    // The list: its columns from the component's fields, newest first, each
    // row coloured by its section; a section outside the colour table keeps
    // the grid's colour.
    void listColumnsAndSectionColours()
    {
        ResultsBench bench;
        const QDateTime now = bench.fx.now();
        bench.addLab("800001", "1003", "CHE", "5.4", "3.9 - 6.1", now.addSecs(-300), "LB9001");
        bench.addLab("800002", "1001", "HEM", "Hgb 120", "120 - 160", now.addSecs(-200), "LB9002");
        bench.addLab("800003", "1001", "ZZZ", "Hgb 121", "120 - 160", now.addSecs(-100), "LB9003");
        frmFinal& w = bench.open();
        results::LoadLabResults(w);
        const ui::FlexGrid& list = *bench.pages().mshflexLab;

        QCOMPARE(ResultsBench::titles(list),
            QStringList({ "Request No.", "Result Date/Time", "Exam. Code", "Exam. Name", "Section Name",
                "Reference" }));
        QCOMPARE(ResultsBench::column(list, 1), QStringList({ "800003", "800002", "800001" }));
        QCOMPARE(ResultsBench::column(list, 4), QStringList({ "CBC", "CBC", "FBS" }));
        QCOMPARE(ResultsBench::column(list, 5), QStringList({ "", "HEMATOLOGY", "BLOOD CHEMISTRY" }));
        QCOMPARE(ResultsBench::column(list, 6), QStringList({ "LB9003", "LB9002", "LB9001" }));
        QCOMPARE(list.cellBackColor(2, 1), QColor(255, 128, 128));
        QCOMPARE(list.cellBackColor(3, 6), QColor(255, 192, 192));
        QCOMPARE(list.cellBackColor(1, 1), list.BackColor());
        QVERIFY(list.isEnabled());
        QVERIFY(bench.pages().cmdTabular->isEnabled());
    }

    // The table: one column per day from the first result day, a heading row
    // per section with its exams below, two results of a day in one cell, a
    // day without results hidden, the exam code in the hidden last column. An
    // exam of the same name in the next section starts a row of its own.
    void tableByDayWithSections()
    {
        ResultsBench bench;
        const QDateTime d1 = QDateTime(QDate(2024, 5, 10), QTime(8, 0));
        bench.addLab("800011", "1003", "CHE", " 5.4 ", "3.9 - 6.1", d1);
        bench.addLab("800012", "1005", "CHE", "138", "135 - 145", d1);
        bench.addLab("800013", "1005", "CHE", "140", "135 - 145", d1.addSecs(3600));
        bench.addLab("800014", "1003", "CHE", "6.0", "3.9 - 6.1", d1.addDays(2));
        bench.addLab("800015", "1005", "HEM", "141", "135 - 145", d1.addDays(3));
        frmFinal& w = bench.open();
        results::LoadLabResults(w);
        const ui::FlexGrid& table = *bench.pages().mshflexLabTabular;

        QCOMPARE(table.Cols(), 7);
        QCOMPARE(table.Rows(), 6);
        QCOMPARE(rowOf(table, 0),
            QStringList({ "             EXAMINATION", "NORMAL VALUES", day(d1), day(d1.addDays(1)),
                day(d1.addDays(2)), day(d1.addDays(3)), "" }));
        QCOMPARE(rowOf(table, 1), QStringList({ "BLOOD CHEMISTRY", "", "", "", "", "", "" }));
        QCOMPARE(rowOf(table, 2), QStringList({ " FBS", "3.9 - 6.1", "5.4", "", "6.0", "", "1003" }));
        QCOMPARE(rowOf(table, 3), QStringList({ " Sodium", "135 - 145", "138, 140", "", "", "", "1005" }));
        QCOMPARE(rowOf(table, 4), QStringList({ "HEMATOLOGY", "", "", "", "", "", "" }));
        QCOMPARE(rowOf(table, 5), QStringList({ " Sodium", "135 - 145", "", "", "", "141", "1005" }));
        QCOMPARE(table.ColWidth(0), 3500);
        QCOMPARE(table.ColWidth(1), 2000);
        QCOMPARE(table.ColWidth(2), 800);
        QCOMPARE(table.ColWidth(3), 0); // no result that day
        QCOMPARE(table.ColWidth(6), 0); // the exam code
        QCOMPARE(table.FixedCols(), 2);
    }

    // A start date of 1 January 2000 is a day like any other.
    void firstDayOfTheYear2000HasItsColumn()
    {
        ResultsBench bench;
        bench.addLab("800021", "1003", "CHE", "5.0", "3.9 - 6.1", QDateTime(QDate(2000, 1, 1), QTime(9, 0)));
        bench.addLab("800022", "1003", "CHE", "5.2", "3.9 - 6.1", QDateTime(QDate(2000, 1, 2), QTime(9, 0)));
        frmFinal& w = bench.open();
        results::LoadLabResults(w);
        const ui::FlexGrid& table = *bench.pages().mshflexLabTabular;
        QCOMPARE(rowOf(table, 0).mid(2, 2), QStringList({ "01/01/00", "01/02/00" }));
        QCOMPARE(rowOf(table, 2).mid(2, 2), QStringList({ "5.0", "5.2" }));
    }

    // No results: a blank disabled list, a table of three empty rows, every
    // button of the page disabled.
    void noResults()
    {
        ResultsBench bench;
        frmFinal& w = bench.open();
        results::LoadLabResults(w);
        ResultsPages& p = bench.pages();
        QCOMPARE(p.mshflexLab->Rows(), 2);
        QVERIFY(!p.mshflexLab->isEnabled());
        QCOMPARE(p.mshflexLabTabular->Rows(), 3);
        QVERIFY(p.mshflexLabTabular->TextMatrix(2, 0).isEmpty());
        QCOMPARE(p.mshflexLabTabular->TextMatrix(0, 0), QString());
        QVERIFY(!p.cmdTabular->isEnabled());
        QVERIFY(!p.cmdLabView[0]->isEnabled());
        QVERIFY(!p.cmdLabView[1]->isEnabled());
    }

    // The result window gets the clicked row's charge slip and, per exam,
    // the request number with AutoPrint; per charge slip no request number.
    void resultWindowGetsTheClickedRow_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("autoPrint");
        QTest::newRow("per exam") << 0 << "800032" << true;
        QTest::newRow("per charge slip") << 1 << "" << false;
    }
    void resultWindowGetsTheClickedRow()
    {
        QFETCH(int, index);
        QFETCH(QString, request);
        QFETCH(bool, autoPrint);
        ResultsBench bench;
        bench.addLab("800031", "1003", "CHE", "5.4", "3.9 - 6.1", bench.fx.now().addSecs(-60), "LB9031");
        bench.addLab("800032", "1001", "HEM", "Hgb 120", "120 - 160", bench.fx.now(), "LB9032");
        auto* viewer = new RecordingViewer;
        g().LabResultViewer.reset(viewer);
        frmFinal& w = bench.open();
        ResultsPages& p = bench.pages();
        results::LoadLabResults(w);
        ResultsBench::showPage(w, frmFinal::ResultsLaboratory);
        testing::gui::clickCell(p.mshflexLab, 1, 1);
        testing::gui::click(p.cmdLabView[size_t(index)]);

        QCOMPARE(viewer->sent,
            QStringList({ "CSnumber=LB9032", "REQUESTNUM=" + request,
                QStringLiteral("AutoPrint=%1").arg(autoPrint), "ViewMode=0", "sqlconnection",
                "HospitalNumber=100004", "IDNumber=24000104", "RoomNumber=" + w.txtRoom->text().trimmed(),
                "PatientName=" + w.txtPatient->text(), "Age=" + w.txtAge->text(), "Sex=" + w.txtSex->text(),
                "Status=", "UserID=HN01", "StationID=ER", "Show_Results" }));
    }

    // A reload forgets the clicked row: the buttons stay disabled until a
    // row of the new list is clicked, also after the table was shown.
    void reloadForgetsTheClickedRow()
    {
        ResultsBench bench;
        bench.addLab("800041", "1003", "CHE", "5.4", "3.9 - 6.1", bench.fx.now(), "LB9041");
        frmFinal& w = bench.open();
        ResultsPages& p = bench.pages();
        results::LoadLabResults(w);
        ResultsBench::showPage(w, frmFinal::ResultsLaboratory);
        testing::gui::clickCell(p.mshflexLab, 1, 1);
        QCOMPARE(p.SelectedLabChargeSlip, QStringLiteral("LB9041"));

        testing::gui::click(p.cmdExitResultL[1]); // Refresh
        QVERIFY(p.SelectedLabChargeSlip.isEmpty());
        QVERIFY(!p.cmdLabView[1]->isEnabled());
        testing::gui::click(p.cmdTabular);
        QCOMPARE(p.cmdTabular->text(), QStringLiteral("View Complete List"));
        QVERIFY(p.mshflexLab->isHidden());
        testing::gui::click(p.cmdTabular);
        QCOMPARE(p.cmdTabular->text(), QStringLiteral("View Tabular Format"));
        QVERIFY(!p.cmdLabView[0]->isEnabled());
        QVERIFY(!p.cmdLabView[1]->isEnabled());
        testing::gui::clickCell(p.mshflexLab, 1, 1);
        QVERIFY(p.cmdLabView[1]->isEnabled());
    }

    // The graph report of an exam row after "View Graph?"; a section row
    // asks nothing.
    void graphOfAnExamRow()
    {
        ResultsBench bench;
        bench.addLab("800051", "1003", "CHE", "5.4", "3.9 - 6.1", bench.fx.now());
        frmFinal& w = bench.open();
        ResultsPages& p = bench.pages();
        results::LoadLabResults(w);
        ResultsBench::showPage(w, frmFinal::ResultsLaboratory);
        testing::gui::click(p.cmdTabular);
        {
            testing::UiResponder ui;
            testing::gui::clickCell(p.mshflexLabTabular, 1, 2); // section row
            ui.expect(QStringLiteral("View Graph?"), ui::vbNo).title(QStringLiteral("Confirmation"));
            testing::gui::clickCell(p.mshflexLabTabular, 2, 2);
        }
        QVERIFY(testing::reportViewers().isEmpty());
        {
            testing::UiResponder ui;
            ui.expect(QStringLiteral("View Graph?"), ui::vbYes);
            testing::gui::clickCell(p.mshflexLabTabular, 2, 2);
        }
        // Without a caption of its own the viewer shows the report's title.
        QCOMPARE(ResultsBench::shownReports(),
            QStringList({ "LABORATORY RESULT TREND|LaboratoryResult_InTabularFormat_Graph.rpt" }));
        QVERIFY(testing::reportViewers().first()->CRViewer1->plainText().contains(QLatin1String("FBS")));
    }
};

RR_REGISTER_TEST(TestLaboratoryResults);
#include "tst_laboratory.moc"
