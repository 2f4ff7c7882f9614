// The save of the charge entry lines: one number per save, the stock card,
// the charging rows, the oxygen and supervisor records and the print buffer,
// the slip with its parameters; the refusals before anything is written, a
// failing save that writes nothing, and two workstations saving at once.
#include "PostingBench.h"

#include "charges/ChargeGrid.h"
#include "charges/ChargePosting.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/data/SuiteDatabase.h"
#include "platform/reports/Report.h"
#include "platform/ui/FlexGrid.h"
#include "services/modGlobals.h"
#include "support/SaveAnswers.h"
#include "support/TestRegistry.h"
#include "support/Workstations.h"

#include <QTemporaryDir>
#include <QTest>

using testing::UiResponder;
using Line = PostingBench::Line;
using Lines = std::vector<PostingBench::Line>;
Q_DECLARE_METATYPE(Lines)

namespace {

const Line Paracetamol { "PH", "10001", "PARACETAMOL 500 MG TABLET", "2", "5", "10", "20",
    { { 18, "TID" } } };
const Line Syringe { "CS", "20002", "SYRINGE 5 ML", "3", "8", "24", "21", {} };
const Line RoomFee { "RR", "R001", "Recovery room fee", "1", "1200", "1200", "", { { 8, "AR01" } } };

int stockRows(PostingBench& b, const QString& slip)
{
    return b.fx.count(QStringLiteral("INVENTORY..tbInvStockcard"), QStringLiteral("RefNum = ?"), { slip });
}

int billRows(PostingBench& b, const QString& slip)
{
    return b.fx.count(QStringLiteral("BILLING..tbBillDailyBill"), QStringLiteral("Refnum = ?"), { slip });
}

} // namespace

