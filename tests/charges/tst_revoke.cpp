// The revoke of a posted charge line from the posted charges list, and the
// reprint of its slip.
#include "PostingBench.h"

#include "charges/ChargeRevoke.h"
#include "charges/ChargeSlipPrint.h"
#include "platform/reports/Report.h"
#include "platform/ui/FlexGrid.h"
#include "services/frmSupervisorAccessCode.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/SaveAnswers.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using testing::UiResponder;
namespace gui = testing::gui;

namespace {

// The posted list with one row laid out as STATION..List_All_RRCharges gives it.
struct PostedList
{
    ui::FlexGrid list;
    QPushButton reprint { QStringLiteral("Reprint") };
    QPushButton revoke { QStringLiteral("Revoke") };
    QString patientType;
    int reloads = 0;
    charges::RevokeWindow window;

    PostedList(const charges::ChargeHeader& header, const QStringList& row)
    {
        list.setCols(12);
        list.setRows(2);
        for (int c = 0; c < row.size(); ++c)
            list.setTextMatrix(1, c, row[c]);
        list.setRow(1);
        window = { &list, header, &reprint, &revoke, &patientType, [this] { ++reloads; }, {} };
    }
};

const QStringList Ondansetron { "", "PH", "10004", "ONDANSETRON 4 MG AMPOULE", "1", "120", "C1000R",
    "05/14/2024 08:30:00 AM", "SN01", "20", "", "PRN" };
const QStringList RoomFee { "", "RR", "R001", "Recovery room fee", "2", "150", "C0900R",
    "05/14/2024 08:00:00 AM", "SN01", "", "", "" };

charges::ChargeHeader patient(const QString& hospNum, const QString& idNum)
{
    return { hospNum, idNum, "PATIENT", "RR-02", "40", "F", "DOCTOR", "RR" };
}

void askAndValidate(UiResponder& ui, const QString& description, const QString& user)
{
    ui.expect("Are you sure you want to revoke " + description + "?", ui::vbYes);
    ui.onModal<frmTransaction_UserValidation>([user](frmTransaction_UserValidation& d) {
        QCOMPARE(d.PostOrCancel, qint16(1));
        d.txtUserID->setText(user);
        d.txtAccessCode->setText("1234");
        d.txtRemarks->setPlainText("WRONG PATIENT");
        gui::click(d.cmdOK);
    });
}

// A revoke of the posted ondansetron, validated by `user`, that ends with a
// message containing `message` and leaves the line posted and listed.
void revokeRefused(PostingBench& b, PostedList& posted, const QString& user, const QString& message)
{
    {
        UiResponder ui;
        askAndValidate(ui, Ondansetron[3], user);
        ui.expectContaining(message);
        QVERIFY(!charges::revokePostedCharge(posted.window));
    }
    QCOMPARE(b.fx.count("INVENTORY..tbInvStockcard", "RefNum = 'C1000R'"), 1);
    QCOMPARE(posted.reloads, 0);
}

} // namespace

