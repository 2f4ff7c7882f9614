// Key preview, control key handlers, key codes and the keystroke rules.
#include "TestWindows.h"
#include "platform/ui/KeyRules.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace uitest;
namespace gui = testing::gui;

// Qt Test runs init before and cleanup after every test function, so each test starts and ends
// with resetWindows; the tests below rely on that, e.g. keyPreviewOff expects the shared log to
// hold only the entry logged when the form loads.
class KeyPreviewTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { resetWindows(); }
    void cleanup() { resetWindows(); }

    void functionKeysReachTheFormWhileAChildHasFocus()
    {
        TestForm& form = ui::forms().show<TestForm>();
        gui::focus(form.edit);
        QVERIFY(form.edit->hasFocus());
        // Clearing the log drops what showing the form wrote, so only the key-downs below are
        // compared.
        events().clear();
        // The expected codes follow keyCodes_data: F1 is 112 and F12 is 123, so F5 is 116 and F7
        // is 118; the last number of each entry is the Shift mask.
        gui::press(form.edit, ui::vbKeyF5);
        gui::press(form.edit, ui::vbKeyF7, ui::vbShiftMask);
        // Shift is a key of its own (held while it goes down), then F7 with the Shift mask.
        QCOMPARE(events(),
            (QStringList { "TestForm KeyDown 116 0", "TestForm KeyDown 16 1", "TestForm KeyDown 118 1" }));
    }

    void formSwallowsATypedCharacter()
    {
        TestForm& form = ui::forms().get<TestForm>();
        // The form's key preview zeroes the KeyAscii of this character. For "O'Neil" the
        // apostrophe (39) is logged as a KeyPress, because the form sees it first, but never
        // reaches the box, leaving "ONeil".
        behaviour().swallowAscii = '\'';
        gui::type(form.edit, QStringLiteral("O'Neil"));
        QCOMPARE(form.edit->text(), QStringLiteral("ONeil"));
        QVERIFY(events().contains(QStringLiteral("TestForm KeyPress 39")));
    }

    void changedKeyAsciiArrivesAsTheNewCharacter()
    {
        TestForm& form = ui::forms().get<TestForm>();
        // The form's handler replaces KeyAscii with its capital, so 'a' (97) arrives as 'A' (65)
        // and the digit passes unchanged.
        behaviour().upperCase = true;
        gui::type(form.edit, QStringLiteral("ab1"));
        QCOMPARE(form.edit->text(), QStringLiteral("AB1"));
    }

    void cancelledKeyDownStillLetsCharactersThrough()
    {
        // The rule of a window that cancels the key-down of every key but its
        // function keys: keys without a character are gone, typed characters
        // (Backspace and Enter included) still arrive.
        TestForm& form = ui::forms().get<TestForm>();
        behaviour().cancelKeyDownButFunctionKeys = true;
        QSignalSpy returns(form.edit, &QLineEdit::returnPressed);
        gui::type(form.edit, QStringLiteral("abc"));
        QCOMPARE(form.edit->text(), QStringLiteral("abc"));
        gui::press(form.edit, ui::vbKeyLeft);
        gui::press(form.edit, ui::vbKeyHome);
        // Left and then Home would leave the cursor at 0; still being at 3 shows both key-downs
        // were cancelled.
        QCOMPARE(form.edit->cursorPosition(), 3);
        // Backspace carries character 8 (see keyAscii_data), so it still arrives as a KeyPress and
        // deletes the 'c'.
        gui::press(form.edit, ui::vbKeyBack);
        QCOMPARE(form.edit->text(), QStringLiteral("ab"));
        // Enter carries character 13 and so still triggers returnPressed once.
        gui::press(form.edit, ui::vbKeyReturn);
        QCOMPARE(returns.count(), 1);
    }

    void formSeesKeysBeforeTheControl()
    {
        TestForm& form = ui::forms().get<TestForm>();
        ui::onKeyDown(form.edit, [](int& KeyCode, int Shift) {
            events().append(QStringLiteral("edit KeyDown %1 %2").arg(KeyCode).arg(Shift));
        });
        ui::onKeyPress(form.edit,
            [](int& KeyAscii) { events().append(QStringLiteral("edit KeyPress %1").arg(KeyAscii)); });
        gui::type(form.edit, QStringLiteral("a"));
        // mid(1) skips the Load entry that getting the form logged. The order shows the form's
        // KeyDown before the box's, and both KeyDowns before either KeyPress; the key code is 65
        // for 'A' even though the character typed is 'a' (97).
        QCOMPARE(events().mid(1),
            (QStringList {
                "TestForm KeyDown 65 0", "edit KeyDown 65 0", "TestForm KeyPress 97", "edit KeyPress 97" }));

        // A key the form swallows never reaches the control's handlers.
        events().clear();
        behaviour().swallowAscii = 'x';
        behaviour().cancelKeyDownButFunctionKeys = true;
        // The form's KeyDown for 'X' (88) is cancelled and its KeyPress for 'x' (120) is zeroed,
        // so neither of the box's handlers logs anything and its text keeps the earlier "a".
        gui::type(form.edit, QStringLiteral("x"));
        QCOMPARE(events(), (QStringList { "TestForm KeyDown 88 0", "TestForm KeyPress 120" }));
        QCOMPARE(form.edit->text(), QStringLiteral("a"));
    }

    void keyPreviewOff()
    {
        TestForm& form = ui::forms().get<TestForm>();
        // With preview off the form's handlers do not run, so the swallow rule below has no effect
        // and the log keeps only the Load entry.
        form.setKeyPreview(false);
        behaviour().swallowAscii = 'x';
        gui::type(form.edit, QStringLiteral("x"));
        QCOMPARE(form.edit->text(), QStringLiteral("x"));
        QCOMPARE(events(), QStringList { "TestForm Load visible=0" });
    }

    void controlHandlersWithoutAForm()
    {
        QLineEdit box;
        // keyDigitsOnly zeroes every non-digit character, so "a1b2" leaves "12" in a box that
        // belongs to no form.
        ui::onKeyPress(&box, [](int& KeyAscii) { ui::keyDigitsOnly(KeyAscii); });
        gui::type(&box, QStringLiteral("a1b2"));
        QCOMPARE(box.text(), QStringLiteral("12"));
    }

    // A window the form owns (a component's pick list, a message box) has
    // its keys to itself: the owner's key preview neither swallows its
    // characters nor takes its Esc, and the owned dialog closes as it would
    // alone.
    void keysOfAnOwnedWindowAreItsOwn()
    {
        TestForm& form = ui::forms().show<TestForm>();
        behaviour().swallowAscii = 'x';
        QDialog owned(&form);
        auto* filter = new QLineEdit(&owned);
        // The dialog is owned by the form, so a key sent to its line edit would pass the form's
        // preview if ownership were not respected.
        QVERIFY(gui::showAndActivate(&owned));
        events().clear();
        gui::type(filter, QStringLiteral("x"));
        QCOMPARE(filter->text(), QStringLiteral("x"));
        gui::press(filter, ui::vbKeyEscape);
        QVERIFY(!owned.isVisible());
        QCOMPARE(owned.result(), int(QDialog::Rejected));
        // An empty log shows the form's handlers saw neither the 'x' nor the Esc.
        QCOMPARE(events(), QStringList());
    }

    // Select all and copy reach a text box whatever a key handler drops:
    // they change no text. Paste stays with the handler that refuses its
    // character.
    void selectAllAndCopyPassEveryFilter_data()
    {
        QTest::addColumn<bool>("formFilters"); // else the box's own handler
        QTest::newRow("the box's digits-only handler") << false;
        QTest::newRow("the window drops Ctrl+A and Ctrl+C") << true;
    }
    void selectAllAndCopyPassEveryFilter()
    {
        QFETCH(bool, formFilters);
        TestForm& form = ui::forms().show<TestForm>();
        // This handler is attached to the box, like the other branch; it zeroes every control
        // character below 32 except Enter, which covers Ctrl+A (1), Ctrl+C (3) and Ctrl+V (22).
        if (formFilters)
            ui::onKeyPress(form.edit, [](int& KeyAscii) {
                if (KeyAscii < 32 && KeyAscii != ui::vbKeyReturn)
                    KeyAscii = 0;
            });
        else
            ui::onKeyPress(form.edit, [](int& KeyAscii) { ui::keyDigitsOnly(KeyAscii); });
        form.edit->setText(QStringLiteral("120"));
        gui::focus(form.edit);
        form.edit->setCursorPosition(1);
        // The cursor sits at 1, so a full selection of "120" proves Ctrl+A acted even though its
        // character was dropped.
        gui::pressKey(form.edit, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(form.edit->selectedText(), QStringLiteral("120"));
        // Clearing first means a clipboard holding "120" can only come from the Ctrl+C.
        QGuiApplication::clipboard()->clear();
        gui::pressKey(form.edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("120"));
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        // Ctrl+V's character 22 is zeroed by both handlers (it is below 32 and is not a digit), so
        // the selection is not replaced by "99".
        gui::pressKey(form.edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form.edit->text(), QStringLiteral("120"));
    }

    // Enter on a focused push or tool button presses it once, in a form and
    // in a dialog, also where the window cancels every key-down; not where a
    // handler took the Enter (dropped it, or moved the focus on), and never
    // from a text box.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("onButton");
        QTest::addColumn<int>("presses");
        QTest::newRow("form") << false << "" << true << 1;
        QTest::newRow("dialog, button without auto-default") << true << "" << true << 1;
        QTest::newRow("dialog, auto-default button") << true << "autoDefault" << true << 1;
        QTest::newRow("form cancelling every key-down") << false << "cancelKeyDown" << true << 1;
        QTest::newRow("tool button") << false << "toolButton" << true << 1;
        QTest::newRow("form dropping Enter") << false << "dropEnter" << true << 0;
        QTest::newRow("handler moving the focus on") << false << "moveFocus" << true << 0;
        QTest::newRow("disabled button") << false << "disabled" << true << 0;
        QTest::newRow("Enter in the text box of a form") << false << "" << false << 0;
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(bool, dialog);
        QFETCH(QString, rule);
        QFETCH(bool, onButton);
        QFETCH(int, presses);
        // The static_casts give both branches of the conditional the same type.
        QWidget* window = dialog ? static_cast<QWidget*>(&ui::forms().show<TestDialog>())
                                 : static_cast<QWidget*>(&ui::forms().show<TestForm>());
        // The test uses the first push button found in the window; the toolButton row replaces it
        // with a new QToolButton.
        QAbstractButton* button = window->findChild<QPushButton*>();
        QLineEdit* edit = window->findChild<QLineEdit*>();
        if (rule == QLatin1String("toolButton"))
            button = new QToolButton(window);
        auto* push = qobject_cast<QPushButton*>(button);
        if (push)
            push->setAutoDefault(rule == QLatin1String("autoDefault"));
        behaviour().cancelKeyDownButFunctionKeys = rule == QLatin1String("cancelKeyDown");
        if (rule == QLatin1String("dropEnter"))
            behaviour().swallowAscii = ui::vbKeyReturn;
        if (rule == QLatin1String("moveFocus"))
            ui::onKeyDown(button, [edit](int& KeyCode, int) {
                if (KeyCode == ui::vbKeyReturn)
                    edit->setFocus();
            });
        button->setEnabled(rule != QLatin1String("disabled"));
        // Removing every slot on clicked keeps the window's own handlers from running; only the
        // spy counts the presses.
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        QWidget* target = onButton ? static_cast<QWidget*>(button) : static_cast<QWidget*>(edit);
        // The tool button is created after the window is shown, so it has to be shown itself
        // before it can take the focus.
        button->show();
        gui::focus(target);
        gui::press(target, ui::vbKeyReturn);
        QCOMPARE(clicks.count(), presses);
    }

    void keyCodes_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("code");
        // Function keys run on from 112 (F1) to 123 (F12), so F5 is 116.
        QTest::newRow("F1") << int(Qt::Key_F1) << false << 112;
        QTest::newRow("F5") << int(Qt::Key_F5) << false << int(ui::vbKeyF5);
        QTest::newRow("F12") << int(Qt::Key_F12) << false << 123;
        QTest::newRow("Return") << int(Qt::Key_Return) << false << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << 13;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << 27;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false << 9;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false << 8;
        QTest::newRow("Up") << int(Qt::Key_Up) << false << 38;
        QTest::newRow("Down") << int(Qt::Key_Down) << false << 40;
        QTest::newRow("Left") << int(Qt::Key_Left) << false << 37;
        QTest::newRow("Right") << int(Qt::Key_Right) << false << 39;
        QTest::newRow("Home") << int(Qt::Key_Home) << false << 36;
        QTest::newRow("End") << int(Qt::Key_End) << false << 35;
        QTest::newRow("PageUp") << int(Qt::Key_PageUp) << false << 33;
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << false << 34;
        QTest::newRow("Insert") << int(Qt::Key_Insert) << false << 45;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << false << 46;
        QTest::newRow("A") << int(Qt::Key_A) << false << 65;
        QTest::newRow("7") << int(Qt::Key_7) << false << 55;
        // The same Qt key yields 55 from the main keys but 103 from the keypad, which is why
        // keyCodeFromQt takes the keypad flag.
        QTest::newRow("keypad 7") << int(Qt::Key_7) << true << 103;
        QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << false << 222;
        QTest::newRow("unknown") << int(Qt::Key_unknown) << false << 0;
    }
    void keyCodes()
    {
        QFETCH(int, qtKey);
        QFETCH(bool, keypad);
        QFETCH(int, code);
        QCOMPARE(ui::keyCodeFromQt(qtKey, keypad), code);
        // The round trip is checked only for nonzero codes from the main keys: qtKeyFromKeyCode
        // gets no keypad flag, and both Return and keypad Enter map to 13.
        if (code != 0 && !keypad)
            QCOMPARE(ui::keyCodeFromQt(ui::qtKeyFromKeyCode(code)), code);
    }

    void keyAscii_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ascii");
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a" << 97;
        QTest::newRow("capital") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << 65;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << 13;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "" << 8;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "" << 27;
        // Ctrl+V yields the control character 22 although the event text is "v", while Alt+F and
        // Delete yield 0 even though their text is not empty.
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "v" << 22;
        QTest::newRow("Alt+F types nothing") << int(Qt::Key_F) << int(Qt::AltModifier) << "f" << 0;
        QTest::newRow("Delete types nothing") << int(Qt::Key_Delete) << 0 << "\x7f" << 0;
        QTest::newRow("F5 types nothing") << int(Qt::Key_F5) << 0 << "" << 0;
    }
    void keyAscii()
    {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, ascii);
        // The event is built without any widget, so only keyAsciiOf's reading of key, modifiers
        // and text is tested.
        const QKeyEvent event(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(ui::keyAsciiOf(event), ascii);
    }
};
RR_REGISTER_TEST(KeyPreviewTest);

