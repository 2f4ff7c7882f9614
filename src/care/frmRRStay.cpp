/*
 * Records an admission's stay in the recovery room as rows of STATION..TBRRSTAY. The rows are
 * keyed by an id number held in a function-local static. Open stores the id and the heading and
 * then shows the window modally. Form_Load reads the server date and the current row, meaning one
 * that is neither previous nor cancelled, into the entry and exit pickers. The buttons are labels
 * driven through eventFilter, where Reset, Save and Close are lblHeading 5, 2 and 3. Save marks
 * the uncancelled rows as previous and inserts a new current row in one transaction, and Reset
 * cancels every uncancelled row. Both ask for the user first.
 */
#include "care/frmRRStay.h"

#include "care/CareCommon.h"
#include "platform/data/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/MsgBox.h"
#include "services/modGlobals.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// The label buttons take the focus by Tab: a dashed border marks the focused one.
const QString kButtonStyle = QStringLiteral("QLabel { background: rgb(%1); color: white; padding: 6px 18px; "
                                            "border: 1px solid transparent; } "
                                            "QLabel:focus { border: 1px dashed white; }");
// Dark blue is the resting colour of a label button. Bright blue is its look while the mouse is
// held down on Save or Close.
const QString kDarkBlue = QStringLiteral("0,0,160");
const QString kBrightBlue = QStringLiteral("0,0,255");

// Drops the milliseconds, so two values that differ only below a second compare as equal in save.
QDateTime toSeconds(const QDate& date, const QTime& time)
{
    return QDateTime(date, QTime(time.hour(), time.minute(), time.second()));
}

} // namespace

QString& frmRRStay::idNumState()
{
    // One id is shared by every instance of the window, and Form_Load reads it, so it must be set
    // before the window loads.
    static QString idNum;
    return idNum;
}

void frmRRStay::setIDNum(const QString& idNum)
{
    idNumState() = idNum;
}

void frmRRStay::Open(const QString& idNum, const QString& heading)
{
    // The id is stored before the window is fetched and shown, so the window's load reads this
    // admission.
    setIDNum(idNum);
    frmRRStay& window = ui::forms().get<frmRRStay>();
    // lblHeading[0] is the bold title, and the caller's heading replaces its default text.
    window.lblHeading[0]->setText(heading);
    window.ShowModal();
}

frmRRStay::frmRRStay()
{
    // The window has no frame: the labels act as its buttons and the stylesheet draws its border.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("frmRRStay { border: 2px solid rgb(0,0,160); }"));
    const QString texts[] = { QStringLiteral("Recovery Room Stay Time"),
        QStringLiteral("Date and time the patient entered:"), QStringLiteral("Save"), QStringLiteral("Close"),
        QStringLiteral("Date and time of patient's exit:"), QStringLiteral("Reset") };
    for (int i = 0; i < 6; ++i) {
        lblHeading[i] = new QLabel(texts[i], this);
        lblHeading[i]->setObjectName(QStringLiteral("lblHeading_%1").arg(i));
        // Every label is watched. Only 2, 3 and 5 act on a click, but a mouse release on any label
        // is consumed.
        lblHeading[i]->installEventFilter(this);
    }
    QFont headingFont = lblHeading[0]->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 2);
    lblHeading[0]->setFont(headingFont);
    // Save, Close and Reset are styled as buttons and can be reached by Tab.
    for (int i : { 2, 3, 5 }) {
        lblHeading[i]->setAlignment(Qt::AlignCenter);
        lblHeading[i]->setStyleSheet(kButtonStyle.arg(kDarkBlue));
        lblHeading[i]->setCursor(Qt::PointingHandCursor);
        lblHeading[i]->setFocusPolicy(Qt::TabFocus);
    }

    chkEnded = new QCheckBox(QStringLiteral("Exited Recovery Room?"), this);
    chkEnded->setObjectName(QStringLiteral("chkEnded"));
    ui::connectGuarded(chkEnded, &QCheckBox::toggled, this, &frmRRStay::chkEnded_Click);

    auto makeDate = [this](const QString& name) {
        auto* box = new QDateEdit(this);
        box->setObjectName(name);
        box->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        box->setCalendarPopup(true);
        return box;
    };
    auto makeTime = [this](const QString& name) {
        auto* box = new QTimeEdit(this);
        box->setObjectName(name);
        box->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
        return box;
    };
    dtpEntryDate = makeDate(QStringLiteral("DTPicker1_0"));
    dtpEntryTime = makeTime(QStringLiteral("DTPicker1_1"));
    dtpExitDate = makeDate(QStringLiteral("DTPicker1_2"));
    dtpExitTime = makeTime(QStringLiteral("DTPicker1_3"));
    // Only a change of the entry date is connected, and it moves the lower bound of the exit date.
    ui::connectGuarded(dtpEntryDate, &QDateEdit::dateChanged, this, [this] { DTPicker1_Change(0); });

    auto* grid = new QGridLayout;
    grid->addWidget(lblHeading[1], 0, 0, 1, 2);
    grid->addWidget(dtpEntryDate, 1, 0);
    grid->addWidget(dtpEntryTime, 1, 1);
    grid->addWidget(chkEnded, 2, 0, 1, 2);
    grid->addWidget(lblHeading[4], 3, 0, 1, 2);
    grid->addWidget(dtpExitDate, 4, 0);
    grid->addWidget(dtpExitTime, 4, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblHeading[5]);
    buttons->addStretch();
    buttons->addWidget(lblHeading[2]);
    buttons->addWidget(lblHeading[3]);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(lblHeading[0]);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    // Down the pickers, then Reset, Save and Close: Enter or Space on a
    // label button acts as its click.
    QWidget::setTabOrder(dtpEntryDate, dtpEntryTime);
    QWidget::setTabOrder(dtpEntryTime, chkEnded);
    QWidget::setTabOrder(chkEnded, dtpExitDate);
    QWidget::setTabOrder(dtpExitDate, dtpExitTime);
    QWidget::setTabOrder(dtpExitTime, lblHeading[5]);
    QWidget::setTabOrder(lblHeading[5], lblHeading[2]);
    QWidget::setTabOrder(lblHeading[2], lblHeading[3]);
}

