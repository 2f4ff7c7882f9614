// The report menu: each command opens its report file with its parameters in
// order and shows it in the report viewer; rights, date prompts and the
// preparing procedures.
#include "platform/data/Connection.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPrinter.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/reports/ReportRenderer.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/Form.h"
#include "services/frmReport.h"
#include "services/modGlobals.h"
#include "shell/ShellBench.h"
#include "shell/ShellVariables.h"
#include "shell/mdiOrMenu.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

namespace {

using Command = void (mdiOrMenu::*)();

// Answers the date prompt with a range (from May 1 to the server's day).
void pickDates(testing::UiResponder& ui, const QString& caption, bool view = true)
{
    // Handles the next frmReport dialog: it checks the caption, sets the range from 1 to 14 May
    // 2024, then clicks cmdOption[0] to view or cmdOption[1] to cancel. The cancel case is what
    // cancelledPromptOpensNothing relies on.
    ui.onModal<frmReport>([caption, view](frmReport& prompt) {
        QCOMPARE(prompt.Caption(), caption);
        prompt.dtpFrom->setDate(QDate(2024, 5, 1));
        prompt.dtpTo->setDate(QDate(2024, 5, 14));
        prompt.cmdOption[view ? 0 : 1]->click();
    });
}

// The demo hospital's dates are relative to the day its database was built
// (24000101 was admitted two days before, at 14:00).
QDate demoDay(testing::SuiteFixture& fx)
{
    // Adds two days to 24000101's admission date to recover the day the demo database was built,
    // so that fixtures dated relative to that day line up.
    return fx.value(QStringLiteral("SELECT AdmDate FROM PATIENT_DATA.tbPatient WHERE IDNum = '24000101'"))
        .toDateTime()
        .date()
        .addDays(2);
}

// The shell gets these names with a space added, so each report's parameters show whether it
// passes them padded or trimmed.
const QString kHospital = QStringLiteral("HALCYRA GENERAL HOSPITAL");
const QString kAddress = QStringLiteral("100 Sample Street");

} // namespace

// Lets a QTest column hold a pointer to a mdiOrMenu handler, which the tests call through
// (main->*command)().
Q_DECLARE_METATYPE(Command)

class ReportMenuTest : public QObject
{
    Q_OBJECT

    // A started program with a current patient and a known hospital identity.
    mdiOrMenu* startPatient(ShellBench& bench)
    {
        // Starts with the bench's default user.
        mdiOrMenu* main = bench.start();
        if (!main)
            return nullptr;
        main->Timer1.stop();
        // A trailing space on the name and a leading space on the address, so the expected
        // parameter lists can tell trimmed values from untouched ones.
        g().HospitalName = kHospital + QStringLiteral(" ");
        g().HospitalAddress = QStringLiteral(" ") + kAddress;
        g().IsShowAmount = true;
        ShellVariables& v = g();
        // The ID is padded on both sides. The ledger and request status reports expect
        // "2024000123" trimmed, while stay entry elsewhere passes the ID as is.
        v.IDNum = QStringLiteral(" 2024000123 ");
        v.HospNum = QStringLiteral("000456 ");
        v.PatientName = QStringLiteral("SANTOS, MARIA LOPEZ");
        v.PatientAddress = QStringLiteral("12 Rizal St.");
        v.AccountNumber = QStringLiteral("000456");
        v.CompanyName = QStringLiteral("PERSONAL");
        v.AdmissionDate = QStringLiteral("5/13/2024 8:00:00 AM");
        v.DischargeDate = QString();
        v.RoomID = QStringLiteral("RR-01");
        return main;
    }

private Q_SLOTS:
    // values lists the report parameters by position, so any reordering fails. The date prompt,
    // when present, is answered by pickDates.
    void reportOpensWithItsParameters_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("datePrompt"); // empty: none
        QTest::addColumn<QString>("file");
        QTest::addColumn<QVariantList>("values");
        // The caller's caption; without one, the report's title (which names
        // this station's report, whatever title the caller passes).
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("groupTree");
        // These dates match the range pickDates enters.
        const QDate from(2024, 5, 1);
        const QDate to(2024, 5, 14);
        const QString h = kHospital + QStringLiteral(" ");
        const QString a = QStringLiteral(" ") + kAddress;

