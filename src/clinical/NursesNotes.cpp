/*
 * Builds and runs the nurses' notes page. The constructor lays out the entry and past-notes tabs
 * and wires each button through ui::connectGuarded. LoadNurseNotes refills the list from
 * STATION..Nurse_GetNotes, and a click on a row loads that note from tbNurseNotes into the viewer.
 * Three fields link these steps: m_shownTransNum is the note the viewer shows, and m_editTransNum
 * and m_editUser are the note an allowed Edit opened and the user it validated. Save, Edit and
 * Delete first ask the user to identify again. Update writes only the note Edit opened, after it
 * checks that user still owns it. Each successful write ends in LoadNurseNotes, whose
 * keepChosenNote restores the row of an edit that is still open.
 */
#include "clinical/NursesNotes.h"

#include "platform/data/Connection.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "services/UserAccess.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace clinical {

namespace {

// The shift names in the order both shift boxes list them. ShiftOfHour returns these same strings,
// so setCurrentText on a shift box always finds a matching entry.
const QStringList Shifts { QStringLiteral("6AM-2PM"), QStringLiteral("2PM-10PM"),
    QStringLiteral("10PM-6AM") };

// The note's time stamp as the procedures take it: "mm/dd/yyyy hh:mm:ss AM/PM".
QString timeStamp(const QDateTimeEdit* date, const QDateTimeEdit* time)
{
    // The date part formats midnight of the picked date, and the time part formats the picked date
    // at the picked time, so a picked time of 14:05:09 adds " 02:05:09 PM" after the
    // month/day/year part.
    return vb::Format(QDateTime(date->date(), QTime(0, 0)), QStringLiteral("mm/dd/yyyy"))
        + vb::Format(QDateTime(date->date(), time->time()), QStringLiteral(" hh:mm:ss AM/PM"));
}

// A note's text as it is stored: every apostrophe a back-tick.
QString noteText(const QString& text)
{
    // Works on a copy because replace changes its string in place. Save and Update both pass their
    // text through here before the stored procedure gets it.
    return QString(text).replace(u'\'', u'`');
}

// The date picker of both the entry and the viewer: month/day/year with a popup calendar.
QDateTimeEdit* datePicker(QWidget* parent)
{
    auto* picker = new QDateEdit(parent);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

// Shows seconds and AM/PM, the same precision that timeStamp writes.
QDateTimeEdit* timePicker(QWidget* parent)
{
    auto* picker = new QTimeEdit(parent);
    picker->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    return picker;
}

// Lists the shifts in Shifts order, so ShiftOfHour's result is always one of its items.
QComboBox* shiftBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItems(Shifts);
    return box;
}

} // namespace

// The tests run in order, and any hour outside 6 to 22 falls through to the night shift, including
// out-of-range values such as -1 or 24. For example, hour 14 gives "6AM-2PM" and hour 15 gives
// "2PM-10PM".
QString ShiftOfHour(int hour)
{
    if (hour >= 6 && hour <= 14)
        return Shifts[0];
    if (hour >= 15 && hour <= 22)
        return Shifts[1];
    return Shifts[2];
}

