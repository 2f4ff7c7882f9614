// The price rules of a charge line: the rate letter and unit price of a
// service (room class, out-patient visit, HMO, HMO rate by room class), the
// international factor, the selling price of a stock item, the stat/holiday
// surcharge and the oxygen amount by consumed pressure.
#include "ChargeBench.h"

#include "charges/ChargePricing.h"
#include "components/CodeSearch.h"
#include "components/Drug.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QTest>

using namespace charges;

namespace {

// The rates of the demo's recovery room fee R001: A 1000 ... H 1400.
components::OtherRevenueItem recoveryRoomFee()
{
    components::OtherRevenueItem fee;
    fee.ResultCode = QStringLiteral("R001");
    fee.OtherRevenue = QStringLiteral("Recovery room fee");
    fee.RateA = 1000;
    fee.RateB = 1200;
    fee.RateC = 1500;
    fee.RateD = 1800;
    fee.RateE = 2500;
    fee.RateF = 4000;
    fee.RateG = 6000;
    fee.RateH = 1400;
    return fee;
}

} // namespace

class PricingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the charge type, unit price, quantity and consumed pressure, and the amount
    // and pressure-line flag that oxygenAmount must return.
    void oxygenAmountByPressure_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("unitPrice");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<int>("consumed");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("pressureLine");
        // Tiered pricing counts consumed pressure in hundreds of psi: 250 psi is 2.5 units, and
        // 2.5 × 50 = 125.
        QTest::newRow("tiers: 250 psi is 2.5 hundreds") << 2 << 50.0 << 250.0 << 250 << 125.0 << true;
        // A reading under 100 psi still bills one whole unit, so 60 psi costs 50, not 30.
        QTest::newRow("tiers: under 100 psi is one unit") << 2 << 50.0 << 60.0 << 60 << 50.0 << true;
        QTest::newRow("tiers: exactly 100 psi") << 2 << 50.0 << 100.0 << 100 << 50.0 << true;
        // With zero consumed, the quantity of 1 prices at 50, but pressureLine is false, so the
        // line carries no readings.
        QTest::newRow("tiers: nothing consumed drops the readings") << 2 << 50.0 << 1.0 << 0 << 50.0 << false;
        // Type 1 multiplies the unit price by every psi consumed: 60 × 50 = 3000.
        QTest::newRow("type 1: price per psi") << 1 << 50.0 << 60.0 << 60 << 3000.0 << true;
    }
    void oxygenAmountByPressure()
    {
        QFETCH(int, type);
        QFETCH(double, unitPrice);
        QFETCH(double, quantity);
        QFETCH(int, consumed);
        // oxygenAmount is a plain function of its four arguments, so no bench or settings are set
        // up here.
        const OxygenAmount result = oxygenAmount(type, unitPrice, quantity, consumed);
        QFETCH(double, amount);
        QCOMPARE(result.amount, amount);
        QTEST(result.pressureLine, "pressureLine");
    }

    void statHolidayAddsThirtyPercentOfTheUnitPrice()
    {
        // The surcharge is 30% per unit on top of quantity × price: 2 × 100 = 200, plus 2 × 30 =
        // 60, gives 260.
        QCOMPARE(statHolidayAmount(2, 100, true), 260.0);
        QCOMPARE(statHolidayAmount(2, 100, false), 200.0);
        // With a zero quantity the amount is zero even when the surcharge is on.
        QCOMPARE(statHolidayAmount(0, 100, true), 0.0);
    }

    void numbersAreWrittenPlain()
    {
        QCOMPARE(numberText(150), QStringLiteral("150"));
        QCOMPARE(numberText(2.5), QStringLiteral("2.5"));
        // A sum such as 1500 × 1.1 carries floating-point noise, and numberText must round it away
        // to "1650".
        QCOMPARE(numberText(1650.0000000000002), QStringLiteral("1650"));
        // Large values keep all their fractional digits and never switch to exponent notation.
        QCOMPARE(numberText(1234567.125), QStringLiteral("1234567.125"));
    }

    void serviceRateLetterAndPrice_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("hmoRate"); // EnableRRHMORate
        QTest::addColumn<QString>("byRoomClass"); // RRHMORateByRoomClass
        QTest::addColumn<QString>("letter");
        // The rate letter and the price come from the patient's ID number, the room, and the two
        // nurse setup switches named beside their columns.
        QTest::addColumn<double>("price"); // -1: no rate
        QTest::newRow("in-patient in a class C room") << "24000101"
                                                      << "RR-02"
                                                      << "1"
                                                      << "0"
                                                      << "C" << 1500.0;
        QTest::newRow("in-patient in a class E room") << "24000101"
                                                      << "RR-04"
                                                      << "0"
                                                      << "0"
                                                      << "E" << 2500.0;
        // An ID such as "240501B" is a visit with no room, and it is priced at rate A.
        QTest::newRow("out-patient visit pays rate A") << "240501B"
                                                       << ""
                                                       << "1"
                                                       << "0"
                                                       << "A" << 1000.0;
        // A room with no class gives an empty letter and no price.
        QTest::newRow("room without a class") << "24000101"
                                              << "NOROOM"
                                              << "0"
                                              << "0"
                                              << "" << -1.0;
        QTest::newRow("HMO patient of class P") << "24000102"
                                                << "RR-02"
                                                << "1"
                                                << "0"
                                                << "H" << 1400.0;
        // For patient 24000102, turning EnableRRHMORate off falls back to the room-class letter C.
        QTest::newRow("HMO switch off") << "24000102"
                                        << "RR-02"
                                        << "0"
                                        << "0"
                                        << "C" << 1500.0;
        // With rates by room class, the letter stays H but the expected price is 1350, not the
        // fee's RateH of 1400.
        QTest::newRow("HMO rate by room class") << "24000102"
                                                << "RR-02"
                                                << "1"
                                                << "1"
                                                << "H" << 1350.0;
    }
    void serviceRateLetterAndPrice()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, room);
        QFETCH(double, price);
        // The bench must exist before setNurseSetup is called, because the setup values are
        // written through it and read by serviceRateLetter.
        ChargeBench bench;
        QFETCH(QString, hmoRate);
        bench.setNurseSetup(QStringLiteral("EnableRRHMORate"), hmoRate);
        QFETCH(QString, byRoomClass);
        bench.setNurseSetup(QStringLiteral("RRHMORateByRoomClass"), byRoomClass);
        testing::UiResponder responder;
        const ChargePatient patient { idNum, room };
        // The letter comes from the patient alone, and it is then passed back in to select the
        // fee's rate.
        const QString letter = serviceRateLetter(patient);
        QTEST(letter, "letter");
        const std::optional<double> found = serviceUnitPrice(
            letter, recoveryRoomFee(), patient, QStringLiteral("RR"), QStringLiteral("R001"));
        // value_or(-1) turns the empty optional returned for "no rate" into the column's -1
        // marker.
        QCOMPARE(found.value_or(-1), price);
    }

    void internationalPatientsPayTenPercentMoreForServices()
    {
        ChargeBench bench;
        bench.setNurseSetup(QStringLiteral("RRAllowInternationalRate"), QStringLiteral("1"));
        // With RRAllowInternationalRate on, patient 24000102 pays 200 × 1.1 = 220, while 24000101
        // stays at 200.
        QCOMPARE(withInternationalRate(200, { QStringLiteral("24000102"), QStringLiteral("RR-02") }), 220.0);
        QCOMPARE(withInternationalRate(200, { QStringLiteral("24000101"), QStringLiteral("RR-02") }), 200.0);
        bench.setNurseSetup(QStringLiteral("RRAllowInternationalRate"), QStringLiteral("0"));
        // Once the setting is off, the same patient pays the base price.
        QCOMPARE(withInternationalRate(200, { QStringLiteral("24000102"), QStringLiteral("RR-02") }), 200.0);
    }

    void outPatientSellingPriceOnlyWithTheSetting()
    {
        ChargeBench bench;
        components::DrugItem item;
        item.Invent.SellingPriceIn = 120;
        item.Invent.SellingPriceOut = 130;
        const ChargePatient visit { QStringLiteral("240501B"), QString() };
        const ChargePatient admission { QStringLiteral("24000101"), QStringLiteral("RR-02") };
        // Without RRSupplyRateBasePType, a visit is charged SellingPriceIn, just like an
        // admission.
        QCOMPARE(itemSellingPrice(item, visit), 120.0);
        bench.setNurseSetup(QStringLiteral("RRSupplyRateBasePType"), QStringLiteral("1"));
        // With the setting on, only visits switch to SellingPriceOut (130); the admission below
        // keeps 120.
        QCOMPARE(itemSellingPrice(item, visit), 130.0);
        QCOMPARE(itemSellingPrice(item, admission), 120.0);
    }
};

// Adds PricingTest to the suite's registry so the test runner picks it up.
RR_REGISTER_TEST(PricingTest);
#include "tst_pricing.moc"
