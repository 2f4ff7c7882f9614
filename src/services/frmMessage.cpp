/*
 * Builds a warning dialog with an icon, a bold message and YES/NO buttons. The index of the button
 * clicked is written to the shared SendRequestsAnswerYes flag before the window unloads. The
 * default text is three sentences, which the fixed label width breaks into three lines. SetNotice
 * swaps in the caller's text, hides YES and renames NO to OK, so the same click path then records
 * a no answer.
 */
#include "services/frmMessage.h"

#include "platform/ui/Guard.h"
#include "services/modGlobals.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The two leading blanks are counted in the label width below, so the first sentence fills exactly
// one line.
const QString FirstLine
    = QStringLiteral("  ") + QStringLiteral("The request entered were not yet sent to the departments!");

// Three sentences laid out as three lines of the label by runs of blanks.
QString designText()
{
    // The runs of 22 and 34 blanks pad the line they follow beyond the label width, so word wrap
    // starts the next sentence on a fresh line.
    return FirstLine + QString(22, QLatin1Char(' '))
        + QStringLiteral("Press Yes Button to send the request now") + QString(34, QLatin1Char(' '))
        + QStringLiteral("Press No Button to cancel the request.");
}

} // namespace

frmMessage::frmMessage()
{
    setCaption(QStringLiteral("IMPORTANT MESSAGE"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop);

    lblMessage = new QLabel(designText(), this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    QFont messageFont = lblMessage->font();
    messageFont.setBold(true);
    lblMessage->setFont(messageFont);
    // As wide as the first sentence: each run of blanks then ends a line.
    const QFontMetrics metrics(messageFont);
    // The width is fixed at the first sentence plus two blank widths. A longer notice text
    // therefore wraps into more lines rather than widening the window.
    lblMessage->setFixedWidth(
        metrics.horizontalAdvance(FirstLine) + 2 * metrics.horizontalAdvance(QLatin1Char(' ')));

    const QString captions[] = { QStringLiteral("YES"), QStringLiteral("NO") };
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(captions[i], this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        // With autoDefault off, a focused button does not become the default, so Enter does not
        // click it.
        cmdOption[i]->setAutoDefault(false);
        cmdOption[i]->setFixedWidth(90);
        ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        buttons->addWidget(cmdOption[i]);
    }
    buttons->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addWidget(lblMessage, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmMessage::SetNotice(const QString& text)
{
    // Index 1 stays the visible button, so an OK click calls cmdOption_Click(1) and stores false.
    cmdOption[1]->setText(QStringLiteral("OK"));
    cmdOption[0]->setVisible(false);
    lblMessage->setText(text);
    lblMessage->setAlignment(Qt::AlignCenter);
    Image1->setAlignment(Qt::AlignTop);
}

void frmMessage::cmdOption_Click(int Index)
{
    // Index 0 (YES) stores true and index 1 stores false. This is the only write to the flag here,
    // so other ways of closing leave it as earlier code set it.
    g().SendRequestsAnswerYes = Index == 0;
    Unload();
}
