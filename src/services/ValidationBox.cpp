/*
 * Builds the sign-in layout into any dialog: four labels from the given texts, the user ID box,
 * the masked access code box, a separator and a two-row form, as a fixed-size vertical layout. The
 * widgets are parented to the dialog, which owns them. The returned ValidationBox only points at
 * them. No key handling is wired here.
 */
#include "services/ValidationBox.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace userAccess {

ValidationBox buildValidationBox(QWidget* dialog, const std::array<QString, 4>& texts)
{
    ValidationBox box;
    for (int i = 0; i < 4; ++i) {
        box.lblHeading[i] = new QLabel(texts[i], dialog);
        box.lblHeading[i]->setObjectName(QStringLiteral("lblHeading_%1").arg(i));
    }
    QFont headingFont = box.lblHeading[0]->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    box.lblHeading[0]->setFont(headingFont);

    box.txtUserID = new QLineEdit(dialog);
    box.txtUserID->setObjectName(QStringLiteral("txtUserID"));
    box.txtAccessCode = new QLineEdit(dialog);
    box.txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));
    box.txtAccessCode->setEchoMode(QLineEdit::Password);
    box.txtUserID->setMinimumWidth(180);

    auto* line = new QFrame(dialog);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* form = new QFormLayout;
    form->addRow(box.lblHeading[2], box.txtUserID);
    form->addRow(box.lblHeading[3], box.txtAccessCode);

    // Passing the dialog installs this as its layout, so the dialog must not have a layout yet; Qt
    // sets a widget's layout only once.
    box.layout = new QVBoxLayout(dialog);
    box.layout->addWidget(box.lblHeading[0]);
    box.layout->addWidget(box.lblHeading[1]);
    box.layout->addWidget(line);
    box.layout->addLayout(form);
    // The dialog takes the layout's size hint and cannot be resized; rows added later below grow
    // it.
    box.layout->setSizeConstraint(QLayout::SetFixedSize);
    return box;
}

} // namespace userAccess