class TestChargeRevoke : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A stock line comes back to the stock card and the bill as negative
    // quantity and amount, together; a second revoke of it is refused.
    void revokesStockLine()
    {
        PostingBench b;
        const double onHand
            = b.fx.value(
                      "SELECT OnHand FROM INVENTORY..tbInvStock WHERE LocationID = '20' AND ItemID = '10004'")
                  .toDouble();
        PostedList posted(patient("100002", "24000102"), Ondansetron);
        {
            UiResponder ui;
            askAndValidate(ui, Ondansetron[3], "SN01");
            QVERIFY(charges::revokePostedCharge(posted.window));
        }
        QCOMPARE(posted.reloads, 1);
        QCOMPARE(posted.patientType, QStringLiteral("I"));
        QVERIFY(!posted.reprint.isEnabled());
        QCOMPARE(b.fx.count("INVENTORY..tbInvStockcard",
                     "RefNum = 'C1000R' AND Quantity = -1 AND Amount = -120 "
                     "AND TransType = 'ADJUSTED' AND DosageID = 'PRN'"),
            1);
        QCOMPARE(
            b.fx.value(
                    "SELECT OnHand FROM INVENTORY..tbInvStock WHERE LocationID = '20' AND ItemID = '10004'")
                .toDouble(),
            onHand + 1);
        QCOMPARE(b.fx.count("BILLING..tbBillAdjustInfo",
                     "Refnum = 'C1000R' AND Amount = -120 AND Quantity = -1 "
                     "AND AdjustType = 'V' AND Remarks = 'WRONG PATIENT'"),
            1);
        {
            UiResponder ui;
            ui.expect("Can't cancel this charge. The Total Amount is already Zero!").buttons(ui::vbCritical);
            QVERIFY(!charges::revokePostedCharge(posted.window));
        }
    }

    // Under the hospital's supervisor rule the revoke waits for a supervisor:
    // giving up writes nothing; the approving supervisor goes with the
    // bill adjustment.
    void supervisorApproval()
    {
        PostingBench b;
        g().IsAllowSupervisorCodeForCancellationOfCharges = true;
        PostedList posted(patient("100002", "24000102"), Ondansetron);
        {
            UiResponder ui;
            askAndValidate(ui, Ondansetron[3], "SN01");
            ui.onModal<frmSupervisorAccessCode>([](frmSupervisorAccessCode& d) { d.Unload(); });
            ui.expectContaining("Selected charge(s) will not be revoked!", ui::vbNo);
            QVERIFY(!charges::revokePostedCharge(posted.window));
        }
        QCOMPARE(b.fx.count("INVENTORY..tbInvStockcard", "RefNum = 'C1000R'"), 1);
        {
            UiResponder ui;
            askAndValidate(ui, Ondansetron[3], "SN01");
            ui.onModal<frmSupervisorAccessCode>([](frmSupervisorAccessCode& d) {
                d.txtUserID->setText("SV01");
                d.txtAccessCode->setText("1234");
                d.Submit();
            });
            QVERIFY(charges::revokePostedCharge(posted.window));
            QCOMPARE(ui.failures(), QStringList());
        }
        QCOMPARE(b.fx.count("BILLING..tbBillAdjustInfo", "Refnum = 'C1000R' AND UserID = 'SV01'"), 1);
    }

    // The stock card's reversal and the bill adjustment go together: when the
    // adjustment fails, the stock is not returned either and the line stays
    // listed for another revoke.
    void failingAdjustmentReturnsNoStock()
    {
        PostingBench b;
        b.fx.exec(QStringLiteral("CREATE TRIGGER BILLING.tstAdjustLocked BEFORE INSERT ON tbBillAdjustInfo "
                                 "BEGIN SELECT RAISE(ABORT, 'adjustments locked'); END"));
        const QString stock = QStringLiteral(
            "SELECT OnHand FROM INVENTORY..tbInvStock WHERE LocationID = '20' AND ItemID = '10004'");
        const double onHand = b.fx.value(stock).toDouble();
        PostedList posted(patient("100002", "24000102"), Ondansetron);
        revokeRefused(b, posted, "SN01", "adjustments locked");
        QCOMPARE(b.fx.value(stock).toDouble(), onHand);
    }

    // A service line is cancelled through the charging procedure with the
    // quantity and amount as listed and the flag "C"; a visit writes "O".
    void revokesServiceLine()
    {
        PostingBench b;
        b.fx.insert("BILLING..tbBillOPDailyOut",
            { { "Refnum", "C0900R" }, { "IDNum", "240501B" }, { "HospNum", "100009" }, { "RevenueID", "RR" },
                { "ItemID", "R001" }, { "Quantity", 2 }, { "Amount", 150 }, { "DrCr", "D" },
                { "StationID", "RR" } });
        PostedList posted(patient("100009", "240501B"), RoomFee);
        b.fx.clearLog();
        {
            UiResponder ui;
            askAndValidate(ui, RoomFee[3], "SN01");
            QVERIFY(charges::revokePostedCharge(posted.window));
        }
        const auto calls = b.fx.callsTo("STATION..Nurse_UpdateCharging");
        QCOMPARE(calls.size(), size_t(1));
        const QVariantList& args = calls[0].values;
        QCOMPARE(args.value(3).toString(), QStringLiteral("150"));
        QCOMPARE(args.value(4).toString(), QStringLiteral("2"));
        QCOMPARE(args.value(8).toString(), QStringLiteral("O"));
        QCOMPARE(args.value(9).toString(), QStringLiteral("C"));
        QCOMPARE(args.value(10).toString(), QStringLiteral("RR-02")); // the header patient's room
        QCOMPARE(args.value(14).toString(), QStringLiteral("WRONG PATIENT"));
        QCOMPARE(b.fx.count("BILLING..tbBillAdjustInfo", "Refnum = 'C0900R'"), 0);
        QCOMPARE(b.fx.count("BILLING..tbBillOPDailyOut", "Refnum = 'C0900R' AND DrCr = 'C'"), 1);
    }

    // A suite that takes no writes (read-only, or full): the revoke of a
    // stock line and of a service line says that nothing was saved, and
    // nothing was; the line stays posted for another revoke.
    void revokeTheSuiteRefusesSaysNothingWasSaved_data()
    {
        QTest::addColumn<int>("refusal");
        QTest::addColumn<bool>("stock");
        for (const auto& [name, refusal] : { std::pair("read-only", testing::SuiteFixture::Refusal::ReadOnly),
                 std::pair("full", testing::SuiteFixture::Refusal::Full) }) {
            QTest::addRow("%s, stock line", name) << int(refusal) << true;
            QTest::addRow("%s, service line", name) << int(refusal) << false;
        }
    }
    void revokeTheSuiteRefusesSaysNothingWasSaved()
    {
        QFETCH(int, refusal);
        QFETCH(bool, stock);
        PostingBench b;
        b.fx.insert("BILLING..tbBillOPDailyOut",
            { { "Refnum", "C0900R" }, { "IDNum", "240501B" }, { "HospNum", "100009" }, { "RevenueID", "RR" },
                { "ItemID", "R001" }, { "Quantity", 2 }, { "Amount", 150 }, { "DrCr", "D" },
                { "StationID", "RR" } });
        const QStringList& line = stock ? Ondansetron : RoomFee;
        PostedList posted(stock ? patient("100002", "24000102") : patient("100009", "240501B"), line);
        const auto written = [&b] {
            return QList<int> { b.fx.count("INVENTORY..tbInvStockcard"),
                b.fx.count("BILLING..tbBillAdjustInfo"), b.fx.count("BILLING..tbBillDailyBill"),
                b.fx.count("BILLING..tbBillOPDailyOut") };
        };
        const QList<int> before = written();
        b.fx.refuseWrites(testing::SuiteFixture::Refusal(refusal));
        {
            UiResponder ui;
            askAndValidate(ui, line[3], "SN01");
            testing::expectNothingSaved(ui);
            QVERIFY(!charges::revokePostedCharge(posted.window));
            QVERIFY(ui.verify());
            QVERIFY(testing::toldNothingSaved(ui));
        }
        QCOMPARE(written(), before);
        QCOMPARE(posted.reloads, 0);
    }

    // A package line under NoPackageItemExclude, and a validated user
    // without the revoke right, are refused with nothing written.
    void refusals()
    {
        PostingBench b;
        QStringList packageLine = Ondansetron;
        packageLine[10] = "PK01";
        b.setNurseSetup("NoPackageItemExclude", "1");
        PostedList package(patient("100002", "24000102"), packageLine);
        {
            UiResponder ui;
            ui.expect("Sorry, you are not allowed to revoke package items.");
            QVERIFY(!charges::revokePostedCharge(package.window));
        }
        PostedList posted(patient("100002", "24000102"), Ondansetron);
        revokeRefused(b, posted, "CL01", "Sorry, you don't have access right to revoke charges!");
    }

    // The reprint: the list's number and posting time, the logged-in user,
    // "REPRINTED COPY"; blank paper without a question under RRNoPreprinted.
    void reprint()
    {
        PostingBench b;
        g().IsPrintChargeSlip = true;
        g().RRNoPreprinted = true;
        PostedList posted(patient("100002", "24000102"), Ondansetron);
        charges::reprintChargeSlip(posted.window.header, posted.list);
        QVERIFY(g().ReportObject);
        const reports::Report& slip = *g().ReportObject;
        QCOMPARE(slip.currentValue(0).toString(), QStringLiteral("C1000R"));
        QCOMPARE(slip.currentValue(8).toString(), QStringLiteral("05/14/2024 08:30:00 AM"));
        QCOMPARE(slip.currentValue(13).toString(), "(HN01) " + g().CurrentUser->EmployeeName());
        QCOMPARE(slip.currentValue(15).toString(), QStringLiteral("REPRINTED COPY"));
        QCOMPARE(b.fx.count("STATION..tbRRChargePrint", "ChargeSlip = 'C1000R'"), 1);
    }
};
RR_REGISTER_TEST(TestChargeRevoke);

#include "tst_revoke.moc"
