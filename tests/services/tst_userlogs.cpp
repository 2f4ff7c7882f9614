// The user activity log report: its two searches, the messages that stop
// them, the values handed to NurseLogs.RPT and the log rows it prints.
#include "UserAccessBench.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportRenderer.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "services/UserAccess.h"
#include "services/frmUser.h"
#include "services/frmUserLogs.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace gui = testing::gui;

namespace {

// The day the pickers are expected to open on. The first test sets g().ServerDate to 2020-01-01
// and still expects this date, so the form's default does not come from that global.
const QDate ServerToday(2024, 5, 14);

// Builds a timestamp in May 2024. at(14, 23, 59) is the last minute of the server's day, which
// checks that the end date covers the whole day.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2024, 5, day), QTime(hour, minute));
}

// A few log rows around the server's day (the demo's own rows lie elsewhere).
void addActivity(testing::SuiteFixture& fx)
{
    // Rows 900001 and 900002 fall on the server's day at RR, 900003 falls two days earlier, and
    // 900004 belongs to station W3. Together they let viewByTransaction check the date range and
    // the station filter.
    const QString book = QStringLiteral("STATION..tbNurseLogBook");
    fx.insert(book,
        { { "RequestNum", "900001" }, { "IDNum", "24000101" }, { "RequestDate", at(14, 8) },
            { "RevenueID", "PA" }, { "Description", "Nebulization" }, { "RequestBy", "SN01" },
            { "StationID", "RR" } });
    fx.insert(book,
        { { "RequestNum", "900002" }, { "IDNum", "24000101" }, { "RequestDate", at(14, 23, 59) },
            { "RevenueID", "LB" }, { "Description", "FBS" }, { "RequestBy", "SN01" },
            { "StationID", "RR" } });
    fx.insert(book,
        { { "RequestNum", "900003" }, { "IDNum", "24000101" }, { "RequestDate", at(12, 8) },
            { "RevenueID", "LB" }, { "Description", "Urinalysis" }, { "RequestBy", "SN01" },
            { "StationID", "RR" } });
    fx.insert(book,
        { { "RequestNum", "900004" }, { "IDNum", "24000150" }, { "RequestDate", at(14, 9) },
            { "RevenueID", "XR" }, { "Description", "Skull AP" }, { "RequestBy", "SN01" },
            { "StationID", "W3" } });
    // A request revoked by HN01 on the 13th, with a reason. viewByUser finds it under HN01's code.
    fx.insert(QStringLiteral("STATION..tbNurseCommunicationFile"),
        { { "RequestNum", "900005" }, { "IDNum", "24000101" }, { "RequestDate", at(13, 9) },
            { "Description", "Pelvic" }, { "RequestBy", "SN01" }, { "StationID", "RR" },
            { "RecordStatus", "R" }, { "RevokeBy", "HN01" }, { "RevokeDate", at(13, 10) },
            { "RevokeReason", "ORDER CHANGED" } });
    // The diet row holds only the user's full name, not a code. viewByUser finds it after the
    // picker has filled txtEmployee with that name.
    fx.insert(QStringLiteral("STATION..tbNurseDietLog"),
        { { "IDNum", "24000101" }, { "DietID", "SOFT" }, { "TransDate", at(14, 9) },
            { "Remarks", "Small feedings" }, { "UserName", "DELA PAZ, HELEN RAMOS" } });
}

// Inserts the rows before the form is shown. The two hospital globals come back as the first two
// report parameter values.
frmUserLogs& openLogs(UserAccessBench& bench)
{
    addActivity(bench.fx);
    g().HospitalAddress = QStringLiteral("1 Example Street, Demo City");
    g().HospNum = QStringLiteral("100001");
    userAccess::ShowUserLogs();
    return ui::forms().get<frmUserLogs>();
}

} // namespace

class UserLogsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnTheServersDaySearchingByTransaction()
    {
        UserAccessBench bench;
        g().ServerDate = QDateTime(QDate(2020, 1, 1), QTime(8, 0));
        frmUserLogs& logs = openLogs(bench);

        QCOMPARE(logs.Label1->text(), QStringLiteral("NURSE Logs -  Search Options"));
        for (QDateEdit* picker : { logs.dtpStartDate, logs.dtpEndDate, logs.dtpStartUser, logs.dtpEndUser })
            QCOMPARE(picker->date(), ServerToday);
        QVERIFY(logs.Option1[0]->isChecked());
        QVERIFY(logs.fTransactions->isVisible());
        QVERIFY(!logs.fUser->isEnabled());
        // Seven entries, one for each name that transactionCodes maps to a letter.
        QCOMPARE(logs.cboTransactions->count(), 7);
        QCOMPARE(logs.cboTransactions->currentText(), QString());
        // The hidden code box starts with this filler text, not empty. viewByUser shows that a
        // pick overwrites it and a cancelled pick empties it.
        QCOMPARE(logs.txtCode->text(), QStringLiteral("Dont delete me"));
        QVERIFY(!logs.txtCode->isVisible());

        // The two option buttons switch between the frames: the transaction frame is hidden, not
        // disabled, while the user frame is disabled, not hidden.
        gui::click(logs.Option1[1]);
        QVERIFY(!logs.fTransactions->isVisible());
        QVERIFY(logs.fUser->isEnabled());
        gui::click(logs.Option1[0]);
        QVERIFY(logs.fTransactions->isVisible());
        QVERIFY(!logs.fUser->isEnabled());
    }

    // The match ignores case ("SEND REQUEST" still gives F) but not surrounding blanks (a trailing
    // space gives an empty code). Precaution maps to P rather than the next letter.
    void transactionCodes_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("code");
        QTest::newRow("Cancel Request") << "Cancel Request"
                                        << "A";
        QTest::newRow("Change Diet") << "Change Diet"
                                     << "B";
        QTest::newRow("Change Height and Weight") << "Change Height and Weight"
                                                  << "C";
        QTest::newRow("Edit Patient Profile") << "Edit Patient Profile"
                                              << "D";
        QTest::newRow("Precaution") << "Precaution"
                                    << "P";
        QTest::newRow("Revoke Discharge Order") << "Revoke Discharge Order"
                                                << "E";
        QTest::newRow("Send Request") << "Send Request"
                                      << "F";
        QTest::newRow("upper case") << "SEND REQUEST"
                                    << "F";
        QTest::newRow("untrimmed") << "Send Request "
                                   << "";
    }
    void transactionCodes()
    {
        QFETCH(QString, entry);
        QFETCH(QString, code);
        QCOMPARE(frmUserLogs::TransactionCode(entry), code);
    }

    // The combo starts empty, so the search stops at the kind check and no report viewer opens.
    void viewWithoutATransactionKind()
    {
        UserAccessBench bench;
        frmUserLogs& logs = openLogs(bench);
        testing::UiResponder responder;
        responder.expect(QStringLiteral("Please select transaction type."))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbInformation);
        gui::click(logs.lblSearch);
        QVERIFY(responder.verify());
        QVERIFY(testing::reportViewers().isEmpty());
    }

    void viewByTransaction()
    {
        UserAccessBench bench;
        frmUserLogs& logs = openLogs(bench);
        // Only the start date is moved back, to the 13th. The end date stays on ServerToday.
        logs.cboTransactions->setCurrentText(QStringLiteral("Send Request"));
        logs.dtpStartDate->setDate(QDate(2024, 5, 13));
        gui::click(logs.lblSearch);

        QCOMPARE(testing::reportViewers().size(), 1);
        QCOMPARE(testing::reportViewers().first()->windowTitle(), QStringLiteral("Nurse Log"));
        QCOMPARE(g().ReportObject->name(), QStringLiteral("NurseLogs.RPT"));
        // The order is hospital number, address, transaction code, start date, end date, user
        // code, then an empty value. The user code is empty in a search by transaction.
        QCOMPARE(testing::parameterValues(*g().ReportObject),
            (QVariantList {
                "100001", "1 Example Street, Demo City", "F", QDate(2024, 5, 13), ServerToday, "", "" }));
        const QString text = reports::renderReport(*g().ReportObject).plainText();
        QVERIFY2(text.contains(QStringLiteral("Send Request")), qPrintable(text));
        // Both days included; other days, other stations and other kinds left out.
        QVERIFY(text.contains(QStringLiteral("PA Nebulization (900001)")));
        QVERIFY(text.contains(QStringLiteral("LB FBS (900002)")));
        // 900003 lies before the start date, 900004 belongs to W3, and the revoked row 900005 is
        // of another kind, so none of them prints.
        QVERIFY(!text.contains(QStringLiteral("Urinalysis")));
        QVERIFY(!text.contains(QStringLiteral("Skull AP")));
        QVERIFY(!text.contains(QStringLiteral("Cancel Request")));
        QVERIFY(logs.fTransactions->isVisible());
    }

    // The picker fills the user; closing it without a pick empties both.
    void viewByUser()
    {
        UserAccessBench bench;
        frmUserLogs& logs = openLogs(bench);
        gui::click(logs.Option1[1]);
        testing::UiResponder responder;
        responder.onModal<frmUser>([](frmUser& picker) {
            picker.txtEmployeeID->setText(QStringLiteral("HN"));
            gui::click(picker.cmdSearch);
            // Row 1 of the picker's grid after the "HN" search holds HN01. The double-click copies
            // the name into txtEmployee and the code into txtCode.
            gui::doubleClickCell(picker.grdUsers, 1, 1);
        });
        gui::click(logs.cmdSearch);
        QCOMPARE(logs.txtEmployee->text(), QStringLiteral("DELA PAZ, HELEN RAMOS"));
        QCOMPARE(logs.txtCode->text(), QStringLiteral("HN01"));
        logs.dtpStartUser->setDate(QDate(2024, 5, 13));
        gui::click(logs.lblViewUser);

        QCOMPARE(testing::reportViewers().size(), 1);
        // A search by user sends the code "V" and puts the picked code HN01 in the sixth position.
        QCOMPARE(testing::parameterValues(*g().ReportObject),
            (QVariantList {
                "100001", "1 Example Street, Demo City", "V", QDate(2024, 5, 13), ServerToday, "HN01", "" }));
        const QString text = reports::renderReport(*g().ReportObject).plainText();
        // HN01 cancelled a request yesterday and changed a diet today (kept under the name).
        QVERIFY2(text.contains(QStringLiteral("Pelvic (900005) ORDER CHANGED")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("SOFT Small feedings")));
        // SN01 made the Nebulization request, so it is left out of HN01's log.
        QVERIFY(!text.contains(QStringLiteral("Nebulization")));
        QVERIFY(!logs.fTransactions->isVisible());

        responder.expect(QStringLiteral("Please select employee."))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbInformation);
        // Closing the picker without a pick clears both boxes, so the next view stops at "Please
        // select employee." and the viewer count stays at one.
        responder.onModal<frmUser>([](frmUser& picker) { gui::click(picker.cmdClose); });
        gui::click(logs.cmdSearch);
        QCOMPARE(logs.txtEmployee->text(), QString());
        QCOMPARE(logs.txtCode->text(), QString());
        gui::click(logs.lblViewUser);
        QVERIFY(responder.verify());
        QCOMPARE(testing::reportViewers().size(), 1);
    }

    void failingReportShowsTheErrorBoxAndStays()
    {
        UserAccessBench bench;
        frmUserLogs& logs = openLogs(bench);
        // Any non-empty kind gets past the kind check. The null connection then makes the report
        // fail, and the form stays loaded.
        logs.cboTransactions->setCurrentIndex(6);
        g().connection = nullptr;
        testing::UiResponder responder;
        responder
            .expect(QStringLiteral(
                "There is no connection to the database.\r\n\r\nPlease notify your IT department."))
            .title(QStringLiteral("Notification"));
        gui::click(logs.lblSearch);
        QVERIFY(responder.verify());
        QVERIFY(testing::reportViewers().isEmpty());
        QVERIFY(ui::forms().isLoaded<frmUserLogs>());
    }

    void closeUnloads()
    {
        UserAccessBench bench;
        frmUserLogs& logs = openLogs(bench);
        gui::click(logs.lblClose);
        QVERIFY(!ui::forms().isLoaded<frmUserLogs>());
    }
};

// Adds the class to the suite's registry. The .moc include after it supplies the Q_OBJECT code for
// a class declared in a .cpp file.
RR_REGISTER_TEST(UserLogsTest);
#include "tst_userlogs.moc"
