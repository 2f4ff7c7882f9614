/*
 * Builds and runs the transaction user validation dialog on top of the shared sign-in dialog,
 * adding a reason frame and an OK/Cancel row. Showing the dialog clears the validated user. Submit
 * checks user ID and access code against the department and stores the user in the global state,
 * and in cancel mode also the reason as one line. Form_Unload clears the user again unless a
 * completed submit set m_submitted. Command1 builds the reason from remarks picked in a separate
 * modal list, and PostOrCancel is read at show and submit time and reset on every close.
 */
#include "services/frmTransaction_UserValidation.h"

#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Strings.h"
#include "services/frmCMRemarks.h"
#include "services/modGlobals.h"
#include "services/modRights.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A reason on one line: every carriage return and every line feed becomes a
// blank, then the blanks at both ends go.
QString oneLine(QString text)
{
    // Each break becomes a blank of its own, so a line break stored as \r\n gives two blanks:
    // "Wrong\r\nitem " turns into "Wrong  item".
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return vb::Trim(text);
}

// The reason as the box holds it, each line break a carriage return and a
// line feed.
QString remarksOf(const QPlainTextEdit* box)
{
    // QPlainTextEdit gives line breaks as \n; this puts back the \r\n pairs that oneLine and
    // Command1_Click work on.
    return box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace

frmTransaction_UserValidation::frmTransaction_UserValidation()
    : SignInDialog(
        { QStringLiteral("Access Code Entry"), QStringLiteral("Please sign in to validate user..."),
            QStringLiteral("User Code / ID"), QStringLiteral("User Password") })
{

    // The frame is built in both modes; showEvent decides whether it is shown.
    fraRemarks = new QGroupBox(QStringLiteral("Reason"), this);
    fraRemarks->setObjectName(QStringLiteral("fraRemarks"));
    txtRemarks = new QPlainTextEdit(fraRemarks);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRemarks->setTabChangesFocus(true);
    txtRemarks->setFixedHeight(70);
    Command1 = new QPushButton(QStringLiteral("Search CM Remarks"), fraRemarks);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    auto* remarksLayout = new QVBoxLayout(fraRemarks);
    remarksLayout->addWidget(txtRemarks);
    auto* remarksButtons = new QHBoxLayout;
    remarksButtons->addStretch();
    remarksButtons->addWidget(Command1);
    remarksLayout->addLayout(remarksButtons);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Auto-default is off for each button here, so focusing a button does not make it the dialog's
    // default for Enter.
    cmdOK->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    // Cancel becomes the dialog's cancel button, so it leaves through Unload without a submit,
    // which clears the user.
    setCancelButton(cmdCancel);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(cmdOK);
    okRow->addWidget(cmdCancel);

    signInLayout()->addWidget(fraRemarks);
    signInLayout()->addLayout(okRow);

    // The reason box follows the access code, so in cancel mode tabbing goes from the code to the
    // reason before reaching OK.
    setTabOrder(txtAccessCode, txtRemarks);
    setTabOrder(txtRemarks, Command1);
    setTabOrder(Command1, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    ui::connectGuarded(cmdOK, &QPushButton::clicked, this, &frmTransaction_UserValidation::Submit);
    ui::connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { Unload(); });
    ui::connectGuarded(Command1, &QPushButton::clicked, this, &frmTransaction_UserValidation::Command1_Click);
}

// Opening: no user yet; the reason frame only in cancel mode. OK and Cancel
// show in both modes, so that a save's prompt can be answered by mouse.
void frmTransaction_UserValidation::showEvent(QShowEvent* event)
{
    g().TransactionUserID.clear();
    g().TransactionUserName.clear();
    m_submitted = false;
    // Any value other than 0 shows the frame here, while Submit handles a reason only when
    // PostOrCancel is exactly 1.
    const bool cancelMode = PostOrCancel != 0;
    fraRemarks->setVisible(cancelMode);
    // Resizes the dialog to fit now that the frame is shown or hidden.
    adjustSize();
    txtUserID->setFocus();
    SignInDialog::showEvent(event);
}

// Every close: only a completed submit keeps the validated user.
void frmTransaction_UserValidation::Form_Unload(int&)
{
    if (!m_submitted) {
        g().TransactionUserID.clear();
        g().TransactionUserName.clear();
    }
    // Back to post mode, so a caller that shows the dialog without setting PostOrCancel gets
    // validation only.
    PostOrCancel = 0;
}

void frmTransaction_UserValidation::Submit()
{
    // Cleared first, so a failing or refused attempt leaves no user behind even while the dialog
    // stays open.
    g().TransactionUserName.clear();
    g().TransactionUserID.clear();
    std::optional<QString> name;
    try {
        name = modRights::CheckDepartmentAccess(txtUserID->text(), txtAccessCode->text());
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
        return;
    }
    // No name means the department check refused the pair: the user is told and the dialog closes
    // without a user.
    if (!name) {
        ui::MsgBox(modRights::UnauthorizedMessage(), ui::vbInformation, QStringLiteral("Notification"));
        Unload();
        return;
    }
    g().TransactionUserName = *name;
    g().TransactionUserID = vb::Trim(txtUserID->text());

    // Only cancel mode touches CancelReason; in post mode it keeps whatever value it had.
    if (PostOrCancel == 1) {
        // When a reason is required, an empty or blank-only reason keeps the dialog open with the
        // focus on the box; if the dialog is then closed, Form_Unload clears the user set above.
        if (g().IsAllowEntryOfReasonForCancellation) {
            g().CancelReason.clear();
            if (oneLine(remarksOf(txtRemarks)).isEmpty()) {
                ui::MsgBox(QStringLiteral("Please enter reason of cancellation!"), ui::vbCritical,
                    QStringLiteral("Notification"));
                txtRemarks->setFocus();
                return;
            }
        }
        // Without that requirement the reason is stored even when it is empty.
        g().CancelReason = oneLine(remarksOf(txtRemarks));
    }
    // Set just before Unload, so that Form_Unload keeps the validated user.
    m_submitted = true;
    Unload();
}

void frmTransaction_UserValidation::Command1_Click()
{
    frmCMRemarks& picker = ui::forms().get<frmCMRemarks>();
    picker.ShowModal();
    // Read after the modal list closes; the trimmed SelectedRemarks is the remark to add.
    const QString remark = vb::Trim(picker.SelectedRemarks);
    const QString text = remarksOf(txtRemarks);
    // A remark already in the text, even as part of a longer one, is not added twice; an empty
    // pick is contained in any text and so adds nothing.
    if (text.contains(remark, Qt::CaseSensitive))
        return;
    // In an empty or blank box the remark goes in as it is; otherwise it follows ", ", so "Late"
    // plus "Duplicate" gives "Late, Duplicate".
    const QString added = vb::Trim(text).isEmpty() ? text + remark : text + QStringLiteral(", ") + remark;
    // Back to plain \n breaks for the box.
    txtRemarks->setPlainText(QString(added).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