void frmRRStay::Form_Load()
{
    ui::guard([this] {
        modGlobals::LoadServerDate();
        LoadCurrentStay(idNumState());
    });
    // This runs after the load, even a failed one, so the exit pickers are enabled only when the
    // box is checked.
    chkEnded_Click();
    // An exit date before the entry date can't be picked. Times on the same day are checked only
    // in save.
    dtpExitDate->setMinimumDate(dtpEntryDate->date());
}

bool frmRRStay::CheckPreviousRRStay(const QString& idNum)
{
    const data::Recordset rs = modGlobals::db().open(
        QStringLiteral("SELECT TOP 1 1 FROM STATION..tbRRStay WHERE IDNUM = ? and CancelDateTime is NULL "
                       "and isnull(Previous,'') = 0"),
        { idNum });
    return rs.RecordCount() > 0;
}

void frmRRStay::setExitDefaults()
{
    // One minute after the server's time, as a whole date and time: a
    // minute before midnight leaves on the next day.
    const QDateTime exit = g().ServerDate.addSecs(60);
    // The bound is lowered first so the default exit date is not clamped by a bound an earlier
    // entry date set.
    dtpExitDate->setMinimumDate(QDate(1900, 1, 1));
    dtpExitDate->setDate(exit.date());
    dtpExitTime->setTime(exit.time());
}

void frmRRStay::LoadCurrentStay(const QString& idNum)
{
    // The box starts unchecked, and only a row with an exit time checks it again.
    chkEnded->setChecked(false);
    try {
        const data::Recordset rs = modGlobals::db().open(
            QStringLiteral("SELECT EntryDateTime,ExitDateTime FROM STATION..TBRRSTAY WHERE IDNUM = ? "
                           "and ISNULL(PREVIOUS,0) = 0 and CancelDateTime is null"),
            { idNum });
        const QDateTime server = g().ServerDate;
        // With no current row, the entry is the server's time now and the exit is one minute
        // later.
        if (rs.RecordCount() == 0) {
            dtpEntryDate->setDate(server.date());
            dtpEntryTime->setTime(server.time());
            setExitDefaults();
            return;
        }
        const QDateTime entry = rs.date(QStringLiteral("EntryDateTime"));
        dtpEntryDate->setDate(entry.date());
        dtpEntryTime->setTime(entry.time());
        const QDateTime exit = rs.date(QStringLiteral("ExitDateTime"));
        // A row with no exit time is an open stay, so its entry is shown and the exit gets the
        // default.
        if (!exit.isValid()) {
            setExitDefaults();
            return;
        }
        chkEnded->setChecked(true);
        // QDateEdit clamps a date below its minimum, and setting the entry date above has just
        // raised that minimum. The bound is dropped so the stored exit date shows as it is, and
        // Form_Load then puts it back at the entry date.
        dtpExitDate->setMinimumDate(QDate(1900, 1, 1));
        dtpExitDate->setDate(exit.date());
        dtpExitTime->setTime(exit.time());
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void frmRRStay::chkEnded_Click()
{
    const bool on = chkEnded->isChecked();
    dtpExitDate->setEnabled(on);
    dtpExitTime->setEnabled(on);
}

void frmRRStay::DTPicker1_Change(int Index)
{
    // Only the entry date, index 0, is wired to this handler.
    if (Index != 0)
        return;
    dtpExitDate->setMinimumDate(dtpEntryDate->date());
    dtpExitDate->update();
}

QDateTime frmRRStay::entryValue() const
{
    return toSeconds(dtpEntryDate->date(), dtpEntryTime->time());
}

QDateTime frmRRStay::exitValue() const
{
    return toSeconds(dtpExitDate->date(), dtpExitTime->time());
}

void frmRRStay::Form_KeyDown(int& KeyCode, int /*Shift*/)
{
    // Key code 27 is Escape, and it is zeroed here and in Form_KeyPress.
    if (KeyCode == 27)
        KeyCode = 0;
}

void frmRRStay::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
    if (KeyAscii == 27)
        KeyAscii = 0;
}

bool frmRRStay::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < int(lblHeading.size()); ++i) {
        if (watched != lblHeading[i])
            continue;
        // Save and Close change colour while pressed, but Reset does not.
        const bool pressEffect = i == 2 || i == 3;
        // Return, Enter or Space on a focused button label acts as its click, and the key is
        // consumed.
        if (event->type() == QEvent::KeyPress && (pressEffect || i == 5)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                ui::guard([this, i] { lblHeading_Click(i); });
                return true;
            }
        }
        if (event->type() == QEvent::MouseButtonPress && pressEffect)
            lblHeading[i]->setStyleSheet(kButtonStyle.arg(kBrightBlue));
        if (event->type() == QEvent::MouseButtonRelease) {
            if (pressEffect)
                lblHeading[i]->setStyleSheet(kButtonStyle.arg(kDarkBlue));
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A click counts only when the release is inside the label, so moving off before
            // releasing cancels it.
            if (lblHeading[i]->rect().contains(mouse->position().toPoint()))
                ui::guard([this, i] { lblHeading_Click(i); });
            return true;
        }
        // The watched label was found, so the search stops and the base class gets the event.
        break;
    }
    return ui::Dialog::eventFilter(watched, event);
}

