// What a page break does to a printed table: a group continued on the next
// page repeats its heading there (also above a subtotal that would stand
// alone), a list continued repeats its title, a row that fits on a page is
// never cut, a row taller than a page repeats its other cells below the
// break, no empty band is left inside a table, and a result outside its
// normal range is flagged.
#include "NotesPages.h"
#include "PdfText.h"
#include "ReportTestKit.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportFormat.h"
#include "platform/reports/ReportPrinter.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/reports/ReportRenderer.h"
#include "support/TestRegistry.h"

#include <QDate>
#include <QRegularExpression>
#include <QTextDocument>

using namespace reports;
using testing::ReportKit;

namespace {

// Charges of two departments, grouped, with a subtotal under each.
const char* const kGroupedReport = R"({
  "title": "CHARGES BY DEPARTMENT",
  "queries": {"rows": {"sql": "SELECT Dept, Item, Amount FROM STATION..tbRptLine ORDER BY Dept, Seq"}},
  "body": [{
    "type": "table", "query": "rows",
    "columns": [
      {"heading": "Item", "field": "Item", "width": 4},
      {"heading": "Amount", "field": "Amount", "width": 1, "align": "right"}
    ],
    "groups": [{"field": "Dept", "header": "Department {Dept}", "footer": "Subtotal {Dept}"}],
    "totals": [{"field": "Amount"}]
  }]
})";

// One nurse's notes, a long one among them.
const char* const kNotesReport = R"({
  "title": "NOTES",
  "queries": {"rows": {"sql": "SELECT Stamp, Note, Nurse FROM STATION..tbRptNote ORDER BY Seq"}},
  "body": [{
    "type": "table", "query": "rows",
    "columns": [
      {"heading": "Date", "field": "Stamp", "width": 2},
      {"heading": "Notes", "field": "Note", "width": 8},
      {"heading": "Nurse", "field": "Nurse", "width": 2}
    ]
  }]
})";

// Charges whose descriptions take several lines, with a quantity and an amount.
const char* const kChargeLinesReport = R"({
  "title": "CHARGES",
  "queries": {"rows": {"sql": "SELECT Item, Qty, Amount FROM STATION..tbRptLine ORDER BY Seq"}},
  "body": [{
    "type": "table", "query": "rows",
    "columns": [
      {"heading": "Description", "field": "Item", "width": 3},
      {"heading": "Qty", "field": "Qty", "width": 1, "align": "right"},
      {"heading": "Amount", "field": "Amount", "width": 1, "align": "right"}
    ],
    "totals": [{"field": "Amount"}]
  }]
})";

// Wider than any space between two rows of a table on one page (paddings,
// a group heading's space above it).
constexpr double kBand = 24;

QString squeezed(const QString& text)
{
    return testing::withoutBlanks(text).replace(QChar(QChar::Nbsp), QString());
}

// The report opened last, as printed: its document and the text of each page.
struct Printout
{
    std::unique_ptr<QTextDocument> document;
    QStringList pages;
};

Printout printOut(const QString& pdfFolder)
{
    Printout out { renderReport(*g().ReportObject).document(), {} };
    const QString pdf = QDir(pdfFolder).filePath(QStringLiteral("pages.pdf"));
    exportPdf(*out.document, pdf);
    out.pages = testing::pdfPageTexts(pdf);
    return out;
}

QStringList squeezedPages(const QStringList& pages)
{
    QStringList out;
    for (const QString& page : pages)
        out << squeezed(page);
    return out;
}

// The report at `path` opened without values, printed; the text of its pages.
QStringList printedPages(const QString& path, const QString& pdfFolder)
{
    OpenReport(path, {});
    return squeezedPages(printOut(pdfFolder).pages);
}

// ---------------------------------------------------------------------------
// money lists over several pages
// ---------------------------------------------------------------------------

const QString kPatient = QStringLiteral("24000101");

