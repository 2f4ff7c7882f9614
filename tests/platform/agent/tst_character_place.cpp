// Where the characters stand: never over a control of the program's windows,
// and sent away by a click or Esc.
#include "platform/agent/CharacterHost.h"
#include "platform/agent/CharacterWindow.h"
#include "platform/agent/SpeechBalloon.h"
#include "support/TestRegistry.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <memory>

using agent::Character;
using agent::CharacterHost;

namespace {

constexpr int kSpeechMs = 400;

// A window over the whole work area of the screen, its controls in a grid of
// `columns` x `rows` buttons; the cells listed in `empty` hold none.
std::unique_ptr<QWidget> windowOfButtons(int columns, int rows, const QList<QPoint>& empty = {})
{
    auto window = std::make_unique<QWidget>();
    auto* grid = new QGridLayout(window.get());
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            grid->setRowStretch(r, 1);
            grid->setColumnStretch(c, 1);
            if (empty.contains(QPoint(c, r)))
                continue;
            auto* button = new QPushButton(QStringLiteral("%1,%2").arg(c).arg(r), window.get());
            button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            grid->addWidget(button, r, c);
        }
    }
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window->show();
    window->activateWindow();
    return window;
}

// The buttons of a window the rectangle meets.
QStringList coveredButtons(const QWidget& window, const QRect& rect)
{
    QStringList covered;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (QRect(button->mapToGlobal(QPoint(0, 0)), button->size()).intersects(rect))
            covered.append(button->text());
    }
    return covered;
}

struct Bench
{
    CharacterHost host;
    Bench()
    {
        host.setSpeechDuration(kSpeechMs);
        host.setAnimationDuration(10);
        host.load(QStringLiteral("genie"), QStringLiteral("C:\\Program Files\\Recovery Room\\genie.acs"));
    }
    Character& genie() { return host.character(QStringLiteral("genie")); }
    void announce()
    {
        genie().Show();
        genie().Speak(QStringLiteral("There are available patients ready to be discharge."));
    }
};

} // namespace

class CharacterPlaceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The figure and its balloon find the one free part of a full window.
    void standsWhereItCoversNoControl_data()
    {
        QTest::addColumn<QList<QPoint>>("empty");
        QTest::newRow("upper left corner free")
            << QList<QPoint> { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 0, 1 }, { 1, 1 }, { 2, 1 } };
        QTest::newRow("a free band in the middle")
            << QList<QPoint> { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 1, 2 }, { 2, 2 }, { 3, 2 } };
    }
    void standsWhereItCoversNoControl()
    {
        QFETCH(QList<QPoint>, empty);
        const auto window = windowOfButtons(6, 6, empty);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        Bench bench;
        bench.announce();
        QTRY_VERIFY(bench.genie().balloon()->isVisible());

        const QRect figure = bench.genie().window()->frameGeometry();
        const QRect balloon = bench.genie().balloon()->frameGeometry();
        QCOMPARE(coveredButtons(*window, figure), QStringList());
        QCOMPARE(coveredButtons(*window, balloon), QStringList());
    }

    // With no free place it stays out of sight (the Discharge button still
    // blinks on the toolbar).
    void staysHiddenWithoutAFreePlace()
    {
        const auto window = windowOfButtons(8, 8);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        Bench bench;
        bench.announce();
        QTest::qWait(50);
        QVERIFY(!bench.genie().Visible());
        QVERIFY(!bench.genie().balloon()->isVisible());
    }

    // A window that comes forward under the character sends it elsewhere.
    void movesAwayWhenAWindowOpensUnderIt()
    {
        Bench bench;
        bench.genie().Show();
        QTRY_VERIFY(bench.genie().Visible());
        const auto window
            = windowOfButtons(6, 6, { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 0, 1 }, { 1, 1 }, { 2, 1 } });
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTRY_COMPARE(coveredButtons(*window, bench.genie().window()->frameGeometry()), QStringList());
        QVERIFY(bench.genie().Visible());
    }

    // A window over the main window (an entry window, a preview) counts
    // whole, its empty parts and title bar too: the character never stands
    // on it, and moves at once when such a window opens or moves under it,
    // even when the keyboard stays where it was.
    void neverCoversAWindowOverTheMainWindow_data()
    {
        QTest::addColumn<bool>("moved"); // the window moves under it rather than opens there
        QTest::newRow("opens under it") << false;
        QTest::newRow("moves under it") << true;
    }
    void neverCoversAWindowOverTheMainWindow()
    {
        QFETCH(bool, moved);
        QWidget main; // the main window: its empty background is free
        main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        Bench bench;
        bench.genie().Show();
        QTRY_VERIFY(bench.genie().Visible());
        const QRect figure = bench.genie().window()->frameGeometry();

        QWidget entry(&main, Qt::Dialog); // no control on it
        entry.setAttribute(Qt::WA_ShowWithoutActivating);
        entry.resize(figure.size() * 2);
        entry.move(moved ? QPoint(0, 0) : figure.topLeft() - QPoint(10, 10));
        entry.show();
        QVERIFY(QTest::qWaitForWindowExposed(&entry));
        if (moved)
            entry.move(figure.topLeft() - QPoint(10, 10));
        QTest::qWait(20); // a turn of the event loop, not a timer's minute
        QVERIFY(bench.genie().Visible());
        QVERIFY2(!bench.genie().window()->frameGeometry().intersects(entry.frameGeometry()),
            "the character stands on the window");
    }

    // A click or Esc sends the character away; a double-click does not.
    void clickOrEscSendsItAway_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("away");
        QTest::newRow("click") << "click" << true;
        QTest::newRow("Esc") << "Esc" << true;
        QTest::newRow("double-click") << "double-click" << false;
    }
    void clickOrEscSendsItAway()
    {
        QFETCH(QString, how);
        QFETCH(bool, away);
        Bench bench;
        QSignalSpy dismissed(&bench.host, &CharacterHost::Dismissed);
        QSignalSpy doubleClicked(&bench.host, &CharacterHost::DblClick);
        bench.announce();
        QTRY_VERIFY(bench.genie().balloon()->isVisible());
        QWidget* figure = bench.genie().window();
        if (how == QLatin1String("click"))
            QTest::mouseClick(figure, Qt::LeftButton, Qt::NoModifier, figure->rect().center());
        else if (how == QLatin1String("Esc"))
            QTest::keyClick(figure, Qt::Key_Escape);
        else
            QTest::mouseDClick(figure, Qt::LeftButton, Qt::NoModifier, figure->rect().center());
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);

        QCOMPARE(dismissed.count(), away ? 1 : 0);
        QCOMPARE(doubleClicked.count(), away ? 0 : 1);
        QCOMPARE(bench.genie().Visible(), !away);
        if (away) {
            QCOMPARE(dismissed.at(0).at(0).toString(), QStringLiteral("genie"));
            QVERIFY(!bench.genie().balloon()->isVisible());
            QCOMPARE(bench.genie().pendingRequests(), 0);
        }
    }
};
RR_REGISTER_TEST(CharacterPlaceTest);

#include "tst_character_place.moc"
