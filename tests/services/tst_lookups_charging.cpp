// Charging and pricing lookups: rate letters and prices, used reference
// numbers, the next charge slip number, exam quantities, stock locations and
// the item tests.
#include "platform/data/Connection.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"
#include "support/ProgramSuite.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QLabel>
#include <QTest>
#include <memory>

using testing::args;
using testing::ProgramSuite;

namespace {

// Suffix the error box adds after a database message; classTestsShowTheErrorBox expects the
// message followed by this text.
const QString kAdvice = QStringLiteral("\r\n\r\nPlease notify your IT department.");

} // namespace

class LookupsChargingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramSuite> fx;

    // An HMO (company class "P") admission in room R201 (class C) and visit
    // V2001B, an HMO rate per class for item X1 of XR, a self-paying admission A1002.
    void hmoPatients()
    {
        // Company C100 has class P, and admission A1001 and visit V2001B are both on account C100;
        // A1002 is billed to its own hospital number and is no HMO patient.
        fx->insert(QStringLiteral("BUILD_FILE..TBCOCOMPANY"),
            { { "ACCOUNTNUM", "C100" }, { "COMPANY", "ACME" }, { "Class", "P" } });
        fx->insert(QStringLiteral("BUILD_FILE..tbCoRoom"), { { "RoomID", "R201" }, { "RoomClassID", "C" } });
        fx->insert(QStringLiteral("PATIENT_DATA..tbPatient"),
            { { "IDNum", "A1001" }, { "HospNum", "H1" }, { "AccountNum", "C100" } });
        fx->insert(QStringLiteral("PATIENT_DATA..tbPatient"),
            { { "IDNum", "A1002" }, { "HospNum", "H2" }, { "AccountNum", "H2" } });
        fx->insert(QStringLiteral("PATIENT_DATA..tbOutPatient"),
            { { "IDNum", "V2001B" }, { "HospNum", "H3" }, { "AccountNum", "C100" }, { "RateType", "H" } });
        // One rate per class, A at 300.0 and C at 450.5, so the rate returned shows which class
        // was asked for.
        for (const auto& [rateClass, rate] : { std::pair { "A", 300.0 }, std::pair { "C", 450.5 } })
            fx->insert(QStringLiteral("BUILD_FILE..tbCoHMORate"),
                { { "RevenueID", "XR" }, { "ItemID", "X1" }, { "RateClass", rateClass },
                    { "HMORate", rate } });
    }