NursesNotesPage::NursesNotesPage(services::Workspace& workspace, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("NursesNotesPage"));
    notebook = new QTabWidget(this);

    // ---- "Notes Entry" ----
    auto* entry = new QWidget;
    txtNotesEntry = new QPlainTextEdit(entry);
    // Tab leaves the note for the next control instead of typing a tab.
    txtNotesEntry->setTabChangesFocus(true);
    dtpNotes[0] = datePicker(entry);
    dtpNotes[1] = timePicker(entry);
    cboShift[0] = shiftBox(entry);
    cmdSaveNotes[0] = new QPushButton(QStringLiteral("Save"), entry);
    // Save stays off until the note text changes; the textChanged connection at the end of the
    // constructor turns it on.
    cmdSaveNotes[0]->setEnabled(false);
    auto* entryTop = new QHBoxLayout;
    entryTop->addWidget(new QLabel(QStringLiteral("Date:"), entry));
    entryTop->addWidget(dtpNotes[0]);
    entryTop->addWidget(new QLabel(QStringLiteral("Time:"), entry));
    entryTop->addWidget(dtpNotes[1]);
    entryTop->addWidget(new QLabel(QStringLiteral("Shift:"), entry));
    entryTop->addWidget(cboShift[0]);
    entryTop->addStretch(1);
    entryTop->addWidget(cmdSaveNotes[0]);
    auto* entryLayout = new QVBoxLayout(entry);
    entryLayout->addLayout(entryTop);
    entryLayout->addWidget(txtNotesEntry, 1);
    notebook->addTab(entry, QStringLiteral("Notes Entry"));

    // ---- "Past Notes" ----
    auto* past = new QWidget;
    mshflexPrevNotes = new ui::FlexGrid(past);
    mshflexPrevNotes->setObjectName(QStringLiteral("mshflexPrevNotes"));
    // Six columns: a narrow marker, the five data columns, and the hidden transaction number in
    // the last one.
    mshflexPrevNotes->setCols(6);
    // A header row plus one empty data row. mshflexPrevNotes_Click ignores a click when exactly
    // two rows exist and the date cell is empty.
    mshflexPrevNotes->setRows(2);
    lblEnteredBy = new QLabel(past);
    dtpNotes[2] = datePicker(past);
    dtpNotes[3] = timePicker(past);
    cboShift[1] = shiftBox(past);
    txtPrevNotes = new QPlainTextEdit(past);
    txtPrevNotes->setTabChangesFocus(true);
    cmdSaveNotes[1] = new QPushButton(QStringLiteral("Edit"), past);
    cmdSaveNotes[2] = new QPushButton(QStringLiteral("Update"), past);
    cmdNotesPrint = new QPushButton(QStringLiteral("Print Selection"), past);
    // Print Selection stays off until a note is chosen in the list.
    cmdNotesPrint->setEnabled(false);
    auto* viewer = new QGroupBox(past);
    auto* viewerTop = new QHBoxLayout;
    viewerTop->addWidget(new QLabel(QStringLiteral("Entered By:"), viewer));
    viewerTop->addWidget(lblEnteredBy, 1);
    auto* viewerWhen = new QHBoxLayout;
    viewerWhen->addWidget(dtpNotes[2]);
    viewerWhen->addWidget(dtpNotes[3]);
    viewerWhen->addWidget(cboShift[1]);
    viewerWhen->addStretch(1);
    auto* viewerButtons = new QHBoxLayout;
    viewerButtons->addStretch(1);
    viewerButtons->addWidget(cmdSaveNotes[1]);
    viewerButtons->addWidget(cmdSaveNotes[2]);
    viewerButtons->addWidget(cmdNotesPrint);
    auto* viewerLayout = new QVBoxLayout(viewer);
    viewerLayout->addLayout(viewerTop);
    viewerLayout->addLayout(viewerWhen);
    viewerLayout->addWidget(txtPrevNotes, 1);
    viewerLayout->addLayout(viewerButtons);
    auto* pastLayout = new QHBoxLayout(past);
    // The list takes three parts of the width and the viewer two.
    pastLayout->addWidget(mshflexPrevNotes, 3);
    pastLayout->addWidget(viewer, 2);
    notebook->addTab(past, QStringLiteral("Past Notes"));

    cmdDeleteNote = new QPushButton(QStringLiteral("&Delete Selection"), this);
    cmdPrintAll = new QPushButton(QStringLiteral("Print &All Notes"), this);
    cmdNotesExit = new QPushButton(QStringLiteral("Exit"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdDeleteNote);
    buttons->addWidget(cmdPrintAll);
    buttons->addWidget(cmdNotesExit);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(notebook, 1);
    layout->addLayout(buttons);

    // Locks the viewer, disables Edit and Update, and forgets any edit. This runs before
    // clearChosenNote, which also hides the viewer's date, time and shift.
    SetNotesEditMode(false);
    // The viewer's date, time and shift keep their room while no note is chosen.
    for (QWidget* when : std::initializer_list<QWidget*> { dtpNotes[2], dtpNotes[3], cboShift[1] }) {
        QSizePolicy policy = when->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        when->setSizePolicy(policy);
    }
    clearChosenNote();

    // index is captured by value, so each of the three buttons passes its own number to the shared
    // handler.
    for (int index = 0; index < 3; ++index)
        ui::connectGuarded(
            cmdSaveNotes[index], &QPushButton::clicked, this, [this, index] { cmdSaveNotes_Click(index); });
    ui::connectGuarded(
        mshflexPrevNotes, &ui::FlexGrid::Click, this, &NursesNotesPage::mshflexPrevNotes_Click);
    ui::connectGuarded(cmdDeleteNote, &QPushButton::clicked, this, &NursesNotesPage::cmdDeleteNote_Click);
    ui::connectGuarded(cmdNotesPrint, &QPushButton::clicked, this, &NursesNotesPage::cmdNotesPrint_Click);
    ui::connectGuarded(cmdPrintAll, &QPushButton::clicked, this, &NursesNotesPage::cmdPrintAll_Click);
    ui::connectGuarded(cmdNotesExit, &QPushButton::clicked, this, &NursesNotesPage::cmdNotesExit_Click);
    // A typed apostrophe stays in the note (the workspace drops it elsewhere)
    // and is stored as a back-tick.
    for (QPlainTextEdit* box : { txtNotesEntry, txtPrevNotes })
        box->setProperty("keepsApostrophe", true);
    // Only enables Save. Any change turns it on, including the clear after a successful save; an
    // empty note is then caught by the Save handler.
    connect(txtNotesEntry, &QPlainTextEdit::textChanged, this, [this] { cmdSaveNotes[0]->setEnabled(true); });
}

