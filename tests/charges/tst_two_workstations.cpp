// Two workstations on one suite: a charge slip prints the lines saved under
// its own number while the other workstation saves, and a revoke raced by
// another workstation's revoke of the same line reverses it once and says why.
#include "PostingBench.h"

#include "charges/ChargeRevoke.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/data/SuiteDatabase.h"
#include "platform/reports/Report.h"
#include "platform/ui/FlexGrid.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/Workstations.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using testing::UiResponder;
namespace gui = testing::gui;

namespace {

// The statement a slip report reads its lines with (its query "lines").
QString linesQuery(const QString& reportFile)
{
    const std::unique_ptr<reports::Report> report
        = reports::Report::open(modGlobals::AppPath() + QStringLiteral("\\Reports\\") + reportFile);
    for (const reports::Query& query : report->definition().queries) {
        if (query.name == QLatin1String("lines"))
            return query.sql;
    }
    return {};
}

QStringList itemsOf(data::Connection& db, const QString& sql, const QString& slip)
{
    QStringList items;
    for (data::Recordset rs = db.open(sql, { slip }); !rs.EOF(); rs.MoveNext())
        items << rs.text(QStringLiteral("ItemID"));
    items.sort();
    return items;
}

void validateAs(UiResponder& ui, const QString& user, const std::function<void()>& meanwhile = {})
{
    ui.onModal<frmTransaction_UserValidation>([user, meanwhile](frmTransaction_UserValidation& d) {
        if (meanwhile)
            meanwhile();
        d.txtUserID->setText(user);
        d.txtAccessCode->setText(QStringLiteral("1234"));
        d.txtRemarks->setPlainText(QStringLiteral("WRONG PATIENT"));
        gui::click(d.cmdOK);
    });
}

} // namespace

class TestTwoWorkstations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both workstations fill the charge slip and the assessment slip buffers
    // again and again at the same time; each slip, read as its report reads
    // it, holds exactly its own lines.
    void eachSlipListsItsOwnLines_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("chargeSlip"); // else an assessment slip
        QTest::newRow("charge slip") << "Charge_Slip_New.RPT" << true;
        QTest::newRow("charge slip, blank form") << "Charge_Slip_BlankForm.RPT" << true;
        QTest::newRow("assessment slip") << "Assessment_Slip_BlankForm.rpt" << false;
    }

    void eachSlipListsItsOwnLines()
    {
        QFETCH(QString, report);
        QFETCH(bool, chargeSlip);
        const QString sql = linesQuery(report);
        QVERIFY(!sql.isEmpty());
        QTemporaryDir folder;
        suite::openEmbeddedSuite(folder.path(), true);
        constexpr int kSaves = 12;
        QStringList wrong[2];
        const QString errors = testing::onTwoWorkstations(folder.path(), [&](int n, data::Connection& db) {
            for (int i = 0; i < kSaves; ++i) {
                const QString slip = QStringLiteral("C%1%2R").arg(n + 1).arg(i, 3, 10, QLatin1Char('0'));
                QStringList own;
                {
                    data::Transaction save(db);
                    for (int k = 0; k < 3; ++k) {
                        own << QStringLiteral("%1-%2").arg(slip).arg(k);
                        if (chargeSlip)
                            db.call(QStringLiteral("STATION..sp_RR_SaveChargePrint"),
                                { own.last(), 10, 1, QStringLiteral("CS"), QStringLiteral("ITEM"), slip });
                        else
                            db.execute(QStringLiteral("INSERT INTO STATION..tbRRAssessment "
                                                      "(AssessKind, IDNum, RevenueID, ItemID, AssessNum) "
                                                      "VALUES ('R', '24000101', 'RR', ?, ?)"),
                                { own.last(), slip });
                    }
                    if (!chargeSlip)
                        db.call(QStringLiteral("STATION..sp_RR_PrintAssessment"), { slip });
                    save.commit();
                }
                if (itemsOf(db, sql, slip) != own)
                    wrong[n] << slip + QStringLiteral(": ") + itemsOf(db, sql, slip).join(u',');
            }
        });
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        QCOMPARE(wrong[0] + wrong[1], QStringList());
    }

    // The reprint of a slip refills only that slip's lines of this
    // workstation: another slip waiting to be printed keeps its lines.
    void reprintLeavesOtherSlipsAlone()
    {
        PostingBench b;
        b.fx.exec(QStringLiteral("INSERT INTO STATION..tbRRChargePrint (ItemID, ChargeSlip, Workstation) "
                                 "VALUES ('WAITING', 'C2000R', HOST_NAME())"));
        b.fx.db().call(QStringLiteral("STATION..sp_RR_ReprintChargeSlip"), { QStringLiteral("C1000R") });
        QCOMPARE(b.fx.count("STATION..tbRRChargePrint", "ChargeSlip = 'C2000R' AND ItemID = 'WAITING'"), 1);
        QVERIFY(b.fx.count("STATION..tbRRChargePrint", "ChargeSlip = 'C1000R'") > 0);
        const QString sql = linesQuery(QStringLiteral("Charge_Slip_New.RPT"));
        QCOMPARE(
            itemsOf(b.fx.db(), sql, QStringLiteral("C2000R")), QStringList { QStringLiteral("WAITING") });
    }

    // While this workstation's user validates the revoke of a service line,
    // another workstation revokes it: this revoke is refused with a message,
    // the bill is credited once and the list reloaded.
    void revokeRacedByAnotherWorkstation()
    {
        PostingBench b;
        b.fx.exec(QStringLiteral(
            "INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, "
            "Quantity, Amount, DrCr, TransDate, UserID, StationID) VALUES ('C0900R', '24000102', '100002', "
            "'RR', 'R001', 'Recovery room fee', 2, 150, 'D', '2024-05-14 08:00:00', 'SN01', 'RR')"));
        ui::FlexGrid list;
        list.setCols(12);
        list.setRows(2);
        const QStringList row { "", "RR", "R001", "Recovery room fee", "2", "150", "C0900R",
            "05/14/2024 08:00:00 AM", "SN01", "", "", "" };
        for (int c = 0; c < row.size(); ++c)
            list.setTextMatrix(1, c, row[c]);
        list.setRow(1);
        int reloads = 0;
        charges::RevokeWindow window;
        window.postedList = &list;
        window.header = { "100002", "24000102", "PATIENT", "RR-02", "40", "F", "DOCTOR", "RR" };
        window.reloadPosted = [&reloads] { ++reloads; };
        auto credits
            = [&b] { return b.fx.count("BILLING..tbBillDailyBill", "Refnum = 'C0900R' AND DrCr = 'C'"); };

        UiResponder ui;
        ui.expect(QStringLiteral("Are you sure you want to revoke Recovery room fee?"), ui::vbYes);
        // The other workstation's revoke lands while the validation is open.
        validateAs(ui, QStringLiteral("SN01"), [&b] {
            b.fx.db().call(QStringLiteral("STATION..Nurse_UpdateCharging"),
                { "100002", "24000102", "R001", "150", "2", "05/14/2024 08:00:00 AM", "RR", "CL01", "I", "C",
                    "RR-02", "C0900R", "RR-NIC2", "", "Revoked at the other workstation" });
        });
        ui.expectContaining(QStringLiteral("already revoked at another workstation"))
            .title(QStringLiteral("Notification"));
        QVERIFY(!charges::revokePostedCharge(window));
        QVERIFY(ui.verify());
        QCOMPARE(credits(), 1);
        QCOMPARE(reloads, 1);
    }
};
RR_REGISTER_TEST(TestTwoWorkstations);

#include "tst_two_workstations.moc"