        // The title passed as a parameter ("ICU AUDIT REPORT") differs from the viewer caption
        // expected here ("RECOVERY ROOM AUDIT REPORT"). Both are checked separately.
        QTest::newRow("audit") << &mdiOrMenu::mnuAudit_Click << "Enter Report Date for Audit Report"
                               << "Audit_report.RPT"
                               << QVariantList { from, to, h, a, QStringLiteral("ICU AUDIT REPORT") }
                               << "RECOVERY ROOM AUDIT REPORT" << false;
        QTest::newRow("monthly") << &mdiOrMenu::mnuMonthly_Click << "Enter Report Date for Monthly Report"
                                 << "Monthly_Report.RPT"
                                 << QVariantList { h, a, QStringLiteral("MONTHLY ICU REPORT"), from, to }
                                 << "MONTHLY RECOVERY ROOM REPORT" << false;
        // The diet list takes station "RR" and the hospital name and address trimmed, unlike the
        // audit and monthly reports, which take them padded.
        QTest::newRow("diet list") << &mdiOrMenu::mnuDiet_Click << ""
                                   << "Diet_List.Rpt"
                                   << QVariantList { QStringLiteral("RR"), kHospital, kAddress,
                                          QStringLiteral("RECOVERY ROOM - Diet List") }
                                   << "Diet List" << false;
        // There is no prompt for the census. Its single date is the server's day, 14 May.
        QTest::newRow("census") << &mdiOrMenu::mnuCensus_Click << ""
                                << "CensusByStation_DUV.rpt" << QVariantList { QDate(2024, 5, 14) }
                                << "Census Report by Station" << false;
        QTest::newRow("discharges for the day")
            << &mdiOrMenu::mnuDischarge_Click << ""
            << "NurseDischargeReport.rpt"
            << QVariantList { QStringLiteral("RECOVERY ROOM"), kHospital, kAddress } << "Discharged List"
            << false;
        QTest::newRow("income detailed")
            << &mdiOrMenu::mnuDetailed_Click << "Enter Report Date for Income Report"
            << "Nurse_Station_Income_Detailed.RPT" << QVariantList { from, to, QStringLiteral("RR"), true }
            << "Income Report (Detailed)" << false;
        QTest::newRow("income summary")
            << &mdiOrMenu::mnuSummary_Click << "Enter Report Date for Income Report"
            << "Nurse_Station_Income_Summary.RPT" << QVariantList { from, to, QStringLiteral("RR"), true }
            << "Income Report (Summary)" << false;
        // The ledger takes 16 values: padded hospital and address, an empty third value, then the
        // patient's fields. The ID appears twice, trimmed, and the empty discharge date is passed
        // as an empty string.
        QTest::newRow("patient's ledger")
            << &mdiOrMenu::mnuLedger_Click << ""
            << "Patient_Ledger.RPT"
            << QVariantList { h, a, QString(), QStringLiteral("PATIENT'S NURSERY LEDGER"),
                   QStringLiteral("SANTOS, MARIA LOPEZ"), QStringLiteral("12 Rizal St."),
                   QStringLiteral("000456"), QStringLiteral("PERSONAL"), QStringLiteral("2024000123"),
                   QStringLiteral("000456"), QStringLiteral("5/13/2024 8:00:00 AM"), QString(),
                   QStringLiteral("RR-01"), QStringLiteral("000456"), QStringLiteral("2024000123"),
                   QStringLiteral("NIC") }
            << "PATIENT'S LEDGER" << false;
        QTest::newRow("stay logbook")
            << &mdiOrMenu::mnuStayLogbook_Click << "Enter Report Date for RR Stay Logbook"
            << "RRStayLogbook.RPT" << QVariantList { from, to } << "RR Stay Logbook" << false;
        QTest::newRow("discharge notice status")
            << &mdiOrMenu::mnuDischargeNoticeStatus_Click << ""
            << "PatientDischargeNoticeStatus.RPT" << QVariantList { QStringLiteral("RR") }
            << "Patient Discharge Notice Status" << false;
        // Request status is the only report here opened with the group tree shown.
        QTest::newRow("request status")
            << &mdiOrMenu::mnuRS_Click << ""
            << "List_of_RequestOrders.Rpt" << QVariantList { QStringLiteral("2024000123") }
            << "LIST OF REQUESTS AND ORDERS" << true;
    }
    void reportOpensWithItsParameters()
    {
        QFETCH(Command, command);
        QFETCH(QString, datePrompt);
        QFETCH(QString, file);
        QFETCH(QVariantList, values);
        QFETCH(QString, caption);
        QFETCH(bool, groupTree);
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startPatient(bench);
        QVERIFY(main);
        if (!datePrompt.isEmpty())
            pickDates(ui, datePrompt);

        (main->*command)();

        QVERIFY(ui.verify());
        // Exactly one viewer must be open. A second one would mean the command opened the report
        // twice.
        const QList<frmReportViewer*> open = testing::reportViewers();
        QCOMPARE(open.size(), 1);
        frmReportViewer* viewer = open.first();
        QCOMPARE(viewer->Caption(), caption);
        QCOMPARE(viewer->ShowGroupTree, groupTree);
        QVERIFY(g().ReportObject);
        QCOMPARE(g().ReportObject->name(), file);
        // The parameter values are compared in order against the row's list.
        QCOMPARE(testing::parameterValues(*g().ReportObject), values);
        // The report rendered: its header shows the hospital.
        QVERIFY(viewer->CRViewer1->hasDocument());
        // The rendered text contains the hospital name, which proves the report produced output
        // and not just an empty viewer.
        QVERIFY(viewer->CRViewer1->plainText().contains(kHospital));

        // With RR_SCREENSHOTS naming a folder, the report is saved there as
        // printed, to look at.
        const QString shots = qEnvironmentVariable("RR_SCREENSHOTS");
        // The PDF export runs only when RR_SCREENSHOTS is set. The file is named from the report's
        // base name, so "Audit_report.RPT" gives "report-Audit_report.pdf".
        if (!shots.isEmpty()) {
            const std::unique_ptr<QTextDocument> document
                = reports::renderReport(*g().ReportObject).document();
            reports::exportPdf(*document,
                QDir(shots).filePath(
                    QStringLiteral("report-%1.pdf").arg(QFileInfo(file).completeBaseName())));
        }
    }

    // The toolbar's Report menu items carry object names "ButtonMenu_" plus the key, and each runs
    // the same report as its menu bar counterpart.
    void toolbarItemsRunTheReports_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("prompt");
        QTest::newRow("Audit") << "Audit"
                               << "Audit_report.RPT" << true;
        QTest::newRow("Month") << "Month"
                               << "Monthly_Report.RPT" << true;
        QTest::newRow("Diet") << "Diet"
                              << "Diet_List.Rpt" << false;
        QTest::newRow("Census") << "Census"
                                << "CensusByStation_DUV.rpt" << false;
        QTest::newRow("Discharge") << "Discharge"
                                   << "NurseDischargeReport.rpt" << false;
    }
    void toolbarItemsRunTheReports()
    {
        QFETCH(QString, key);
        QFETCH(QString, file);
        QFETCH(bool, prompt);
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startPatient(bench);
        QVERIFY(main);
        // Prompting reports get their dialog accepted with cmdOption[0] and whatever dates it
        // shows.
        if (prompt)
            ui.onModal<frmReport>([](frmReport& dialog) { dialog.cmdOption[0]->click(); });
        QAction* item = main->toolbarButton(QStringLiteral("Report"))
                            ->menu()
                            ->findChild<QAction*>(QStringLiteral("ButtonMenu_") + key);
        QVERIFY(item);
        item->trigger();
        QVERIFY(g().ReportObject);
        QCOMPARE(g().ReportObject->name(), file);
    }

    // The fixture clock is moved on a day, yet both procedures still receive 14 May, the server
    // date read at start. The census takes the date first in yyyy/MM/dd, while the discharge list
    // takes the station first and the date in MM/dd/yyyy.
    void preparingProceduresGetTheServerDate()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startPatient(bench);
        QVERIFY(main);
        // The server's date as last read, even when the clock moved on since.
        bench.fx.advance(24 * 3600);
        // The station code carries a trailing space, and both procedures receive it trimmed as
        // "RR".
        g().StationCode = QStringLiteral("RR ");
        main->mnuCensus_Click();
        main->mnuDischarge_Click();
        // Each procedure must run exactly once for one command.
        const auto census = bench.fx.callsTo(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation"));
        QCOMPARE(census.size(), size_t(1));
        QCOMPARE(
            census.front().values, (QVariantList { QStringLiteral("2024/05/14"), QStringLiteral("RR") }));
        const auto discharges = bench.fx.callsTo(QStringLiteral("STATION..Nurse_dischargeList"));
        QCOMPARE(discharges.size(), size_t(1));
        QCOMPARE(
            discharges.front().values, (QVariantList { QStringLiteral("RR"), QStringLiteral("05/14/2024") }));
    }

    // The prompt ends the period on the server's day: that day's rows belong
    // to it, as do those of the first day, and not those before it.
    void periodReportsIncludeTheLastDay_data()
    {
        // Three marked rows: one an hour before now (14 May), one at midnight starting 1 May, and
        // one at 23:59 on 30 April. The report must list the first two and leave out the third.
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("datePrompt");
        QTest::addColumn<QString>("insert"); // a row: marker, date
        QTest::newRow("stay logbook")
            << &mdiOrMenu::mnuStayLogbook_Click << "Enter Report Date for RR Stay Logbook"
            << "INSERT INTO STATION.TBRRSTAY (IDnum, EntryDateTime, Previous) VALUES (?, ?, 0)";
        QTest::newRow("income detailed")
            << &mdiOrMenu::mnuDetailed_Click << "Enter Report Date for Income Report"
            << "INSERT INTO BILLING.tbBillDailyBill (Refnum, TransDate, StationID, RevenueID, Quantity, "
               "Amount) "
               "VALUES (?, ?, 'RR', 'RR', 1, 100)";
        QTest::newRow("audit") << &mdiOrMenu::mnuAudit_Click << "Enter Report Date for Audit Report"
                               << "INSERT INTO STATION.tbNurseLogBook (RequestNum, RequestDate, StationID, "
                                  "RevenueID, Quantity) VALUES (?, ?, 'RR', 'RR', 1)";
    }
    void periodReportsIncludeTheLastDay()
    {
        QFETCH(Command, command);
        QFETCH(QString, datePrompt);
        QFETCH(QString, insert);
        ShellBench bench;
        // The rows are inserted before the program starts so that they are already there when the
        // report reads its data.
        const QDateTime now = bench.fx.now(); // May 14, the end of the picked range
        bench.fx.exec(insert, { QStringLiteral("ROW-TODAY"), now.addSecs(-3600) });
        bench.fx.exec(insert, { QStringLiteral("ROW-FIRST"), QDateTime(QDate(2024, 5, 1), QTime(0, 0)) });
        bench.fx.exec(insert, { QStringLiteral("ROW-BEFORE"), QDateTime(QDate(2024, 4, 30), QTime(23, 59)) });
        testing::UiResponder ui;
        mdiOrMenu* main = startPatient(bench);
        QVERIFY(main);
        pickDates(ui, datePrompt);
        (main->*command)();
        QVERIFY(ui.verify());
        QCOMPARE(testing::reportViewers().size(), 1);
        const QString text = testing::reportViewers().first()->CRViewer1->plainText();
        QVERIFY2(text.contains(QLatin1String("ROW-TODAY")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("ROW-FIRST")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("ROW-BEFORE")), qPrintable(text));
    }

    // The stay logbook prints the room of each stay, not the room the
    // patient has now: the room taken last before the stay's exit (a
    // transfer entered a little after the patient came in or left does not
    // move the stay), and for a stay still open the room now. In the demo
    // 24000090 spent yesterday noon in RR-01 and is back in W3-302.
    void stayLogbookPrintsTheRoomOfTheStay()
    {
        ShellBench bench;
        const QDateTime now = bench.fx.now();
        // 24000101 came in three hours ago, before his move from W3-301 to
        // RR-01 was entered, and has left again.
        const QString stay = QStringLiteral("INSERT INTO STATION.TBRRSTAY (IDnum, EntryDateTime, "
                                            "ExitDateTime, Previous) VALUES (?, ?, ?, 0)");
        // 24000101's existing stays are removed so that only the stay inserted next is listed for
        // him.
        bench.fx.exec(QStringLiteral("DELETE FROM STATION.TBRRSTAY WHERE IDnum = '24000101'"));
        // The stay starts three hours ago and exits thirty minutes ago, with his move to RR-01
        // entered after the start.
        bench.fx.exec(stay, { QStringLiteral("24000101"), now.addSecs(-3 * 3600), now.addSecs(-1800) });
        // A null exit time makes this stay still open, so the room shown is the patient's current
        // one.
        bench.fx.exec(stay, { QStringLiteral("24000103"), now.addSecs(-3600), QVariant() });
        testing::UiResponder ui;
        mdiOrMenu* main = startPatient(bench);
        QVERIFY(main);
        pickDates(ui, QStringLiteral("Enter Report Date for RR Stay Logbook"));
        main->mnuStayLogbook_Click();
        QVERIFY(ui.verify());
        QCOMPARE(testing::reportViewers().size(), 1);
        // One cell a line: the admission number, then hospital number, names
        // and the room.
        const QStringList cells
            = testing::reportViewers().first()->CRViewer1->plainText().split(QLatin1Char('\n'));
        // The room cell lies four lines after the ID cell. An ID listed zero times or more than
        // once yields an empty string, so a missing or duplicated stay fails the comparison.
        const auto roomOf = [&cells](const QString& idNum) {
            return cells.count(idNum) == 1 ? cells.value(cells.indexOf(idNum) + 4) : QString();
        };
        QCOMPARE(roomOf(QStringLiteral("24000090")), QStringLiteral("RR-01"));
        QCOMPARE(roomOf(QStringLiteral("24000101")), QStringLiteral("RR-01"));
        QCOMPARE(roomOf(QStringLiteral("24000103")), QStringLiteral("RR-03")); // still in the Recovery Room
    }

    // The census of a station and day: the admissions that had one of the
    // station's rooms at some time of the day. In the demo 24000101 came from
    // the ward this morning, 24000090 spent yesterday noon in RR-01, and
    // 24000103 was admitted yesterday.
    void censusOfADay_data()
    {
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<QStringList>("patients");
        QTest::newRow("today") << 0
                               << QStringList { "24000101", "24000102", "24000103", "24000104", "24000105" };
        QTest::newRow("yesterday") << 1
                                   << QStringList { "24000090", "24000102", "24000103", "24000104",
                                          "24000105" };
        QTest::newRow("two days ago") << 2 << QStringList { "24000102", "24000104", "24000105" };
    }
    void censusOfADay()
    {
        QFETCH(int, daysAgo);
        QFETCH(QStringList, patients);
        // The fixture is used without the shell, and the preparing procedure is called directly.
        testing::SuiteFixture fx { suite::Content::WithDemo };
        const QDate day = demoDay(fx).addDays(-daysAgo);
        const QString census = QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation");
        const QString dayText = day.toString(QStringLiteral("yyyy/MM/dd"));
        // Prepared twice: the day's census is replaced, not doubled; other days stay.
        fx.db().call(
            census, { day.addDays(-3).toString(QStringLiteral("yyyy/MM/dd")), QStringLiteral("RR") });
        fx.db().call(census, { dayText, QStringLiteral("RR") });
        fx.db().call(census, { dayText, QStringLiteral("RR") });
        QVERIFY(fx.count(QStringLiteral("PATIENT_DATA.tbAdmCensus"), QStringLiteral("ReportDate = ?"),
                    { day.addDays(-3) })
            > 0);
        // The rows are sorted by IDNum so the list compares in a fixed order. A doubled census
        // would show every ID twice.
        data::Recordset rs
            = fx.db().open(QStringLiteral("SELECT IDNum, RoomID, PatientName, Doctor, Diagnosis "
                                          "FROM PATIENT_DATA..tbAdmCensus WHERE ReportDate = ? "
                                          "AND StationID = 'RR' ORDER BY IDNum"),
                { day });
        QStringList listed;
        for (; !rs.EOF(); rs.MoveNext())
            listed << rs.text(QStringLiteral("IDNum"));
        QCOMPARE(listed, patients);
        // Yesterday's first row is 24000090, with the room, doctor and diagnosis taken from that
        // stay.
        if (daysAgo == 1) {
            rs.MoveFirst(); // 24000090, in the Recovery Room from 10:00 to 13:00
            QCOMPARE(rs.text(QStringLiteral("RoomID")), QStringLiteral("RR-01"));
            QCOMPARE(rs.text(QStringLiteral("PatientName")), QStringLiteral("FERRER, DANIEL QUINTO"));
            QCOMPARE(rs.text(QStringLiteral("Doctor")), QStringLiteral("VILLANUEVA, ERNESTO GO"));
            QCOMPARE(rs.text(QStringLiteral("Diagnosis")), QStringLiteral("FRACTURE, DISTAL RADIUS, LEFT"));
        }
    }

    void censusReportShowsTheStationsPatients()
    {
        ShellBench bench;
        // The clock is set to 9:30 on the demo day, so the census covers the same day as
        // censusOfADay's "today" row.
        bench.fx.setNow(QDateTime(demoDay(bench.fx), QTime(9, 30)));
        testing::UiResponder ui;
        mdiOrMenu* main = startPatient(bench);
        QVERIFY(main);
        main->mnuCensus_Click();
        QCOMPARE(testing::reportViewers().size(), 1);
        const QString text = testing::reportViewers().first()->CRViewer1->plainText();
        QVERIFY2(text.contains(QLatin1String("DELA CRUZ, JUAN PEDRO")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("RR-05")), qPrintable(text));
        // FERRER, yesterday's Recovery Room patient, must not appear in today's census.
        QVERIFY2(!text.contains(QLatin1String("FERRER")), qPrintable(text));
    }

    // The discharges of a station and day: admissions discharged that day
    // whose last room was the station's.
    void dischargesOfADay_data()
    {
        QTest::addColumn<QString>("station");
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<QString>("discharge"); // discharged that day, before the call
        QTest::addColumn<QStringList>("patients");
        // Each row gives a station, a day and, optionally, a patient to mark discharged at
        // 23:59:59 that day before the list is prepared.
        QTest::newRow("none today") << "RR" << 0 << "" << QStringList();
        QTest::newRow("one discharged from RR-03") << "RR" << 0 << "24000103" << QStringList { "24000103" };
        QTest::newRow("a ward's day") << "W3" << 7 << "" << QStringList { "23009901" };
        QTest::newRow("not the ward's patients") << "RR" << 7 << "" << QStringList();
    }
    void dischargesOfADay()
    {
        QFETCH(QString, station);
        QFETCH(int, daysAgo);
        QFETCH(QString, discharge);
        QFETCH(QStringList, patients);
        testing::SuiteFixture fx { suite::Content::WithDemo };
        const QDate day = demoDay(fx).addDays(-daysAgo);
        if (!discharge.isEmpty())
            fx.exec(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET DischargeDate = ? WHERE IDNum = ?"),
                { QDateTime(day, QTime(23, 59, 59)), discharge });
        const QString prepare = QStringLiteral("STATION..Nurse_dischargeList");
        const QString dayText = day.toString(QStringLiteral("MM/dd/yyyy"));
        // Called twice, like the census: a second preparation must not duplicate rows, which the
        // list comparison would catch.
        fx.db().call(prepare, { station, dayText });
        fx.db().call(prepare, { station, dayText });
        data::Recordset rs = fx.db().open(QStringLiteral(
            "SELECT IDNum, StationID, ReportDate FROM STATION..tbNurseDischargeList ORDER BY IDNum"));
        QStringList listed;
        for (; !rs.EOF(); rs.MoveNext()) {
            listed << rs.text(QStringLiteral("IDNum"));
            // Every listed row carries the requested station and a ReportDate at midnight of the
            // day.
            QCOMPARE(rs.text(QStringLiteral("StationID")), station);
            QCOMPARE(rs.date(QStringLiteral("ReportDate")), QDateTime(day, QTime(0, 0)));
        }
        QCOMPARE(listed, patients);
    }

    // What each station report selects: in each case an old row (of a
    // patient long gone, or of another day) and a current one; the report
    // shows only the current one.
    void reportShowsOnlyTheCurrentRows_data()
    {
        // Each setup statement inserts or updates one row, dating it relative to GETDATE() with
        // SQL datetime modifiers. The report text must contain shown and must not contain hidden.
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("setup"); // statements, each marking its row
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hidden");
        // Notices of admissions and visits still in the hospital, whatever
        // their status; not those of patients discharged.
        const QString notice = QStringLiteral(
            "INSERT INTO STATION.TBNURSEDISCHARGENOTICE (IDNUM, RECORDSTATUS, Noticedate, PatientName, "
            "StationID) VALUES ('%1', '%2', datetime(GETDATE(), '%3'), '%4', 'RR')");
        // An 11-day-old notice of 23009902 with status P against a 1-hour-old notice of 240501B
        // with status S.
        QTest::newRow("notice status") << "notice status"
                                       << QStringList { notice.arg("23009902", "P", "-11 days", "ROW-OLD"),
                                              notice.arg("240501B", "S", "-1 hours", "ROW-CURRENT") }
                                       << "ROW-CURRENT"
                                       << "ROW-OLD";
        // Pending requests of admissions and visits still in the hospital.
        const QString request
            = QStringLiteral("INSERT INTO STATION.tbNurseCommunicationFile (RequestNum, HospNum, IDNum, "
                             "RequestDate, RevenueID, "
                             "Description, Quantity, StationID, RecordStatus) VALUES ('%1', '%2', '%3', "
                             "datetime(GETDATE(), '%4'), 'LB', '%5', 1, 'RR', '')");
        QTest::newRow("pending requests")
            << "pending requests"
            << QStringList { request.arg("990001", "100007", "23009901", "-8 days", "ROW-OLD"),
                   request.arg("990002", "100010", "240502B", "-1 hours", "ROW-CURRENT") }
            << "ROW-CURRENT"
            << "ROW-OLD";
        // The census of the day asked for, not a later day's.
        const QString census = QStringLiteral(
            "INSERT INTO PATIENT_DATA.tbAdmCensus (ReportDate, StationID, IDNum, RoomID, PatientName) "
            "VALUES (datetime(date(GETDATE()), '%1'), 'RR', '%2', 'RR-09', '%3')");
        // A census row dated tomorrow must be left out, while the demo patient DELA CRUZ, in
        // today's census, is shown.
        QTest::newRow("census") << "census" << QStringList { census.arg("+1 day", "24000091", "ROW-LATER") }
                                << "DELA CRUZ, JUAN PEDRO"
                                << "ROW-LATER";
        // The station's list of the day it prepared: not an earlier day's,
        // not another station's.
        const QString discharged = QStringLiteral(
            "INSERT INTO STATION.tbNurseDischargeList (StationID, ReportDate, IDNum, PatientName) "
            "VALUES ('%1', datetime(date(GETDATE()), '%2'), '%3', '%4')");
        // An earlier day's RR row, a W3 row for today, and 24000103 discharged just after
        // midnight. The hidden text "ROW-" matches both marker rows at once.
        QTest::newRow("discharged list")
            << "discharged list"
            << QStringList { discharged.arg("RR", "-1 day", "24000091", "ROW-OLD"),
                   discharged.arg("W3", "+0 days", "24000092", "ROW-WARD"),
                   QStringLiteral(
                       "UPDATE PATIENT_DATA.tbPatient SET DischargeDate = datetime(date(GETDATE()), "
                       "'+1 minutes') WHERE IDNum = '24000103'") }
            << "SALAZAR, ROSARIO LUNA"
            << "ROW-";
    }
    void reportShowsOnlyTheCurrentRows()
    {
        QFETCH(QString, report);
        QFETCH(QStringList, setup);
        QFETCH(QString, shown);
        QFETCH(QString, hidden);
        ShellBench bench;
        for (const QString& statement : setup)
            bench.fx.exec(statement);
        testing::UiResponder ui;
        mdiOrMenu* main = startPatient(bench);
        QVERIFY(main);
        // The report name selects which menu command to run.
        if (report == QLatin1String("notice status")) {
            main->mnuDischargeNoticeStatus_Click();
        } else if (report == QLatin1String("census")) {
            main->mnuCensus_Click();
        } else if (report == QLatin1String("discharged list")) {
            main->mnuDischarge_Click();
        } else {
            // As the request status page opens it for all stations.
            reports::OpenReport(modGlobals::AppPath()
                    + QStringLiteral("\\Reports\\List_Of_All_PendingRequest_ByAll_Station.Rpt"),
                { QString() });
            reports::ShowReport(
                false, QStringLiteral("List of All Pending Requests By All Station"), false, false);
        }
        QVERIFY(ui.verify());
        QCOMPARE(testing::reportViewers().size(), 1);
        const QString text = testing::reportViewers().first()->CRViewer1->plainText();
        QVERIFY2(text.contains(shown), qPrintable(text));
        QVERIFY2(!text.contains(hidden), qPrintable(text));
    }

    // Every command that prompts for dates is checked to do nothing when the prompt is cancelled.
    void cancelledPromptOpensNothing_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("caption");
        QTest::newRow("audit") << &mdiOrMenu::mnuAudit_Click << "Enter Report Date for Audit Report";
        QTest::newRow("monthly") << &mdiOrMenu::mnuMonthly_Click << "Enter Report Date for Monthly Report";
        QTest::newRow("detailed") << &mdiOrMenu::mnuDetailed_Click << "Enter Report Date for Income Report";
        QTest::newRow("summary") << &mdiOrMenu::mnuSummary_Click << "Enter Report Date for Income Report";
        QTest::newRow("stay logbook")
            << &mdiOrMenu::mnuStayLogbook_Click << "Enter Report Date for RR Stay Logbook";
    }
    void cancelledPromptOpensNothing()
    {
        QFETCH(Command, command);
        QFETCH(QString, caption);
        ShellBench bench;
        testing::UiResponder ui; // and no message
        mdiOrMenu* main = startPatient(bench);
        QVERIFY(main);
        // cmdOption[1] is clicked, which cancels the prompt.
        pickDates(ui, caption, false);
        (main->*command)();
        QVERIFY(ui.verify());
        QVERIFY(testing::reportViewers().isEmpty());
        // Neither a viewer nor a report object is left behind.
        QVERIFY(!g().ReportObject);
    }

    // The two messages differ in their punctuation ("Sorry you" against "Sorry, you"), and each is
    // compared exactly.
    void incomeReportsNeedTheirRight_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("message");
        QTest::newRow("detailed") << &mdiOrMenu::mnuDetailed_Click
                                  << "Sorry you don't have access right to view Detailed Income Report.";
        QTest::newRow("summary") << &mdiOrMenu::mnuSummary_Click
                                 << "Sorry, you don't have access right to view Summary Income Report.";
    }
    void incomeReportsNeedTheirRight()
    {
        QFETCH(Command, command);
        QFETCH(QString, message);
        ShellBench bench;
        testing::UiResponder ui;
        // SN01 lacks the income rights. startPatient is bypassed because no patient is needed for
        // a refusal.
        mdiOrMenu* main = bench.start(QStringLiteral("SN01"), QStringLiteral("1234"));
        QVERIFY(main);
        main->Timer1.stop();
        // Refused before any date prompt.
        ui.expect(message).title(QStringLiteral("Notification")).buttons(ui::vbInformation | ui::vbOKOnly);
        (main->*command)();
        QVERIFY(ui.verify());
        QVERIFY(testing::reportViewers().isEmpty());
    }

    // Dropping the notice table makes the report's data read fail. The message is matched only by
    // the text it contains, and no viewer may open.
    void errorShowsTheErrorBox()
    {
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startPatient(bench);
        QVERIFY(main);
        bench.fx.exec(QStringLiteral("DROP TABLE STATION.TBNURSEDISCHARGENOTICE"));
        ui.expectContaining(QStringLiteral("Please notify your IT department."))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbInformation | ui::vbOKOnly);
        main->mnuDischargeNoticeStatus_Click();
        QVERIFY(ui.verify());
        QVERIFY(testing::reportViewers().isEmpty());
    }

    void stayLogbookReadsPacu()
    {
        ShellBench bench;
        // With RRChangeNamePACU set to "1", both the prompt caption and the viewer caption read
        // PACU instead of RR.
        bench.setNurseSetup(QStringLiteral("RRChangeNamePACU"), QStringLiteral("1"));
        testing::UiResponder ui;
        mdiOrMenu* main = startPatient(bench);
        QVERIFY(main);
        pickDates(ui, QStringLiteral("Enter Report Date for PACU Stay Logbook"));
        // The item is enabled first because trigger() on a disabled QAction does nothing.
        main->mnuStayLogbook->setEnabled(true);
        main->mnuStayLogbook->trigger();
        QVERIFY(ui.verify());
        QCOMPARE(testing::reportViewers().size(), 1);
        QCOMPARE(testing::reportViewers().first()->Caption(), QStringLiteral("PACU Stay Logbook"));
    }

    void viewerPrintFollowsTheLastCaller_data()
    {
        QTest::addColumn<bool>("printEnabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled by an earlier caller") << false;
    }
    // The viewer's print button follows g().ViewerPrintEnabled as it stands when the report opens,
    // and the Diet List command leaves the flag unchanged.
    void viewerPrintFollowsTheLastCaller()
    {
        QFETCH(bool, printEnabled);
        ShellBench bench;
        testing::UiResponder ui;
        mdiOrMenu* main = startPatient(bench);
        QVERIFY(main);
        g().ViewerPrintEnabled = printEnabled;
        main->mnuDiet_Click();
        QCOMPARE(testing::reportViewers().size(), 1);
        QCOMPARE(testing::reportViewers().first()->CRViewer1->enablePrintButton(), printEnabled);
        QCOMPARE(g().ViewerPrintEnabled, printEnabled);
    }
};
RR_REGISTER_TEST(ReportMenuTest);

#include "tst_reports.moc"
