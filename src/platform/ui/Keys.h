// Key codes and key events in the classic model the windows are written
// against: KeyDown(KeyCode, Shift) with the classic virtual key codes and
// KeyPress(KeyAscii) with the character typed. Setting a code to 0 in a
// handler swallows it.
//
// A form sees every key first (see Form.h, key preview); a control's own
// handlers, registered with onKeyDown / onKeyPress, run after the form's:
//   1. Form_KeyDown(KeyCode, Shift)      - every key that has a key code
//   2. control KeyDown handlers          - unless the form set KeyCode to 0
//   3. Form_KeyPress(KeyAscii)           - keys that type a character
//   4. control KeyPress handlers         - unless the form set KeyAscii to 0
//   5. the control receives the key: a character key arrives unless KeyAscii
//      became 0 (a changed KeyAscii arrives as the new character); a key
//      without a character (arrows, F-keys, Delete) arrives unless KeyCode
//      became 0 (a changed KeyCode arrives as that key).
// Characters are: printable text, Enter (13), Backspace (8), Esc (27) and
// Ctrl+A..Ctrl+Z (1..26). Tab and Shift+Tab are not routed: they move the
// focus as usual and no handler sees them.
//
// What the handlers leave goes to the window's own rules before step 5:
//   - Esc whose KeyCode no key-down handler set to 0 clicks a dialog's cancel
//     button (see Form.h), also when a KeyPress handler dropped the character.
//   - Enter still 13 on a push or tool button that still has the focus
//     presses it.
//   - Select all (Ctrl+A) and copy (Ctrl+C) reach a text box even when a
//     KeyPress handler dropped their character: they change no text.
// A window's key preview sees the keys of its own controls only: a window it
// owns (a message box, a component's pick list) keeps its keys to itself.
#pragma once

#include <QString>
#include <functional>

class QKeyEvent;
class QWidget;

namespace ui {

// ---- KeyCode values ----
enum KeyCodes : int
{
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyClear = 12,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18, // Alt
    vbKeyPause = 19,
    vbKeyCapital = 20,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeySnapshot = 44,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyHelp = 47,
    vbKey0 = 48, // vbKey0..vbKey9 are 48..57
    vbKey9 = 57,
    vbKeyA = 65, // vbKeyA..vbKeyZ are 65..90
    vbKeyZ = 90,
    vbKeyNumpad0 = 96, // vbKeyNumpad0..9 are 96..105
    vbKeyNumpad9 = 105,
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112,
    vbKeyF2 = 113,
    vbKeyF3 = 114,
    vbKeyF4 = 115,
    vbKeyF5 = 116,
    vbKeyF6 = 117,
    vbKeyF7 = 118,
    vbKeyF8 = 119,
    vbKeyF9 = 120,
    vbKeyF10 = 121,
    vbKeyF11 = 122,
    vbKeyF12 = 123,
    vbKeyNumlock = 144,
    vbKeyScrollLock = 145,
};

// ---- Shift masks (the Shift argument of KeyDown) ----
enum ShiftMasks : int
{
    vbShiftMask = 1,
    vbCtrlMask = 2,
    vbAltMask = 4
};

// ---- conversions between Qt keys and the classic codes ----
// The classic key code of a Qt key (Qt::Key_F5 -> 116); 0 when it has none.
// The keypad digits and operators give the numpad codes when `keypad` is set.
int keyCodeFromQt(int qtKey, bool keypad = false);
// The Qt key for a classic key code (116 -> Qt::Key_F5); 0 when unknown.
int qtKeyFromKeyCode(int keyCode);
// The Shift argument for Qt modifiers.
int shiftFromQt(int qtModifiers);
// The KeyAscii of a key event, 0 for a key that types no character.
int keyAsciiOf(const QKeyEvent& event);

// ---- a control's own key events ----
// Handlers of one control run in the order they were registered; they live as
// long as the control. See the order of events at the top of this file.
using KeyDownHandler = std::function<void(int& KeyCode, int Shift)>;
using KeyPressHandler = std::function<void(int& KeyAscii)>;
void onKeyDown(QWidget* control, KeyDownHandler handler);
void onKeyPress(QWidget* control, KeyPressHandler handler);

} // namespace ui