void NursesNotesPage::LoadNurseNotes()
{
    // Refreshes the server time first, so the entry's date, time and shift follow the server's
    // clock.
    modGlobals::LoadServerDate();
    const QDateTime now = g().ServerDate;
    dtpNotes[0]->setDate(now.date());
    // Rebuilt from hour, minute and second, so the entry time drops milliseconds.
    dtpNotes[1]->setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    cmdSaveNotes[1]->setEnabled(false);
    // The shift is set from the server hour; for example, an hour of 23 selects "10PM-6AM".
    cboShift[0]->setCurrentText(ShiftOfHour(now.time().hour()));

    ui::FlexGrid& grid = *mshflexPrevNotes;
    // Redraw stays off while the grid is rebuilt and comes back on before keepChosenNote selects a
    // row.
    grid.setRedraw(false);
    grid.Clear();
    grid.setCols(6);
    grid.setRows(2);
    const QStringList headings { QString(), QStringLiteral("Date / Time"), QStringLiteral("Day Shift"),
        QStringLiteral("Entered By"), QStringLiteral("User ID"), QString() };
    // Column 5, the transaction number, has width 0. It stays hidden but can still be read through
    // TextMatrix by currentTransNum and keepChosenNote.
    const int widths[] = { 1, 1700, 1000, 2500, 1000, 0 };
    for (int col = 0; col < 6; ++col) {
        grid.setTextMatrix(0, col, headings[col]);
        grid.setColWidth(col, widths[col]);
    }
    data::Recordset rs
        = modGlobals::db().call(QStringLiteral("STATION..Nurse_GetNotes"), { m_workspace.patient().idNum });
    // With no notes the grid keeps its header and one empty row, and is disabled.
    if (rs.EOF()) {
        grid.setEnabled(false);
    } else {
        grid.setEnabled(true);
        // One row per record plus the header. Field i of the recordset fills column i+1, so the
        // procedure's five columns must come in NotesColumn order.
        grid.setRows(1 + rs.RecordCount());
        for (int row = 1; !rs.EOF(); rs.MoveNext(), ++row)
            for (int col = 1; col <= 5; ++col)
                grid.setTextMatrix(row, col, vb::CStr(rs.field(col - 1)));
    }
    grid.setRedraw(true);
    // Restores the row of an edit that is still open, or leaves no note chosen.
    keepChosenNote();
    txtNotesEntry->setFocus();
}

QString NursesNotesPage::currentTransNum() const
{
    // Empty while the viewer shows no note, so Delete and Print Selection act only on a note that
    // was clicked and found, not just on whichever row is current.
    if (m_shownTransNum.isEmpty())
        return {};
    // Reads the hidden number column of the grid's current row, trimmed.
    return vb::Trim(mshflexPrevNotes->TextMatrix(mshflexPrevNotes->Row(), NotesTransNum));
}

