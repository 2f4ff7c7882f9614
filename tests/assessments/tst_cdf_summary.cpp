// The CDF summary: how a bill transaction counts, the five figures from a
// fixture of bill lines, grants and used fund, when the CDF button is
// enabled, and the viewer's amounts.
#include "AssessmentBench.h"

#include "assessments/frmCashAssessment.h"
#include "charges/frmCharge.h"
#include "services/CdfSummary.h"
#include "services/frmCdfViewing.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using services::CdfRowKind;

// Registers CdfRowKind so that QTest data columns can carry it.
Q_DECLARE_METATYPE(services::CdfRowKind)

namespace {

void bill(testing::SuiteFixture& fx, const QString& table, const QString& idNum, const QString& revenue,
    const QString& item, double amount, const QString& drCr = QStringLiteral("D"),
    const QString& lgrp = QString())
{
    // Writes one bill line for hospital number 200001 into the given table, as a debit unless drCr
    // says otherwise.
    fx.insert(table,
        { { "IDNum", idNum }, { "HospNum", "200001" }, { "RevenueID", revenue }, { "ItemID", item },
            { "Amount", amount }, { "DrCr", drCr }, { "LGRP", lgrp } });
}

} // namespace

class CdfSummaryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classification_data()
    {
        QTest::addColumn<QString>("revenue");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("drCr");
        QTest::addColumn<QString>("lgrp");
        QTest::addColumn<CdfRowKind>("kind");
        QTest::newRow("laboratory") << "LB"
                                    << "1001"
                                    << "D"
                                    << "" << CdfRowKind::Charge;
        // Revenue codes are matched after trimming and regardless of case.
        QTest::newRow("doctor, lower case and blanks") << " md "
                                                       << "D001"
                                                       << "D"
                                                       << "" << CdfRowKind::Charge;
        QTest::newRow("payment") << "PY"
                                 << ""
                                 << "C"
                                 << "" << CdfRowKind::Credit;
        // Item codes also match regardless of case, so ss2 counts as SS2.
        QTest::newRow("senior discount") << "SS"
                                         << "ss2"
                                         << "C"
                                         << "" << CdfRowKind::Credit;
        // Under SS only certain items count as credits; SS5 is ignored.
        QTest::newRow("other SS item counts nowhere") << "SS"
                                                      << "SS5"
                                                      << "C"
                                                      << "" << CdfRowKind::Ignored;
        QTest::newRow("CDF payment") << "cp "
                                     << ""
                                     << "C"
                                     << "" << CdfRowKind::CpSum;
        // For unlisted revenues the SS item check comes before P, so the item wins here.
        QTest::newRow("unlisted, SS item beats P") << "QQ"
                                                   << "SS2"
                                                   << "P"
                                                   << "" << CdfRowKind::Credit;
        // P decides before the ledger group, so a line with group D and P is still a charge.
        QTest::newRow("unlisted, P") << "QQ"
                                     << ""
                                     << "P"
                                     << "D" << CdfRowKind::Charge;
        // Without P, group D makes the line a credit.
        QTest::newRow("unlisted, group D") << "QQ"
                                           << ""
                                           << "C"
                                           << "D" << CdfRowKind::Credit;
        QTest::newRow("unlisted, anything else") << "QQ"
                                                 << ""
                                                 << "C"
                                                 << "" << CdfRowKind::Charge;
    }
    void classification()
    {
        QFETCH(QString, revenue);
        QFETCH(QString, item);
        QFETCH(QString, drCr);
        QFETCH(QString, lgrp);
        QTEST(services::classifyCdfRow(revenue, item, drCr, lgrp), "kind");
    }

    // Charges 1000 with credits 300 (a payment of 100 and a CDF payment of
    // 200); a grant of 600 + 400; 50 used besides the CDF payment.
    void figuresFromTheBill_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("table");
        // Admission ids bill through the daily bill table, and visit ids ending in B through the
        // out-patient table.
        QTest::newRow("admission") << "24009001"
                                   << "BILLING..tbBillDailyBill";
        QTest::newRow("visit") << "24009001B"
                               << "BILLING..tbBillOPDailyOut";
    }
    void figuresFromTheBill()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, table);
        testing::SuiteFixture fx;
        bill(fx, table, idNum, "LB", "1001", 600);
        bill(fx, table, idNum, "MD", "D001", 400);
        bill(fx, table, idNum, "PY", "", 100, "C");
        bill(fx, table, idNum, "CP", "", 200, "C");
        // An ignored SS line, so its 999 appears in no figure.
        bill(fx, table, idNum, "SS", "SS9", 999, "C");
        fx.insert("BILLING..tbParsCDFTransaction", { { "hospnum", "200001" }, { "amount", 600 } });
        fx.insert("BILLING..tbParsCDFTransaction", { { "hospnum", "200001" }, { "amount", 400 } });
        fx.insert("BILLING..tbParsCDFUtilized", { { "HospNum", "200001" }, { "Amount", 50 } });
        const services::CdfResult r = services::computeCdf(fx.db(), idNum, "200001");
        // hospBill is 1000 − 300 = 700, totalCdf is 600 + 400, paidCdf is the CDF payment of 200
        // plus the 50 used, and the balance is 1000 − 250 = 750.
        QCOMPARE(r.figures.hospBill, 700.0);
        QCOMPARE(r.figures.totalCdf, 1000.0);
        QCOMPARE(r.figures.paidCdf, 250.0);
        QCOMPARE(r.figures.cdfBalance, 750.0);
        // The net bill subtracts the used fund too, as billing computes it.
        QCOMPARE(r.figures.netHospBill, -550.0);
        QVERIFY(r.hasBalance);
    }

    void noGrantOrNoBalanceDisablesTheButton()
    {
        testing::SuiteFixture fx;
        fx.insert("BILLING..tbParsCDFUtilized", { { "HospNum", "200001" }, { "Amount", 50 } });
        services::CdfResult r = services::computeCdf(fx.db(), "24009001", "200001");
        QCOMPARE(r.figures.hospBill, 0.0);
        // With no grant the balance is 0 − 50.
        QCOMPARE(r.figures.cdfBalance, -50.0);
        QVERIFY(!r.hasBalance);
        fx.insert("BILLING..tbParsCDFTransaction", { { "hospnum", "200001" }, { "amount", 50 } });
        r = services::computeCdf(fx.db(), "24009001", "200001");
        // A grant equal to the 50 used gives 0, and zero does not count as a balance.
        QCOMPARE(r.figures.cdfBalance, 0.0);
        QVERIFY(!r.hasBalance);
    }

    void viewerShowsTheDemoPatientsFigures()
    {
        AssessmentBench bench;
        bench.setHospitalSwitch(QStringLiteral("isstat"), 0);
        // The demo patient's seeded fund gives the balance compared below.
        frmCashAssessment& w = bench.openCash();
        QVERIFY(w.cmdCDF->isEnabled());
        testing::UiResponder ui;
        QString balance;
        ui.onModal<frmCdfViewing>([&balance](frmCdfViewing& viewer) {
            balance = viewer.txtCDFBalance->text();
            testing::gui::click(viewer.cmdClose);
        });
        testing::gui::click(w.cmdCDF);
        QCOMPARE(ui.failures(), QStringList());
        QCOMPARE(balance, QStringLiteral("4,000.00"));
        // Negative amounts are shown in parentheses, with thousands separators and two decimals.
        QCOMPARE(frmCdfViewing::amountText(-1234.5), QStringLiteral("(1,234.50)"));
    }

    // The charge entry offers the same summary at its load.
    void chargeEntryEnablesItsCdfButton()
    {
        AssessmentBench bench;
        g().IDNum = QStringLiteral("24000103");
        g().HospNum = QStringLiteral("100003");
        // Apart from the id and the hospital number, prepared keeps its default values.
        services::PreparedWindow prepared;
        prepared.header.txtId = g().IDNum;
        prepared.header.txtPno = g().HospNum;
        frmCharge::ShowPrepared(prepared);
        QVERIFY(ui::forms().get<frmCharge>().cmdCDF->isEnabled());
    }
};

RR_REGISTER_TEST(CdfSummaryTest);
#include "tst_cdf_summary.moc"
