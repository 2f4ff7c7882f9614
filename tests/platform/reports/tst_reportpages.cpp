// Every report file over the demo hospital, printed to PDF and read page by
// page as a nurse or clerk would: the hospital, the title and the patient on
// every page, no value wider than its column and no empty band inside a table.
#include "NotesPages.h"
#include "PdfText.h"

#include "platform/data/Connection.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportFiles.h"
#include "platform/reports/ReportPrinter.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/reports/ReportRenderer.h"
#include "services/modGlobals.h"
#include "support/SuiteFixture.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace reports;

namespace {

// Set as g().HospitalName in init and also handed to any parameter named hospitalname, so it is
// the hospital text a page with a page header is checked for.
const QString kHospital = QStringLiteral("HALCYRA GENERAL HOSPITAL");
// Goes both to g().HospitalAddress and to any parameter named hospitaladdress.
const QString kAddress = QStringLiteral("100 Sample Street, Demo City");

// The demo value a report's parameter field is given, by the field's name.
QVariant demoValue(const ParameterField& field)
{
    // Keys are lower case because the lookup lowers the field's name first, so IDNum and idnum
    // both find 24000101. Several spellings share one value so that reports naming a parameter
    // differently all reach the same demo patient, hospital number 100001 and station RR, whose
    // rows kLongRecord adds.
    static const QHash<QString, QVariant> values {
        { QStringLiteral("idnum"), QStringLiteral("24000101") },
        { QStringLiteral("admnum"), QStringLiteral("24000101") },
        { QStringLiteral("admissionnumber"), QStringLiteral("24000101") },
        { QStringLiteral("admissionno"), QStringLiteral("24000101") },
        { QStringLiteral("hospnum"), QStringLiteral("100001") },
        { QStringLiteral("patienthospnum"), QStringLiteral("100001") },
        { QStringLiteral("hospitalnumber"), QStringLiteral("100001") },
        { QStringLiteral("patientname"), QStringLiteral("DELA CRUZ, JUAN PEDRO") },
        { QStringLiteral("room"), QStringLiteral("RR-01") },
        { QStringLiteral("roomid"), QStringLiteral("RR-01") },
        { QStringLiteral("stationcode"), QStringLiteral("RR") },
        { QStringLiteral("stationname"), QStringLiteral("RECOVERY ROOM") },
        { QStringLiteral("hospitalname"), kHospital },
        { QStringLiteral("hospitaladdress"), kAddress },
        { QStringLiteral("requestnum"), QStringLiteral("100004") },
        { QStringLiteral("filenumber"), QStringLiteral("EEG-0017") },
        { QStringLiteral("transno"), QStringLiteral("100005") },
        { QStringLiteral("labexamid"), QStringLiteral("1001") },
        { QStringLiteral("reporttitle"), QStringLiteral("RECOVERY ROOM REPORT") },
        { QStringLiteral("sectiontitle"), QStringLiteral("ULTRASOUND RESULT") },
    };
    // Dates, numbers and flags get a value by type alone; only text parameters fall through to the
    // table.
    switch (field.type) {
    case ParameterType::Date:
        // A name ending in To, in any case, closes a range: DateFrom gets May 1 and DateTo May 14,
        // 2024, a span that takes in the May 13 rows kLongRecord adds.
        return field.name.endsWith(QLatin1String("To"), Qt::CaseInsensitive) ? QDate(2024, 5, 14)
                                                                             : QDate(2024, 5, 1);
    // Every number parameter gets 1 and every flag true, whatever the name.
    case ParameterType::Number:
        return 1;
    case ParameterType::Boolean:
        return true;
    case ParameterType::Text:
        break;
    }
    // A text parameter whose name is not in the table gets "X", so every field still receives a
    // value.
    return values.value(field.name.toLower(), QStringLiteral("X"));
}

// One value per field, in the order of d.parameters, which is the order the list is handed on in.
QVariantList demoValues(const Definition& d)
{
    QVariantList values;
    for (const ParameterField& field : d.parameters)
        values << demoValue(field);
    return values;
}

// Opens `file` of the Reports folder with demo values, its subreports too.
void openDemoReport(const QString& file)
{
    const QString path = modGlobals::AppPath() + QStringLiteral("\\Reports\\") + file;
    // The file is loaded here to learn its parameters and subreports before it is opened, so each
    // value list has one entry per declared field.
    const Definition definition = loadReportFile(path);
    OpenReport(path, demoValues(definition));
    // Subreports are opened after the main report, each by name and with values for its own
    // fields.
    for (const Definition& sub : definition.subreports)
        OpenSubreport(sub.name, demoValues(sub));
}

// Many rows for the reports that run over several pages.
const char* const kLongRecord = R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70)
INSERT INTO STATION.tbNurseNotes (IDNum, Transdate, Dayshift, Notes, UserID, StationID)
SELECT '24000101', datetime('2024-05-13 06:00', '+' || (i * 5) || ' minutes'), '6AM-2PM',
       'Awake and oriented, pain score 2 of 10, dressing dry and intact, tolerating clear liquids.', 'SN01', 'RR'
FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 90)
INSERT INTO STATION.tbNurseVitalSigns (IDNum, TransDate, BloodPressure, Temperature, PulseRate, RespiratoryRate,
                                       UserID, O2Sat, Protocol)
SELECT '24000101', datetime('2024-05-13 06:00', '+' || (i * 15) || ' minutes'), '120/80', '36.8', '78', '18',
       'SN01', '98', 'Q15 MINUTES'
FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 80)
INSERT INTO STATION.tbNurseLogBook (RequestNum, HospNum, IDNum, ItemID, Quantity, RequestDate, RevenueID,
                                    RequestBy, Description, StationID)
SELECT '9' || printf('%05d', i), '100001', '24000101', '10001', 1, datetime('2024-05-10 08:00', '+' || i || ' hours'),
       'PH', 'SN01', 'PARACETAMOL 500 MG TABLET', 'RR'
FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70)
INSERT INTO LABORATORY.tbLabResult (IDNum, RequestNum, LabExamID, SectionID, Result, NormalValue, Unit, ResultDate)
SELECT '24000101', '8' || printf('%05d', i), '1001', 'HEM', 'Hgb ' || (126 + i % 5), '120 - 160', 'g/L',
       datetime('2024-05-01 06:00', '+' || (i * 6) || ' hours')
FROM n;
)";

// The lines of every block of `document` (table cells included) that
// overflow their box or break inside a word.
QStringList badLines(const QTextDocument& document)
{
    QStringList bad;
    // begin() to next() walks every block in order, the blocks inside table cells included, so one
    // loop covers headings, fields and tables.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // A block not yet laid out has no lines and yields nothing; the test calls this only after
        // exportPdf has printed the document.
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString text = block.text().mid(line.textStart(), line.textLength());
            // The last line ends where the block's text ends, so it is only checked for width.
            const bool last = i + 1 == layout->lineCount();
            // Half a point of slack absorbs rounding: a natural width of 100.4 in a 100-wide line
            // passes, 100.6 is reported. A line that fits but ends in a letter with another line
            // after it was broken mid-word, as CHOLANGIO then PANCREATOGRAPHY would be; a trailing
            // space or hyphen counts as a proper break.
            if (line.naturalTextWidth() > line.width() + 0.5)
                bad << QStringLiteral("wider than its column: \"%1\"").arg(text);
            else if (!last && !text.isEmpty() && !text.back().isSpace() && text.back() != QLatin1Char('-'))
                bad << QStringLiteral("broken inside a word: \"%1\"").arg(block.text());
        }
    }
    return bad;
}

QString squeezed(const QString& text)
{
    // Page text and expected strings both pass through this, so a heading matches however the PDF
    // spaces it; no-break spaces are dropped as well.
    return testing::withoutBlanks(text).replace(QChar(QChar::Nbsp), QString());
}

} // namespace

// Each test function, and each data row, starts in init from a fresh demo database with the
// long-record rows added and the global state reset; cleanup undoes it. m_pdfs lives as long as
// the test object.
class ReportPagesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<testing::SuiteFixture> m_fx;
    QTemporaryDir m_pdfs;