void NursesNotesPage::showWhen(bool on)
{
    for (QWidget* when : std::initializer_list<QWidget*> { dtpNotes[2], dtpNotes[3], cboShift[1] })
        when->setVisible(on);
}

void NursesNotesPage::clearChosenNote()
{
    m_shownTransNum.clear();
    lblEnteredBy->clear();
    txtPrevNotes->clear();
    showWhen(false);
    cmdNotesPrint->setEnabled(false);
    cmdSaveNotes[1]->setEnabled(false);
    // Also clears the highlight, so no row looks chosen while the viewer is empty.
    mshflexPrevNotes->selectionModel()->clear();
}

void NursesNotesPage::keepChosenNote()
{
    ui::FlexGrid& grid = *mshflexPrevNotes;
    // With no open edit, nothing stays chosen after a refill, so after Save, Update or Delete the
    // viewer is empty.
    if (m_editTransNum.isEmpty()) {
        clearChosenNote();
        return;
    }
    grid.selectionModel()->clear();
    // Searches the data rows for the edited note's trimmed number. setRow and setCol make that row
    // current again, so currentTransNum reads it.
    for (int row = 1; row < grid.Rows(); ++row) {
        if (vb::Trim(grid.TextMatrix(row, NotesTransNum)) == m_editTransNum) {
            grid.setRow(row);
            grid.setCol(NotesDateTime);
            m_shownTransNum = m_editTransNum;
            return;
        }
    }
    // The note is gone from the list: the edit stays in the viewer, but no
    // row stands for it.
    m_shownTransNum.clear();
}

bool NursesNotesPage::ownsNote(const QString& transNum, const QString& userId) const
{
    // True only when a row of tbNurseNotes has both this number and this trimmed user ID. A
    // non-numeric number becomes 0 through toLongLong.
    return !modGlobals::db()
                .open(QStringLiteral("Select 1 from Station..tbNurseNotes Where TransNum = ? and UserID = ?"),
                    { transNum.toLongLong(), vb::Trim(userId) })
                .EOF();
}

void NursesNotesPage::refuseEdit()
{
    // The author is named from the "Entered By" cell of the current row.
    ui::MsgBox(QStringLiteral("You are not allowed to edit this notes entered by: ")
            + vb::Trim(mshflexPrevNotes->TextMatrix(mshflexPrevNotes->Row(), NotesEnteredBy)),
        ui::vbCritical, QStringLiteral("Notification"));
    cmdSaveNotes[1]->setEnabled(false);
}

// The transaction validation until a user is validated (true) or the user
// answers No to the action's question.
bool NursesNotesPage::validateUser(const QString& question, const QString& title)
{
    // The question is shown after a fixed "Unable to continue" line and a CR-LF line break.
    return userAccess::ValidateTransactionUserOrGiveUp(
        QStringLiteral("Unable to continue this transaction! ") + QStringLiteral("\r\n") + question, title);
}

