/*
 * Builds the password prompt and checks the typed code against the one shared password read from
 * the hospital info table. The constructor wires Enter in the code box to txtAccessCode_Enter. On
 * a match, that method opens the rights editor modal and unloads the prompt once the editor
 * returns. Escape unloads the prompt without any check. A mismatch clears the box and keeps the
 * prompt open for another try.
 */
#include "services/frmAccessCode.h"

#include "platform/data/Connection.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Strings.h"
#include "services/frmUserRights.h"
#include "services/modGlobals.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

frmAccessCode::frmAccessCode()
{
    lblHeading[0] = new QLabel(QStringLiteral("Access Code Entry"), this);
    lblHeading[1] = new QLabel(QStringLiteral("Please sign in to access the system"), this);
    QFont headingFont = lblHeading[0]->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    lblHeading[0]->setFont(headingFont);

    txtAccessCode = new QLineEdit(this);
    txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));
    txtAccessCode->setEchoMode(QLineEdit::Password);
    txtAccessCode->setMinimumWidth(220);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading[0]);
    layout->addWidget(lblHeading[1]);
    layout->addWidget(txtAccessCode);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Setting KeyAscii to 0 swallows the Return, so it goes no further than starting the check.
    ui::onKeyPress(txtAccessCode, [this](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            KeyAscii = 0;
            txtAccessCode_Enter();
        }
    });
}

void frmAccessCode::Form_KeyDown(int& KeyCode, int)
{
    if (KeyCode == ui::vbKeyEscape) {
        KeyCode = 0;
        Unload();
    }
}

void frmAccessCode::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
}

// The stored password is compared as stored with the typed text trimmed of
// blanks, case-sensitively. A NULL password matches nothing.
void frmAccessCode::txtAccessCode_Enter()
{
    QVariant stored;
    try {
        const data::Recordset rs
            = modGlobals::db().open(QStringLiteral("select OPDPAssword from patient_data..tbhospitalinfo"));
        // An empty table means there is no password to match: the prompt just stays open, with no
        // message.
        if (rs.EOF())
            return;
        stored = rs.field(QStringLiteral("OPDPAssword"));
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
        return;
    }
    // Example: stored "abc" with typed " abc " trims to "abc" and passes, but typed "ABC" fails. A
    // null field fails for every input, even an empty one.
    if (stored.isNull() || !stored.isValid() || stored.toString() != vb::Trim(txtAccessCode->text())) {
        ui::MsgBox(QStringLiteral("Invalid Password"), ui::vbCritical, QString());
        txtAccessCode->clear();
        return;
    }
    // The modal show waits for the rights editor to close; only then is the prompt unloaded.
    ui::forms().showModal<frmUserRights>();
    Unload();
}
