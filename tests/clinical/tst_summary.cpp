// The clinical summary page: the confinement list, the on-screen summary of
// an admission and of a visit (texts, paddings, formats), the patient-search
// component holding the workspace's patient afterwards, and the print of the
// clicked confinement; the runs' fonts kept at 1366x768, the pane scrolling
// sideways where the summary is wider.
#include "ClinicalBench.h"

#include "clinical/ClinicalPages.h"
#include "clinical/ClinicalSummary.h"
#include "components/PatientSearch.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "services/modGlobals.h"
#include "shell/mdiOrMenu.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace gui = testing::gui;
using clinical::ClinicalSummaryPage;

namespace {

// The lines of the summary.
QStringList lines(const ClinicalSummaryPage* page)
{
    // Lines are split on '\n', so an index here is the line number of the summary. An empty first
    // line gives an empty element at index 0.
    return page->rtbClinical->toPlainText().split(u'\n');
}

// The character format at the first place the text shows.
QTextCharFormat formatOf(const ClinicalSummaryPage* page, const QString& text)
{
    // With a selection, QTextCursor::charFormat gives the format of the character just before the
    // cursor's position, which is the last character of the first match.
    QTextCursor cursor = page->rtbClinical->document()->find(text);
    return cursor.charFormat();
}

// A run's character format as the summary's table of formats gives it.
struct RunFormat
{
    // This is the first font family only; later fallback families are ignored.
    QString font;
    qreal size = 0;
    // True only for exact pure blue (0, 0, 255); any other colour counts as not blue.
    bool blue = false;
    // True only for weight QFont::Bold exactly; other heavy weights count as not bold.
    bool bold = false;

    static RunFormat of(const QTextCharFormat& f)
    {
        return { f.fontFamilies().toStringList().value(0), f.fontPointSize(),
            f.foreground().color() == QColor(0, 0, 255), f.fontWeight() == QFont::Bold };
    }
    // The defaulted equality compares all four fields, with the point size compared exactly as a
    // qreal.
    bool operator==(const RunFormat&) const = default;
};

// Lets QCOMPARE and QVERIFY2 print a RunFormat, e.g. "Arial 8 blue" or "Courier New 10 blue bold".
// QTest::toString allocates the string that QTest later releases.
char* toString(const RunFormat& f)
{
    return QTest::toString(QStringLiteral("%1 %2%3%4")
                               .arg(f.font)
                               .arg(f.size)
                               .arg(f.blue ? QStringLiteral(" blue") : QString())
                               .arg(f.bold ? QStringLiteral(" bold") : QString()));
}

// A second, older admission of 100001, discharged.
void addOlderAdmission(ClinicalBench& bench)
{
    // The row's admission date is older than 24000101's, so it lists second, and its room RR-02 is
    // what print() looks for.
    bench.fx.exec(QStringLiteral(
        "INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DischargeDate, RoomID) "
        "VALUES "
        "('23000050', '100001', '100001', '2023-02-01 08:00:00', '2023-02-05 10:00:00', 'RR-02')"));
}

} // namespace

class SummaryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void centring_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("blanks");
        // The blanks are (80 − length) / 2, with halves rounded to the even number: 25 gives 27.5
        // → 28, 27 gives 26.5 → 26, and 79 gives 0.5 → 0.
        QTest::newRow("0") << 0 << 40;
        QTest::newRow("25") << 25 << 28;
        QTest::newRow("26") << 26 << 27;
        QTest::newRow("27") << 27 << 26;
        QTest::newRow("79") << 79 << 0;
        // Lengths past 80 would give a negative count; 81 (−0.5) and 90 (−5) both come out as 0.
        QTest::newRow("81") << 81 << 0;
        QTest::newRow("90") << 90 << 0;
    }
    void centring()
    {
        QFETCH(int, length);
        QFETCH(int, blanks);
        QCOMPARE(clinical::CentringBlanks(length), blanks);
    }

    // The tab lists the patient's confinements newest first with the personal
    // data; "&View" is enabled, "Print" waits for a click.
    void confinements()
    {
        ClinicalBench bench;
        addOlderAdmission(bench);
        ClinicalSummaryPage* page = bench.openPage<ClinicalSummaryPage>(frmFinal::TabClinicalSummary);
        QVERIFY(page);
        ui::FlexGrid* grid = page->mshflexClin;
        // One header row plus two confinements; the newest, 24000101, comes first.
        QCOMPARE(grid->Rows(), 3);
        QCOMPARE(grid->TextMatrix(1, 1), QStringLiteral("24000101"));
        QCOMPARE(grid->TextMatrix(2, 1), QStringLiteral("23000050"));
        QCOMPARE(grid->TextMatrix(2, 4), QStringLiteral("RR-02"));
        QVERIFY(grid->TextMatrix(1, 3).isEmpty());
        // No grid column is clipped, so every heading and value shows whole.
        QVERIFY(gui::cutColumns(*grid).isEmpty());
        QCOMPARE(page->lblClinHEad[9]->text(), QStringLiteral("12 Sample Road, Demo City"));
        QCOMPARE(page->lblClinHEad[17]->text(), QStringLiteral("DELA CRUZ, ANDRES"));
        QVERIFY(page->cmdClinical[0]->isEnabled());
        QVERIFY(!page->cmdClinicalOption[1]->isEnabled());
        frmFinal& w = *qobject_cast<frmFinal*>(page->window());
        // The workspace's progress meter ends at 100 once the tab has loaded.
        QCOMPARE(w.ProgressBarMeter->value(), 100);
    }

    // An admission's summary: header, patient block with its paddings,
    // confinement block, the medicines and the x-ray with its interpretation.
    void admissionSummary()
    {
        ClinicalBench bench;
        ClinicalSummaryPage* page = bench.openPage<ClinicalSummaryPage>(frmFinal::TabClinicalSummary);
        QVERIFY(page);
        gui::click(page->cmdClinical[0]);
        // The second View must replace the summary, not append to it; the single "Medications :"
        // line checked below proves this.
        gui::click(page->cmdClinical[0]); // a second view shows it once
        const QStringList text = lines(page);
        const GlobalState& v = g();
        const QString name = v.HospitalName.trimmed();
        QCOMPARE(text[0], QString());
        QCOMPARE(text[1], QString(clinical::CentringBlanks(int(name.size())), u' ') + name);
        QCOMPARE(text[3], QString(62, u' ') + QStringLiteral("Clinical Summary"));
        QCOMPARE(text[5],
            QStringLiteral("Lastname   : DELA CRUZ       Age         : ") + text[5].mid(43, 10)
                + QStringLiteral(" Admission Number : 24000101"));
        QCOMPARE(text[6].left(43), QStringLiteral("Firstname  : JUAN            Sex         : "));
        QVERIFY(text[6].contains(QLatin1String("Male       Hospital Number  : 100001")));
        QVERIFY(text[7].startsWith(
            QLatin1String("Middlename : PEDRO           Civil Status: MARRIED    Room/Ward "
                          "Number : ")));
        QCOMPARE(text[8], QStringLiteral("Birthdate  : 3/14/1978"));
        QCOMPARE(text[9], QString(57, u'_'));
        QVERIFY(text.contains(QStringLiteral("Admitting Diagnosis  :     ACUTE APPENDICITIS")));
        QVERIFY(text.contains(QStringLiteral("Date Discharged      :     ")));
        QCOMPARE(text.count(QStringLiteral("Medications :")), 1);
        QVERIFY(text.contains(QStringLiteral("Xray Examinations :")));
        QVERIFY(page->rtbClinical->toPlainText().contains(QLatin1String("The lungs are clear.")));
        // No raw "\par" control word may leak into the displayed text.
        QVERIFY(!page->rtbClinical->toPlainText().contains(QLatin1String("\\par")));

        const QTextCharFormat title = formatOf(page, QStringLiteral("Clinical Summary"));
        QCOMPARE(title.fontFamilies().toStringList().value(0), QStringLiteral("Monotype Corsiva"));
        QCOMPARE(title.foreground().color(), QColor(0, 0, 255));
        QVERIFY(formatOf(page, QStringLiteral("Date Admitted")).fontWeight() == QFont::Bold);
    }

    // With the main window maximised at 1366x768 every run keeps its format
    // (font, size, colour, weight); the set lines stay whole (the pane
    // scrolls sideways), free text wraps within the text's width.
    void formatsKeptAt1366x768_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("font");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<bool>("blue");
        QTest::addColumn<bool>("bold");
        const QString arial = QStringLiteral("Arial");
        const QString courier = QStringLiteral("Courier New");
        // Each row's letter names one of the formats A to K in the list below, e.g. "G value" and
        // "G interpretation" are both Arial 8, not blue, not bold.
        QTest::newRow("B hospital") << "Demo" << courier << 10.0 << false << false;
        QTest::newRow("C title") << "Clinical Summary"
                                 << "Monotype Corsiva" << 14.0 << true << false;
        QTest::newRow("D label") << "Lastname   :" << courier << 10.0 << true << false;
        QTest::newRow("B value") << "DELA CRUZ" << courier << 10.0 << false << false;
        QTest::newRow("E rule") << "_____" << arial << 14.0 << false << false;
        QTest::newRow("F label") << "Date Admitted" << courier << 10.0 << true << true;
        QTest::newRow("G value") << "ACUTE APPENDICITIS" << arial << 8.0 << false << false;
        QTest::newRow("I heading") << "Medications :" << arial << 10.0 << true << true;
        QTest::newRow("J medicines") << "Rx Date" << courier << 8.0 << false << false;
        QTest::newRow("K examination") << "Chest PA" << arial << 8.0 << true << false;
        QTest::newRow("G interpretation") << "The lungs are clear." << arial << 8.0 << false << false;
    }

    void formatsKeptAt1366x768()
    {
        QFETCH(QString, text);
        QFETCH(QString, font);
        QFETCH(qreal, size);
        QFETCH(bool, blue);
        QFETCH(bool, bold);
        // This bench starts the real startup with the main window, unlike ClinicalBench, so the
        // page is laid out at a real screen size.
        testing::StartUpBench bench;
        // A reading longer than the summary's widest set line.
        bench.fx.exec(QStringLiteral(
            "UPDATE RADIOLOGY..tbXRResult SET Interpretation = replace(Interpretation, 'unremarkable.', "
            "'unremarkable. No pleural effusion is seen. No focal consolidation or mass is seen in either "
            "lung field. Compared with the prior study there is no interval change.') "
            "WHERE Requestnum = '100001'"));
        // The responder absorbs any dialog raised while the workspace and summary open.
        testing::UiResponder ui;
        mdiOrMenu& main = bench.showMainWindow(QSize(1366, 768));
        frmFinal& w = bench.openWorkspace(QStringLiteral("100001"), QStringLiteral("24000101"));
        w.tabSSTab1->setCurrentIndex(frmFinal::TabClinicalSummary);
        auto* page = w.findChild<ClinicalSummaryPage*>();
        QVERIFY(page);
        gui::click(page->cmdClinical[0]);
        // Layout must finish before line counts, widths and the scroll bar's range are measured.
        testing::settle();
        QTextEdit* box = page->rtbClinical;
        QVERIFY(box->document()->find(text).hasSelection());
        // The format is read at the last character of the first match of the row's text.
        QCOMPARE(RunFormat::of(formatOf(page, text)), (RunFormat { font, size, blue, bold }));

        // Every run is in one of the summary's formats A to K.
        const QList<RunFormat> formats { { QStringLiteral("Arial"), 14, true, false },
            { QStringLiteral("Courier New"), 10, false, false },
            { QStringLiteral("Monotype Corsiva"), 14, true, false },
            { QStringLiteral("Courier New"), 10, true, false }, { QStringLiteral("Arial"), 14, false, false },
            { QStringLiteral("Courier New"), 10, true, true }, { QStringLiteral("Arial"), 8, false, false },
            { QStringLiteral("Arial"), 14, true, true }, { QStringLiteral("Arial"), 10, true, true },
            { QStringLiteral("Courier New"), 8, false, false }, { QStringLiteral("Arial"), 8, true, false } };
        // Every fragment of every block is checked, so any run in a format outside the list fails
        // and prints its format.
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                QVERIFY2(formats.contains(RunFormat::of(it.fragment().charFormat())),
                    toString(RunFormat::of(it.fragment().charFormat())));

        // The medicines' column header is one line, wider than the pane: the
        // pane scrolls sideways. The long reading wraps within the text's width.
        const QTextBlock header = box->document()->find(QStringLiteral("Rx Date")).block();
        QCOMPARE(header.layout()->lineCount(), 1);
        // The header line is wider than the viewport yet stays on one line, so the horizontal
        // scroll bar gets a positive range.
        QVERIFY(header.layout()->maximumWidth() > box->viewport()->width());
        QVERIFY(box->horizontalScrollBar()->maximum() > 0);
        const QTextBlock reading = box->document()->find(QStringLiteral("The lungs are clear.")).block();
        QVERIFY(reading.layout()->lineCount() > 1);
        // The lengthened reading wraps onto several lines, and its bounding box stays within the
        // document's text width.
        QVERIFY(reading.layout()->boundingRect().width() <= box->document()->textWidth());
        // A screenshot of the main window is saved under this name.
        testing::shoot(&main, QStringLiteral("clinical-summary-fonts"));
    }

    // A visit's summary: room "ER/OPD", no admitting doctor or diagnosis; a
    // confinement without medicines has no medicines heading. Afterwards the
    // patient-search component holds the workspace's admission again.
    void visitSummary()
    {
        ClinicalBench bench;
        // Moving the visit under patient 100001 lists it among this patient's confinements.
        bench.fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET HospNum = '100001' WHERE IDNum = "
                                     "'240501B'"));
        ClinicalSummaryPage* page = bench.openPage<ClinicalSummaryPage>(frmFinal::TabClinicalSummary);
        QVERIFY(page);
        ui::FlexGrid* grid = page->mshflexClin;
        int visitRow = 0;
        // The visit's row is found by its id; if no row matches, visitRow stays 0 and the check
        // below fails.
        for (int row = 1; row < grid->Rows(); ++row)
            if (grid->TextMatrix(row, 1) == QLatin1String("240501B"))
                visitRow = row;
        QVERIFY(visitRow > 0);
        // The grid shows the visit's room as "OPD", while the summary's header shows "ER/OPD".
        QCOMPARE(grid->TextMatrix(visitRow, 4), QStringLiteral("OPD"));
        grid->setRow(visitRow);
        gui::click(page->cmdClinical[0]);
        const QStringList text = lines(page);
        QVERIFY(text[7].endsWith(QLatin1String("Room/Ward Number : ER/OPD")));
        QVERIFY(text.contains(QStringLiteral("Admitting Doctor     :     ")));
        QVERIFY(text.contains(QStringLiteral("Admitting Diagnosis  :     ")));
        QVERIFY(!text.contains(QStringLiteral("Medications :")));
        // Building a visit's summary moves the patient-search component to that visit, so
        // afterwards it must hold the workspace's admission again.
        QCOMPARE(g().PatientSearch->Admission().IDNumber(), QStringLiteral("24000101"));
    }

    // An error while building still hands the component back.
    void errorRestoresThePatient()
    {
        ClinicalBench bench;
        bench.fx.exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET HospNum = '100001' WHERE IDNum = "
                                     "'240501B'"));
        // With the ultrasound results table gone, building the visit's summary fails partway.
        bench.fx.exec(QStringLiteral("DROP TABLE RADIOLOGY.tbUlResult"));
        ClinicalSummaryPage* page = bench.openPage<ClinicalSummaryPage>(frmFinal::TabClinicalSummary);
        QVERIFY(page);
        ui::FlexGrid* grid = page->mshflexClin;
        for (int row = 1; row < grid->Rows(); ++row)
            if (grid->TextMatrix(row, 1) == QLatin1String("240501B"))
                grid->setRow(row);
        {
            testing::UiResponder r;
            r.expectContaining(QStringLiteral("tbUlResult"));
            gui::click(page->cmdClinical[0]);
        }
        // Even after the failure, the component holds the workspace's admission again.
        QCOMPARE(g().PatientSearch->Admission().IDNumber(), QStringLiteral("24000101"));
    }

    // Print prints the clicked row's confinement, then waits for another
    // click; Refresh also ends it.
    void print()
    {
        ClinicalBench bench;
        addOlderAdmission(bench);
        ClinicalSummaryPage* page = bench.openPage<ClinicalSummaryPage>(frmFinal::TabClinicalSummary);
        QVERIFY(page);
        // Clicking a cell records that row's confinement as the one Print will use.
        gui::clickCell(page->mshflexClin, 2, 1);
        QCOMPARE(page->SelectedConfinementId, QStringLiteral("23000050"));
        // Moving the current row without a click leaves the selection on 23000050, so the report
        // must show that confinement's room RR-02.
        page->mshflexClin->setRow(1);
        QVERIFY(page->cmdClinicalOption[1]->isEnabled());
        gui::click(page->cmdClinicalOption[1]);
        // After printing, Print is disabled until the next click on the grid.
        QVERIFY(!page->cmdClinicalOption[1]->isEnabled());
        const QList<frmReportViewer*> open = testing::reportViewers();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open[0]->Caption(), QStringLiteral("Clinical Summary"));
        QVERIFY(open[0]->CRViewer1->plainText().contains(QLatin1String("RR-02")));
        gui::clickCell(page->mshflexClin, 1, 1);
        // Refresh also leaves Print disabled, while the click just before it has already set the
        // selected confinement to 24000101.
        gui::click(page->cmdClinicalOption[0]);
        QVERIFY(!page->cmdClinicalOption[1]->isEnabled());
        QCOMPARE(page->SelectedConfinementId, QStringLiteral("24000101"));
    }
};

// Registers the class with the test runner. The moc include below supplies the Q_OBJECT code for
// this class, which is declared in the .cpp file.
RR_REGISTER_TEST(SummaryTest);
#include "tst_summary.moc"
