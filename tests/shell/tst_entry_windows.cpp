// The entry windows (top-level windows of the program) belong to the main
// window: they open below its menu bar, are listed in its Window menu and stay
// the active window while and after their own dialogs are open.
#include "platform/ui/Form.h"
#include "platform/ui/Owner.h"
#include "shell/MdiClient.h"
#include "shell/ShellBench.h"
#include "shell/mdiOrMenu.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// An entry window with a box and a Save that asks for an access code.
class EntryWindow : public ui::Form
{
    Q_OBJECT
public:
    EntryWindow()
    {
        setCaption(QStringLiteral("Charge Entry"));
        box = new QLineEdit(this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(box);
        resize(400, 300);
    }
    QLineEdit* box;
};

// The dialog its save opens.
class AccessDialog : public ui::Dialog
{
    Q_OBJECT
public:
    AccessDialog()
    {
        setCaption(QStringLiteral("Access Code Entry"));
        ok = new QPushButton(QStringLiteral("OK"), this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    QPushButton* ok;
};

// The started program with the entry window shown and active; `top` places
// it over the menu bar before it is shown.
EntryWindow& openEntryWindow(ShellBench& bench, int top = 0)
{
    mdiOrMenu* main = bench.start();
    main->Timer1.stop();
    main->show();
    EntryWindow& entry = ui::forms().get<EntryWindow>();
    entry.move(20, top);
    entry.Show();
    return entry;
}

QStringList windowMenu(mdiOrMenu& main)
{
    QMenu* menu = main.mnuWindow->menu();
    Q_EMIT menu->aboutToShow();
    QStringList items;
    for (const QAction* item : menu->actions()) {
        if (!item->isSeparator())
            items.append(item->text());
    }
    return items;
}

} // namespace

class EntryWindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void belongsToTheMainWindowBelowItsMenus()
    {
        ShellBench bench;
        testing::UiResponder ui;
        EntryWindow& entry = openEntryWindow(bench);
        mdiOrMenu& main = *bench.window();
        QVERIFY(QTest::qWaitForWindowExposed(&entry));

        QVERIFY(entry.isWindow());
        QCOMPARE(entry.parentWidget(), static_cast<QWidget*>(&main));
        const int areaTop = main.mdiArea->mapToGlobal(QPoint(0, 0)).y();
        QVERIFY2(
            entry.frameGeometry().top() >= areaTop, "the entry window leaves the menu bar and toolbar free");
        QVERIFY(windowMenu(main).contains(QStringLiteral("&1 Charge Entry")));
        QVERIFY(ui.verify());
    }

    // After its dialog, the entry window (not the main window) is active
    // again, and the dialog belonged to it while open.
    void staysActiveAfterItsDialog()
    {
        ShellBench bench;
        testing::UiResponder ui;
        EntryWindow& entry = openEntryWindow(bench, 200);
        QVERIFY(QTest::qWaitForWindowActive(&entry));
        QWidget* owner = nullptr;
        ui.onModal<AccessDialog>([&owner](AccessDialog& d) {
            owner = d.parentWidget();
            d.ok->click();
        });
        {
            // Opened by the entry window (its Save).
            const ui::OwnerScope opener(&entry);
            ui::forms().showModal<AccessDialog>();
        }
        QVERIFY(ui.verify());

        QCOMPARE(owner, static_cast<QWidget*>(&entry));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&entry));
        // Between showings the dialog belongs to the main window: closing the
        // entry window does not take it along.
        ui::forms().unload<EntryWindow>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ui::forms().isLoaded<AccessDialog>());
    }
};
RR_REGISTER_TEST(EntryWindowsTest);

#include "tst_entry_windows.moc"