private Q_SLOTS:
    // A fresh ProgramSuite for each test, so rows and logged calls from one test do not reach the
    // next.
    void init() { fx = std::make_unique<ProgramSuite>(); }
    void cleanup() { fx.reset(); }

    // ---- rate letters and prices ----

    void hmoRateByRateClass_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("rateClass"); // "": no rate asked
        // The admission takes room R201's class C, the visit always takes class A, and the
        // self-paying admission gets 0.0.
        QTest::newRow("admission: the room's class") << "A1001" << 450.5 << "C";
        QTest::newRow("visit: class A whatever the room") << "V2001B" << 300.0 << "A";
        QTest::newRow("not an HMO patient") << "A1002" << 0.0 << "";
    }
    void hmoRateByRateClass()
    {
        QFETCH(QString, idNum);
        QFETCH(double, rate);
        QFETCH(QString, rateClass);
        hmoPatients();
        QCOMPARE(modGlobals::GetHMORateByClass(
                     idNum, QStringLiteral("R201"), QStringLiteral("XR"), QStringLiteral("X1")),
            rate);
        // The rate procedure runs only for an HMO patient; for A1002 it is never called.
        const auto rateCalls = fx->callsTo(QStringLiteral("Station..Nurse_GetHMORateByClass"));
        if (rateClass.isEmpty()) {
            QCOMPARE(rateCalls.size(), size_t(0));
        } else {
            QCOMPARE(rateCalls.size(), size_t(1));
            // The arguments are revenue, item and then the chosen class.
            QCOMPARE(rateCalls[0].values, args({ QStringLiteral("XR"), QStringLiteral("X1"), rateClass }));
        }
        // The HMO check is the first call logged, in every row.
        QCOMPARE(fx->calls().first(), QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"));
    }

    void hmoRateIsSilentOnErrors()
    {
        hmoPatients();
        // With the rate table gone, the rate lookup inside GetHMORateByClass fails.
        fx->exec(QStringLiteral("DROP TABLE BUILD_FILE.tbCoHMORate"));
        testing::UiResponder ui; // no box
        // The failure is absorbed and 0.0 is returned.
        QCOMPARE(modGlobals::GetHMORateByClass(QStringLiteral("A1001"), QStringLiteral("R201"),
                     QStringLiteral("XR"), QStringLiteral("X1")),
            0.0);
    }

    void hmoAndOutPatientClasses()
    {
        hmoPatients();
        fx->insert(
            QStringLiteral("PATIENT_DATA..tbOutPatient"), { { "IDNum", "V2002B" }, { "RateType", "A" } });
        // Rate "H" for HMO patients: the class tests the charge entry asks.
        QVERIFY(modGlobals::IsHMOClassP(QStringLiteral(" A1001 ")));
        // A1002 is on its own account, not on a class P company.
        QVERIFY(!modGlobals::IsHMOClassP(QStringLiteral("A1002")));
        QVERIFY(modGlobals::IsOPDClassH(QStringLiteral("V2001B")));
        QVERIFY(!modGlobals::IsOPDClassH(QStringLiteral("V2002B")));
        // The id is trimmed and the visit's rate type is returned; an id with no out-patient row
        // gives empty text.
        QCOMPARE(modGlobals::GetOPDClassification(QStringLiteral(" V2002B ")), QStringLiteral("A"));
        QCOMPARE(modGlobals::GetOPDClassification(QStringLiteral("A1001")), QString());
    }

    void classTestsShowTheErrorBox()
    {
        // Replacing the HMO check with a procedure that throws must show the database message plus
        // kAdvice under the title Notification, and the class test answers false.
        fx->addProcedure(QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"), QStringLiteral("a"),
            [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("The server went away."));
            });
        testing::UiResponder ui;
        ui.expect(QStringLiteral("The server went away.") + kAdvice).title(QStringLiteral("Notification"));
        QVERIFY(!modGlobals::IsHMOClassP(QStringLiteral("A1001")));
    }

    void packageRate_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("rate");
        // Letters are trimmed but case matters. The rate comes back as text, with a leading blank
        // for zero and positive values and a minus sign for negative ones. F, H, lower case or an
        // unknown package give empty text.
        QTest::newRow("A") << " A "
                           << " 1500";
        QTest::newRow("B") << "B"
                           << " 1250.5";
        QTest::newRow("C") << "C"
                           << " 0";
        QTest::newRow("D") << "D"
                           << "-250";
        QTest::newRow("E") << "E"
                           << " 900";
        QTest::newRow("F has no package rate") << "F"
                                               << "";
        QTest::newRow("H has no package rate") << "H"
                                               << "";
        QTest::newRow("lower case") << "a"
                                    << "";
    }
    void packageRate()
    {
        QFETCH(QString, letter);
        QFETCH(QString, rate);
        fx->insert(QStringLiteral("INVENTORY..tbInvPackage"),
            { { "packageid", "PK1" }, { "RateA", 1500.0 }, { "RateB", 1250.5 }, { "RateC", 0.0 },
                { "RateD", -250.0 }, { "RateE", 900.0 } });
        QCOMPARE(modGlobals::GetPackageRate(QStringLiteral(" PK1 "), letter), rate);
        QCOMPARE(modGlobals::GetPackageRate(QStringLiteral("NONE"), letter), QString());
    }

    void doctorRates()
    {
        fx->insert(QStringLiteral("BUILD_FILE..tbCoDoctor"),
            { { "DoctorID", "D01" }, { "RateA", 500.0 }, { "RateC", 750.25 } });
        // Doctor id and rate letter are both trimmed; an unknown doctor gives 0.0.
        QCOMPARE(modGlobals::GetDoctorRate(QStringLiteral(" D01 "), QStringLiteral(" C ")), 750.25);
        QCOMPARE(modGlobals::GetDoctorRate(QStringLiteral("D01"), QStringLiteral("A")), 500.0);
        QCOMPARE(modGlobals::GetDoctorRate(QStringLiteral("D99"), QStringLiteral("A")), 0.0);
        // The rate procedure receives the trimmed id and letter.
        QCOMPARE(fx->callsTo(QStringLiteral("STATION..sp_Nurse_Get_Doctors_Rate"))[0].values,
            args({ QStringLiteral("D01"), QStringLiteral("C") }));

        fx->insert(QStringLiteral("BUILD_FILE..tbCoDoctorBill"),
            { { "DoctorID", "D01" }, { "Description", "CONSULT" }, { "Amount", 800.0 }, { "Status", 1 } });
        fx->insert(QStringLiteral("BUILD_FILE..tbCoDoctorBill"),
            { { "DoctorID", "D02" }, { "Description", "OLD FEE" }, { "Amount", 800.0 }, { "Status", 0 } });
        fx->insert(QStringLiteral("BUILD_FILE..tbCoDoctorBill"),
            { { "DoctorID", "D03" }, { "Description", "FREE" }, { "Amount", 0.0 }, { "Status", 1 } });
        // Only D01, with status 1 and an amount of 800.0, counts. D02 has status 0, and D03 is
        // active with amount 0.0, so both are false.
        QVERIFY(modGlobals::HasDoctorBill(QStringLiteral(" D01")));
        QVERIFY(!modGlobals::HasDoctorBill(QStringLiteral("D02")));
        QVERIFY(!modGlobals::HasDoctorBill(QStringLiteral("D03")));
    }

    // ---- charge slip numbers ----

    void referenceNumberInUse_data()
    {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<bool>("used");
        QTest::newRow("unused") << QStringList() << false;
        QTest::newRow("in-patient bill") << QStringList { "BILLING..tbBillDailyBill" } << true;
        QTest::newRow("out-patient bill") << QStringList { "BILLING..tbBillOPDailyOut" } << true;
        QTest::newRow("stock card only") << QStringList { "INVENTORY..tbInvStockcard" } << true;
        // A reference found in more than one table, even twice in one, is still simply in use.
        QTest::newRow("several") << QStringList { "BILLING..tbBillDailyBill", "INVENTORY..tbInvStockcard",
            "INVENTORY..tbInvStockcard" }
                                 << true;
    }
    void referenceNumberInUse()
    {
        QFETCH(QStringList, tables);
        QFETCH(bool, used);
        // A reference containing a quote must still be matched.
        for (const QString& table : tables)
            fx->insert(table, { { "Refnum", "C1'01R" } });
        // Another reference already in the bill table must not make this one look used.
        fx->insert(QStringLiteral("BILLING..tbBillDailyBill"), { { "Refnum", "C1002R" } });
        QCOMPARE(modGlobals::RefNumExists(QStringLiteral(" C1'01R ")), used);
        // The trimmed reference is passed as three bound values in the last logged statement.
        QCOMPARE(fx->log().back().values,
            args({ QStringLiteral("C1'01R"), QStringLiteral("C1'01R"), QStringLiteral("C1'01R") }));
    }

    void nextChargeSlipLabel()
    {
        QLabel label(QStringLiteral("999"));
        modGlobals::LoadNextChargeSlip(label); // no counter row: left as it is
        QCOMPARE(label.text(), QStringLiteral("999"));

        fx->insert(
            QStringLiteral("STATION..tbRRChargeSlip"), { { "Station", "RR" }, { "Chargeslip", 1001 } });
        modGlobals::LoadNextChargeSlip(label);
        QCOMPARE(label.text(), QStringLiteral("1001"));
        // The counter is read with exactly this statement.
        QCOMPARE(fx->statements().last(), QStringLiteral("Select * from STATION..tbRRChargeSlip"));

        // Without the main window there is no label to fill.
        fx->clearLog();
        modGlobals::LoadNextChargeSlip();
        QCOMPARE(fx->statements(), QStringList());
    }

    // ---- exam quantities ----

    void largestQuantityOfAnExamLine_data()
    {
        QTest::addColumn<int>("isProcedure");
        QTest::addColumn<int>("openQuantity");
        QTest::addColumn<double>("maxQty");
        // MaxQty applies only to a procedure with an open quantity; in every other case the
        // largest quantity is 1.0.
        QTest::newRow("procedure with an open quantity") << 1 << 1 << 5.0;
        QTest::newRow("procedure, quantity not open") << 1 << 0 << 1.0;
        QTest::newRow("not a procedure") << 0 << 1 << 1.0;
    }
    void largestQuantityOfAnExamLine()
    {
        QFETCH(int, isProcedure);
        QFETCH(int, openQuantity);
        QFETCH(double, maxQty);
        const ProgramSuite::Row lab { { "LabexamID", "L001" }, { "Isprocedure", isProcedure },
            { "Openquantity", openQuantity }, { "MaxQty", 5.0 } };
        fx->insert(QStringLiteral("BUILD_FILE..tbCoLabExam"), lab);
        fx->insert(QStringLiteral("BUILD_FILE..tbCoXrayExam"),
            { { "XrayexamID", "L001" }, { "Isprocedure", isProcedure }, { "Openquantity", openQuantity },
                { "MaxQty", 5.0 } });
        fx->insert(QStringLiteral("BUILD_FILE..tbCoultraExam"),
            { { "UltraexamID", "L001" }, { "Isprocedure", isProcedure }, { "Openquantity", openQuantity },
                { "MaxQty", 5.0 } });
        // Lab, X-ray and ultrasound follow the same rule on their own tables, with the id trimmed.
        QCOMPARE(modGlobals::GetLabMaxQty(QStringLiteral(" L001 ")), maxQty);
        QCOMPARE(modGlobals::GetXrayMaxQty(QStringLiteral("L001")), maxQty);
        QCOMPARE(modGlobals::GetUltrasoundMaxQty(QStringLiteral("L001")), maxQty);
        // An unknown exam also gives 1.0.
        QCOMPARE(modGlobals::GetLabMaxQty(QStringLiteral("NONE")), 1.0);
    }

    // ---- stock locations and items ----

    void revenueLocationKeepsThePreviousOneWhenNoneIsFound()
    {
        fx->insert(
            QStringLiteral("BUILD_FILE..tbCoRevenueCode"), { { "RevenueID", "PH" }, { "LocationID", "20" } });
        fx->insert(
            QStringLiteral("BUILD_FILE..tbCoRevenueCode"), { { "RevenueID", "XR" }, { "LocationID", "" } });
        // A revenue code that has a location stores it in g().RevenueLocation and returns true.
        QVERIFY(modGlobals::GetRevenueLocation(QStringLiteral(" PH ")));
        QCOMPARE(g().RevenueLocation, QStringLiteral("20"));
        // An empty location or an unknown code returns false and leaves the earlier location, here
        // 20, in place.
        QVERIFY(!modGlobals::GetRevenueLocation(QStringLiteral("XR")));
        QVERIFY(!modGlobals::GetRevenueLocation(QStringLiteral("ZZ")));
        QCOMPARE(g().RevenueLocation, QStringLiteral("20"));
    }

    void stockLookups()
    {
        fx->insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"),
            { { "RevenueID", "PH" }, { "LocationID", "20" }, { "StockCardRevenueID", "PH" } });
        fx->insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"),
            { { "RevenueID", "CS" }, { "LocationID", "21" }, { "StockCardRevenueID", "CS" } });
        QVERIFY(modGlobals::IsPharmacyRevenue(QStringLiteral("PH")));
        QVERIFY(!modGlobals::IsPharmacyRevenue(QStringLiteral("CS")));

        fx->insert(
            QStringLiteral("INVENTORY..tbInvLocation"), { { "LocationID", "20" }, { "InventoryType", "P" } });
        // The location id is trimmed; an unknown location gives empty text.
        QCOMPARE(modGlobals::GetInventoryType(QStringLiteral(" 20 ")), QStringLiteral("P"));
        QCOMPARE(modGlobals::GetInventoryType(QStringLiteral("99")), QString());

        fx->insert(QStringLiteral("INVENTORY..tbInvStock"),
            { { "LocationID", "20" }, { "ItemID", "M10" }, { "OnHand", 12.5 } });
        fx->insert(QStringLiteral("INVENTORY..tbInvStock"),
            { { "LocationID", "20" }, { "ItemID", "M11" }, { "OnHand", 13.5 } });
        QCOMPARE(
            modGlobals::GetDrugOnHand(QStringLiteral("20"), QStringLiteral("M10")), 12); // halves to even
        // 13.5 rounds up to 14 under the same rule, and a location without the item gives 0.
        QCOMPARE(modGlobals::GetDrugOnHand(QStringLiteral("20"), QStringLiteral("M11")), 14);
        QCOMPARE(modGlobals::GetDrugOnHand(QStringLiteral("21"), QStringLiteral("M10")), 0);

        fx->insert(QStringLiteral("BUILD_FILE..tbCoPNF"), { { "ItemID", "M10" } });
        // Being listed in tbCoPNF is what makes an item PNF.
        QVERIFY(modGlobals::IsPNF(QStringLiteral("M10")));
        QVERIFY(!modGlobals::IsPNF(QStringLiteral("M11")));
    }

    void allDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("digits");
        QTest::newRow("digits") << "0123456789" << true;
        // Empty text counts as all digits; a blank, sign or decimal point does not.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("letter") << "12a" << false;
        QTest::newRow("leading blank") << " 1" << false;
        QTest::newRow("decimal point") << "1.5" << false;
        QTest::newRow("sign") << "-1" << false;
    }
    void allDigits()
    {
        QFETCH(QString, text);
        QFETCH(bool, digits);
        QCOMPARE(modGlobals::IsAllDigits(text), digits);
    }
};
RR_REGISTER_TEST(LookupsChargingTest);

#include "tst_lookups_charging.moc"
