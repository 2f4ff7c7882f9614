/*
 * Shows one discharge notice with its patient in read-only boxes and lets the nurse clear the
 * patient with up to 30 characters of remarks. setIDNum must run before the window shows. It calls
 * load, which reads the notice procedure, fills the boxes and decides what is editable from
 * m_loaded and from whether the notice already has a clear date. cmdSave_Click sends the admission
 * number, the user's code and the remarks to the clearing procedure, then closes the window.
 * showClearPatient unloads the window again if loading throws.
 */
#include "discharge/frmClearPatient.h"

#include "discharge/DischargeHooks.h"
#include "discharge/Hourglass.h"
#include "platform/data/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/modGlobals.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Every box made here is read-only; the clearing remarks come from textArea and are the only text
// that can be edited, and only after load.
QLineEdit* showBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

QPlainTextEdit* textArea(QWidget* parent, const QString& name)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setTabChangesFocus(true);
    // The height is three text lines plus 12 pixels of frame: with a line spacing of 16 the box is
    // 60 pixels high.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 3 + 12);
    return box;
}

// Adds "label | box" rows to a frame's grid, two pairs to a row.
void addPair(QGridLayout* grid, int row, int pair, const QString& label, QWidget* box)
{
    // Pair 0 takes grid columns 0 and 1, and pair 1 takes columns 2 and 3. The stretch set later
    // on columns 1 and 3 lets both boxes widen.
    grid->addWidget(new QLabel(label, grid->parentWidget()), row, pair * 2);
    grid->addWidget(box, row, pair * 2 + 1);
}

QString dateText(const data::Recordset& rs, const QString& column)
{
    // A null column shows as an empty box rather than as a formatted default date.
    return rs.isNull(column) ? QString() : vb::Format(rs.date(column), QStringLiteral("General Date"));
}

QString text(const data::Recordset& rs, const QString& column)
{
    return rs.isNull(column) ? QString() : rs.text(column);
}

} // namespace

frmClearPatient::frmClearPatient()
{
    setCaption(QStringLiteral("Clear Patient"));
    buildControls();
}

