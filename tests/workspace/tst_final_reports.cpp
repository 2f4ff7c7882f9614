// The station reports list of the workspace: its rows and pictures, and the
// report, parameters, rights and prompts of each report type.
#include "FinalBench.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportView.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "services/frmReport.h"
#include "services/modGlobals.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/ReportPictures.h"
#include "workspace/frmFinal.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QImage cellPicture(const ui::FlexGrid& grid, int row)
{
    // Turns the icon in column 2 into a 21×18 image so it can be compared with the expected
    // picture. A row without an icon gives a null image.
    const QIcon picture = grid.cellPicture(row, 2);
    return picture.isNull() ? QImage() : picture.pixmap(QSize(21, 18)).toImage();
}

// Puts one report type in the first row of the list and double-clicks it.
void runType(frmFinal& w, const QString& type)
{
    // Column 1 is the hidden type column (width 0). The double-click handler acts on the selected
    // row, so row 1 is selected first.
    w.mshflexReports->setTextMatrix(1, 1, type);
    w.mshflexReports->setRow(1);
    w.mshflexReports_DblClick();
}

void pickDates(testing::UiResponder& ui, const QString& caption)
{
    // Answers the date prompt with 1 May to 14 May 2024 and clicks option 0. An empty caption
    // skips the caption check.
    ui.onModal<frmReport>([caption](frmReport& prompt) {
        if (!caption.isEmpty())
            QCOMPARE(prompt.Caption(), caption);
        prompt.dtpFrom->setDate(QDate(2024, 5, 1));
        prompt.dtpTo->setDate(QDate(2024, 5, 14));
        prompt.cmdOption[0]->click();
    });
}

} // namespace

class FinalReportsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listShowsTheStationReportsByName()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        const ui::FlexGrid& grid = *w.mshflexReports;
        QVERIFY(grid.isEnabled());
        // Four columns: 0 and 1 are hidden with zero width, 2 holds the 350-wide picture and 3 the
        // 4800-wide name. Eleven rows are the header plus ten reports.
        QCOMPARE(grid.Cols(), 4);
        QCOMPARE(grid.Rows(), 11);
        QCOMPARE(grid.TextMatrix(0, 3), QStringLiteral("Report Name"));
        QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral("Census"));
        QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("1"));
        QCOMPARE(grid.TextMatrix(2, 3), QStringLiteral("Diet List"));
        QCOMPARE(grid.TextMatrix(10, 3), QStringLiteral("Posted Supplies"));
        QCOMPARE(grid.ColWidth(0), 0);
        QCOMPARE(grid.ColWidth(1), 0);
        QCOMPARE(grid.ColWidth(2), 350);
        QCOMPARE(grid.ColWidth(3), 4800);

        // Pictures by position: 1, 2, 4 over 3, 5 over 6, 5, then the row
        // number plus one; the tenth row none.
        using namespace workspace::pictures;
        QCOMPARE(cellPicture(grid, 1), picture(1).toImage());
        QCOMPARE(cellPicture(grid, 2), picture(2).toImage());
        // Some rows show a composite of two pictures. A composite must differ from its first
        // picture alone, as checked below.
        QCOMPARE(cellPicture(grid, 3), composite(3, 4).toImage());
        QCOMPARE(cellPicture(grid, 4), composite(6, 5).toImage());
        QCOMPARE(cellPicture(grid, 5), picture(5).toImage());
        QCOMPARE(cellPicture(grid, 9), picture(10).toImage());
        QVERIFY(cellPicture(grid, 10).isNull());
        QVERIFY(composite(3, 4).toImage() != picture(3).toImage());
        // keys() lists the reports in row order: Census first and Notice tenth.
        QCOMPARE(keys().value(0), QStringLiteral("Census"));
        QCOMPARE(keys().value(9), QStringLiteral("Notice"));
    }

    void emptyListIsDisabled()
    {
        FinalBench bench;
        // With every row of the report list inactive, the grid is left disabled.
        bench.fx.exec(QStringLiteral("UPDATE STATION..tbNurse_ReportList SET RecordStatus = 0"));
        frmFinal& w = bench.open("100001", "24000101");
        QVERIFY(!w.mshflexReports->isEnabled());
    }

    void eachTypeOpensItsReport_data()
    {
        QTest::addColumn<QString>("type");
        // "-" means no date prompt. The empty prompt of type 3 means a prompt is answered but its
        // caption is not checked.
        QTest::addColumn<QString>("prompt"); // "-": no prompt
        QTest::addColumn<QString>("file");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("groupTree");
        const QVariantList income { QDate(2024, 5, 1), QDate(2024, 5, 14), "RR", false };
        // The hospital name is expected without the trailing spaces set below. The empty third
        // value matches the empty HospitalAddress.
        QTest::newRow("0 diet") << "0"
                                << "-"
                                << "Diet_List.Rpt"
                                << QVariantList { "RR", "DEMO GENERAL HOSPITAL", "",
                                       "RECOVERY ROOM - Diet List" }
                                << "Diet List" << false;
        QTest::newRow("2 discharged")
            << "2"
            << "-"
            << "NurseDischargeReport.rpt" << QVariantList { "RECOVERY ROOM", "DEMO GENERAL HOSPITAL", "" }
            << "Discharged List" << false;
        // Type 3 is the only row that shows the group tree.
        QTest::newRow("3 requests and orders")
            << "3"
            << ""
            << "List_Of_Proccess_Request_AllPatient.rpt"
            << QVariantList { QDate(2024, 5, 1), QDate(2024, 5, 14), "RR", "RECOVERY ROOM" }
            << "List of Request and Orders" << true;
        // " 4 " and " 7 " carry spaces around the type and still open their reports.
        QTest::newRow("4 medicines") << " 4 "
                                     << "-"
                                     << "Posted Medicines.RPT" << QVariantList { "24000101", false }
                                     << "POSTED MEDICINES" << false;
        QTest::newRow("5 supplies") << "5"
                                    << "-"
                                    << "Posted Supplies.RPT" << QVariantList { "24000101", false }
                                    << "POSTED SUPPLIES" << false;
        QTest::newRow("6 processed") << "6"
                                     << "-"
                                     << "List_Of_Proccess_Request_New.rpt"
                                     << QVariantList { "24000101", "RR" } << "List of Processed Request"
                                     << false;
        QTest::newRow("7 notices") << " 7 "
                                   << "-"
                                   << "PatientDischargeNoticeStatus.RPT" << QVariantList { "RR" }
                                   << "Patient Discharge Notice Status" << false;
        QTest::newRow("8 income detailed")
            << "8"
            << "Enter Report Date for Income Report"
            << "Nurse_Station_Income_Detailed.RPT" << income << "Income Report (Detailed)" << false;
        QTest::newRow("9 income summary")
            << "9"
            << "Enter Report Date for Income Report"
            << "Nurse_Station_Income_Summary.RPT" << income << "Income Report (Summary)" << false;
    }
    void eachTypeOpensItsReport()
    {
        QFETCH(QString, type);
        QFETCH(QString, prompt);
        QFETCH(QString, file);
        QFETCH(QVariantList, values);
        QFETCH(QString, caption);
        QFETCH(bool, groupTree);
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        // The trailing spaces test that the parameter value is trimmed.
        g().HospitalName = QStringLiteral("DEMO GENERAL HOSPITAL  ");
        g().HospitalAddress = QString();
        g().IsShowAmount = false;
        testing::UiResponder ui;
        if (prompt != QLatin1String("-"))
            pickDates(ui, prompt);

        runType(w, type);

        QVERIFY(ui.verify());
        const QList<frmReportViewer*> open = testing::reportViewers();
        // Exactly one viewer must open, with the row's caption and group-tree setting.
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->Caption(), caption);
        QCOMPARE(open.first()->ShowGroupTree, groupTree);
        QCOMPARE(g().ReportObject->name(), file);
        // Parameters are compared one by one in order, after checking their count.
        const QVariantList shown = testing::parameterValues(*g().ReportObject);
        QCOMPARE(shown.size(), values.size());
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(shown.at(i), values.at(i));
        QVERIFY(open.first()->CRViewer1->hasDocument());
    }

    void censusTakesTheServerDateAfresh()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        // The workspace stayed open over midnight.
        bench.fx.setNow(QDateTime(QDate(2024, 5, 15), QTime(0, 10)));
        bench.fx.clearLog();
        runType(w, QStringLiteral("1"));
        QCOMPARE(g().ServerDate.date(), QDate(2024, 5, 15));
        const auto census = bench.fx.callsTo(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation"));
        QCOMPARE(int(census.size()), 1);
        // The census procedure gets the day as "yyyy/MM/dd" text plus the station, while the
        // report's first parameter gets a QDate.
        QCOMPARE(census.front().values, (QVariantList { "2024/05/15", "RR" }));
        QCOMPARE(g().ReportObject->name(), QStringLiteral("CensusByStation_DUV.rpt"));
        QCOMPARE(g().ReportObject->currentValue(0), QVariant(QDate(2024, 5, 15)));

        bench.fx.setNow(QDateTime(QDate(2024, 5, 16), QTime(0, 10)));
        runType(w, QStringLiteral("2"));
        const auto discharges = bench.fx.callsTo(QStringLiteral("STATION..Nurse_dischargeList"));
        QCOMPARE(int(discharges.size()), 1);
        // The discharge list takes the station first and the day as "MM/dd/yyyy" text, again read
        // from the server's new date.
        QCOMPARE(discharges.front().values, (QVariantList { "RR", "05/16/2024" }));
    }

    void incomeReportsNeedTheirRight_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("message");
        QTest::newRow("detailed") << "8"
                                  << "|21"
                                  << "Sorry you don't have access right to view Detailed Income Report!";
        QTest::newRow("summary") << "9"
                                 << "|18"
                                 << "Sorry you don't have access right to view Summary Income Report!";
    }
    void incomeReportsNeedTheirRight()
    {
        QFETCH(QString, type);
        QFETCH(QString, rights);
        QFETCH(QString, message);
        FinalBench bench;
        // Each row sets its rights string before open, so the workspace starts with those rights.
        bench.setRights(rights);
        frmFinal& w = bench.open("100001", "24000101");
        testing::UiResponder ui;
        // Without the right, an information box titled "Message" is shown and no viewer opens.
        ui.expect(message).title(QStringLiteral("Message")).buttons(ui::vbInformation | ui::vbOKOnly);
        runType(w, type);
        QVERIFY(ui.verify());
        QVERIFY(testing::reportViewers().isEmpty());
    }

    void nothingOpensForUnknownTypesOrCancelledDates()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        testing::UiResponder ui;
        // "10" and "A" open nothing, and the Cancel (option 1) on the type 3 date prompt stops
        // that report too.
        runType(w, QStringLiteral("10"));
        runType(w, QStringLiteral("A"));
        ui.onModal<frmReport>([](frmReport& prompt) { prompt.cmdOption[1]->click(); });
        runType(w, QStringLiteral("3"));
        QVERIFY(ui.verify());
        QVERIFY(testing::reportViewers().isEmpty());
    }

    void missingReportFileShowsTheErrorBox()
    {
        FinalBench bench;
        frmFinal& w = bench.open("100001", "24000101");
        // Swaps the discharge procedure for one that selects a column that does not exist, so
        // building the report fails. The error box must contain the notice text and no viewer is
        // left open.
        bench.fx.addSqlProcedure(QStringLiteral("STATION..Nurse_dischargeList"),
            QStringLiteral(
                "-- params: station, day\nSELECT missing_column FROM STATION..tbNurseDischargeList;"));
        testing::UiResponder ui;
        ui.expectContaining(QStringLiteral("Please notify your IT department."));
        runType(w, QStringLiteral("2"));
        QVERIFY(ui.verify());
        QVERIFY(testing::reportViewers().isEmpty());
    }
};

RR_REGISTER_TEST(FinalReportsTest);
#include "tst_final_reports.moc"
