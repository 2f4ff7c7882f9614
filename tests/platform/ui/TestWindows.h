// Small windows for the tests of the window layer: each records its events
// in one shared log so that the log outlives the window.
#pragma once

#include "platform/ui/Form.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace uitest {

inline QStringList& events()
{
    static QStringList log;
    return log;
}

// What the hooks do, set by each test before it drives the window.
struct Behaviour
{
    int cancelQueryUnload = 0;
    int cancelUnload = 0;
    // Form_KeyDown sets KeyCode to 0 for every key except F5..F11.
    bool cancelKeyDownButFunctionKeys = false;
    int swallowAscii = 0; // Form_KeyPress sets this KeyAscii to 0
    bool upperCase = false;
};

inline Behaviour& behaviour()
{
    static Behaviour b;
    return b;
}

template <class Base> class RecordingWindow : public Base
{
public:
    explicit RecordingWindow(const char* name)
        : m_name(QString::fromLatin1(name))
    {
        edit = new QLineEdit(this);
        ok = new QPushButton(QStringLiteral("&OK"), this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(edit);
        layout->addWidget(ok);
    }

    QLineEdit* edit;
    QPushButton* ok;

    void Form_Load() override { log(QStringLiteral("Load visible=%1").arg(this->isVisible())); }
    void Form_Activate() override { log(QStringLiteral("Activate")); }
    void Form_QueryUnload(int& Cancel, int UnloadMode) override
    {
        log(QStringLiteral("QueryUnload %1").arg(UnloadMode));
        Cancel = behaviour().cancelQueryUnload;
    }
    void Form_Unload(int& Cancel) override
    {
        log(QStringLiteral("Unload"));
        Cancel = behaviour().cancelUnload;
    }
    void Form_KeyDown(int& KeyCode, int Shift) override
    {
        log(QStringLiteral("KeyDown %1 %2").arg(KeyCode).arg(Shift));
        if (behaviour().cancelKeyDownButFunctionKeys && !(KeyCode >= ui::vbKeyF5 && KeyCode <= ui::vbKeyF11))
            KeyCode = 0;
    }
    void Form_KeyPress(int& KeyAscii) override
    {
        log(QStringLiteral("KeyPress %1").arg(KeyAscii));
        if (KeyAscii == behaviour().swallowAscii)
            KeyAscii = 0;
        if (behaviour().upperCase && KeyAscii >= 'a' && KeyAscii <= 'z')
            KeyAscii -= 32;
    }

private:
    void log(const QString& what) { events().append(m_name + QLatin1Char(' ') + what); }
    QString m_name;
};

class TestForm : public RecordingWindow<ui::Form>
{
    Q_OBJECT
public:
    TestForm()
        : RecordingWindow("TestForm")
    {
        setCaption(QStringLiteral("Test Form"));
    }
};

class OtherForm : public RecordingWindow<ui::Form>
{
    Q_OBJECT
public:
    OtherForm()
        : RecordingWindow("OtherForm")
    {
    }
};

class MdiForm : public RecordingWindow<ui::Form>
{
    Q_OBJECT
public:
    MdiForm()
        : RecordingWindow("MdiForm")
    {
        setMdiChild(true);
    }
};

// OK hides the dialog with an accepted result; Cancel unloads it.
class TestDialog : public RecordingWindow<ui::Dialog>
{
    Q_OBJECT
public:
    TestDialog()
        : RecordingWindow("TestDialog")
    {
        cancel = new QPushButton(QStringLiteral("&Cancel"), this);
        layout()->addWidget(cancel);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, [this] { Unload(); });
        setCaption(QStringLiteral("Test Dialog"));
    }
    QPushButton* cancel;
};

// Resets the shared state and destroys every window between tests.
inline void resetWindows()
{
    ui::forms().destroyAll();
    events().clear();
    behaviour() = Behaviour {};
}

} // namespace uitest
