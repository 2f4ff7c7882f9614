// The nurses' notes page: the entry shift by the server's hour, saving a note
// (its own time stamp, the back-tick rule, the validation loop), editing and
// updating by the author only, deleting with the log of the deleted note, and
// printing: long notes of many typed lines print whole on their pages.
#include "ClinicalBench.h"

#include "clinical/ClinicalPages.h"
#include "clinical/NursesNotes.h"
#include "platform/reports/NotesPages.h"
#include "platform/reports/ReportPrinter.h"
#include "platform/reports/ReportView.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace gui = testing::gui;
using clinical::NursesNotesPage;

namespace {

// The notes tab of the demo admission, on its "Past Notes" page, shown.
NursesNotesPage* pastNotes(ClinicalBench& bench)
{
    frmFinal* w = bench.openShown(frmFinal::TabNursesNotes);
    NursesNotesPage* page = w ? clinical::notesPage(*w) : nullptr;
    if (page)
        page->notebook->setCurrentIndex(1);
    return page;
}

// Printed reports go to `folder` while it lives.
class PdfFolder
{
public:
    explicit PdfFolder(const QString& folder) { reports::setPdfFolder(folder); }
    ~PdfFolder() { reports::setPdfFolder(QString()); }
    PdfFolder(const PdfFolder&) = delete;
    PdfFolder& operator=(const PdfFolder&) = delete;
};

} // namespace

class NotesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shiftByServerHour_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shift");
        QTest::newRow("05:59") << QTime(5, 59) << "10PM-6AM";
        QTest::newRow("06:00") << QTime(6, 0) << "6AM-2PM";
        QTest::newRow("14:59") << QTime(14, 59) << "6AM-2PM";
        QTest::newRow("15:00") << QTime(15, 0) << "2PM-10PM";
        QTest::newRow("22:59") << QTime(22, 59) << "2PM-10PM";
        QTest::newRow("23:00") << QTime(23, 0) << "10PM-6AM";
        QTest::newRow("00:30") << QTime(0, 30) << "10PM-6AM";
    }
    // Opening the tab sets the entry date, time and shift from the server's
    // time and lists the admission's notes, oldest first, with their authors.
    void shiftByServerHour()
    {
        QFETCH(QTime, time);
        QFETCH(QString, shift);
        ClinicalBench bench;
        bench.fx.setNow(QDateTime(QDate(2024, 5, 14), time));
        frmFinal& w = bench.open(frmFinal::TabNursesNotes);
        NursesNotesPage* page = clinical::notesPage(w);
        QVERIFY(page);
        QCOMPARE(page->cboShift[0]->currentText(), shift);
        QCOMPARE(page->dtpNotes[0]->date(), QDate(2024, 5, 14));
        QCOMPARE(page->dtpNotes[1]->time(), time);
        QVERIFY(!page->cmdSaveNotes[1]->isEnabled());
        ui::FlexGrid* grid = page->mshflexPrevNotes;
        QCOMPARE(grid->Rows(), 3);
        QVERIFY(grid->isEnabled());
        QCOMPARE(grid->TextMatrix(1, clinical::NotesEnteredBy), QStringLiteral("AQUINO, SARAH"));
        QCOMPARE(grid->TextMatrix(2, clinical::NotesUserId), QStringLiteral("HN01"));
    }

    // A visit without notes: the list is disabled and delete has nothing to delete.
    void noNotes()
    {
        ClinicalBench bench;
        bench.fx.exec(QStringLiteral("DELETE FROM STATION..tbNurseNotes"));
        frmFinal& w = bench.open(frmFinal::TabNursesNotes);
        NursesNotesPage* page = clinical::notesPage(w);
        QVERIFY(!page->mshflexPrevNotes->isEnabled());
        testing::UiResponder r;
        r.expect(QStringLiteral("Sorry, no data to delete.")).title(QStringLiteral("Notification"));
        gui::click(page->cmdDeleteNote);
    }

    // Save: the pickers' time stamp (not the server's), apostrophes stored as
    // back-ticks, untrimmed text, the validated user; the list shows the note.
    void saveNote()
    {
        ClinicalBench bench;
        frmFinal& w = bench.open(frmFinal::TabNursesNotes);
        NursesNotesPage* page = clinical::notesPage(w);
        {
            testing::UiResponder r;
            r.expect(QStringLiteral("No data to save?")).title(QStringLiteral("Notification"));
            page->cmdSaveNotes[0]->setEnabled(true);
            gui::click(page->cmdSaveNotes[0]);
        }
        QVERIFY(!page->cmdSaveNotes[0]->isEnabled());
        page->txtNotesEntry->setPlainText(QStringLiteral(" Patient's pain eased "));
        QVERIFY(page->cmdSaveNotes[0]->isEnabled());
        page->dtpNotes[0]->setDate(QDate(2024, 3, 15));
        page->dtpNotes[1]->setTime(QTime(22, 5));
        page->cboShift[0]->setCurrentText(QStringLiteral("2PM-10PM"));
        {
            testing::UiResponder r;
            ClinicalBench::cancelValidation(r);
            r.expect(
                 QStringLiteral("Unable to continue this transaction! \r\nAre you sure you want to save this "
                                "Nurses Notes?"),
                 ui::vbYes)
                .title(QStringLiteral("Message"));
            ClinicalBench::validate(r, QStringLiteral("SN01"));
            gui::click(page->cmdSaveNotes[0]);
        }
        const data::Recordset rs
            = bench.fx.select(QStringLiteral("SELECT Notes, Transdate, Dayshift, UserID, StationID FROM "
                                             "STATION..tbNurseNotes ORDER BY TransNum DESC"));
        QCOMPARE(rs.text(QStringLiteral("Notes")), QStringLiteral(" Patient`s pain eased "));
        QCOMPARE(rs.date(QStringLiteral("Transdate")), QDateTime(QDate(2024, 3, 15), QTime(22, 5)));
        QCOMPARE(rs.text(QStringLiteral("Dayshift")), QStringLiteral("2PM-10PM"));
        QCOMPARE(rs.text(QStringLiteral("UserID")), QStringLiteral("SN01"));
        QCOMPARE(rs.text(QStringLiteral("StationID")), QStringLiteral("RR"));
        QVERIFY(page->txtNotesEntry->toPlainText().isEmpty());
        QVERIFY(page->cmdSaveNotes[0]->isEnabled());
        QCOMPARE(page->mshflexPrevNotes->Rows(), 4); // the dated note is listed first
        QCOMPARE(page->mshflexPrevNotes->TextMatrix(1, clinical::NotesShift), QStringLiteral("2PM-10PM"));
    }

    // Cancelling the validation and answering No saves nothing.
    void saveAbandoned()
    {
        ClinicalBench bench;
        frmFinal& w = bench.open(frmFinal::TabNursesNotes);
        NursesNotesPage* page = clinical::notesPage(w);
        page->txtNotesEntry->setPlainText(QStringLiteral("x"));
        testing::UiResponder r;
        ClinicalBench::cancelValidation(r);
        r.expectContaining(QStringLiteral("save this Nurses Notes?"), ui::vbNo);
        gui::click(page->cmdSaveNotes[0]);
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNurseNotes")), 2);
        QCOMPARE(page->txtNotesEntry->toPlainText(), QStringLiteral("x"));
    }

    // Another nurse's note: Edit is offered once the note is chosen, and refused.
    void editRefusedToOthers()
    {
        ClinicalBench bench;
        NursesNotesPage* page = pastNotes(bench);
        QVERIFY(page);
        gui::clickCell(page->mshflexPrevNotes, 1, 1);
        QVERIFY(page->cmdSaveNotes[1]->isEnabled());
        QVERIFY(
            page->txtPrevNotes->toPlainText().startsWith(QStringLiteral("Received from the operating room")));
        testing::UiResponder r;
        ClinicalBench::validate(r, QStringLiteral("HN01"));
        r.expect(QStringLiteral("You are not allowed to edit this notes entered by: AQUINO, SARAH"))
            .title(QStringLiteral("Notification"))
            .buttons(ui::vbCritical);
        gui::click(page->cmdSaveNotes[1]);
        QVERIFY(!page->cmdSaveNotes[1]->isEnabled());
        QVERIFY(!page->cmdSaveNotes[2]->isEnabled());
        QVERIFY(page->txtPrevNotes->isReadOnly());
    }

    // The author edits: Update writes the note Edit opened with the viewer's
    // shift, date, time and text, and ends edit mode.
    void editAndUpdate()
    {
        ClinicalBench bench;
        NursesNotesPage* page = pastNotes(bench);
        QVERIFY(page);
        gui::clickCell(page->mshflexPrevNotes, 2, 1);
        const QString transNum = page->mshflexPrevNotes->TextMatrix(2, clinical::NotesTransNum);
        {
            testing::UiResponder r;
            ClinicalBench::validate(r, QStringLiteral("HN01"));
            gui::click(page->cmdSaveNotes[1]);
        }
        QVERIFY(page->cmdSaveNotes[2]->isEnabled());
        QVERIFY(!page->txtPrevNotes->isReadOnly());
        page->cboShift[1]->setCurrentText(QStringLiteral("2PM-10PM"));
        page->txtPrevNotes->setPlainText(QStringLiteral("Patient's BP stable"));
        // Another validation elsewhere does not change whose edit this is.
        g().TransactionUserID = QStringLiteral("SN01");
        {
            testing::UiResponder r;
            r.expect(QStringLiteral("Nurses Notes Successfully Updated!"))
                .title(QStringLiteral("Notification"));
            gui::click(page->cmdSaveNotes[2]);
        }
        const data::Recordset rs = bench.fx.select(
            QStringLiteral("SELECT Notes, Dayshift FROM STATION..tbNurseNotes WHERE TransNum = ?"),
            { transNum.toLongLong() });
        QCOMPARE(rs.text(QStringLiteral("Notes")), QStringLiteral("Patient`s BP stable"));
        QCOMPARE(rs.text(QStringLiteral("Dayshift")), QStringLiteral("2PM-10PM"));
        QVERIFY(!page->cmdSaveNotes[2]->isEnabled());
        QVERIFY(page->txtPrevNotes->isReadOnly());
    }

    // The picked note and all notes print in a viewer each.
    void printNotes()
    {
        ClinicalBench bench;
        NursesNotesPage* page = pastNotes(bench);
        QVERIFY(page);
        QVERIFY(!page->cmdNotesPrint->isEnabled());
        gui::clickCell(page->mshflexPrevNotes, 2, 1);
        gui::click(page->cmdNotesPrint);
        gui::click(page->cmdPrintAll);
        const QList<frmReportViewer*> open = testing::reportViewers();
        QCOMPARE(open.size(), 2);
        QCOMPARE(open[0]->Caption(), QStringLiteral("Nurses Notes"));
        const QString one = open[0]->CRViewer1->plainText();
        QVERIFY(one.contains(QLatin1String("Awake and oriented")));
        QVERIFY(!one.contains(QLatin1String("Received from the operating room")));
        const QString all = open[1]->CRViewer1->plainText();
        QVERIFY(all.contains(QLatin1String("Awake and oriented")));
        QVERIFY(all.contains(QLatin1String("Received from the operating room")));
    }

    // A long stay's notes of many typed lines, printed from the page: all of
    // them, and the longest alone. Every printed page opens with a note's
    // date and shift, a note that fits on a page is never cut, a longer one
    // goes on under its date, shift and nurse, and every line prints once.
    void longNotesPrintWhole()
    {
        ClinicalBench bench;
        const PdfFolder pdfs(bench.dir.path());
        bench.fx.exec(QStringLiteral("DELETE FROM STATION.tbNurseNotes"));
        std::vector<testing::TypedNote> notes;
        for (const int lines : { 7, 7, 60, 7, 25, 150, 7, 7 }) {
            notes.push_back({ int(notes.size()) + 1, lines, 0, lines <= 25 });
            notes.back().insert(bench.fx, QStringLiteral("24000101"));
        }
        NursesNotesPage* page = pastNotes(bench);
        QVERIFY(page);
        gui::click(page->cmdPrintAll);
        gui::clickCell(page->mshflexPrevNotes, 6, 1);
        gui::click(page->cmdNotesPrint);
        const QList<frmReportViewer*> open = testing::reportViewers();
        QCOMPARE(open.size(), 2);
        const std::vector<testing::TypedNote> printed[] { notes, { notes[5] } };
        for (int i = 0; i < 2; ++i) {
            const reports::PrintOutcome outcome = open[i]->CRViewer1->printReport();
            QVERIFY(!outcome.pdfFile.isEmpty());
            const QStringList pages = testing::pdfPageTexts(outcome.pdfFile);
            QVERIFY(pages.size() >= (i == 0 ? 6 : 3));
            const QString fault = testing::notesPagesFault(pages, printed[i]);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }

    // Delete removes the current row's note and logs that note's own text,
    // also when the viewer shows another note; a cancelled validation deletes nothing.
    void deleteLogsTheNote()
    {
        ClinicalBench bench;
        NursesNotesPage* page = pastNotes(bench);
        QVERIFY(page);
        gui::clickCell(page->mshflexPrevNotes, 1, 1);
        page->mshflexPrevNotes->setRow(2);
        {
            testing::UiResponder r;
            ClinicalBench::cancelValidation(r);
            gui::click(page->cmdDeleteNote);
        }
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNurseNotes")), 2);
        {
            testing::UiResponder r;
            ClinicalBench::validate(r, QStringLiteral("SN01"));
            gui::click(page->cmdDeleteNote);
        }
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNurseNotes")), 1);
        QCOMPARE(
            bench.fx.count(QStringLiteral("STATION..tbNurseNotes"), QStringLiteral("UserID = 'HN01'")), 0);
        const data::Recordset log = bench.fx.select(
            QStringLiteral("SELECT Remarks, UserID FROM STATION..tbStationLogs ORDER BY LogID DESC"));
        QVERIFY(log.text(QStringLiteral("Remarks"))
                    .startsWith(QStringLiteral("DELETED NURSE NOTES: Awake and oriented.")));
        QCOMPARE(log.text(QStringLiteral("UserID")), QStringLiteral("SN01"));
        QCOMPARE(page->mshflexPrevNotes->Rows(), 2);
        QVERIFY(page->txtPrevNotes->toPlainText().isEmpty());
    }
};

RR_REGISTER_TEST(NotesTest);
#include "tst_notes.moc"