void frmRRStay::lblHeading_Click(int Index)
{
    switch (Index) {
    case 2:
        save();
        break;
    case 3:
        Unload();
        break;
    case 5:
        reset();
        break;
    default:
        break;
    }
}

void frmRRStay::save()
{
    const QDateTime entry = entryValue();
    const QDateTime exit = exitValue();
    // The values are compared to the second, so an entry and an exit both at 10:00:00 on the same
    // day are refused. The check runs even when the box is unchecked, using whatever the exit
    // pickers hold.
    if (entry >= exit) {
        ui::MsgBox(QStringLiteral("Date/time of patient's exit must not be equal or earlier than date/time "
                                  "the patient entered."),
            ui::vbInformation, QStringLiteral("Notification"));
        return;
    }
    QString user;
    // Validation repeats until it gives a user, or until the answer to the retry question is
    // anything but Yes.
    for (;;) {
        user = care::validateUser();
        if (!user.isEmpty())
            break;
        if (ui::MsgBox(QStringLiteral("Record was not saved! ") + QLatin1Char('\n')
                    + QStringLiteral("Do you want to try again?"),
                ui::vbInformation | ui::vbYesNo, QStringLiteral("Confirmation"))
            != ui::vbYes)
            return;
    }
    const QString idNum = idNumState();
    data::Connection& db = modGlobals::db();
    {
        data::Transaction transaction(db);
        // Every uncancelled row becomes previous before the insert, so the inserted row is the
        // only current one this save leaves.
        db.execute(
            QStringLiteral(
                "UPDATE STATION..TBRRSTAY SET PREVIOUS = 1 WHERE IDNUM = ? and CancelDateTime is null"),
            { idNum });
        // A checked box stores the exit with the user as ExitUser. Otherwise ExitDateTime is NULL
        // and the user is stored as EntryUser.
        if (chkEnded->isChecked())
            db.execute(
                QStringLiteral("INSERT INTO STATION..TBRRSTAY (IDnum, EntryDateTime, ExitDateTime, ExitUser, "
                               "Hostname, Previous, Transdate) VALUES (?,?,?,?,HOST_NAME(),0,getdate())"),
                { idNum, entry, exit, user });
        else
            db.execute(QStringLiteral(
                           "INSERT INTO STATION..TBRRSTAY (IDnum, EntryDateTime, ExitDateTime, EntryUser, "
                           "Hostname, Previous, Transdate) VALUES (?,?,NULL,?,HOST_NAME(),0,getdate())"),
                { idNum, entry, user });
        transaction.commit();
    }
    ui::MsgBox(
        QStringLiteral("Record successfully saved."), ui::vbInformation, QStringLiteral("Notification"));
    Unload();
}

void frmRRStay::reset()
{
    // Reset uses the same validation, without the retry question.
    const QString user = care::validateUser();
    if (user.isEmpty())
        return;
    // Every uncancelled row of the id is cancelled, previous or current, with the user and the
    // database server's time.
    modGlobals::db().execute(
        QStringLiteral(
            "UPDATE STATION..TBRRSTAY SET Transdate = getdate(), CancelDateTime = getdate(), CancelUser = ? "
            "WHERE IDNUM = ? and CancelDateTime is null"),
        { user, idNumState() });
    ui::MsgBox(QStringLiteral("RR stay records successfully deleted."), ui::vbInformation,
        QStringLiteral("Notification"));
    Unload();
}