void frmClearPatient::buildControls()
{
    auto* root = new QVBoxLayout(this);
    lblHeading = new QLabel(QStringLiteral("Clear Patient for Discharge"), this);
    QFont big = lblHeading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    lblHeading->setFont(big);
    root->addWidget(lblHeading);

    auto* hospital = new QGroupBox(QStringLiteral("Hospital Information"), this);
    auto* hospitalGrid = new QGridLayout(hospital);
    txtHospNo = showBox(hospital, QStringLiteral("txtHospNo"));
    txtAdmNo = showBox(hospital, QStringLiteral("txtAdmNo"));
    txtAdmDate = showBox(hospital, QStringLiteral("txtAdmDate"));
    txtRoomNo = showBox(hospital, QStringLiteral("txtRoomNo"));
    txtDoctor = showBox(hospital, QStringLiteral("txtDoctor"));
    addPair(hospitalGrid, 0, 0, QStringLiteral("Hospital No."), txtHospNo);
    addPair(hospitalGrid, 0, 1, QStringLiteral("Admission No."), txtAdmNo);
    addPair(hospitalGrid, 1, 0, QStringLiteral("Admission Date"), txtAdmDate);
    addPair(hospitalGrid, 1, 1, QStringLiteral("Room No."), txtRoomNo);
    hospitalGrid->addWidget(new QLabel(QStringLiteral("Attending Doctor"), hospital), 2, 0);
    // The doctor box spans columns 1 to 3 so it lines up under both pairs above it.
    hospitalGrid->addWidget(txtDoctor, 2, 1, 1, 3);
    root->addWidget(hospital);

    auto* name = new QGroupBox(QStringLiteral("Patient's Name"), this);
    auto* nameGrid = new QGridLayout(name);
    txtSname = showBox(name, QStringLiteral("txtSname"));
    txtFname = showBox(name, QStringLiteral("txtFname"));
    txtMname = showBox(name, QStringLiteral("txtMname"));
    nameGrid->addWidget(new QLabel(QStringLiteral("Last Name "), name), 0, 0);
    nameGrid->addWidget(new QLabel(QStringLiteral("First Name  "), name), 0, 1);
    nameGrid->addWidget(new QLabel(QStringLiteral("Middle Name "), name), 0, 2);
    nameGrid->addWidget(txtSname, 1, 0);
    nameGrid->addWidget(txtFname, 1, 1);
    nameGrid->addWidget(txtMname, 1, 2);
    root->addWidget(name);

    auto* notice = new QGroupBox(QStringLiteral("Notice Information"), this);
    auto* noticeGrid = new QGridLayout(notice);
    txtNoticeDate = showBox(notice, QStringLiteral("txtNoticeDate"));
    txtOrderDate = showBox(notice, QStringLiteral("txtOrderDate"));
    txtDischargeNurse = showBox(notice, QStringLiteral("txtDischargeNurse"));
    txtRemarks = textArea(notice, QStringLiteral("txtRemarks"));
    txtRemarks->setReadOnly(true);
    addPair(noticeGrid, 0, 0, QStringLiteral("Notice Date/Time "), txtNoticeDate);
    addPair(noticeGrid, 0, 1, QStringLiteral("Order Date/Time "), txtOrderDate);
    noticeGrid->addWidget(new QLabel(QStringLiteral("Discharge Nurse"), notice), 1, 0);
    noticeGrid->addWidget(txtDischargeNurse, 1, 1, 1, 3);
    noticeGrid->addWidget(new QLabel(QStringLiteral("Remarks"), notice), 2, 0, Qt::AlignTop);
    noticeGrid->addWidget(txtRemarks, 2, 1, 1, 3);
    root->addWidget(notice);

    auto* clearing = new QGroupBox(QStringLiteral("Clearing Information"), this);
    auto* clearingGrid = new QGridLayout(clearing);
    txtClearDate = showBox(clearing, QStringLiteral("txtClearDate"));
    txtClearedBy = showBox(clearing, QStringLiteral("txtClearedBy"));
    txtClearRemarks = textArea(clearing, QStringLiteral("txtClearRemarks"));
    addPair(clearingGrid, 0, 0, QStringLiteral("Cleared Date:"), txtClearDate);
    addPair(clearingGrid, 0, 1, QStringLiteral("Cleared by:"), txtClearedBy);
    clearingGrid->addWidget(new QLabel(QStringLiteral("Remarks"), clearing), 1, 0, Qt::AlignTop);
    clearingGrid->addWidget(txtClearRemarks, 1, 1, 1, 3);
    root->addWidget(clearing);

    auto* buttons = new QHBoxLayout;
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdIgnore = new QPushButton(QStringLiteral("&Ignore"), this);
    cmdIgnore->setObjectName(QStringLiteral("cmdIgnore"));
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdIgnore);
    root->addLayout(buttons);

    // Only the box columns stretch, so the labels keep their width as the window widens.
    for (QGridLayout* grid : { hospitalGrid, noticeGrid, clearingGrid }) {
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
    }

    ui::connectGuarded(cmdSave, &QPushButton::clicked, this, &frmClearPatient::cmdSave_Click);
    ui::connectGuarded(cmdIgnore, &QPushButton::clicked, this, &frmClearPatient::cmdIgnore_Click);
    // A plain text edit has no length limit of its own, so limitRemarks trims the text after each
    // change.
    connect(txtClearRemarks, &QPlainTextEdit::textChanged, this, &frmClearPatient::limitRemarks);
    // The window's own key handler sees only the keys no box takes.
    setKeyPreview(false);
    // Nothing to clear until a notice is loaded.
    cmdSave->setEnabled(false);
    resize(720, sizeHint().height());
}

void frmClearPatient::setIDNum(const QString& idNum)
{
    load(idNum);
}