void NursesNotesPage::cmdSaveNotes_Click(int index)
{
    data::Connection& db = modGlobals::db();
    GlobalState& v = g();
    switch (index) {
    case 0: { // "Save"
        // The check is untrimmed: a note of spaces only passes and is saved.
        if (txtNotesEntry->toPlainText().isEmpty()) {
            ui::MsgBox(QStringLiteral("No data to save?"), ui::vbInformation, QStringLiteral("Notification"));
            cmdSaveNotes[0]->setEnabled(false);
            return;
        }
        if (!validateUser(QStringLiteral("Are you sure you want to save this Nurses Notes?"),
                QStringLiteral("Message")))
            return;
        // Refreshes the server date, which resets the entry date once the save succeeds.
        modGlobals::LoadServerDate();
        // SaveWatch::run reports whether the lambda finished. The commit is its last step, so it
        // is reached only when the procedure call returns.
        const bool saved = modGlobals::SaveWatch::run([&] {
            data::Transaction transaction(db);
            // Disabled while the call runs, so a second click can't save twice; the failure branch
            // turns it back on.
            cmdSaveNotes[0]->setEnabled(false);
            // Parameter order: patient ID, time stamp, text with back-ticks, entry shift,
            // validated user, station.
            db.call(QStringLiteral("STATION..Nurse_SaveNursingNotes"),
                { m_workspace.patient().idNum, timeStamp(dtpNotes[0], dtpNotes[1]),
                    noteText(txtNotesEntry->toPlainText()), cboShift[0]->currentText(), v.TransactionUserID,
                    v.StationCode });
            transaction.commit();
        });
        if (!saved) { // the note stays in its box for another save
            cmdSaveNotes[0]->setEnabled(true);
            return;
        }
        // Resets the entry date to the server date; LoadNurseNotes then sets the date, time and
        // shift again.
        dtpNotes[0]->setDate(v.ServerDate.date());
        txtNotesEntry->clear();
        LoadNurseNotes();
        return;
    }
    case 1: { // "Edit"
        if (!validateUser(QStringLiteral("Are you sure you want to Edit this Nurses Notes?"),
                QStringLiteral("Confirmation")))
            return;
        // The note checked is the one the viewer shows; with none shown the number is empty and
        // ownsNote looks for number 0.
        const QString transNum = currentTransNum();
        if (!ownsNote(transNum, v.TransactionUserID)) {
            refuseEdit();
            return;
        }
        // Records the note and the validated user, so Update writes this note even if the current
        // row of the grid moves later.
        m_editTransNum = transNum;
        m_editUser = v.TransactionUserID;
        // Unlocks the viewer's date and time pickers, indexes 2 and 3.
        for (int i : { 2, 3 })
            dtpNotes[i]->setEnabled(true);
        cboShift[1]->setEnabled(true);
        txtPrevNotes->setEnabled(true);
        txtPrevNotes->setReadOnly(false);
        cmdSaveNotes[2]->setEnabled(true);
        return;
    }
    case 2: { // "Update"
        // The note Edit opened, checked against the user Edit validated.
        if (m_editTransNum.isEmpty() || !ownsNote(m_editTransNum, m_editUser)) {
            refuseEdit();
            return;
        }
        // Copied because SetNotesEditMode(false) on the next line clears m_editTransNum.
        const QString transNum = m_editTransNum;
        SetNotesEditMode(false);
        // Parameter order: viewer shift, viewer time stamp, text with back-ticks, note number.
        db.call(QStringLiteral("STATION..sp_Nurse_Update_NurseNotes_New"),
            { cboShift[1]->currentText(), timeStamp(dtpNotes[2], dtpNotes[3]),
                noteText(txtPrevNotes->toPlainText()), transNum.toLongLong() });
        ui::MsgBox(QStringLiteral("Nurses Notes Successfully Updated!"), ui::vbInformation,
            QStringLiteral("Notification"));
        // The refill finds no open edit, so no note stays chosen afterwards.
        LoadNurseNotes();
        return;
    }
    default:
        return;
    }
}

void NursesNotesPage::mshflexPrevNotes_Click()
{
    ui::FlexGrid& grid = *mshflexPrevNotes;
    // A click on the single empty row of an empty list does nothing.
    if (grid.Rows() == 2 && grid.TextMatrix(1, NotesDateTime).isEmpty())
        return;
    // A note shown over an open edit drops that edit: only on the nurse's word.
    if (!m_editTransNum.isEmpty()) {
        // No is the default answer. It keeps the edit, and keepChosenNote moves the current row
        // back to the edited note.
        if (ui::MsgBox(QStringLiteral("The edit of the nurses' note is not updated yet. Show the chosen note "
                                      "and lose the edit?"),
                ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2, QStringLiteral("Confirmation"))
            != ui::vbYes) {
            keepChosenNote();
            return;
        }
        // Yes drops the edit before the chosen note loads.
        SetNotesEditMode(false);
    }
    cmdSaveNotes[2]->setEnabled(false);
    const int row = grid.Row();
    lblEnteredBy->setText(vb::Trim(grid.TextMatrix(row, NotesEnteredBy)) + QStringLiteral(" "));
    // The viewer reads the stored record, not the grid, so it shows the full text and the exact
    // date and time.
    data::Recordset rs
        = modGlobals::db().open(QStringLiteral("Select * from station..tbNurseNotes where transnum = ?"),
            { vb::Trim(grid.TextMatrix(row, NotesTransNum)).toLongLong() });
    if (rs.EOF()) { // deleted meanwhile: nothing of another note stays shown
        clearChosenNote();
        return;
    }
    // Set only after the record is found, so a note that has vanished leaves currentTransNum
    // empty.
    m_shownTransNum = vb::Trim(grid.TextMatrix(row, NotesTransNum));
    const QDateTime when = rs.date(QStringLiteral("Transdate"));
    dtpNotes[2]->setDate(when.date());
    dtpNotes[3]->setTime(when.time());
    cboShift[1]->setCurrentText(rs.text(QStringLiteral("Dayshift")));
    showWhen(true);
    txtPrevNotes->setPlainText(rs.text(QStringLiteral("Notes")));
    cmdNotesPrint->setEnabled(true);
    // A note is chosen: it may be opened for editing (its author only).
    cmdSaveNotes[1]->setEnabled(true);
}