// The money printed on each page, in the order it was printed: amounts
// ("1,234.50", "-90.25") and the labels that say what the next amount is.
struct Printed
{
    enum Kind
    {
        Amount,
        Subtotal, // a group's footer label
        Total, // the table's total label
    };
    Kind kind;
    QString text;
    int page;
};

std::vector<Printed> printedMoney(const QStringList& pages, const QStringList& totalLabels)
{
    QStringList labels;
    for (const QString& label : totalLabels)
        labels << QRegularExpression::escape(label);
    const QRegularExpression token(QStringLiteral("(?<![\\d,.])(-?\\d{1,3}(?:,\\d{3})*\\.\\d\\d)(?![\\d])"
                                                  "|(Subtotal)|(%1)")
                                       .arg(labels.join(QLatin1Char('|'))));
    std::vector<Printed> out;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (int p = 0; p < pages.size(); ++p) {
        // The writer may space words with tabs.
        const QString page = QString(pages.at(p)).replace(blanks, QStringLiteral(" "));
        for (auto it = token.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            if (!m.captured(1).isEmpty())
                out.push_back({ Printed::Amount, m.captured(1), p });
            else if (!m.captured(2).isEmpty())
                out.push_back({ Printed::Subtotal, m.captured(2), p });
            else
                out.push_back({ Printed::Total, m.captured(3), p });
        }
    }
    return out;
}

double money(const QString& text)
{
    return QString(text).remove(QLatin1Char(',')).toDouble();
}

// Charge `n` of today for the patient at the station, in one of three
// departments, every fourth with a description of three lines, of its own
// amount (100 + n + .25).
void postCharge(testing::SuiteFixture& fx, int n)
{
    const QStringList departments { QStringLiteral("LB"), QStringLiteral("PH"), QStringLiteral("RR") };
    const QString text = n % 4 == 0
        ? QStringLiteral("ITEM%1 extended observation after general anaesthesia with continuous pulse "
                         "oximetry, cardiac monitoring, oxygen by mask and warming blanket")
              .arg(n)
        : QStringLiteral("ITEM%1 supplies").arg(n);
    fx.insert(QStringLiteral("BILLING..tbBillDailyBill"),
        { { "Refnum", QStringLiteral("RR5%1").arg(n, 5, 10, QLatin1Char('0')) }, { "IDNum", kPatient },
            { "HospNum", "100001" }, { "RevenueID", departments.at(n % 3) }, { "ItemID", "R001" },
            { "Description", text }, { "Quantity", 1 + n % 3 }, { "Amount", 100 + n + 0.25 }, { "DrCr", "D" },
            { "TransDate", fx.now().addSecs(n) }, { "StationID", "RR" } });
}

// Charges 1 to `count`, and three doctor's fees.
void postCharges(testing::SuiteFixture& fx, int count)
{
    for (int n = 1; n <= count; ++n)
        postCharge(fx, n);
    for (int n = 1; n <= 3; ++n)
        fx.insert(QStringLiteral("BILLING..tbBillDailyBill"),
            { { "Refnum", QStringLiteral("MD%1").arg(n) }, { "IDNum", kPatient }, { "HospNum", "100001" },
                { "RevenueID", "MD" }, { "ItemID", "D001" },
                { "Description", "DR. SANTOS, professional fee" }, { "Quantity", 1 },
                { "Amount", 1000 * n + 0.5 }, { "DrCr", "D" }, { "TransDate", fx.now() },
                { "StationID", "RR" } });
}

void openStatement()
{
    OpenReport(
        modGlobals::AppPath() + QStringLiteral("\\Reports\\StatementOfAccountPatientsLedgerByDepartment.RPT"),
        { kPatient, QStringLiteral("Port Alden"), QStringLiteral("DELA CRUZ, JUAN PEDRO"),
            QStringLiteral("Port Alden"), QStringLiteral("100001"), QStringLiteral("PERSONAL"),
            QStringLiteral("100001"), QStringLiteral("05/01/2024"), QString(), QStringLiteral("RR-01"),
            QStringLiteral("ward rate"), QStringLiteral("08:00:00 AM"), QString(), QString(), QString(),
            QStringLiteral("NURSE, ONE"), QStringLiteral("DR. SANTOS") });
    OpenSubreport(QStringLiteral("HospitalBill"), { kPatient });
    OpenSubreport(QStringLiteral("MedicalFee"), { kPatient });
}

