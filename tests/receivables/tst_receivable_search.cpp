// The receivable patient search on the demo suite: what each search text
// finds (prefix, case, wildcards, blanks), the order of the list, the
// cash-basis flag the list colours by, and that a search by name reads
// through the name index however many other patients the hospital keeps.
#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "receivables/frmSearchRecievable.h"
#include "services/modGlobals.h"
#include "support/ProgramBench.h"
#include "support/StepCount.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Called with four arguments in this order: the kind ("A" for admissions, "O" for visits), then
// the last name, hospital number and admission number typed in the three search boxes.
const QString kSearch = QStringLiteral("STATION..sp_Get_Recievable_NUPatient");
// Called with an admission number and "I" or "O"; the tests read any returned row as "cash basis"
// and an empty result as "not".
const QString kCashBasis = QStringLiteral("Station..sp_Nurse_Check_Patient_If_CashBasis");

// Keeps the rows in the order the procedure returned them, so comparing these lists checks the
// list order as well as which patients were found.
QStringList numbersOf(const data::Recordset& rs)
{
    QStringList numbers;
    for (int row = 0; row < rs.RecordCount(); ++row)
        numbers << rs.value(row, rs.fieldIndex(QStringLiteral("Admission #"))).toString();
    return numbers;
}

// Counts the steps of one call of `procedure`, so one search can be measured before and after the
// database grows.
qint64 stepsOf(testing::SuiteFixture& fx, const QString& procedure, const QVariantList& args)
{
    return testing::stepsOf(fx, [&] { fx.db().call(procedure, args); });
}

} // namespace

class TestReceivableSearch : public QObject
{
    Q_OBJECT

private slots:
    // The demo's discharged admissions: 23009901 CASTILLO (hospital number
    // 100007, discharged 7 days ago) and 23009902 OCAMPO (100008, 10 days
    // ago, invoiced); its discharged visits: none, so kind "O" lists only
    // the visits a test discharges.
    void findsByPrefix_data()
    {
        // The three search boxes, then the admission numbers expected, in list order.
        QTest::addColumn<QString>("lastname");
        QTest::addColumn<QString>("hospnum");
        QTest::addColumn<QString>("idnum");
        QTest::addColumn<QStringList>("found");
        const QStringList castillo { "23009901" };
        // CASTILLO was discharged 7 days ago and OCAMPO 10 days ago, so 23009901 comes before
        // 23009902.
        const QStringList both { "23009901", "23009902" }; // newest discharge first
        QTest::newRow("whole name") << "CASTILLO"
                                    << ""
                                    << "" << castillo;
        QTest::newRow("name in small letters") << "castillo"
                                               << ""
                                               << "" << castillo;
        QTest::newRow("start of the name") << "CAST"
                                           << ""
                                           << "" << castillo;
        QTest::newRow("wildcard first") << "_ASTILLO"
                                        << ""
                                        << "" << castillo;
        QTest::newRow("wildcard inside") << "C%LLO"
                                         << ""
                                         << "" << castillo;
        // The trailing blank stays part of the search text, so even the exact name finds nothing.
        QTest::newRow("blank after the name") << "CASTILLO "
                                              << ""
                                              << "" << QStringList();
        QTest::newRow("invoiced account listed") << "OCAMPO"
                                                 << ""
                                                 << "" << QStringList { "23009902" };
        // The name starts only a patient who has not been discharged, and such patients are not
        // listed.
        QTest::newRow("patient still in the house") << "DELA"
                                                    << ""
                                                    << "" << QStringList();
        QTest::newRow("name past every other") << "ZZZ"
                                               << ""
                                               << "" << QStringList();
        // With every box empty, every discharged admission is listed.
        QTest::newRow("nothing typed") << ""
                                       << ""
                                       << "" << both;
        // "10000" is the start of both 100007 and 100008.
        QTest::newRow("hospital number") << ""
                                         << "10000"
                                         << "" << both;
        // The wildcard followed by 8 matches 100008 but not 100007, so only OCAMPO's admission is
        // found.
        QTest::newRow("hospital number, wildcard") << ""
                                                   << "%8"
                                                   << "" << QStringList { "23009902" };
        // "2300990" is the start of both admission numbers.
        QTest::newRow("admission number") << ""
                                          << ""
                                          << "2300990" << both;
        // Boxes combine: this name and this number belong to different patients, so nothing is
        // found.
        QTest::newRow("name and admission number") << "OCAMPO"
                                                   << ""
                                                   << "23009901" << QStringList();
    }

