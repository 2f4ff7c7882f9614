#include "platform/ui/MsgBox.h"

#include "platform/ui/Owner.h"
#include "platform/ui/TitleWidth.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <array>

namespace ui {

namespace {

struct ButtonSet
{
    std::array<int, 3> answers; // 0 where the set has fewer buttons
};

// The answers of each button set, in the order the buttons show.
constexpr std::array<ButtonSet, 6> kButtonSets = { {
    { { vbOK, 0, 0 } },
    { { vbOK, vbCancel, 0 } },
    { { vbAbort, vbRetry, vbIgnore } },
    { { vbYes, vbNo, vbCancel } },
    { { vbYes, vbNo, 0 } },
    { { vbRetry, vbCancel, 0 } },
} };

const ButtonSet& buttonSet(int buttons)
{
    const int set = buttonSetOf(buttons);
    return kButtonSets[set < static_cast<int>(kButtonSets.size()) ? set : 0];
}

QMessageBox::StandardButton standardButton(int answer)
{
    switch (answer) {
    case vbOK:
        return QMessageBox::Ok;
    case vbCancel:
        return QMessageBox::Cancel;
    case vbAbort:
        return QMessageBox::Abort;
    case vbRetry:
        return QMessageBox::Retry;
    case vbIgnore:
        return QMessageBox::Ignore;
    case vbYes:
        return QMessageBox::Yes;
    case vbNo:
        return QMessageBox::No;
    default:
        return QMessageBox::NoButton;
    }
}

QMessageBox::Icon messageIcon(int buttons)
{
    switch (iconOf(buttons)) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QString resolvedTitle(const QString& title)
{
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

} // namespace

int titleWidth(const QString& title)
{
    // The window manager draws the title, usually in a bold face; our font
    // made bold stands in for it, plus room for the frame's icon and buttons.
    constexpr int kFrameRoom = 140;
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kFrameRoom;
}

void fitWidthToTitle(QDialog& dialog)
{
    const int width = titleWidth(dialog.windowTitle());
    // The room is held by one spacer in the dialog's own layout, made as wide
    // as the title of each showing (a caption may change between showings).
    // A message box fixes its size from its grid: the spacer is a row across
    // it. An input box builds its layout when shown: its prompt is made as
    // wide as the title. A dialog of fixed size with a column of rows gets the
    // spacer as a last row.
    constexpr char kSpacer[] = "ui_titleSpacer";
    QLayout* layout = dialog.layout();
    if (layout) {
        const auto held = reinterpret_cast<QSpacerItem*>(dialog.property(kSpacer).value<quintptr>());
        for (int i = 0; held && i < layout->count(); ++i) {
            if (layout->itemAt(i) == held) {
                held->changeSize(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
                layout->invalidate();
                return;
            }
        }
    }
    auto* spacer = new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    auto* box = qobject_cast<QBoxLayout*>(layout);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    } else if (box
        && (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop)) {
        box->addItem(spacer);
    } else {
        delete spacer;
        spacer = nullptr;
        if (auto* prompt = dialog.findChild<QLabel*>(); prompt && !layout)
            prompt->setMinimumWidth(std::max(prompt->minimumWidth(), width));
        else
            dialog.setMinimumWidth(std::max(dialog.minimumWidth(), width));
    }
    if (spacer)
        dialog.setProperty(kSpacer, QVariant::fromValue(reinterpret_cast<quintptr>(spacer)));
}

namespace {

// The real dialogs.
class DialogBoxes : public BoxHandler
{
public:
    int msgBox(const QString& prompt, int buttons, const QString& title) override
    {
        QString text = prompt;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QWidget* owner = ownerFor(nullptr);
        QMessageBox box(messageIcon(buttons), title, text, QMessageBox::NoButton, owner);
        box.setTextFormat(Qt::PlainText);
        const ButtonSet& set = buttonSet(buttons);
        const int defaultAnswer = defaultAnswerOf(buttons);
        for (int answer : set.answers) {
            if (answer == 0)
                continue;
            QPushButton* button = box.addButton(standardButton(answer));
            if (answer == defaultAnswer)
                box.setDefaultButton(button);
            if (answer == vbCancel || (answer == vbOK && buttonSetOf(buttons) == vbOKOnly))
                box.setEscapeButton(button);
        }
        fitWidthToTitle(box);
        const QPointer<QWidget> opener(owner);
        box.exec();
        returnKeyboardTo(opener, &box);
        const auto chosen = box.standardButton(box.clickedButton());
        for (int answer : set.answers) {
            if (answer != 0 && standardButton(answer) == chosen)
                return answer;
        }
        // Closed without a button: Cancel where the box has one, else its default.
        const bool hasCancel
            = std::find(set.answers.begin(), set.answers.end(), vbCancel) != set.answers.end();
        return hasCancel ? vbCancel : defaultAnswer;
    }

    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        const QPointer<QWidget> owner(ownerFor(nullptr));
        QInputDialog dialog(owner);
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setTextValue(defaultText);
        fitWidthToTitle(dialog);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        returnKeyboardTo(owner, &dialog);
        return accepted ? dialog.textValue() : QString();
    }
};

BoxHandler*& currentHandler()
{
    static BoxHandler* handler = nullptr;
    return handler;
}

} // namespace

int defaultAnswerOf(int buttons)
{
    const ButtonSet& set = buttonSet(buttons);
    int index = (buttons & 0x300) >> 8;
    if (index > 2 || set.answers[index] == 0)
        index = 0;
    return set.answers[index];
}

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    static DialogBoxes dialogs;
    BoxHandler* handler = currentHandler() ? currentHandler() : &dialogs;
    return handler->msgBox(prompt, buttons, resolvedTitle(title));
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    static DialogBoxes dialogs;
    BoxHandler* handler = currentHandler() ? currentHandler() : &dialogs;
    return handler->inputBox(prompt, resolvedTitle(title), defaultText);
}

BoxHandler* setBoxHandler(BoxHandler* handler)
{
    BoxHandler* previous = currentHandler();
    currentHandler() = handler;
    return previous;
}

BoxHandler* boxHandler()
{
    return currentHandler();
}

} // namespace ui