// Checks each rule function on single KeyAscii values, then applyKeyRules on a text box for typed
// and pasted text alike.
class KeyRulesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rules_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        const int upper = ui::UpperCase, digits = ui::DigitsOnly, apostrophe = ui::NoApostrophe;
        QTest::newRow("upper a") << upper << int('a') << int('A');
        QTest::newRow("upper z") << upper << int('z') << int('Z');
        QTest::newRow("upper keeps capitals") << upper << int('Q') << int('Q');
        QTest::newRow("upper keeps digits") << upper << int('5') << int('5');
        QTest::newRow("upper keeps Enter") << upper << 13 << 13;
        // The Latin-1 n with tilde becomes its capital, so the upper-case rule is not limited to
        // plain ASCII letters.
        QTest::newRow("upper n tilde") << upper << 0xF1 << 0xD1;
        QTest::newRow("digits 0") << digits << int('0') << int('0');
        QTest::newRow("digits 9") << digits << int('9') << int('9');
        QTest::newRow("digits Backspace") << digits << 8 << 8;
        QTest::newRow("digits letter") << digits << int('a') << 0;
        // The digits-only rule keeps Backspace (8) but zeroes Enter (13), as it does every other
        // non-digit.
        QTest::newRow("digits Enter") << digits << 13 << 0;
        QTest::newRow("digits point") << digits << int('.') << 0;
        QTest::newRow("apostrophe dropped") << apostrophe << int('\'') << 0;
        QTest::newRow("apostrophe keeps quote") << apostrophe << int('"') << int('"');
        QTest::newRow("apostrophe keeps back-tick") << apostrophe << int('`') << int('`');
    }
    void rules()
    {
        QFETCH(int, rule);
        QFETCH(int, in);
        QFETCH(int, out);
        int key = in;
        // The NoApostrophe rule is handled by the final else.
        if (rule == ui::UpperCase)
            ui::keyUpper(key);
        else if (rule == ui::DigitsOnly)
            ui::keyDigitsOnly(key);
        else
            ui::dropApostrophe(key);
        QCOMPARE(key, out);
    }

    void appliedToATextBox_data()
    {
        QTest::addColumn<int>("rules");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        // Typed "o'neil 2" becomes "ONEIL 2" and the pasted "d'arc" becomes "DARC", so the paste
        // is filtered by the same rules; the space passes.
        QTest::newRow("upper, no apostrophe") << int(ui::UpperCase | ui::NoApostrophe) << "o'neil 2"
                                              << "d'arc"
                                              << "ONEIL 2DARC";
        // Typed "a1b2" keeps "12" and the pasted "3-4" keeps "34", giving "1234".
        QTest::newRow("digits") << int(ui::DigitsOnly) << "a1b2"
                                << "3-4"
                                << "1234";
    }
    void appliedToATextBox()
    {
        QFETCH(int, rules);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QLineEdit box;
        ui::applyKeyRules(&box, rules);
        QSignalSpy returns(&box, &QLineEdit::returnPressed);
        gui::type(&box, typed);
        QGuiApplication::clipboard()->setText(pasted);
        gui::pressKey(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text(), shown);
        // In rules_data keyDigitsOnly turns 13 into 0, yet here the Return key still reaches the
        // box.
        gui::press(&box, ui::vbKeyReturn); // control keys pass the rules
        QCOMPARE(returns.count(), 1);

        box.setText(QStringLiteral("o'x")); // text set by code stays
        QCOMPARE(box.text(), QStringLiteral("o'x"));
    }
};
RR_REGISTER_TEST(KeyRulesTest);

#include "tst_keys.moc"
