// The money the reports add up: the station income (detailed and summary)
// with a revoked charge, and the patient's ledger against the statement of
// account's hospital bill for an admission with a payment, a revoke, a doctor's
// fee, and medicines issued and returned through the stock card. Each report's
// own queries run on a small suite holding only these rows.
#include "platform/data/Connection.h"
#include "platform/reports/Report.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <memory>

namespace {

class MoneyBench
{
public:
    MoneyBench()
    {
        const QDateTime at = fx.now().addSecs(-3600);
        bill("C1001R", "RR", "R001", "Recovery room fee", 1, 1200, "D", at);
        bill("C1001R", "RR", "R001", "Recovery room fee", 1, 1200, "C", at.addSecs(600)); // revoked
        bill("C1002R", "RR", "R002", "Monitoring", 2, 300, "D", at);
        bill("HD000301", "DI", "HD01", "Hemodialysis session", 1, 3500, "D", at, "HD");
        bill("OR000301", "PY", "PAY", "Partial payment", 1, 1200, "C", at, "BL");
        bill("MD000301", "MD", "D003", "Anesthesiologist", 1, 500, "D", at);
        stock("PH000301", "10002", "PH", 2, 170, at);
        stock("C1003R", "10001", "PH", 10, 50, at);
        stock("C1003R", "10001", "PC", -4, -20, at.addSecs(900)); // returned under a credit memo
    }

    // The sum of `field` over what a report's query returns for `values`
    // (a subreport's query when `subreport` is given).
    double total(const QString& file, const QVariantList& values, const QString& query,
        const QString& subreport = {}, const QString& field = QStringLiteral("Amount"))
    {
        std::unique_ptr<reports::Report> report = reports::Report::open(QStringLiteral(":/Reports/") + file);
        reports::Report& part = subreport.isEmpty() ? *report : report->subreport(subreport);
        for (const QString& table : part.tables())
            part.logOnTable(table, fx.db());
        for (int i = 0; i < values.size(); ++i)
            part.addCurrentValue(i, values.at(i));
        const reports::Query* q = part.definition().query(query);
        if (q == nullptr)
            qFatal("no query %s in %s", qPrintable(query), qPrintable(file));
        data::Recordset rs = part.fetch(*q);
        double sum = 0;
        for (; !rs.EOF(); rs.MoveNext())
            sum += rs.number(field);
        return sum;
    }

    testing::SuiteFixture fx;

private:
    void bill(const char* ref, const char* revenue, const char* item, const char* text, double quantity,
        double amount, const char* drCr, const QDateTime& at, const char* station = "RR")
    {
        fx.insert(QStringLiteral("BILLING..tbBillDailyBill"),
            { { "Refnum", ref }, { "IDNum", "24000103" }, { "HospNum", "100003" }, { "RevenueID", revenue },
                { "ItemID", item }, { "Description", text }, { "Quantity", quantity }, { "Amount", amount },
                { "DrCr", drCr }, { "TransDate", at }, { "StationID", station } });
    }
    void stock(const char* ref, const char* item, const char* revenue, double quantity, double amount,
        const QDateTime& at)
    {
        fx.insert(QStringLiteral("INVENTORY..tbInvStockcard"),
            { { "IDNum", "24000103" }, { "HospNum", "100003" }, { "ItemId", item }, { "RefNum", ref },
                { "Quantity", quantity }, { "Amount", amount }, { "RevenueID", revenue },
                { "TransDate", at } });
    }
};

} // namespace

class MoneyReportsTest : public QObject
{
    Q_OBJECT

private slots:
    // A 1,200 fee posted and revoked adds nothing: the 300 monitoring and the
    // 500 doctor's fee stay, in both income reports; without amounts none is
    // shown.
    void incomeSubtractsARevokedCharge_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("query");
        QTest::newRow("detailed") << "Nurse_Station_Income_Detailed.RPT"
                                  << "charges";
        QTest::newRow("summary") << "Nurse_Station_Income_Summary.RPT"
                                 << "departments";
    }
    void incomeSubtractsARevokedCharge()
    {
        QFETCH(QString, file);
        QFETCH(QString, query);
        MoneyBench bench;
        const QDate today = bench.fx.now().date();
        QCOMPARE(bench.total(file, { today, today, QStringLiteral("RR"), true }, query), 800.0);
        QCOMPARE(bench.total(file, { today, today, QStringLiteral("RR"), true }, query, {},
                     QStringLiteral("Quantity")),
            3.0);
        QCOMPARE(bench.total(file, { today, today, QStringLiteral("RR"), false }, query), 0.0);
    }

    // The ledger's balance is the statement's hospital bill: charges less the
    // revoke and the payment, with the stock card's medicines less their
    // return; the doctor's fee stands apart in both.
    void ledgerBalanceEqualsTheStatementsHospitalBill()
    {
        MoneyBench bench;
        QVariantList ledger;
        for (int i = 0; i < 16; ++i)
            ledger << QString();
        ledger[14] = QStringLiteral("24000103");
        const double balance
            = bench.total(QStringLiteral("Patient_Ledger.RPT"), ledger, QStringLiteral("charges"));
        const double hospitalBill
            = bench.total(QStringLiteral("StatementOfAccountPatientsLedgerByDepartment.RPT"),
                { QStringLiteral("24000103") }, QStringLiteral("charges"), QStringLiteral("HospitalBill"));
        QCOMPARE(balance, 1200.0 - 1200 + 300 + 3500 - 1200 + 170 + 50 - 20);
        QCOMPARE(balance, hospitalBill);
        const double fees = bench.total(QStringLiteral("Patient_Ledger.RPT"), ledger, QStringLiteral("fees"));
        QCOMPARE(fees, 500.0);
        QCOMPARE(fees,
            bench.total(QStringLiteral("StatementOfAccountPatientsLedgerByDepartment.RPT"),
                { QStringLiteral("24000103") }, QStringLiteral("fees"), QStringLiteral("MedicalFee")));
    }
};

RR_REGISTER_TEST(MoneyReportsTest);
#include "tst_money_reports.moc"