void openIncome(const QDate& day)
{
    OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\Nurse_Station_Income_Detailed.RPT"),
        { day, day, QStringLiteral("RR"), true });
}

// Doctor's fees for the patient: `count` more, each of its own amount.
void postFees(testing::SuiteFixture& fx, int count)
{
    for (int n = 1; n <= count; ++n)
        fx.insert(QStringLiteral("BILLING..tbBillDailyBill"),
            { { "Refnum", QStringLiteral("MF%1").arg(n) }, { "IDNum", kPatient }, { "HospNum", "100001" },
                { "RevenueID", "MD" }, { "ItemID", "D001" },
                { "Description", "DR. SANTOS, professional fee" }, { "Quantity", 1 },
                { "Amount", 500 + n + 0.75 }, { "DrCr", "D" }, { "TransDate", fx.now() },
                { "StationID", "RR" } });
}

void openLedger()
{
    OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\Patient_Ledger.RPT"),
        { QStringLiteral("ST. HALCYON MEDICAL CENTER"), QStringLiteral("Port Alden"), QString(),
            QStringLiteral("PATIENT'S NURSERY LEDGER"), QStringLiteral("DELA CRUZ, JUAN PEDRO"),
            QStringLiteral("Port Alden"), QStringLiteral("100001"), QStringLiteral("PERSONAL"), kPatient,
            QStringLiteral("100001"), QStringLiteral("05/01/2024"), QString(), QStringLiteral("RR-01"),
            QStringLiteral("100001"), kPatient, QStringLiteral("NIC") });
}

// ---------------------------------------------------------------------------
// nurses' notes over several pages
// ---------------------------------------------------------------------------

const QString kNotesAdmission = QStringLiteral("24000777");

// A long stay's notes: mostly of 7 typed lines, some of 25 (they fit on a
// page) and of 60 (they do not); `shortNotesFirst` notes of one line in front.
std::vector<testing::TypedNote> longStayNotes(int shortNotesFirst)
{
    std::vector<testing::TypedNote> notes;
    for (int n = 1; n <= shortNotesFirst; ++n)
        notes.push_back({ n, 1 });
    for (const int lines : { 7, 7, 60, 7, 25, 7, 7, 60, 7, 3, 7, 25, 7, 7, 60, 7 }) {
        const int n = int(notes.size()) + 1;
        notes.push_back({ n, lines, 0, lines < 60 });
    }
    return notes;
}

} // namespace

class ReportBreaksTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // For every length of the first department around a page's worth of
    // rows, each page holding its rows or its subtotal shows its heading
    // above them; among the lengths is one whose subtotal opens a page.
    void continuedGroupRepeatsItsHeading()
    {
        ReportKit kit;
        kit.fx.script(
            QStringLiteral("CREATE TABLE STATION.tbRptLine (Dept TEXT, Seq INTEGER, Item TEXT, Amount REAL);"
                           "INSERT INTO STATION.tbRptLine VALUES ('PH', 1, 'Saline', 90.25);"));
        const QString path = kit.write(QStringLiteral("Grouped.rpt"), kGroupedReport);
        bool subtotalOpenedAPage = false;
        int rows = 0;
        for (int count = 30; count <= 70; ++count) {
            while (rows < count) {
                ++rows;
                kit.fx.exec(QStringLiteral("INSERT INTO STATION.tbRptLine VALUES ('OR', ?, ?, 100)"),
                    { rows, QStringLiteral("Item%1").arg(rows) });
            }
            OpenReport(path, {});
            const Printout printout = printOut(kit.pdfs.path());
            QVERIFY(testing::widestBandInTables(*printout.document) < kBand);
            const QStringList pages = squeezedPages(printout.pages);
            QVERIFY(!pages.isEmpty());
            for (int p = 0; p < pages.size(); ++p) {
                const QString& text = pages.at(p);
                const qsizetype heading = text.indexOf(QLatin1String("DepartmentOR"));
                const qsizetype line
                    = text.indexOf(QLatin1String("Item"), text.indexOf(QLatin1String("Amount")));
                const qsizetype subtotal = text.indexOf(QLatin1String("SubtotalOR"));
                const qsizetype first = line >= 0 ? line : subtotal;
                if (first < 0)
                    continue;
                QVERIFY2(heading >= 0 && heading < first,
                    qPrintable(QStringLiteral("%1 rows, page %2: %3").arg(count).arg(p + 1).arg(text)));
                if (p > 0)
                    QVERIFY(text.contains(QLatin1String("DepartmentOR(continued)")));
                if (p > 0 && line < 0)
                    subtotalOpenedAPage = true;
            }
            // Every row once: the repeated heading adds none.
            QCOMPARE(
                pages.join(QString()).count(QStringLiteral("Item%1").arg(count) + QLatin1String("100")), 1);
        }
        QVERIFY(subtotalOpenedAPage);
    }

    // A charge row that does not fit what is left of a page moves whole to
    // the next one, wherever the break falls in it: its description, its
    // quantity and its amount are printed once, on one page.
    void shortRowMovesWholeToTheNextPage()
    {
        ReportKit kit;
        kit.fx.script(QStringLiteral(
            "CREATE TABLE STATION.tbRptLine (Seq INTEGER, Item TEXT, Qty INTEGER, Amount REAL);"));
        const QString path = kit.write(QStringLiteral("Lines.rpt"), kChargeLinesReport);
        const int rows = 60;
        for (int n = 1; n <= rows; ++n)
            kit.fx.exec(QStringLiteral("INSERT INTO STATION.tbRptLine VALUES (?, ?, ?, ?)"),
                { 100 + n,
                    QStringLiteral("B%1x extended observation after general anaesthesia with continuous "
                                   "pulse oximetry and cardiac monitoring, oxygen by mask at six litres a "
                                   "minute, a warming blanket, two intravenous lines kept open, hourly "
                                   "checks of the wound dressing and of the drain, and E%1x")
                        .arg(n),
                    n, 1000 + n });
        // One more short row above them each round moves every break down a line.
        for (int above = 0; above < 4; ++above) {
            kit.fx.exec(QStringLiteral("INSERT INTO STATION.tbRptLine VALUES (?, 'Short', 1, 1)"), { above });
            OpenReport(path, {});
            const Printout printout = printOut(kit.pdfs.path());
            QVERIFY(testing::widestBandInTables(*printout.document) < kBand);
            const QStringList pages = squeezedPages(printout.pages);
            QVERIFY(pages.size() >= 3);
            for (int n = 1; n <= rows; ++n) {
                const QStringList parts {
                    QStringLiteral("B%1x").arg(n), QStringLiteral("E%1x").arg(n),
                    QStringLiteral("E%1x%1%2").arg(n).arg(1000 + n)
                }; // the row's end, its quantity, its amount
                int page = -1;
                for (const QString& part : parts) {
                    QCOMPARE(pages.join(QString()).count(part), 1);
                    const int at = int(std::find_if(pages.begin(), pages.end(), [&](const QString& p) {
                        return p.contains(part);
                    }) - pages.begin());
                    QVERIFY2(page < 0 || at == page,
                        qPrintable(QStringLiteral("row %1 (%2 above) cut by a break").arg(n).arg(above)));
                    page = at;
                }
            }
        }
    }

    // A note longer than what is left of its page goes on below the break
    // with its date and nurse repeated; no word is lost or doubled.
    void splitNoteRepeatsItsDateAndNurse()
    {
        ReportKit kit;
        kit.fx.script(QStringLiteral(
            "CREATE TABLE STATION.tbRptNote (Seq INTEGER, Stamp TEXT, Note TEXT, Nurse TEXT);"));
        for (int i = 1; i <= 12; ++i)
            kit.fx.exec(QStringLiteral("INSERT INTO STATION.tbRptNote VALUES (?, ?, ?, 'REYES, ANA')"),
                { i, QStringLiteral("05/%1/2024").arg(i, 2, 10, QLatin1Char('0')),
                    QStringLiteral("Short note %1 about the patient's rest and comfort.").arg(i) });
        QStringList words;
        for (int i = 1; i <= 900; ++i)
            words << QStringLiteral("w%1x").arg(i);
        kit.fx.exec(
            QStringLiteral("INSERT INTO STATION.tbRptNote VALUES (13, '05/13/2024', ?, 'SANTOS, LIZA')"),
            { words.join(QLatin1Char(' ')) });

        const QStringList pages
            = printedPages(kit.write(QStringLiteral("Notes.rpt"), kNotesReport), kit.pdfs.path());
        QVERIFY(pages.size() >= 2);
        static const QRegularExpression word(QStringLiteral("w\\d+x"));
        int continued = 0;
        for (int p = 1; p < pages.size(); ++p) {
            if (!pages.at(p).contains(word))
                continue;
            ++continued;
            QVERIFY2(pages.at(p).contains(QLatin1String("05/13/2024")), qPrintable(pages.at(p)));
            QVERIFY2(pages.at(p).contains(QLatin1String("SANTOS,LIZA")), qPrintable(pages.at(p)));
        }
        QVERIFY(continued >= 1);
        const QString all = pages.join(QString());
        qsizetype at = 0;
        for (const QString& w : words) {
            QVERIFY2(all.count(w) == 1, qPrintable(w));
            const qsizetype found = all.indexOf(w);
            QVERIFY2(found > at, qPrintable(w));
            at = found;
        }
    }

    // A long stay's notes, all of them and one note alone, through their
    // report files: wherever the breaks fall (each round one more line in
    // front moves every break down a line, through all the lines of a note
    // of 7 typed lines), every page opens with a note's date and shift, a
    // note that fits on a page is printed whole on one, a longer one goes on
    // under its date, shift and nurse, every typed line is printed once and
    // no empty band is left inside the table.
    void notesPrintWholeWhereverABreakFalls_data()
    {
        QTest::addColumn<bool>("oneNote");
        QTest::newRow("all notes") << false;
        QTest::newRow("one note longer than two pages") << true;
    }
    void notesPrintWholeWhereverABreakFalls()
    {
        QFETCH(bool, oneNote);
        ReportKit kit;
        const QString folder = modGlobals::AppPath() + QStringLiteral("\\Reports\\");
        for (int first = 0; first < 10; ++first) {
            kit.fx.exec(QStringLiteral("DELETE FROM STATION.tbNurseNotes"));
            const std::vector<testing::TypedNote> notes = oneNote
                ? std::vector<testing::TypedNote> { { 1, 150, first, false } }
                : longStayNotes(first);
            for (const testing::TypedNote& note : notes)
                note.insert(kit.fx, kNotesAdmission);
            if (oneNote)
                OpenReport(folder + QStringLiteral("NursesNotes.rpt"),
                    { kNotesAdmission,
                        kit.fx.value(QStringLiteral("SELECT MAX(TransNum) FROM STATION.tbNurseNotes")),
                        QStringLiteral("Port Alden") });
            else
                OpenReport(folder + QStringLiteral("NursesNotes_PrintAll.rpt"),
                    { kNotesAdmission, QStringLiteral("NURSE, ONE") });
            const Printout printout = printOut(kit.pdfs.path());
            const QString round = QStringLiteral("%1 lines in front: ").arg(first);
            QVERIFY(printout.pages.size() >= (oneNote ? 3 : 5));
            const QString fault = testing::notesPagesFault(printout.pages, notes);
            QVERIFY2(fault.isEmpty(), qPrintable(round + fault));
            const double band = testing::widestBandInTables(*printout.document);
            QVERIFY2(band < kBand, qPrintable(round + QStringLiteral("an empty band of %1 px").arg(band)));
        }
    }

    // A list that goes on over a page repeats its title above its column
    // headings there, and its title never ends a page without a line of the
    // list under it, wherever the breaks fall (each round one more charge of
    // three lines in front of the fees).
    void continuedListRepeatsItsTitle_data()
    {
        QTest::addColumn<bool>("statement");
        QTest::addColumn<QString>("title"); // as printed without blanks
        QTest::addColumn<QString>("line"); // a line of the list (a row, a subtotal, the total)
        QTest::newRow("statement, hospital bill") << true << "(?<!TOTAL)HOSPITALBILL"
                                                  << "ITEM\\d+|Subtotal|TOTALHOSPITALBILL";
        QTest::newRow("statement, professional fees") << true << "(?<!TOTAL)PROFESSIONALFEES"
                                                      << "professionalfee|TOTALPROFESSIONALFEES";
        QTest::newRow("ledger, professional fees")
            << false << "Professionalfees\\(billedapartfromthebalanceabove\\)"
            << "professionalfee|PROFESSIONALFEES";
    }
    void continuedListRepeatsItsTitle()
    {
        QFETCH(bool, statement);
        QFETCH(QString, title);
        QFETCH(QString, line);
        const QRegularExpression titled(title);
        const QRegularExpression listed(line);
        ReportKit kit;
        const int charges = 100;
        postCharges(kit.fx, charges);
        postFees(kit.fx, 40);
        int continued = 0;
        for (int round = 1; round <= 12; ++round) {
            postCharge(kit.fx, charges + 4 * round);
            if (statement)
                openStatement();
            else
                openLedger();
            const Printout printout = printOut(kit.pdfs.path());
            const QStringList pages = squeezedPages(printout.pages);
            QVERIFY(testing::widestBandInTables(*printout.document) < kBand);
            bool started = false;
            for (int p = 0; p < pages.size(); ++p) {
                const QString where = QStringLiteral("round %1, page %2: %3").arg(round).arg(p + 1);
                const qsizetype titleAt = pages.at(p).indexOf(titled);
                const qsizetype lineAt = pages.at(p).indexOf(listed);
                QVERIFY2(
                    titleAt < 0 || lineAt >= 0, qPrintable(where.arg(QStringLiteral("the title alone"))));
                if (lineAt < 0)
                    continue;
                QVERIFY2(titleAt >= 0 && titleAt < lineAt, qPrintable(where.arg(pages.at(p).left(300))));
                continued += started ? 1 : 0;
                started = true;
            }
        }
        QVERIFY(continued > 0);
    }

    // A money list over several pages adds up as printed: each page's
    // amounts, carried over the breaks, make the subtotals and totals printed
    // below them, and no charge's amount is printed twice or lost.
    void moneyListsAddUpAsPrinted_data()
    {
        QTest::addColumn<bool>("statement");
        QTest::addColumn<QStringList>("totalLabels");
        QTest::addColumn<int>("departments");
        // The income report lists the doctor's fees as a department of their own.
        QTest::newRow("income report, detailed")
            << false << QStringList { QStringLiteral("GRAND TOTAL") } << 4;
        QTest::newRow("statement of account") << true
                                              << QStringList { QStringLiteral("TOTAL HOSPITAL BILL"),
                                                     QStringLiteral("TOTAL PROFESSIONAL FEES") }
                                              << 3;
    }
    void moneyListsAddUpAsPrinted()
    {
        QFETCH(bool, statement);
        QFETCH(QStringList, totalLabels);
        QFETCH(int, departments);
        ReportKit kit;
        const int charges = 150;
        postCharges(kit.fx, charges);
        if (statement)
            openStatement();
        else
            openIncome(kit.fx.now().date());
        const Printout printout = printOut(kit.pdfs.path());
        const QStringList& pages = printout.pages;
        QVERIFY(pages.size() >= 4);
        QVERIFY(testing::widestBandInTables(*printout.document) < kBand);

        QHash<QString, int> lines; // how often each line's amount was printed
        qint64 group = 0; // cents since the last subtotal
        qint64 table = 0; // cents since the last total
        int subtotals = 0;
        int totals = 0;
        Printed::Kind label = Printed::Amount; // what the next amount is
        for (const Printed& item : printedMoney(pages, totalLabels)) {
            const QString where = QStringLiteral("%1 on page %2").arg(item.text).arg(item.page + 1);
            if (item.kind != Printed::Amount) {
                label = item.kind;
                continue;
            }
            const qint64 cents = qRound64(money(item.text) * 100);
            if (label == Printed::Subtotal) {
                QVERIFY2(cents == group,
                    qPrintable(QStringLiteral("subtotal %1 against %2").arg(where).arg(group)));
                group = 0;
                ++subtotals;
            } else if (label == Printed::Total) {
                QVERIFY2(
                    cents == table, qPrintable(QStringLiteral("total %1 against %2").arg(where).arg(table)));
                group = table = 0;
                ++totals;
            } else {
                group += cents;
                table += cents;
                ++lines[item.text];
            }
            label = Printed::Amount;
        }
        QCOMPARE(subtotals, departments);
        // A page that goes on with a department's charges says which, above
        // them; one that goes on with the professional fees opens with their title.
        static const QRegularExpression amount(QStringLiteral("\\d\\.\\d\\d"));
        for (int p = 1; p < pages.size(); ++p) {
            const QString above = squeezed(pages.at(p).left(pages.at(p).indexOf(amount)));
            QVERIFY2(above.contains(QLatin1String("Department"))
                    || (statement && above.startsWith(QLatin1String("PROFESSIONALFEES"))),
                qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(pages.at(p).left(300))));
        }
        QCOMPARE(totals, int(totalLabels.size()));
        for (int n = 1; n <= charges; ++n) {
            const QString amount = formatValue(100 + n + 0.25, QStringLiteral("#,##0.00"));
            QVERIFY2(lines.value(amount) == 1,
                qPrintable(QStringLiteral("%1 printed %2 times").arg(amount).arg(lines.value(amount))));
        }
    }

    void rangeFlag_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("flag");
        QTest::newRow("above") << "6.8"
                               << "3.9 - 6.1"
                               << "H";
        QTest::newRow("below, named") << "Hgb 119"
                                      << "120 - 160"
                                      << "L";
        QTest::newRow("at the bounds") << "3.9"
                                       << "3.9-6.1"
                                       << "";
        QTest::newRow("inside, unit after") << "5.2"
                                            << "3.9 - 6.1 mmol/L"
                                            << "";
        QTest::newRow("under a ceiling") << "250"
                                         << "< 200"
                                         << "H";
        QTest::newRow("at a ceiling") << "200"
                                      << "<= 200"
                                      << "";
        QTest::newRow("over a floor") << "55"
                                      << "> 60"
                                      << "L";
        QTest::newRow("words") << "Non-reactive"
                               << "Non-reactive"
                               << "";
        QTest::newRow("several numbers") << "pH 7.40, pCO2 40"
                                         << "7.35 - 7.45"
                                         << "";
        QTest::newRow("no range") << "12"
                                  << ""
                                  << "";
    }
    void rangeFlag()
    {
        QFETCH(QString, result);
        QFETCH(QString, range);
        QFETCH(QString, flag);
        QCOMPARE(reports::rangeFlag(result, range), flag);
    }
};
RR_REGISTER_TEST(ReportBreaksTest);

#include "tst_reportbreaks.moc"
