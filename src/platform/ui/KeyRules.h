// The keystroke rules the windows apply to typed characters: upper case,
// digits only, and the apostrophe drop. Each works on a KeyAscii (use it in a
// Form_KeyPress or in a control's onKeyPress handler); applyKeyRules puts them
// on a text box at once, for typed and for pasted text.
#pragma once

#include <functional>

class QLineEdit;
class QString;

namespace ui {

// A lower-case letter becomes its capital (a-z to A-Z, and any other letter
// with a one-character capital, so "ñ" gives "Ñ"); other keys are unchanged.
void keyUpper(int& KeyAscii);
// Lets 0-9 and Backspace (8) through; every other key becomes 0.
void keyDigitsOnly(int& KeyAscii);
// An apostrophe becomes 0; other keys are unchanged.
void dropApostrophe(int& KeyAscii);

enum KeyRule : int
{
    UpperCase = 1,
    DigitsOnly = 2,
    NoApostrophe = 4
};

// Applies `rules` (KeyRule flags) to what the user types or pastes into `box`:
// typed characters through a KeyPress handler of the box (control keys such as
// Enter, Esc and Backspace pass untouched, so the window's own Enter handling
// still works), pasted or dropped text by filtering the edited text. Text set
// by code (setText) is left as it is.
void applyKeyRules(QLineEdit* box, int rules);

// Passes each character of `text`, just edited into `box` (pasted or
// dropped), through `filter` as a KeyAscii and keeps those not turned into 0,
// as changed; the box then holds the kept text, with the caret in its place
// among the characters that stay and the box marked modified. A text the
// filter leaves as it is is not set again.
void filterEditedText(QLineEdit* box, const QString& text, const std::function<void(int&)>& filter);

} // namespace ui
