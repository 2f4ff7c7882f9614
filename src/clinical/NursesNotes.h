// The "&Nurses Notes" page of the patient workspace: free-text notes of the
// open admission or visit (STATION..tbNurseNotes).
//
// A notebook with the pages "Notes Entry" (a new note with its date, time and
// shift) and "Past Notes" (the list mshflexPrevNotes and the viewer of the
// picked note). The user identifies again before a note is saved, before a
// note is opened for editing and before a note is deleted; only the author
// may edit a note, and Update writes the note that Edit opened, checked
// against the user Edit validated.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;

namespace ui {
class FlexGrid;
}

namespace services {
class Workspace;
}

namespace clinical {

// The shift of an hour of the day (0 to 23): 6 to 14 "6AM-2PM", 15 to 22
// "2PM-10PM", 23 and 0 to 5 "10PM-6AM".
QString ShiftOfHour(int hour);

// Columns of mshflexPrevNotes.
enum NotesColumn : int
{
    NotesDateTime = 1,
    NotesShift = 2,
    NotesEnteredBy = 3,
    NotesUserId = 4,
    NotesTransNum = 5,
};

class NursesNotesPage : public QWidget
{
    Q_OBJECT
public:
    explicit NursesNotesPage(services::Workspace& workspace, QWidget* parent = nullptr);

    // Sets the entry date, time and shift from the server's time, disables
    // "Edit" and refills the list of past notes.
    void LoadNurseNotes();

    void cmdSaveNotes_Click(int index); // 0 "Save", 1 "Edit", 2 "Update"
    void mshflexPrevNotes_Click();
    void cmdDeleteNote_Click();
    void cmdNotesPrint_Click();
    void cmdPrintAll_Click();
    void cmdNotesExit_Click();
    void SetNotesEditMode(bool on);
    // "an unsaved nurses' note" while a new note is typed, "an edit of a
    // nurses' note" while a note opened with Edit is not updated; else "".
    QString unsavedWork() const;

    QTabWidget* notebook = nullptr; // "Notes Entry", "Past Notes"
    QPlainTextEdit* txtNotesEntry = nullptr;
    // 0 and 1 the new note's date and time, 2 and 3 the viewer's.
    std::array<QDateTimeEdit*, 4> dtpNotes {};
    std::array<QComboBox*, 2> cboShift {}; // 0 entry, 1 viewer
    std::array<QPushButton*, 3> cmdSaveNotes {}; // "Save", "Edit", "Update"
    ui::FlexGrid* mshflexPrevNotes = nullptr;
    QLabel* lblEnteredBy = nullptr; // lblInfo(13)
    QPlainTextEdit* txtPrevNotes = nullptr;
    QPushButton* cmdNotesPrint = nullptr; // "Print Selection"
    QPushButton* cmdDeleteNote = nullptr; // "&Delete Selection"
    QPushButton* cmdPrintAll = nullptr; // "Print &All Notes"
    QPushButton* cmdNotesExit = nullptr; // "Exit"

private:
    // The chosen note's number (the list's current row), "" until a note is chosen.
    QString currentTransNum() const;
    // The viewer empty and no row of the list highlighted: no note chosen.
    void clearChosenNote();
    // After the list is refilled: the note an open edit holds stays shown
    // with its row highlighted; otherwise no note is chosen.
    void keepChosenNote();
    void showWhen(bool on);
    bool ownsNote(const QString& transNum, const QString& userId) const;
    void refuseEdit();
    bool validateUser(const QString& question, const QString& title);

    services::Workspace& m_workspace;
    // The note that an allowed Edit opened and the user it validated.
    QString m_editTransNum;
    QString m_editUser;
    // The note the viewer shows, "" while none is chosen.
    QString m_shownTransNum;
};

} // namespace clinical