private Q_SLOTS:
    void init()
    {
        m_fx = std::make_unique<testing::SuiteFixture>(suite::Content::WithDemo);
        // The reset runs first, so the connection, name and address are set on a cleared state.
        modGlobals::resetState();
        g().connection = &m_fx->db();
        g().HospitalName = kHospital;
        g().HospitalAddress = kAddress;
        // Run on every init, so each test sees the 70 notes, 90 vital signs, 80 logbook lines and
        // 70 laboratory results that push the long reports past one page.
        m_fx->script(QString::fromLatin1(kLongRecord));
    }

    void cleanup()
    {
        // The state is reset before the fixture goes: g().connection points at the fixture's
        // database, and destroying that first would leave the pointer dangling until the reset.
        modGlobals::resetState();
        m_fx.reset();
    }

    void everyPageNamesItsReportAndPatient_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("everyPage"); // besides the hospital and the title
        QTest::addColumn<int>("pages"); // at least

        // Pieces every page of a patient report must show after squeezing: part of the demo
        // patientname value and the hospital number.
        const QStringList patient { QStringLiteral("DELA CRUZ"), QStringLiteral("100001") };
        // Notes also name the room and admission number, RR-01 and 24000101 from demoValue.
        const QStringList notes
            = patient + QStringList { QStringLiteral("RR-01"), QStringLiteral("24000101") };
        // The last value is the fewest pages the PDF must have: 2 for reports fed by kLongRecord's
        // rows, 1 for the others.
        QTest::newRow("nurses notes, all") << QStringLiteral("NursesNotes_PrintAll.rpt") << notes << 2;
        QTest::newRow("nurses note") << QStringLiteral("NursesNotes.rpt") << notes << 1;
        QTest::newRow("vital signs") << QStringLiteral("Vital Signs.rpt") << patient << 2;
        // The audit is checked for its From date instead of a patient; May1,2024 is the squeezed
        // form of the May 1, 2024 that every Date parameter not ending in To receives.
        QTest::newRow("audit") << QStringLiteral("Audit_report.RPT")
                               << QStringList { QStringLiteral("May1,2024") } << 2;
        QTest::newRow("clinical summary") << QStringLiteral("Clinical_Summary.RPT") << patient << 1;
        QTest::newRow("medication sheet") << QStringLiteral("Medication_Sheet.rpt") << patient << 1;
        QTest::newRow("requests and orders") << QStringLiteral("List_of_RequestOrders.Rpt") << patient << 2;
        QTest::newRow("laboratory trend")
            << QStringLiteral("LaboratoryResult_InTabularFormat_Graph.rpt") << patient << 2;

        // Every other report file: the heading on every page, nothing too wide.
        const QStringList covered { QStringLiteral("NursesNotes_PrintAll.rpt"),
            QStringLiteral("NursesNotes.rpt"), QStringLiteral("Vital Signs.rpt"),
            QStringLiteral("Audit_report.RPT"), QStringLiteral("Clinical_Summary.RPT"),
            QStringLiteral("Medication_Sheet.rpt"), QStringLiteral("List_of_RequestOrders.Rpt"),
            QStringLiteral("LaboratoryResult_InTabularFormat_Graph.rpt") };
        // Listed from the :/Reports resource, while openDemoReport reads from the application's
        // Reports folder, so each listed name must exist there too.
        const QDir folder(QStringLiteral(":/Reports"));
        for (const QString& file : folder.entryList(QDir::Files)) {
            // Markdown files are not reports and the covered files have their own rows; every
            // other file gets a row named after it, with no extra pieces and at least one page.
            if (!file.endsWith(QLatin1String(".md")) && !covered.contains(file))
                QTest::newRow(qPrintable(file)) << file << QStringList() << 1;
        }
    }
    void everyPageNamesItsReportAndPatient()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, everyPage);
        QFETCH(int, pages);
        openDemoReport(file);
        const RenderedReport rendered = renderReport(*g().ReportObject);
        const std::unique_ptr<QTextDocument> document = rendered.document();
        // The PDF takes the report's base name, e.g. Vital Signs.rpt becomes Vital Signs.pdf.
        const QString pdf = QDir(m_pdfs.path()).filePath(QFileInfo(file).completeBaseName() + ".pdf");
        exportPdf(*document, pdf);

        // Text of each page in order; its count is the page count checked against the row's
        // minimum.
        const QStringList pageTexts = testing::pdfPageTexts(pdf);
        QVERIFY2(pageTexts.size() >= pages, qPrintable(QString::number(pageTexts.size())));
        // (A pre-printed form carries the hospital itself.)
        QStringList heading = QStringList { rendered.title } + everyPage;
        if (!g().ReportObject->definition().pageHeader.isEmpty())
            heading << kHospital;
        // Every page, not only the first, must repeat the title, the row's pieces and, with a page
        // header, the hospital; the message counts pages from 1.
        for (int page = 0; page < pageTexts.size(); ++page) {
            const QString text = squeezed(pageTexts.at(page));
            for (const QString& expected : heading)
                QVERIFY2(text.contains(squeezed(expected)),
                    qPrintable(QStringLiteral("page %1 lacks \"%2\": %3").arg(page + 1).arg(expected, text)));
        }

        // Lines are gathered from the body and, when there is one, the separate page-heading
        // document, and every bad line is listed in the failure.
        QStringList bad = badLines(*document);
        if (const QTextDocument* top = pageHeading(*document))
            bad += badLines(*top);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
        // No empty band inside a table: a break ends its page there.
        const double band = testing::widestBandInTables(*document);
        // 24 px is the tallest empty gap allowed inside a table.
        QVERIFY2(band < 24, qPrintable(QStringLiteral("an empty band of %1 px").arg(band)));
    }

    // The nerve conduction and electromyography parts each show their own
    // findings, and the result shows once.
    void emgNcvPartsShowTheirOwnFindings()
    {
        // One EMG-NCV result whose initial evaluation and endorsement carry distinct findings,
        // under file number EMG-0099.
        m_fx->script(QStringLiteral(
            "INSERT INTO STATION.tbNurseExamResult (RequestNum, IDNum, HospNum, RevenueID, ExamName, "
            "TransDate,"
            " ResultDate, Result, InitialEvaluation, Endorsement, FileNumber) VALUES ('100099', '24000101',"
            " '100001', 'NE', 'EMG-NCV', '2024-05-13 10:00:00', '2024-05-13 11:00:00', 'ABNORMAL STUDY',"
            " 'Slowed median motor conduction', 'Denervation potentials in the abductor', 'EMG-0099');"));
        const QString path = modGlobals::AppPath() + QStringLiteral("\\Reports\\EMG-NCVReport.Rpt");
        OpenReport(path, { QStringLiteral("EMG-0099") });
        // Both parts take the file number and the inserted row's hospital number 100001.
        OpenSubreport(
            QStringLiteral("NCVDataReport"), { QStringLiteral("EMG-0099"), QStringLiteral("100001") });
        OpenSubreport(
            QStringLiteral("EMGDataReport"), { QStringLiteral("EMG-0099"), QStringLiteral("100001") });
        const QString text = renderReport(*g().ReportObject).plainText();
        // Exactly one of each: a finding shown by both parts, or a result repeated per part,
        // counts 2 and fails.
        for (const char* finding :
            { "ABNORMAL STUDY", "Slowed median motor conduction", "Denervation potentials in the abductor" })
            QVERIFY2(text.count(QLatin1String(finding)) == 1,
                qPrintable(QString::fromLatin1(finding) + QStringLiteral(": ") + text));
        // The nerve conduction finding comes before the electromyography one.
        QVERIFY(text.indexOf(QLatin1String("Slowed median")) < text.indexOf(QLatin1String("Denervation")));
    }

    // A count under a group says what it counts; a quantity of one reads "1".
    void countsAndQuantitiesReadRight()
    {
        openDemoReport(QStringLiteral("Audit_report.RPT"));
        const RenderedReport audit = renderReport(*g().ReportObject);
        QVERIFY(audit.groups.size() >= 2);
        // Each group's count label says REQUESTS, plus one more occurrence in the report: with 3
        // groups the text must hold it exactly 4 times, so a bare number under a group fails.
        QCOMPARE(int(audit.plainText().count(QLatin1String("REQUESTS"))), int(audit.groups.size()) + 1);

        openDemoReport(QStringLiteral("Medication_Sheet.rpt"));
        const QString sheet = renderReport(*g().ReportObject).plainText();
        QVERIFY2(sheet.contains(QLatin1String("KETOROLAC")), qPrintable(sheet));
        // A number ending in a bare dot before a blank or the end of the text, as a quantity
        // printed "1." would be, fails; "1", "1.00" and "500 MG" do not match.
        QVERIFY2(!sheet.contains(QRegularExpression(QStringLiteral("\\b\\d+\\.(\\s|$)"))), qPrintable(sheet));
    }

    // The laboratory trend flags a result below or above its normal values
    // and leaves one inside them alone.
    void laboratoryTrendFlagsResultsOutsideTheirRange()
    {
        openDemoReport(QStringLiteral("LaboratoryResult_InTabularFormat_Graph.rpt"));
        const QString text = renderReport(*g().ReportObject).plainText();
        // A result below its range carries L after the value.
        QVERIFY2(text.contains(QLatin1String("Hgb 119 L")), qPrintable(text));
        // kLongRecord's results run from Hgb 126 to 130 (126 + i % 5) against 120 - 160, so Hgb
        // 128 appears and must not be followed by H or L.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Hgb 128(?! [HL])"))), qPrintable(text));
        // 124 lies inside 120 - 160 and must not be flagged low.
        QVERIFY2(!text.contains(QLatin1String("Hgb 124 L")), qPrintable(text));
    }

    // The hemodynamic report names the patient's hospital and admission
    // numbers and the day of the exam.
    void hemodynamicReportNamesTheAdmissionAndExamDate()
    {
        // The row the report reads: hospital 100001 and admission 24000101 come from it, not from
        // parameters; TransDate is the exam day, ResultDate a day later.
        m_fx->script(QStringLiteral(
            "INSERT INTO STATION.tbNurseExamResult (RequestNum, IDNum, HospNum, RevenueID, ExamName, "
            "TransDate,"
            " ResultDate, Result, Interpretation, FileNumber) VALUES ('100098', '24000101', '100001', 'HS',"
            " 'Cardiac catheterization', '2024-05-12 09:30:00', '2024-05-13 11:00:00', 'Patent coronaries',"
            " 'No significant stenosis', 'HC-0098');"));
        const QString path = modGlobals::AppPath() + QStringLiteral("\\Reports\\Exam_Hemodynamic.rpt");
        // Positional values: the request number that selects the row, the patient's name and two
        // doctors.
        OpenReport(path,
            { QStringLiteral("100098"), QStringLiteral("DELA CRUZ, JUAN PEDRO"), QStringLiteral("DR. A"),
                QStringLiteral("DR. B") });
        const QString text = renderReport(*g().ReportObject).plainText();
        // The exam date printed is the TransDate, May 12 09:30, not the May 13 ResultDate.
        for (const char* expected :
            { "Hospital #:", "100001", "Admission #:", "24000101", "Exam Date:", "05/12/2024 09:30 AM" })
            QVERIFY2(text.contains(QLatin1String(expected)),
                qPrintable(QString::fromLatin1(expected) + ": " + text));
    }

    // The clinical summary names the medicines, not their item codes.
    void clinicalSummaryNamesTheMedicines()
    {
        openDemoReport(QStringLiteral("Clinical_Summary.RPT"));
        const QString text = renderReport(*g().ReportObject).plainText();
        QVERIFY2(text.contains(QLatin1String("KETOROLAC 30 MG AMPOULE")), qPrintable(text));
        // The medicine's item code must not appear in place of or beside its name.
        QVERIFY2(!text.contains(QLatin1String("10002")), qPrintable(text));
        // The diagnosis of the demo admission is shown too.
        QVERIFY2(text.contains(QLatin1String("ACUTE APPENDICITIS")), qPrintable(text));
    }
};
RR_REGISTER_TEST(ReportPagesTest);

#include "tst_reportpages.moc"