    void findsByPrefix()
    {
        QFETCH(QString, lastname);
        QFETCH(QString, hospnum);
        QFETCH(QString, idnum);
        QFETCH(QStringList, found);
        testing::SuiteFixture fx(suite::Content::WithDemo);
        // Each row builds a fresh demo suite, so the rows cannot affect one another.
        QCOMPARE(numbersOf(fx.db().call(kSearch, { QStringLiteral("A"), lastname, hospnum, idnum })), found);
    }

    void visitsNewestDischargeFirst()
    {
        testing::SuiteFixture fx(suite::Content::WithDemo);
        // Discharges two visits two days apart. With no text typed, 240502B (discharged May 3)
        // must be listed before 240501B (discharged May 1).
        fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DischargeDate = ? WHERE IDNum = ?"),
            { QDateTime(QDate(2024, 5, 1), QTime(10, 0)), QStringLiteral("240501B") });
        fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DischargeDate = ? WHERE IDNum = ?"),
            { QDateTime(QDate(2024, 5, 3), QTime(10, 0)), QStringLiteral("240502B") });
        const QString none;
        const QStringList visits
            = numbersOf(fx.db().call(kSearch, { QStringLiteral("O"), none, none, none }));
        QVERIFY(visits.indexOf(QStringLiteral("240502B")) >= 0);
        QVERIFY(visits.indexOf(QStringLiteral("240502B")) < visits.indexOf(QStringLiteral("240501B")));
        // The name filter also applies to visits: "LIM" keeps only 240501B.
        QCOMPARE(numbersOf(fx.db().call(kSearch, { QStringLiteral("O"), QStringLiteral("LIM"), none, none })),
            QStringList { "240501B" });
    }

    // The flag each row carries is the answer of the cash-basis check for it.
    void cashBasisFlagAgreesWithTheCheck()
    {
        testing::SuiteFixture fx(suite::Content::WithDemo);
        // Discharges every visit on its admission date, so the "O" search returns rows to check as
        // well.
        fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DischargeDate = AdmDate"));
        // Changes OkeyRR for one admission so that the flag is not the same on every row. The
        // count check at the end needs at least one row of each kind.
        fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyRR = 0 WHERE IDNum = '23009901'"));
        int cash = 0, other = 0;
        for (const QString& kind : { QStringLiteral("A"), QStringLiteral("O") }) {
            const data::Recordset rs = fx.db().call(kSearch, { kind, QString(), QString(), QString() });
            QVERIFY(rs.RecordCount() > 0);
            for (int row = 0; row < rs.RecordCount(); ++row) {
                // Column 1 holds the number that is passed to the check.
                const QString number = rs.value(row, 1).toString();
                const bool flagged = rs.value(row, rs.fieldIndex(QStringLiteral("CashBasis"))).toInt() != 0;
                // Kind "A" is checked as an in-patient ("I") and kind "O" as an out-patient.
                const bool checked
                    = !fx.db()
                           .call(kCashBasis,
                               { number,
                                   kind == QLatin1String("A") ? QStringLiteral("I") : QStringLiteral("O") })
                           .EOF();
                QCOMPARE(flagged, checked);
                // The conditional picks which counter to increment: `cash` when the row is
                // flagged, `other` otherwise.
                ++(flagged ? cash : other);
            }
        }
        QVERIFY(cash > 0 && other > 0);
    }

    // Thousands of other patients of the past leave a search by name (and by
    // number) reading about as much as on the demo alone.
    void searchReadsThroughTheIndexes()
    {
        testing::SuiteFixture fx(suite::Content::WithDemo);
        // Builds an in-patient search with one box filled and the others empty.
        const auto args = [](const char* name, const char* hospnum, const char* idnum) {
            return QVariantList { QStringLiteral("A"), QString::fromLatin1(name),
                QString::fromLatin1(hospnum), QString::fromLatin1(idnum) };
        };
        // One search for each box: name, hospital number and admission number.
        const QList<QVariantList> searches { args("CASTILLO", "", ""), args("", "100007", ""),
            args("", "", "23009901") };
        QList<qint64> before;
        for (const QVariantList& search : searches)
            before << stepsOf(fx, kSearch, search);
        // Adds 3000 discharged and billed admissions with two-letter names ending in "SON". For
        // example, i = 2 gives "CASON", which does not match the "CASTILLO" prefix.
        fx.script(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
            "INSERT INTO PATIENT_DATA.tbMaster (HospNum, Lastname, FirstName) "
            "SELECT 'H' || i, char(65 + i % 26) || char(65 + i / 26 % 26) || 'SON', 'ANA' FROM n;"
            "INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, DischargeDate, BillingDate) "
            "SELECT 'A' || substr(HospNum, 2), HospNum, '2022-01-01 08:00:00', '2022-01-05 08:00:00', "
            "'2022-01-06 08:00:00' FROM PATIENT_DATA.tbMaster WHERE HospNum LIKE 'H%';"));
        for (int i = 0; i < searches.size(); ++i) {
            const qint64 after = stepsOf(fx, kSearch, searches[i]);
            // A search may take less than one and a half times its earlier steps. For example, 200
            // steps before allows at most 299 after, because the integer division makes the limit
            // 300 exclusive.
            QVERIFY2(after < before[i] * 3 / 2,
                qPrintable(
                    QStringLiteral("search %1: %2 steps, %3 before").arg(i).arg(after).arg(before[i])));
        }
        // None of the added patients changes what the name search finds.
        QCOMPARE(fx.db().call(kSearch, args("CASTILLO", "", "")).RecordCount(), 1);
    }

    // The list colours its rows from the search's own flag: no call per row.
    void listColoursWithoutACallPerRow()
    {
        testing::ProgramBench bench;
        frmSearchRecievable& search = ui::forms().get<frmSearchRecievable>();
        // Clears the log so that only the calls made by this load are recorded.
        bench.fx.clearLog();
        search.LoadReceivablePatients();
        // Exactly one call, the search itself, so no cash-basis check is run for each row.
        QCOMPARE(bench.fx.calls(), QStringList { kSearch });
        ui::FlexGrid* list = search.mshflexList;
        // The header row plus the two discharged admissions; the loops below start at row 1 to
        // skip the header.
        QCOMPARE(list->Rows(), 3);
        for (int row = 1; row < list->Rows(); ++row) {
            // 23009901 and 23009902 are both billed: blue.
            QCOMPARE(list->cellForeColor(row, 1), QColor(0, 0, 255));
        }
        // Without billing, the cash-basis admission is red and the other plain.
        bench.fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL"));
        // Swaps the OkeyRR values so that 23009901 becomes the cash-basis admission, with both
        // admissions now unbilled.
        bench.fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyRR = 1 WHERE IDNum = '23009902'"));
        bench.fx.exec(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyRR = 0 WHERE IDNum = '23009901'"));
        search.LoadReceivablePatients();
        for (int row = 1; row < list->Rows(); ++row) {
            // Column 2 holds the admission number; it is trimmed because the cell may carry
            // padding.
            const bool cash = list->TextMatrix(row, 2).trimmed() == QLatin1String("23009901");
            // Column 3 must be red exactly on the cash-basis row and not red on any other row.
            QCOMPARE(list->cellForeColor(row, 3) == QColor(255, 0, 0), cash);
        }
        // Unloads the form so that its state does not carry into later tests.
        ui::forms().unload<frmSearchRecievable>();
    }
};

// Registers the class so the test runner finds and runs these slots.
RR_REGISTER_TEST(TestReceivableSearch);
#include "tst_receivable_search.moc"
