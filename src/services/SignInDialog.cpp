/*
 * Builds the sign-in dialog's widgets. It makes four labels from the given texts, a user ID box
 * and a masked access code box, laid out as heading, sub-heading, separator line and a two-row
 * form. Key hooks chain the boxes: Enter in the user ID moves on, and Enter in the access code
 * calls the subclass's Submit. Esc reaches Form_KeyDown and unloads. Subclasses may add rows below
 * through signInLayout.
 */
#include "services/SignInDialog.h"

#include "platform/ui/KeyRules.h"
#include "platform/ui/Keys.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace userAccess {

// texts[0] and texts[1] become the heading and sub-heading; texts[2] and texts[3] label the form's
// user ID and access code rows. The object names run lblHeading_0 to lblHeading_3.
SignInDialog::SignInDialog(const std::array<QString, 4>& texts)
{
    for (int i = 0; i < 4; ++i) {
        lblHeading[i] = new QLabel(texts[i], this);
        lblHeading[i]->setObjectName(QStringLiteral("lblHeading_%1").arg(i));
    }
    QFont headingFont = lblHeading[0]->font();
    headingFont.setBold(true);
    // The heading is scaled from the current font, e.g. 10 pt becomes 14 pt.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    lblHeading[0]->setFont(headingFont);

    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtAccessCode = new QLineEdit(this);
    txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));
    txtAccessCode->setEchoMode(QLineEdit::Password);
    txtUserID->setMinimumWidth(180);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* form = new QFormLayout;
    form->addRow(lblHeading[2], txtUserID);
    form->addRow(lblHeading[3], txtAccessCode);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(lblHeading[0]);
    m_layout->addWidget(lblHeading[1]);
    m_layout->addWidget(line);
    m_layout->addLayout(form);
    // The dialog takes the layout's size hint and cannot be resized by the user; rows added later
    // through signInLayout grow it.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtUserID, txtAccessCode);
    // Zeroing KeyAscii consumes the Enter here before focus moves on.
    ui::onKeyPress(txtUserID, [this](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            KeyAscii = 0;
            txtAccessCode->setFocus();
        }
    });
    ui::onKeyPress(txtAccessCode, [this](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            KeyAscii = 0;
            Submit();
        }
    });
}

// Esc is zeroed, then the dialog unloads without calling Submit.
void SignInDialog::Form_KeyDown(int& KeyCode, int)
{
    if (KeyCode == ui::vbKeyEscape) {
        KeyCode = 0;
        Unload();
    }
}

void SignInDialog::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
}

} // namespace userAccess
