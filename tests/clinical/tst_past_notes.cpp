// The "Past Notes" page: until a note is chosen its viewer shows nothing (no
// date, time, shift, author or text) and no row of the list is highlighted;
// a chosen note shows whole beside its highlighted row; every refill of the
// list, and the next patient's workspace, start again with nothing chosen.
#include "ClinicalBench.h"

#include "clinical/ClinicalPages.h"
#include "clinical/NursesNotes.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace gui = testing::gui;
using clinical::NursesNotesPage;

namespace {

// The notes tab of `idNum`, on its "Past Notes" page, shown.
NursesNotesPage* pastNotes(ClinicalBench& bench, const QString& hospNum = QStringLiteral("100001"),
    const QString& idNum = QStringLiteral("24000101"))
{
    frmFinal* w = bench.openShown(frmFinal::TabNursesNotes, hospNum, idNum);
    NursesNotesPage* page = w ? clinical::notesPage(*w) : nullptr;
    if (page)
        page->notebook->setCurrentIndex(1);
    return page;
}

// What the viewer shows and the list highlights, as a nurse sees it.
struct Shown
{
    bool when; // date, time and shift
    QString enteredBy;
    QString text;
    QList<int> highlighted; // rows with a highlighted cell
};

Shown shown(const NursesNotesPage& page)
{
    Shown s { page.dtpNotes[2]->isVisible() && page.dtpNotes[3]->isVisible() && page.cboShift[1]->isVisible(),
        page.lblEnteredBy->text().trimmed(), page.txtPrevNotes->toPlainText(), {} };
    const QModelIndexList selected = page.mshflexPrevNotes->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : selected)
        if (!s.highlighted.contains(index.row() + 1))
            s.highlighted.append(index.row() + 1);
    return s;
}

void verifyNothingChosen(const NursesNotesPage& page)
{
    testing::settle();
    const Shown s = shown(page);
    QVERIFY(!s.when);
    QCOMPARE(s.enteredBy, QString());
    QCOMPARE(s.text, QString());
    QCOMPARE(s.highlighted, QList<int>());
    QVERIFY(!page.cmdNotesPrint->isEnabled());
    QVERIFY(!page.cmdSaveNotes[1]->isEnabled());
}

// Chooses the note on `row` and checks the viewer shows it whole beside its row.
void chooseAndVerify(ClinicalBench& bench, NursesNotesPage& page, int row)
{
    ui::FlexGrid* grid = page.mshflexPrevNotes;
    gui::clickCell(grid, row, clinical::NotesDateTime);
    const data::Recordset note = bench.fx.select(
        QStringLiteral("SELECT Notes, Transdate, Dayshift FROM STATION..tbNurseNotes WHERE TransNum = ?"),
        { grid->TextMatrix(row, clinical::NotesTransNum).toLongLong() });
    QVERIFY(!note.EOF());
    const Shown s = shown(page);
    QVERIFY(s.when);
    QCOMPARE(s.enteredBy, grid->TextMatrix(row, clinical::NotesEnteredBy).trimmed());
    QCOMPARE(s.text, note.text(QStringLiteral("Notes")));
    QCOMPARE(page.dtpNotes[2]->date(), note.date(QStringLiteral("Transdate")).date());
    QCOMPARE(page.cboShift[1]->currentText(), note.text(QStringLiteral("Dayshift")));
    QCOMPARE(s.highlighted, QList<int> { row });
    QVERIFY(page.cmdNotesPrint->isEnabled());
}

} // namespace

class PastNotesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Nothing chosen: an empty viewer, no highlighted row, and nothing to
    // delete. A chosen note shows whole; a refill of the list (the tab
    // chosen again) starts with nothing chosen.
    void nothingShownUntilANoteIsChosen()
    {
        ClinicalBench bench;
        NursesNotesPage* page = pastNotes(bench);
        QVERIFY(page);
        QCOMPARE(page->mshflexPrevNotes->Rows(), 3);
        verifyNothingChosen(*page);
        {
            testing::UiResponder r;
            r.expect(QStringLiteral("Sorry, no data to delete.")).title(QStringLiteral("Notification"));
            gui::click(page->cmdDeleteNote);
        }
        QCOMPARE(bench.fx.count(QStringLiteral("STATION..tbNurseNotes")), 2);

        chooseAndVerify(bench, *page, 2);
        chooseAndVerify(bench, *page, 1);
        page->LoadNurseNotes();
        verifyNothingChosen(*page);
    }

    // A note chosen while an edit is open: No keeps the edit, its note and
    // its row; Yes ends the edit and shows the chosen note.
    void choosingAnotherNoteAsksBeforeAnEditIsLost_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(ui::vbNo);
        QTest::newRow("Yes") << int(ui::vbYes);
    }
    void choosingAnotherNoteAsksBeforeAnEditIsLost()
    {
        QFETCH(int, answer);
        ClinicalBench bench;
        NursesNotesPage* page = pastNotes(bench);
        QVERIFY(page);
        chooseAndVerify(bench, *page, 2);
        {
            testing::UiResponder r;
            ClinicalBench::validate(r, QStringLiteral("HN01"));
            gui::click(page->cmdSaveNotes[1]);
        }
        page->txtPrevNotes->setPlainText(QStringLiteral("Edited, not updated"));
        testing::UiResponder r;
        r.expect(
             QStringLiteral("The edit of the nurses' note is not updated yet. Show the chosen note and lose "
                            "the edit?"),
             answer)
            .title(QStringLiteral("Confirmation"))
            .buttons(ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2);
        if (answer == ui::vbYes) {
            chooseAndVerify(bench, *page, 1);
            QVERIFY(page->unsavedWork().isEmpty());
            QVERIFY(page->txtPrevNotes->isReadOnly());
        } else {
            gui::clickCell(page->mshflexPrevNotes, 1, clinical::NotesDateTime);
            QCOMPARE(page->txtPrevNotes->toPlainText(), QStringLiteral("Edited, not updated"));
            QCOMPARE(shown(*page).highlighted, QList<int> { 2 });
            QVERIFY(page->cmdSaveNotes[2]->isEnabled());
            QVERIFY(!page->unsavedWork().isEmpty());
        }
        QVERIFY(r.verify());
    }

    // Two patients in a row: the second patient's page opens with nothing
    // chosen (nothing of the first patient's note), and shows its own note.
    void nextPatientStartsWithNothingChosen()
    {
        ClinicalBench bench;
        bench.fx.exec(QStringLiteral(
            "INSERT INTO STATION..tbNurseNotes (IDNum, Transdate, Dayshift, Notes, UserID, StationID) "
            "VALUES ('24000102', '2024-05-14 08:00:00', '6AM-2PM', 'Second patient resting.', 'HN01', "
            "'RR')"));
        NursesNotesPage* first = pastNotes(bench);
        QVERIFY(first);
        chooseAndVerify(bench, *first, 2);

        NursesNotesPage* second = pastNotes(bench, QStringLiteral("100002"), QStringLiteral("24000102"));
        QVERIFY(second);
        QCOMPARE(second->mshflexPrevNotes->Rows(), 2);
        verifyNothingChosen(*second);
        chooseAndVerify(bench, *second, 1);
        QCOMPARE(second->txtPrevNotes->toPlainText(), QStringLiteral("Second patient resting."));
    }
};

RR_REGISTER_TEST(PastNotesTest);
#include "tst_past_notes.moc"
