// Who owns what a window opens: the window whose handler opened it (not the
// window that happens to be active), the main window when a handler of the
// main window or none opened it. Top-level windows are dialog-typed windows
// of their owner (so the window manager is told the owner), they outlive an
// owner that closes, and when they close the keyboard goes back to the owner.
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Owner.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QApplication>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// An entry window or preview: a button whose handler runs `opens`.
class Window : public ui::Form
{
    Q_OBJECT
public:
    Window()
    {
        button = new QPushButton(QStringLiteral("Open"), this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(button);
        ui::connectGuarded(button, &QPushButton::clicked, this, [this] {
            if (opens)
                opens();
        });
        resize(300, 200);
    }
    QPushButton* button;
    std::function<void()> opens;
};
class EntryWindow : public Window
{
    Q_OBJECT
};
class Preview : public Window
{
    Q_OBJECT
};

class AccessDialog : public ui::Dialog
{
    Q_OBJECT
};

// The main window with its child area registered, and an entry window open.
struct Bench
{
    QWidget main;
    QPushButton* mainButton;
    std::function<void()> mainOpens;
    Bench()
    {
        auto* layout = new QVBoxLayout(&main);
        mainButton = new QPushButton(QStringLiteral("Menu"), &main);
        layout->addWidget(mainButton);
        layout->addWidget(new QMdiArea(&main));
        ui::connectGuarded(mainButton, &QPushButton::clicked, &main, [this] { mainOpens(); });
        main.resize(1000, 700);
        main.show();
        ui::forms().setMdiArea(main.findChild<QMdiArea*>());
        ui::forms().show<EntryWindow>();
    }
    ~Bench()
    {
        ui::forms().destroyAll();
        ui::forms().setMdiArea(nullptr);
    }
    EntryWindow& entry() { return ui::forms().get<EntryWindow>(); }
};

// Shows a real message box and answers it; its owner comes back in `owner`.
void realBox(testing::UiResponder& ui, QWidget*& owner)
{
    ui.onModal<QMessageBox>([&owner](QMessageBox& box) {
        owner = box.parentWidget();
        box.button(QMessageBox::Ok)->click();
    });
    ui::BoxHandler* responder = ui::setBoxHandler(nullptr);
    ui::MsgBox(QStringLiteral("Saved."), ui::vbOKOnly, QStringLiteral("Notification"));
    ui::setBoxHandler(responder);
}

} // namespace

class OwnersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A dialog and a box belong to the window whose handler opened them,
    // whichever window is active.
    void dialogsBelongToTheirOpener_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("entryActive");
        QTest::newRow("entry window, main window active") << "entry" << false;
        QTest::newRow("entry window, itself active") << "entry" << true;
        QTest::newRow("main window, entry window active") << "main" << true;
        QTest::newRow("no handler, entry window active") << "none" << true;
    }
    void dialogsBelongToTheirOpener()
    {
        QFETCH(QString, opener);
        QFETCH(bool, entryActive);
        Bench bench;
        testing::UiResponder ui;
        EntryWindow& entry = bench.entry();
        QWidget* active = entryActive ? static_cast<QWidget*>(&entry) : &bench.main;
        active->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), active);

        QWidget* dialogOwner = nullptr;
        QWidget* boxOwner = nullptr;
        ui.onModal<AccessDialog>([&dialogOwner](AccessDialog& d) {
            dialogOwner = d.parentWidget();
            d.accept();
        });
        const auto opens = [&] {
            ui::forms().showModal<AccessDialog>();
            realBox(ui, boxOwner);
        };
        if (opener == QLatin1String("entry")) {
            entry.opens = opens;
            QTest::mouseClick(entry.button, Qt::LeftButton);
        } else if (opener == QLatin1String("main")) {
            bench.mainOpens = opens;
            QTest::mouseClick(bench.mainButton, Qt::LeftButton);
        } else {
            opens();
        }
        QVERIFY(ui.verify());
        QWidget* expected = opener == QLatin1String("entry") ? static_cast<QWidget*>(&entry) : &bench.main;
        QCOMPARE(dialogOwner, expected);
        QCOMPARE(boxOwner, expected);
    }

    // A window opened from the entry window is a dialog-typed window of it;
    // it stays open with the main window when the entry window closes.
    void windowOpenedFromAnEntryWindowIsItsOwn()
    {
        Bench bench;
        EntryWindow& entry = bench.entry();
        QCOMPARE(entry.parentWidget(), &bench.main);
        QCOMPARE(entry.windowType(), Qt::Dialog);
        entry.opens = [] { ui::forms().show<Preview>(); };
        QTest::mouseClick(entry.button, Qt::LeftButton);
        Preview& preview = ui::forms().get<Preview>();
        QVERIFY(preview.isVisible());
        QCOMPARE(preview.parentWidget(), static_cast<QWidget*>(&entry));
        QCOMPARE(preview.windowType(), Qt::Dialog);

        QVERIFY(entry.Unload());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ui::forms().isLoaded<Preview>());
        QCOMPARE(preview.parentWidget(), &bench.main);
        QVERIFY(preview.isVisible());
    }

    // When a preview closes, the keyboard goes back to the window that
    // opened it, not to the main window.
    void keyboardGoesBackToTheOpener()
    {
        Bench bench;
        EntryWindow& entry = bench.entry();
        entry.opens = [] { ui::forms().show<Preview>(); };
        QTest::mouseClick(entry.button, Qt::LeftButton);
        Preview& preview = ui::forms().get<Preview>();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&preview));
        QVERIFY(preview.Unload());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&entry));
    }
};
RR_REGISTER_TEST(OwnersTest);

#include "tst_owners.moc"