void frmClearPatient::load(const QString& idNum)
{
    const data::Recordset rs
        = modGlobals::db().call(QStringLiteral("STATION..spRR_LoadDischargeNoticePatient"), { idNum });
    // EOF on the first read means the number has no notice; only the first row is ever used.
    m_loaded = !rs.EOF();
    // Without a notice there is nothing to clear: Save would send an empty
    // admission number.
    cmdSave->setEnabled(m_loaded);
    // The remarks become editable here only for a found notice; for an already cleared notice they
    // are made read-only again below.
    txtClearRemarks->setReadOnly(!m_loaded);
    if (!m_loaded)
        return;
    txtHospNo->setText(text(rs, QStringLiteral("HospNum")));
    txtAdmNo->setText(text(rs, QStringLiteral("IDNum")));
    txtAdmDate->setText(dateText(rs, QStringLiteral("AdmDate")));
    txtRoomNo->setText(text(rs, QStringLiteral("RoomID")));
    txtDoctor->setText(text(rs, QStringLiteral("Doctor")));
    txtSname->setText(text(rs, QStringLiteral("Lastname")));
    txtFname->setText(text(rs, QStringLiteral("FirstName")));
    txtMname->setText(text(rs, QStringLiteral("MiddleName")));
    txtNoticeDate->setText(dateText(rs, QStringLiteral("Noticedate")));
    txtOrderDate->setText(dateText(rs, QStringLiteral("OrderedDate")));
    txtDischargeNurse->setText(text(rs, QStringLiteral("DischargeNurse")));
    txtRemarks->setPlainText(text(rs, QStringLiteral("Remarks")));
    // The clear date decides the mode: when it is present the notice is already cleared and is
    // only shown.
    const bool cleared = !rs.isNull(QStringLiteral("ClearDate"));
    txtClearDate->setText(
        cleared ? dateText(rs, QStringLiteral("ClearDate")) : QStringLiteral("For clearing"));
    // With no stored user, the box shows who would clear the notice now, as "(code) name". With no
    // current user both parts are empty, which gives "() ".
    if (rs.isNull(QStringLiteral("UserID"))) {
        const auto& user = g().CurrentUser;
        txtClearedBy->setText(QStringLiteral("(") + (user ? user->EmployeeCode() : QString())
            + QStringLiteral(") ") + (user ? user->EmployeeName() : QString()));
    } else {
        txtClearedBy->setText(rs.text(QStringLiteral("UserID")));
    }
    if (cleared) {
        txtClearRemarks->setPlainText(text(rs, QStringLiteral("ClearRemarks")));
        txtClearRemarks->setReadOnly(true);
        // Save stays off for a cleared notice and Ignore becomes Close, since nothing is left to
        // do.
        cmdSave->setEnabled(false);
        cmdIgnore->setText(QStringLiteral("&Close"));
    } else {
        // An uncleared notice starts with empty remarks and the cursor in them, ready for typing.
        txtClearRemarks->clear();
        txtClearRemarks->setFocus();
    }
}

void frmClearPatient::limitRemarks()
{
    // At most 30 characters typed; a cleared notice's remarks show whole.
    if (txtClearRemarks->isReadOnly())
        return;
    const QString typed = txtClearRemarks->toPlainText();
    if (typed.size() <= kRemarksLength)
        return;
    // Blocking signals stops setPlainText from calling limitRemarks again. For example, a paste
    // that makes 34 characters is cut to the first 30. The cursor is then moved to the end,
    // because setPlainText puts it at the start.
    const QSignalBlocker quiet(txtClearRemarks);
    txtClearRemarks->setPlainText(typed.left(kRemarksLength));
    txtClearRemarks->moveCursor(QTextCursor::End);
}

void frmClearPatient::Form_KeyPress(int& KeyAscii)
{
    // Setting KeyAscii to 0 cancels the key, so code 39 is never typed through this handler.
    if (KeyAscii == 39)
        KeyAscii = 0;
}

void frmClearPatient::cmdSave_Click()
{
    const QString idNum = txtAdmNo->text();
    // m_loaded is checked as well as the box, because a failed load returns before touching the
    // boxes and leaves whatever they held.
    if (!m_loaded || vb::Trim(idNum).isEmpty())
        return;
    {
        // The hourglass lasts only for the procedure call, so it is gone before the message box
        // shows.
        discharge::Hourglass wait;
        // Each "'" in the remarks is replaced with character code 96 before sending. The admission
        // number is sent as it is shown, untrimmed.
        modGlobals::db().call(QStringLiteral("STATION..spRR_ClearPatientForDischarge"),
            { idNum, g().CurrentUser ? g().CurrentUser->EmployeeCode() : QString(),
                vb::Replace(txtClearRemarks->toPlainText(), QStringLiteral("'"), QString(QChar(96))) });
    }
    // If the procedure throws, this message and the Unload after it are skipped.
    ui::MsgBox(QStringLiteral("Patient has been cleared for discharge."), ui::vbInformation,
        QApplication::applicationName());
    Unload();
}

void frmClearPatient::cmdIgnore_Click()
{
    Unload();
}

namespace discharge {

void showClearPatient(const QString& idNum)
{
    ui::guard([&idNum] {
        frmClearPatient& w = ui::forms().get<frmClearPatient>();
        try {
            // Loading runs on the shared form instance before it is shown. If the read throws, the
            // half-filled form is unloaded so the next call starts fresh, and the error is
            // rethrown to the guard.
            w.setIDNum(idNum);
        } catch (...) {
            ui::forms().unload<frmClearPatient>();
            throw;
        }
        // The window opens even when no notice was found; it then shows with Save off and the
        // remarks read-only.
        ui::forms().showModal(w);
    });
}

} // namespace discharge
