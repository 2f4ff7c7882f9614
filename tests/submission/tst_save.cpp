// The orders save: the request row each cart row becomes, the one
// transaction of a send, direct charging, the bill adjustments of the STAT
// cash-basis bypass and the laboratory numbers a send hands back.
#include "SendBench.h"

#include "platform/data/Error.h"
#include "platform/data/SqliteBackend.h"
#include "services/modGlobals.h"
#include "submission/OrdersSave.h"
#include "submission/SubmissionVariables.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QTest>

using submission::OrderLine;

namespace {

// Name of the procedure called once per cart row to write its request, used to pick those calls
// out of the fixture log.
const QString kAppend = QStringLiteral("STATION..Nurse_AppendNurseLogBook");

// Builds a non-laboratory cart row with quantity 1, the given amount (100 by default), STAT N and
// the flags as the text 0. The description is Exam followed by the code.
OrderLine line(const QString& dept, const QString& code, const QString& amount = QStringLiteral("100"))
{
    OrderLine l;
    l.Dept = dept;
    l.Code = code;
    l.Description = QStringLiteral("Exam ") + code;
    l.Qty = QStringLiteral("1");
    l.Amount = amount;
    l.Stat = QStringLiteral("N");
    l.Specimen = QStringLiteral("0");
    l.AmPickUp = QStringLiteral("0");
    l.Portable = QStringLiteral("0");
    return l;
}

// A laboratory cart row: department LB, amount 275, the given section and specimen 01, on top of
// the defaults from line.
OrderLine labLine(const QString& code, const QString& section = QStringLiteral("HEM"))
{
    OrderLine l = line(QStringLiteral("LB"), code, QStringLiteral("275"));
    l.Section = section;
    l.Specimen = QStringLiteral("01");
    return l;
}

// Everything a send can write, counted.
struct Written
{
    // Row counts of every table a send writes, taken before and after a send to show whether it
    // left anything behind.
    int requests, logBook, workList, departmentCharging, bills, adjustments, formLines;
    // Next values of the REQUEST and LABREF counters, so a send undone must also give back the
    // numbers it drew.
    qint64 requestCounter, labCounter;
    // The defaulted comparison covers every field, letting one QCOMPARE check the whole set.
    bool operator==(const Written&) const = default;
};
Written written(testing::SuiteFixture& fx)
{
    // A counter absent from the table reads as 0, since the empty result converts to 0 through
    // toLongLong.
    const auto counter = [&fx](const char* id) {
        return fx
            .value(QStringLiteral("SELECT NextValue FROM STATION.tbNurseCounter WHERE CounterID = ?"),
                { QString::fromLatin1(id) })
            .toLongLong();
    };
    return { fx.count(QStringLiteral("STATION..tbNurseCommunicationFile")),
        fx.count(QStringLiteral("STATION..tbNurseLogBook")),
        fx.count(QStringLiteral("STATION..tbNurse_StatRequest")),
        fx.count(QStringLiteral("STATION..tbNurse_DepartmentCharging")),
        fx.count(QStringLiteral("BILLING..tbBillDailyBill")),
        fx.count(QStringLiteral("BILLING..tbBillAdjustInfo")),
        fx.count(QStringLiteral("LABORATORY..tbLabRequestForm")), counter("REQUEST"), counter("LABREF") };
}

// Strips the database prefix from each logged call, so STATION..Nurse_AppendNurseLogBook becomes
// Nurse_AppendNurseLogBook and expected sequences can list bare names.
QStringList namesOnly(const QStringList& calls)
{
    QStringList names;
    for (const QString& call : calls)
        names.push_back(call.section(QStringLiteral(".."), 1));
    return names;
}

} // namespace

class SaveTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- the request row ----

    void aCartRowBecomesAPendingRequest_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("patientType");
        QTest::newRow("admission") << "100001"
                                   << "24000101"
                                   << "I";
        QTest::newRow("out-patient visit, sent as I like an admission") << "100009"
                                                                        << "240501B"
                                                                        << "O";
    }

    void aCartRowBecomesAPendingRequest()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, patientType);
        SendBench bench;
        bench.open(hospNum, idNum);
        SendBench::validated();
        // TransplantID with spaces is expected as 1 in the call, so the send trims it. DialysisID
        // passes as given.
        g().TransplantID = QStringLiteral(" 1 ");
        g().DialysisID = QStringLiteral("2");
        OrderLine xray = line(QStringLiteral("XR"), QStringLiteral("2001"));
        xray.Remarks = QStringLiteral("PORTABLE PLEASE");
        xray.AmPickUp = QString(); // a profile line of the request dialog leaves it empty
        xray.Portable = QString(); // the pick lists leave it empty
        // A reason with quotes and a semicolon must reach both the procedure call and the stored
        // row unchanged.
        xray.Reason = QStringLiteral("O'NEIL'S FALL; DROP TABLE X");
        submission::PatientHeader header;
        header.HospNum = hospNum;
        header.IDNum = idNum;

        QVERIFY(submission::SaveOrders(header, { xray }));

        const auto calls = bench.fx.callsTo(kAppend);
        QCOMPARE(calls.size(), size_t(1));
        // Among the arguments are the patient numbers, I, the code, amount and quantity, and the
        // fixture time as month/day/year with AM/PM. The rest include the department, HN01, the
        // remarks and description, STAT N, the trimmed TransplantID, the DialysisID, and the
        // reason last.
        const QVariantList expected { hospNum, idNum, "I", "2001", "100", "1", " ", "",
            "05/14/2024 09:30:00 AM", "XR", "D003", " ", "HN01", "PORTABLE PLEASE", "Exam 2001", "RR", "N",
            "0", "0", "1", "2", qint64(0), "VILLANUEVA, ERNESTO", qint64(0), "O'NEIL'S FALL; DROP TABLE X" };
        QCOMPARE(calls.front().values, expected);

        const data::Recordset request = bench.fx.select(
            QStringLiteral("SELECT * FROM STATION.tbNurseCommunicationFile WHERE RequestNum = '100020'"));
        QCOMPARE(request.RecordCount(), 1);
        // An empty RecordStatus is a pending request. The empty AmPickUp is stored as 0 and the
        // amount text as the number 100.
        QCOMPARE(request.text(QStringLiteral("RecordStatus")), QString());
        QCOMPARE(request.text(QStringLiteral("PatientType")), patientType);
        QCOMPARE(request.text(QStringLiteral("Reason")), QStringLiteral("O'NEIL'S FALL; DROP TABLE X"));
        QCOMPARE(request.integer(QStringLiteral("AMPickUp")), 0);
        QCOMPARE(request.number(QStringLiteral("Amount")), 100.0);
        QCOMPARE(request.date(QStringLiteral("RequestDate")), bench.fx.now());
        QCOMPARE(bench.fx.count(
                     QStringLiteral("STATION..tbNurseLogBook"), QStringLiteral("RequestNum = '100020'")),
            1);
    }

    void everyRowOfASendCarriesOneTime()
    {
        SendBench bench;
        bench.open();
        SendBench::validated();
        const submission::PatientHeader header = SendBench::demoAdmission();
        const QList<OrderLine> lines { labLine(QStringLiteral("1002"), QStringLiteral("CM")),
            line(QStringLiteral("XR"), QStringLiteral("2001")),
            line(QStringLiteral("US"), QStringLiteral("3001")) };
        // The replaced work-list procedure moves the fixture clock on by 7 each time it runs. The
        // laboratory row is first, so the X-ray and ultrasound rows are written after the clock
        // has moved.
        bench.fx.addProcedure(QStringLiteral("STATION..sp_Nurse_SaveStatRequest"),
            QStringLiteral("examid, specimenid, sectionid, userid, stat, stationid, transdate"),
            [&bench](data::SqliteBackend& db, const QVariantList& args) {
                bench.fx.advance(7); // the clock runs on while the rows are written
                db.execute(
                    QStringLiteral("INSERT INTO STATION.tbNurse_StatRequest (ExamID, UserID, StationID, "
                                   "TransDate) VALUES (?, ?, ?, todate(?))"),
                    { args[0], args[3], args[5], args[6] });
                return data::Recordset();
            });
        QVERIFY(submission::SaveOrders(header, lines));
        // A single distinct RequestDate among the new rows shows that the send takes its time once
        // and gives it to every row.
        QCOMPARE(
            bench.fx
                .value(QStringLiteral("SELECT count(DISTINCT RequestDate) FROM "
                                      "STATION.tbNurseCommunicationFile WHERE CAST(RequestNum AS INTEGER) "
                                      ">= 100020"))
                .toInt(),
            1);
    }

    // ---- one transaction ----

    void aFailureLeavesNothingOfTheSend_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("failingCall"); // 1 = the first call of that procedure
        QTest::addColumn<bool>("bypass");
        // Four rows are sent below, so the third append fails partway through the request rows,
        // and the work-list case fails at the second laboratory row.
        QTest::newRow("the third request") << "STATION..Nurse_AppendNurseLogBook" << 3 << false;
        QTest::newRow("the work list of the second laboratory row")
            << "STATION..sp_Nurse_SaveStatRequest" << 2 << false;
        QTest::newRow("laboratory charging") << "LABORATORY..Lab_NurseCharging2" << 1 << false;
        QTest::newRow("heart-station charging, the last statement")
            << "STATION..sp_Nurse_Save_HSCharging" << 1 << false;
        // Only this row turns the bypass on, and it fails at the second adjustment call.
        QTest::newRow("a bill adjustment") << "STATION..sp_Nurse_Append_tbBillAdjustInfo" << 2 << true;
    }

    void aFailureLeavesNothingOfTheSend()
    {
        QFETCH(QString, failing);
        QFETCH(int, failingCall);
        QFETCH(bool, bypass);
        SendBench bench;
        bench.open();
        // X-ray and heart-station direct charging are switched on, so their charging procedures
        // run within the send.
        bench.setHospitalSwitch(QStringLiteral("IsHSDirectCharging"), 1);
        bench.setHospitalSwitch(QStringLiteral("IsXRDirectCharging"), 1);
        SendBench::validated();
        g().StatCashBasisBypass = bypass;
        g().SupervisorID = QStringLiteral("HN01");
        // Laboratory numbers left from an earlier send must be empty after the failure too.
        g().LabRequestNum = QStringLiteral("100006");
        g().LabRequestReferenceNum = QStringLiteral("LR00000099");
        // Work lists of the user's earlier send: the send empties them first.
        bench.fx.insert(
            QStringLiteral("STATION..tbNurse_StatRequest"), { { "UserID", "HN01" }, { "ExamID", "1001" } });
        bench.fx.insert(QStringLiteral("STATION..tbNurse_DepartmentCharging"),
            { { "UserID", "HN01" }, { "ItemID", "2001" } });
        // Taken after the leftover work lists are inserted, so the emptying the send does first
        // has to be undone as well.
        const Written before = written(bench.fx);

        // The failing procedure writes a row of its own before it fails: the
        // rollback must take that back as well.
        int calls = 0;
        // The same body serves whichever procedure the row names. Every call writes a marker
        // log-book row, the call numbered failingCall throws, and the others return one row with
        // RequestNum 999999.
        bench.fx.addProcedure(failing,
            QStringLiteral("a?, b?, c?, d?, e?, f?, g?, h?, i?, j?, k?, l?, m?, n?, o?, p?, q?, r?, s?, t?, "
                           "u?, v?, w?, x?, y?"),
            [&calls, failingCall](data::SqliteBackend& db, const QVariantList&) -> data::Recordset {
                db.execute(
                    QStringLiteral("INSERT INTO STATION.tbNurseLogBook (RequestNum) VALUES ('999999')"), {});
                if (++calls == failingCall)
                    throw data::Error(QStringLiteral("The server went away."));
                return data::Recordset({ QStringLiteral("RequestNum") }, { { QStringLiteral("999999") } });
            });

        const QList<OrderLine> lines { labLine(QStringLiteral("1001")),
            labLine(QStringLiteral("1003"), "CHE"), line(QStringLiteral("XR"), QStringLiteral("2001")),
            line(QStringLiteral("HS"), QStringLiteral("5301")) };
        testing::UiResponder r;
        r.expect(QStringLiteral("The server went away.\r\n\r\nPlease notify your IT department."));
        // The send reports the failure by returning false after showing the error text followed by
        // the line asking to notify the IT department.
        QVERIFY(!submission::SaveOrders(SendBench::demoAdmission(), lines));
        QVERIFY(r.verify());

        // calls equal to failingCall shows the send stopped at the failing call instead of running
        // on.
        QCOMPARE(calls, failingCall);
        // Equal counts and counters mean the marker rows, the request rows and the emptied work
        // lists were all taken back.
        QCOMPARE(written(bench.fx), before);
        QVERIFY(!bench.fx.db().inTransaction());
        QCOMPARE(g().LabRequestNum, QString());
        QCOMPARE(g().LabRequestReferenceNum, QString());
    }

    // ---- direct charging ----

    void directChargingFollowsTheSettings_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QStringList>("departments");
        QTest::addColumn<QStringList>("expected");
        // Calls that save the laboratory request form, made whether laboratory charging is on or
        // off.
        const QStringList labForm { "sp_Nurse__GetLabStatRequest_RequestNumber",
            "Lab_CleanUp_tbLabRequestForm" };
        QTest::newRow("x-ray charged")
            << QStringList { "IsXRDirectCharging" } << QStringList { "XR" }
            << QStringList { "Nurse_AppendNurseLogBook", "sp_Nurse_Save_XRCharging" };
        QTest::newRow("x-ray switch on, no x-ray sent")
            << QStringList { "IsXRDirectCharging" } << QStringList { "US" }
            << QStringList { "Nurse_AppendNurseLogBook" };
        // Each laboratory row's append is followed by its work-list call. Charging looks up the
        // request and reference numbers twice, around the print and charge calls, and the form is
        // saved once per laboratory row.
        QTest::newRow("three laboratory rows charged")
            << QStringList { "IsLBDirectCharging" } << QStringList { "LB", "LB", "LB" }
            << QStringList { "Nurse_AppendNurseLogBook", "sp_Nurse_SaveStatRequest",
                   "Nurse_AppendNurseLogBook", "sp_Nurse_SaveStatRequest", "Nurse_AppendNurseLogBook",
                   "sp_Nurse_SaveStatRequest", "sp_Nurse_Get_RequestNum_ReferenceNum", "spNurse_PrintToWard",
                   "Lab_NurseCharging2", "sp_Nurse_Get_RequestNum_ReferenceNum" }
                + labForm
                + QStringList { "Lab_SaveRequestForm", "Lab_SaveRequestForm", "Lab_SaveRequestForm" };
        QTest::newRow("laboratory not charged, form all the same")
            << QStringList {} << QStringList { "LB" }
            << QStringList { "Nurse_AppendNurseLogBook", "sp_Nurse_SaveStatRequest" } + labForm
                + QStringList { "Lab_SaveRequestForm" };
        // The rows go in as HS, CT, US, XR, XR, yet charging runs XR, US, CT, HS. It comes after
        // every append and makes one call per department, so two X-ray rows give one X-ray charge.
        QTest::newRow("every department, in its order")
            << QStringList { "IsHSDirectCharging", "IsCTDirectCharging", "IsUSDirectCharging",
                   "IsXRDirectCharging" }
            << QStringList { "HS", "CT", "US", "XR", "XR" }
            << QStringList { "Nurse_AppendNurseLogBook", "Nurse_AppendNurseLogBook",
                   "Nurse_AppendNurseLogBook", "Nurse_AppendNurseLogBook", "Nurse_AppendNurseLogBook",
                   "sp_Nurse_Save_XRCharging", "sp_Nurse_Save_USCharging", "sp_Nurse_Save_CTCharging",
                   "sp_Nurse_Save_HSCharging" };
    }

    void directChargingFollowsTheSettings()
    {
        QFETCH(QStringList, switches);
        QFETCH(QStringList, departments);
        QFETCH(QStringList, expected);
        SendBench bench;
        bench.open();
        // All five switches are set on every row, on only when listed, so the demo's own settings
        // do not carry into the expected calls.
        for (const char* name : { "IsLBDirectCharging", "IsXRDirectCharging", "IsUSDirectCharging",
                 "IsCTDirectCharging", "IsHSDirectCharging" })
            bench.setHospitalSwitch(
                QString::fromLatin1(name), switches.contains(QLatin1String(name)) ? 1 : 0);
        SendBench::validated();
        QList<OrderLine> lines;
        const QMap<QString, QString> codes { { "LB", "1001" }, { "XR", "2001" }, { "US", "3001" },
            { "CT", "4001" }, { "HS", "5301" } };
        for (const QString& dept : departments)
            lines.push_back(dept == QLatin1String("LB") ? labLine(codes[dept]) : line(dept, codes[dept]));
        // Clearing the log after setup leaves only the send's calls to compare.
        bench.fx.clearLog();

        QVERIFY(submission::SaveOrders(SendBench::demoAdmission(), lines));

        QCOMPARE(namesOnly(bench.fx.calls()), expected);
        // Each charged department's requests went to the bill under one reference.
        for (const QString& dept : switches) {
            // The tag is the two letters after Is, so IsXRDirectCharging gives XR. A switch whose
            // department was not sent is skipped.
            const QString tag = dept.mid(2, 2);
            if (!departments.contains(tag))
                continue;
            // Laboratory charges use the LR reference and the other departments their tag, so
            // X-ray gives XR00000001.
            const QString reference = tag == QLatin1String("LB") ? QStringLiteral("LR00000001")
                                                                 : tag + QStringLiteral("00000001");
            // One bill row per sent row of the department, and for LB one more, since the pending
            // CBC of the demo data is charged in the same run.
            QCOMPARE(bench.fx.count(QStringLiteral("BILLING..tbBillDailyBill"), QStringLiteral("Refnum = ?"),
                         { reference }),
                int(departments.count(tag))
                    + (tag == QLatin1String("LB") ? 1 : 0)); // the demo's pending CBC too
            // Each charged request records its department as RevenueID and the reference as both
            // ReferenceNum and ChargeSlip.
            QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNurseCommunicationFile"),
                         QStringLiteral("RevenueID = ? AND ReferenceNum = ? AND ChargeSlip = ?"),
                         { tag, reference, reference }),
                int(departments.count(tag)) + (tag == QLatin1String("LB") ? 1 : 0));
        }
    }

    void directLaboratoryChargingHandsBackItsNumbers()
    {
        SendBench bench;
        bench.open();
        SendBench::validated();
        QVERIFY(g().IsLBDirectCharging); // the demo hospital charges laboratory exams at once
        // The X-ray row takes 100020, so the first laboratory row gets 100021.
        QVERIFY(submission::SaveOrders(SendBench::demoAdmission(),
            { line(QStringLiteral("XR"), QStringLiteral("2001")), labLine(QStringLiteral("1002"), "CM"),
                labLine(QStringLiteral("1003"), "CHE") }));
        // The user's first new laboratory request; the reference charged.
        QCOMPARE(g().LabRequestNum, QStringLiteral("100021"));
        QCOMPARE(g().LabRequestReferenceNum, QStringLiteral("LR00000001"));
        const auto lookUps
            = bench.fx.callsTo(QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum"));
        QCOMPARE(lookUps.size(), size_t(2));
        // The first look-up passes an empty request and reference. The second passes the number
        // found, 100021, with X.
        QCOMPARE(lookUps[0].values, (QVariantList { "24000101", "HN01", "", "" }));
        QCOMPARE(lookUps[1].values, (QVariantList { "24000101", "HN01", "100021", "X" }));
    }

    void laboratoryNumbersNeverOutliveTheirSend()
    {
        SendBench bench;
        bench.open();
        // Laboratory charging is switched off, so only the request-form calls run for the
        // laboratory row.
        bench.setHospitalSwitch(QStringLiteral("IsLBDirectCharging"), 0);
        SendBench::validated();
        g().LabRequestNum = QStringLiteral("100006");
        g().LabRequestReferenceNum = QStringLiteral("LR00000099");
        QVERIFY(
            submission::SaveOrders(SendBench::demoAdmission(), { labLine(QStringLiteral("1002"), "CM") }));
        // The preset numbers are cleared after a successful send as well.
        QCOMPARE(g().LabRequestNum, QString());
        QCOMPARE(g().LabRequestReferenceNum, QString());
        const auto source
            = bench.fx.callsTo(QStringLiteral("STATION..sp_Nurse__GetLabStatRequest_RequestNumber"));
        QCOMPARE(source.size(), size_t(1));
        // The form look-up receives an empty third argument, not the preset 100006.
        QCOMPARE(source.front().values, (QVariantList { "24000101", "HN01", "" }));
    }

    // ---- bill adjustments ----

    void billAdjustmentsOnlyUnderTheBypass_data()
    {
        QTest::addColumn<bool>("bypass");
        QTest::addColumn<QString>("supervisor");
        QTest::addColumn<int>("rows");
        // Only the bypass together with a supervisor that is not blank after trimming writes
        // adjustments. A supervisor alone gives none, and a space-only supervisor counts as no
        // approval.
        QTest::newRow("approval left from another action") << false << "SUP1" << 0;
        QTest::newRow("bypass without an approval") << true << " " << 0;
        QTest::newRow("bypass approved") << true << " SUP1 " << 3;
    }

    void billAdjustmentsOnlyUnderTheBypass()
    {
        QFETCH(bool, bypass);
        QFETCH(QString, supervisor);
        QFETCH(int, rows);
        SendBench bench;
        bench.open();
        SendBench::validated();
        GlobalState& v = g();
        v.StatCashBasisBypass = bypass;
        v.SupervisorID = supervisor;
        v.CancelReason = QStringLiteral(" Allowed ");
        // The demo's pending CBC (100006) is older than the one this send writes.
        const QList<OrderLine> lines { labLine(QStringLiteral("1001")),
            line(QStringLiteral("XR"), QStringLiteral("2001"), " 1,5x"),
            line(QStringLiteral("CT"), QStringLiteral("4001"), "5390.5") };
        // The highest AdjustID before the send bounds the query, so only rows this send wrote are
        // read.
        const QVariant last = bench.fx.value(
            QStringLiteral("SELECT COALESCE(MAX(AdjustID), 0) FROM BILLING.tbBillAdjustInfo"));
        QVERIFY(submission::SaveOrders(SendBench::demoAdmission(), lines));

        const data::Recordset adjustments = bench.fx.select(
            QStringLiteral(
                "SELECT IDNum, RevenueID, ItemID, Amount, UserID, Quantity, Refnum, Remarks, AdjustType "
                "FROM BILLING.tbBillAdjustInfo WHERE AdjustID > ? ORDER BY AdjustID"),
            { last });
        QCOMPARE(adjustments.RecordCount(), rows);
        const QStringList refnums { "100020", "100021", "100022" };
        const QList<double> amounts { 275, 0, 5390.5 };
        // Rows follow the cart order. Each carries the patient, the row's code and amount, the
        // trimmed supervisor, quantity 1, the request number just written, the trimmed
        // CancelReason before the fixed bypass note, and type B.
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(adjustments.value(row, 0).toString(), QStringLiteral("24000101"));
            QCOMPARE(adjustments.value(row, 2).toString(), lines[row].Code);
            QCOMPARE(adjustments.value(row, 3).toDouble(), amounts[row]);
            QCOMPARE(adjustments.value(row, 4).toString(), QStringLiteral("SUP1"));
            QCOMPARE(adjustments.value(row, 5).toDouble(), 1.0);
            QCOMPARE(adjustments.value(row, 6).toString(), refnums[row]); // the request just written
            QCOMPARE(adjustments.value(row, 7).toString(),
                QStringLiteral("Allowed Note: By pass Cash Basis Condition For STAT Request."));
            QCOMPARE(adjustments.value(row, 8).toString(), QStringLiteral("B"));
        }
    }

    void countStatRequestsAsksTheWorkList()
    {
        SendBench bench;
        // Works without opening the workspace. It is true only while the work list holds a row for
        // that user, so SN01 stays false.
        QVERIFY(!submission::CountStatRequests(QStringLiteral("HN01")));
        bench.fx.insert(
            QStringLiteral("STATION..tbNurse_StatRequest"), { { "UserID", "HN01" }, { "ExamID", "1001" } });
        QVERIFY(submission::CountStatRequests(QStringLiteral("HN01")));
        QVERIFY(!submission::CountStatRequests(QStringLiteral("SN01")));
    }
};

RR_REGISTER_TEST(SaveTest);
#include "tst_save.moc"
