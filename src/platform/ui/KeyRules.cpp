/*
 * Filters the characters typed or pasted into text boxes by flag rules. Each rule edits a KeyAscii
 * in place, and 0 means the character is dropped. applyRules runs them in a fixed order:
 * apostrophe, then digits, then upper case. applyKeyRules puts them on a box both through its
 * KeyPress handler and through textEdited.
 */
#include "platform/ui/KeyRules.h"

#include "platform/ui/Keys.h"

#include <QLineEdit>

namespace ui {

namespace {

void applyRules(int& KeyAscii, int rules)
{
    if (rules & NoApostrophe)
        dropApostrophe(KeyAscii);
    if (rules & DigitsOnly)
        keyDigitsOnly(KeyAscii);
    if (rules & UpperCase)
        keyUpper(KeyAscii);
}

} // namespace

void keyUpper(int& KeyAscii)
{
    // QChar holds only 16-bit values; 0 and negatives are left as they are.
    if (KeyAscii <= 0 || KeyAscii > 0xFFFF)
        return;
    const QChar ch(KeyAscii);
    if (!ch.isLower())
        return;
    const QString upper = QString(ch).toUpper();
    // Letters whose capital is more than one character (such as "ß" giving "SS") stay unchanged.
    if (upper.size() == 1)
        KeyAscii = upper.at(0).unicode();
}

void keyDigitsOnly(int& KeyAscii)
{
    if (!((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == vbKeyBack))
        KeyAscii = 0;
}

void dropApostrophe(int& KeyAscii)
{
    if (KeyAscii == '\'')
        KeyAscii = 0;
}

void applyKeyRules(QLineEdit* box, int rules)
{
    onKeyPress(box, [rules](int& KeyAscii) {
        if (KeyAscii >= 32)
            applyRules(KeyAscii, rules);
    });
    // Pasted or dropped text: filter the whole edited text, keeping the caret
    // in its place among the characters that stay.
    QObject::connect(box, &QLineEdit::textEdited, box, [box, rules](const QString& text) {
        filterEditedText(box, text, [rules](int& ch) {
            if (ch >= 32)
                applyRules(ch, rules);
        });
    });
}

void filterEditedText(QLineEdit* box, const QString& text, const std::function<void(int&)>& filter)
{
    QString kept;
    kept.reserve(text.size());
    // Worked case: text "a'bc" with the caret at 3 and apostrophes dropped keeps "abc". Only 'a'
    // and 'b' lie before index 3, so newCaret is 2.
    const int caret = box->cursorPosition();
    int newCaret = 0;
    for (int i = 0; i < text.size(); ++i) {
        int ch = text.at(i).unicode();
        filter(ch);
        if (ch == 0)
            continue;
        kept.append(QChar(ch));
        if (i < caret)
            ++newCaret;
    }
    // setText does not emit textEdited, so setting the text causes no loop; an unchanged text is
    // not set, so the caret stays put.
    if (kept == text)
        return;
    box->setText(kept);
    box->setCursorPosition(newCaret);
    // setText clears the modified flag, so it is set back because the user did edit the box.
    box->setModified(true);
}

} // namespace ui