QString NursesNotesPage::unsavedWork() const
{
    // Trimmed, so whitespace alone is not unsaved work. A typed new note is reported before an
    // open edit.
    if (!txtNotesEntry->toPlainText().trimmed().isEmpty())
        return QStringLiteral("an unsaved nurses' note");
    if (!m_editTransNum.isEmpty())
        return QStringLiteral("an edit of a nurses' note");
    return {};
}

void NursesNotesPage::SetNotesEditMode(bool on)
{
    // On enables Edit as well as Update. Off disables both and forgets the edit, so Update is
    // refused until Edit succeeds again.
    cmdSaveNotes[1]->setEnabled(on);
    cmdSaveNotes[2]->setEnabled(on);
    for (int i : { 2, 3 })
        dtpNotes[i]->setEnabled(on);
    cboShift[1]->setEnabled(on);
    txtPrevNotes->setEnabled(on);
    txtPrevNotes->setReadOnly(!on);
    if (!on) {
        m_editTransNum.clear();
        m_editUser.clear();
    }
}

void NursesNotesPage::cmdDeleteNote_Click()
{
    const QString transNum = currentTransNum();
    if (transNum.isEmpty()) {
        ui::MsgBox(
            QStringLiteral("Sorry, no data to delete."), ui::vbInformation, QStringLiteral("Notification"));
        return;
    }
    // An empty user ID means the validation was abandoned, and nothing is deleted.
    if (vb::Trim(userAccess::ValidateTransactionUser()).isEmpty())
        return;
    GlobalState& v = g();
    data::Connection& db = modGlobals::db();
    const qlonglong number = transNum.toLongLong();
    // The log keeps the text of the note deleted, whatever the viewer shows.
    data::Recordset note
        = db.open(QStringLiteral("Select Notes from Station..tbNurseNotes WHERE TransNum = ?"), { number });
    // A note that is already gone logs an empty text, and the DELETE still runs.
    const QString text = note.EOF() ? QString() : note.text(QStringLiteral("Notes"));
    db.execute(QStringLiteral("DELETE FROM Station..tbNurseNotes WHERE TransNum = ?"), { number });
    // The station log entry is written under the validated user and station.
    modGlobals::WriteStationLog(m_workspace.patient().idNum, QStringLiteral("DELETED NURSE NOTES: ") + text,
        v.TransactionUserID, v.StationCode);
    // Ends any open edit, even one on a different note, before the refill.
    SetNotesEditMode(false);
    LoadNurseNotes();
}

void NursesNotesPage::cmdNotesPrint_Click()
{
    // Prints only the chosen note: trimmed patient ID, note number and hospital address.
    reports::OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\NursesNotes.rpt"),
        { vb::Trim(m_workspace.patient().idNum), currentTransNum().toLongLong(), g().HospitalAddress });
    reports::ShowReport(false, QStringLiteral("Nurses Notes"), false, false);
}

void NursesNotesPage::cmdPrintAll_Click()
{
    // Prints all the patient's notes with the current user's name.
    reports::OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\NursesNotes_PrintAll.rpt"),
        { vb::Trim(m_workspace.patient().idNum), g().CurrentUser->EmployeeName() });
    reports::ShowReport(false, QStringLiteral("Nurses Notes"), false, false);
}

void NursesNotesPage::cmdNotesExit_Click()
{
    // Leaves the workspace only while it holds a patient.
    if (m_workspace.patient().hasPatient())
        m_workspace.leave();
}

} // namespace clinical