class TestChargePosting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two stock lines and a service line: one number, two tagged stock-card
    // rows that lower the stock, two print lines, one charging row; the
    // window is reset, the slip shown with its sixteen values and the list
    // reloaded. The next save skips the number the demo bill already uses.
    void postsOneSaveUnderOneNumber()
    {
        PostingBench b;
        g().IsPrintChargeSlip = true;
        g().RRNoPreprinted = false;
        b.setLines({ Paracetamol, Syringe, RoomFee });
        {
            UiResponder ui;
            PostingBench::confirmAndValidate(ui);
            ui.expect(QStringLiteral("Print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper"), ui::vbNo)
                .title(QStringLiteral("Message"))
                .buttons(ui::vbInformation | ui::vbYesNo | ui::vbDefaultButton2);
            QCOMPARE(charges::postCharges(b.window()), QStringLiteral("C1001R"));
        }
        QCOMPARE(b.counter(), QStringLiteral("1002"));
        QCOMPARE(stockRows(b, "C1001R"), 2);
        QCOMPARE(b.fx.count(
                     "INVENTORY..tbInvStockcard", "RefNum = 'C1001R' AND PackageID = '' AND UserID = 'SN01'"),
            2);
        QCOMPARE(
            b.fx.value(
                    "SELECT OnHand FROM INVENTORY..tbInvStock WHERE LocationID = '20' AND ItemID = '10001'")
                .toDouble(),
            498.0);
        QCOMPARE(
            b.fx.value("SELECT RevenueID FROM INVENTORY..tbInvStockcard WHERE RefNum = 'C1001R' AND ItemId = "
                       "'20002'")
                .toString(),
            QStringLiteral("CS"));
        QCOMPARE(b.fx.count("STATION..tbRRChargePrint"), 2);
        QCOMPARE(billRows(b, "C1001R"), 1);
        QCOMPARE(b.fx.count("BILLING..tbBillDailyBill",
                     "Refnum = 'C1001R' AND ItemID = 'R001' AND Amount = 1200 AND StationID = 'RR' AND "
                     "ARCode = 'AR01'"),
            1);
        QCOMPARE(b.resets, 1);
        QCOMPARE(b.reloads, 1);
        QVERIFY(b.window().saveButton->isEnabled());

        QVERIFY(g().ReportObject);
        const reports::Report& slip = *g().ReportObject;
        QCOMPARE(slip.currentValue(0).toString(), QStringLiteral("C1001R"));
        QCOMPARE(slip.currentValue(3).toString(), QStringLiteral("45 / M"));
        QCOMPARE(slip.currentValue(8).toString(), b.fx.now().toString("MM/dd/yyyy hh:mm:ss AP"));
        QCOMPARE(slip.currentValue(13).toString(), "(SN01) " + g().TransactionUserName);
        QCOMPARE(slip.currentValue(15).toString(), QStringLiteral("ORIGINAL COPY"));

        b.setLines({ RoomFee });
        g().IsPrintChargeSlip = false;
        {
            UiResponder ui;
            PostingBench::confirmAndValidate(ui);
            QCOMPARE(charges::postCharges(b.window()), QStringLiteral("C1003R"));
        }
        QCOMPARE(b.counter(), QStringLiteral("1004"));
    }

    // An oxygen line with readings gets its oxygen record (tank number as
    // text); a line whose price a supervisor approved gets the supervisor
    // record naming that supervisor; an oxygen line closed without readings
    // gets none.
    void oxygenAndSupervisedLines()
    {
        PostingBench b;
        g().isAllowEditAmount = true;
        g().SupervisorID = QStringLiteral("HN01");
        b.setLines({ { "OX", "O001", "OXYGEN", "500", "2", "1000", "",
                         { { 11, "1" }, { 12, "2000" }, { 13, "1500" }, { 14, "T-7" } } },
            { "OX", "O001", "OXYGEN", "1", "2", "2", "", { { 11, "0" } } },
            { "RR", "R001", "Recovery room fee", "1", "1500", "1500", "",
                { { 9, "1200" }, { 11, "SV01" } } } });
        {
            UiResponder ui;
            PostingBench::confirmAndValidate(ui);
            QCOMPARE(charges::postCharges(b.window()), QStringLiteral("C1001R"));
        }
        QCOMPARE(b.fx.count("INVENTORY..tbCSROxygen", "RefNum = 'C1001R'"), 1);
        QCOMPARE(b.fx.count("INVENTORY..tbCSROxygen",
                     "RefNum = 'C1001R' AND TankNum = 'T-7' AND InitialR = 2000 AND LastR = 1500 AND "
                     "Quantity = 500"),
            1);
        const data::Recordset sup
            = b.fx.select("SELECT IDNum, SupervisorID, MasterPrice, PriceCharged, Remarks "
                          "FROM STATION..tbNurseSupervisorTrans WHERE ChargeSlip = 'C1001R' "
                          "ORDER BY SupervisorID");
        QCOMPARE(sup.RecordCount(), 3); // both oxygen lines carry a flag in column 11
        QCOMPARE(sup.value(2, 1).toString(), QStringLiteral("SV01"));
        QCOMPARE(sup.value(2, 2).toDouble(), 1200.0);
        QCOMPARE(sup.value(2, 3).toDouble(), 1500.0);
        QCOMPARE(sup.value(0, 0).toString(), QStringLiteral("24000101"));
        QCOMPARE(sup.value(0, 1).toString(), QStringLiteral("HN01"));
    }

    void refusals_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<bool>("asked"); // refused after the confirmation and validation
        QTest::addColumn<QString>("message");
        const Line noQuantity { "RR", "R001", "Recovery room fee", "", "1200", "", "", {} };
        const Line unpriced { "RR", "R001", "Recovery room fee", "1", "0", "0", "", {} };
        const Line noDosage { "PH", "10001", "PARACETAMOL 500 MG TABLET", "2", "5", "10", "20", {} };
        QTest::newRow("one line never completed")
            << Lines {} << false << "Can't save a blank data. Please enter charges.";
        QTest::newRow("description without quantity") << Lines { RoomFee,
            noQuantity } << false << "Please enter quantity to request for Recovery room fee.";
        QTest::newRow("no complete line")
            << Lines { unpriced, unpriced } << false << "Can't save a blank data. Please enter charges.";
        QTest::newRow("pharmacy line without dosage, last in the grid")
            << Lines { RoomFee, Syringe, noDosage } << true
            << "DOSAGE ID for PARACETAMOL 500 MG TABLET is empty. The system can't process the specified "
               "item.";
    }
    // Every refusal comes before a number is taken or a row written; the
    // grid keeps its lines and Save is enabled.
    void refusals()
    {
        QFETCH(Lines, lines);
        QFETCH(bool, asked);
        QFETCH(QString, message);
        PostingBench b;
        b.setLines(lines);
        if (lines.empty()) {
            b.grid().setRows(2);
            b.grid().setTextMatrix(1, charges::colDescription, QStringLiteral("Recovery room fee"));
        }
        const int rows = b.grid().Rows();
        {
            UiResponder ui;
            if (asked)
                PostingBench::confirmAndValidate(ui);
            ui.expect(message);
            QCOMPARE(charges::postCharges(b.window()), QString());
        }
        QCOMPARE(b.counter(), QStringLiteral("1001"));
        QCOMPARE(b.fx.count("INVENTORY..tbInvStockcard", "IDNum = '24000101' AND StationID = 'RR'"), 0);
        QCOMPARE(billRows(b, "C1001R"), 0);
        QCOMPARE(b.grid().Rows(), rows);
        QCOMPARE(b.resets, 0);
        QVERIFY(b.window().saveButton->isEnabled());
    }

    // A window without a patient, or a station without its counters row,
    // refuses before asking anything.
    void refusesWithoutPatientOrCounter()
    {
        PostingBench b;
        b.setLines({ RoomFee });
        b.window().header.idNum.clear();
        {
            UiResponder ui;
            ui.expectContaining(QStringLiteral("There is no patient in this window."));
            QCOMPARE(charges::postCharges(b.window()), QString());
        }
        b.window().header.idNum = QStringLiteral("24000101");
        b.fx.exec(QStringLiteral("DELETE FROM STATION..tbRRChargeSlip"));
        {
            UiResponder ui;
            ui.expectContaining(QStringLiteral("charge slip counter is missing"));
            QCOMPARE(charges::postCharges(b.window()), QString());
        }
        QCOMPARE(billRows(b, "C1001R"), 0);
    }

    // An error in the middle of the save writes nothing at all (the counter,
    // the print buffer and the lines before it are rolled back): the lines
    // stay in the grid for another save and Save is enabled again.
    void failingSaveWritesNothing()
    {
        PostingBench b;
        b.fx.exec(QStringLiteral("INSERT INTO STATION..tbRRChargePrint (ItemID) VALUES ('OLD')"));
        b.fx.exec(QStringLiteral("CREATE TRIGGER INVENTORY.tstOxygenLocked BEFORE INSERT ON tbCSROxygen "
                                 "BEGIN SELECT RAISE(ABORT, 'oxygen table locked'); END"));
        b.setLines({ Paracetamol, RoomFee, { "OX", "O001", "OXYGEN", "5", "2", "10", "", { { 11, "1" } } } });
        {
            UiResponder ui;
            PostingBench::confirmAndValidate(ui);
            ui.expectContaining(QStringLiteral("oxygen table locked"));
            QCOMPARE(charges::postCharges(b.window()), QString());
        }
        QCOMPARE(b.counter(), QStringLiteral("1001"));
        QCOMPARE(stockRows(b, "C1001R"), 0);
        QCOMPARE(billRows(b, "C1001R"), 0);
        QCOMPARE(b.fx.count("STATION..tbRRChargePrint", "ItemID = 'OLD'"), 1);
        QCOMPARE(b.grid().TextMatrix(3, charges::colDept), QStringLiteral("OX"));
        QCOMPARE(b.resets, 0);
        QVERIFY(b.window().saveButton->isEnabled());
    }

    // A suite that takes no writes (read-only, or full): the nurse reads the
    // database's own error and that nothing was saved, and nothing was; the
    // lines stay for another save.
    void saveTheSuiteRefusesSaysNothingWasSaved_data() { testing::addRefusalRows(); }
    void saveTheSuiteRefusesSaysNothingWasSaved()
    {
        QFETCH(int, refusal);
        PostingBench b;
        b.setLines({ Paracetamol, Syringe, RoomFee });
        const int stock = b.fx.count(QStringLiteral("INVENTORY..tbInvStockcard"));
        const int bills = b.fx.count(QStringLiteral("BILLING..tbBillDailyBill"));
        b.fx.refuseWrites(testing::SuiteFixture::Refusal(refusal));
        {
            UiResponder ui;
            PostingBench::confirmAndValidate(ui);
            testing::expectNothingSaved(ui);
            QCOMPARE(charges::postCharges(b.window()), QString());
            QVERIFY(ui.verify());
            QVERIFY(testing::toldNothingSaved(ui));
        }
        QCOMPARE(b.counter(), QStringLiteral("1001"));
        QCOMPARE(b.fx.count(QStringLiteral("INVENTORY..tbInvStockcard")), stock);
        QCOMPARE(b.fx.count(QStringLiteral("BILLING..tbBillDailyBill")), bills);
        QCOMPARE(b.grid().TextMatrix(3, charges::colDept), QStringLiteral("RR"));
        QVERIFY(b.window().saveButton->isEnabled());
    }

    // Two workstations on one suite folder save at the same moment: every
    // save gets its own number and no line is lost.
    void twoWorkstationsGetDistinctNumbers()
    {
        QTemporaryDir folder;
        suite::openEmbeddedSuite(folder.path(), true);
        constexpr int kSaves = 15;
        QStringList numbers[2];
        const QString errors = testing::onTwoWorkstations(folder.path(), [&](int n, data::Connection& db) {
            charges::PostingContext c;
            c.header = { "100001", "24000101", "", "RR-01", "", "", "", "RR" };
            c.userId = n == 0 ? "SN01" : "CL01";
            c.serverDate = testing::SuiteFixture::defaultNow();
            c.patientType = "I";
            c.referenceUsed = [&db](const QString& ref) {
                return !db.open("SELECT 1 FROM BILLING..tbBillDailyBill WHERE Refnum = ?", { ref }).EOF();
            };
            std::vector<charges::ChargeLine> lines(2);
            for (charges::ChargeLine& l : lines) {
                l.deptCode = "RR";
                l.itemCode = "R001";
                l.description = "Recovery room fee";
                l.quantity = "1";
                l.unitPrice = l.amount = "100";
            }
            for (int i = 0; i < kSaves; ++i)
                numbers[n] << charges::postLines(db, c, lines);
        });
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        QStringList all = numbers[0] + numbers[1];
        all.removeDuplicates();
        QCOMPARE(all.size(), 2 * kSaves);
        QVERIFY(!all.contains(QStringLiteral("C1002R")));
        std::unique_ptr<data::Connection> db = suite::openEmbeddedSuite(folder.path());
        for (const QString& number : all)
            QCOMPARE(
                db->open("SELECT COUNT(*) AS n FROM BILLING..tbBillDailyBill WHERE Refnum = ?", { number })
                    .integer("n"),
                qint64(2));
    }
};
RR_REGISTER_TEST(TestChargePosting);

#include "tst_posting.moc"
