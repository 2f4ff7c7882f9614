/*
 * Tests a host that loads characters by id from a file path, picks each one's picture from the
 * file name, and plays Show, Hide, Play and Speak requests through a queue per character that only
 * starts once the calling handler has returned. Most tests build a CharacterBench, queue requests,
 * then wait with QTRY until the queue has played out at the short timings set there. Ids match
 * without regard to case, but a double-click reports the id as it was loaded. Other tests check
 * where the figure and its balloon stand on the screen, and that unloading or deleting the owner
 * leaves nothing behind.
 */
#include "platform/agent/CharacterHost.h"
#include "platform/agent/CharacterWindow.h"
#include "platform/agent/SpeechBalloon.h"
#include "support/TestRegistry.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using agent::Character;
using agent::CharacterHost;

namespace {

// Speech and animation last this long in the bench. That is short enough to keep the QTRY waits
// brief, and long enough for a test to see one request on screen before the next one replaces it.
constexpr int kSpeechMs = 500;
constexpr int kAnimationMs = 300;

// Only the file name part decides the picture, so the folder here does not matter; the rows with
// other folders and with forward slashes show this.
QString programFile(const QString& name)
{
    return QStringLiteral("C:\\Program Files\\Recovery Room\\") + name;
}

// A host with short timings and "merlin" loaded, as the main window does at start-up.
struct CharacterBench
{
    CharacterHost host;
    CharacterBench()
    {
        host.setSpeechDuration(kSpeechMs);
        host.setAnimationDuration(kAnimationMs);
        host.load(QStringLiteral("merlin"), programFile(QStringLiteral("merlin.acs")));
    }
    Character& merlin() { return host.character(QStringLiteral("merlin")); }
    // Returns the balloon text only while the balloon shows, so QTRY_COMPARE on it waits for the
    // speech to be on screen and not merely set. An empty string means no balloon.
    QString balloonText() { return merlin().balloon()->isVisible() ? merlin().balloon()->text() : QString(); }
};

// Delivers one mouse event to w at once, without the event loop, so every move in a drag can carry
// the held buttons.
void sendMouse(
    QWidget* w, QEvent::Type type, QPoint globalPos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The local position is mapped from globalPos against w's current place, which changes between
    // the moves of a drag.
    QMouseEvent event(type, w->mapFromGlobal(globalPos), globalPos, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

class CharacterHostTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loadPicksPictureByFileName_data();
    void loadPicksPictureByFileName();
    void charactersNotLoadedIgnoreRequests();
    void idsMatchWithoutRegardToCase();
    void requestsPlayAfterTheHandlerReturns();
    void speakShowsBalloonsOneAfterTheOther();
    void stopDropsQueuedRequests();
    void hiddenCharacterDoesNotSpeak();
    void doubleClickReportsIdAsLoaded_data();
    void doubleClickReportsIdAsLoaded();
    void charactersStartAtLowerRightSideBySide();
    void draggedCharacterKeepsItsPlace();
    void longTextWrapsInsideTheScreen();
    void unloadWhileSpeakingAndOwnerTeardown();
};

// Each row gives the expected picture resource, or an empty string when load must fail. The
// picture follows the file's base name regardless of case, folder or slashes, and never follows
// the id.
void CharacterHostTest::loadPicksPictureByFileName_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("picture"); // empty: not loaded

    QTest::newRow("merlin, program folder") << "merlin" << programFile("merlin.acs") << ":/assets/merlin.png";
    QTest::newRow("genie, program folder") << "genie" << programFile("genie.acs") << ":/assets/genie.png";
    QTest::newRow("upper-case file name") << "genie"
                                          << "D:\\RR\\GENIE.ACS"
                                          << ":/assets/genie.png";
    QTest::newRow("forward slashes") << "merlin"
                                     << "/opt/rr/merlin.acs"
                                     << ":/assets/merlin.png";
    // The id "helper" still gets the genie picture, because only the file name counts.
    QTest::newRow("ID differs from file") << "helper" << programFile("genie.acs") << ":/assets/genie.png";
    QTest::newRow("unknown character") << "robby" << programFile("robby.acs") << "";
    QTest::newRow("no file") << "merlin"
                             << ""
                             << "";
    // A path that ends at the folder has no file name, so there is no picture to pick.
    QTest::newRow("folder only") << "merlin"
                                 << "C:\\Program Files\\Recovery Room\\"
                                 << "";
    // An empty id fails even with a valid file.
    QTest::newRow("empty ID") << "" << programFile("merlin.acs") << "";
}

void CharacterHostTest::loadPicksPictureByFileName()
{
    QFETCH(QString, id);
    QFETCH(QString, file);
    QFETCH(QString, picture);

    CharacterHost host;
    // A failed load must warn with a message starting "agent: "; ignoreMessage fails the test if
    // that warning never comes.
    if (picture.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^agent: "));
    // The return value of load and isLoaded must both agree with whether a picture is expected.
    QCOMPARE(host.load(id, file), !picture.isEmpty());
    QCOMPARE(host.isLoaded(id), !picture.isEmpty());
    if (picture.isEmpty())
        return;

    Character& c = host.character(id);
    QCOMPARE(c.id(), id);
    QCOMPARE(c.picture(), picture);
    QVERIFY(c.window());
    QVERIFY(!c.Visible()); // loaded characters start hidden
    // The mask tests both flags at once, so other window flags may also be set.
    QCOMPARE(c.window()->windowFlags() & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
        Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

// Looking up an id that was never loaded still gives a usable reference, but every request on it
// does nothing and it has no window.
void CharacterHostTest::charactersNotLoadedIgnoreRequests()
{
    CharacterHost host;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("character.*genie.*not loaded"));
    Character& genie = host.character(QStringLiteral("genie"));
    genie.Show();
    genie.Play(QStringLiteral("announce"));
    genie.setLanguageID(1033);
    genie.Speak(QStringLiteral("There are available patients ready to be discharge."));
    genie.Stop();
    genie.Hide();
    // Requests play only after the handler returns, so this turn of the event loop gives any
    // wrongly queued request its chance to run.
    QCoreApplication::processEvents();
    QVERIFY(!genie.Visible());
    QVERIFY(!genie.window());
    QVERIFY(!host.isLoaded(QStringLiteral("genie")));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot unload"));
    // The capital G here has to match the unload call the program makes at shutdown.
    host.unload(QStringLiteral("Genie"));
}

void CharacterHostTest::idsMatchWithoutRegardToCase()
{
    CharacterBench f;
    // The bench already loaded merlin, so after this line two characters are loaded.
    QVERIFY(f.host.load(QStringLiteral("genie"), programFile(QStringLiteral("genie.acs"))));
    QVERIFY(f.host.isLoaded(QStringLiteral("GENIE")));
    QCOMPARE(&f.host.character(QStringLiteral("Genie")), &f.host.character(QStringLiteral("genie")));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("already loaded"));
    // A second load under the same id in another case is refused, and the first load keeps its
    // genie picture instead of taking merlin's.
    QVERIFY(!f.host.load(QStringLiteral("Genie"), programFile(QStringLiteral("merlin.acs"))));
    QCOMPARE(f.host.character(QStringLiteral("genie")).picture(), QStringLiteral(":/assets/genie.png"));

    // "MERLIN" finds the character the bench loaded as "merlin".
    f.host.character(QStringLiteral("MERLIN")).Show();
    QTRY_VERIFY(f.merlin().Visible());

    // At shutdown the program unloads "Genie" with a capital G.
    f.host.unload(QStringLiteral("Genie"));
    QVERIFY(!f.host.isLoaded(QStringLiteral("genie")));
    QVERIFY(f.host.isLoaded(QStringLiteral("merlin")));
}

void CharacterHostTest::requestsPlayAfterTheHandlerReturns()
{
    CharacterBench f;
    Character& merlin = f.merlin();
    merlin.Show();
    merlin.Speak(QStringLiteral("You have discharge notice."));
    // Right after the calls nothing has changed yet, because Show and Speak were only queued.
    QVERIFY(!merlin.Visible());
    QVERIFY(!merlin.balloon()->isVisible());

    QTRY_VERIFY(merlin.Visible());
    QCOMPARE(f.balloonText(), QStringLiteral("You have discharge notice."));

    merlin.Hide();
    // Hide waits behind the speech, so the character stays visible for about kSpeechMs more.
    QVERIFY(merlin.Visible()); // still queued behind the speech
    QTRY_VERIFY(!merlin.Visible());
    QVERIFY(!merlin.balloon()->isVisible());

    // A Show after Hide works again on the same window.
    merlin.Show();
    QTRY_VERIFY(merlin.Visible());
}

void CharacterHostTest::speakShowsBalloonsOneAfterTheOther()
{
    // Built by hand instead of with the bench, so only genie is loaded.
    CharacterHost host;
    host.setSpeechDuration(kSpeechMs);
    host.setAnimationDuration(kAnimationMs);
    QVERIFY(host.load(QStringLiteral("genie"), programFile(QStringLiteral("genie.acs"))));
    Character& genie = host.character(QStringLiteral("genie"));

    // The ready-for-discharge alert, as the main window sends it.
    genie.Show();
    // setLanguageID is not queued: LanguageID reads it back at once.
    genie.setLanguageID(1033);
    genie.Play(QStringLiteral("announce"));
    genie.Speak(QStringLiteral("There are available patients ready to be discharge."));
    genie.Speak(QStringLiteral(" Double click me to view the list!"));
    QCOMPARE(genie.LanguageID(), 1033);
    // The four pending requests are Show, Play and the two Speaks; the language setting is not
    // counted.
    QCOMPARE(genie.pendingRequests(), 4);

    // The announce animation plays first, and the balloon stays hidden while it runs.
    QTRY_VERIFY(genie.window()->isAnimating());
    QVERIFY(!genie.balloon()->isVisible()); // the announcement comes first

    // After kAnimationMs the first speech shows and the animation has stopped.
    QTRY_COMPARE(
        genie.balloon()->text(), QStringLiteral("There are available patients ready to be discharge."));
    QVERIFY(genie.balloon()->isVisible());
    QVERIFY(!genie.window()->isAnimating());

    // The second speech replaces the text in the same balloon once kSpeechMs has passed.
    QTRY_COMPARE(genie.balloon()->text(), QStringLiteral(" Double click me to view the list!"));
    QVERIFY(genie.balloon()->isVisible());

    QTRY_VERIFY(!genie.balloon()->isVisible());
    QVERIFY(genie.Visible()); // speaking ends, the character stays
    QCOMPARE(genie.pendingRequests(), 0);
}

void CharacterHostTest::stopDropsQueuedRequests()
{
    CharacterBench f;
    Character& merlin = f.merlin();
    merlin.Show();
    merlin.Speak(QStringLiteral("first"));
    merlin.Speak(QStringLiteral("second"));
    QTRY_COMPARE(f.balloonText(), QStringLiteral("first"));

    // The notice poll with no notices left: stop, then hide.
    merlin.Stop();
    // Stop acts during the call, not through the queue: the balloon hides and the queue empties
    // before it returns.
    QVERIFY(!merlin.balloon()->isVisible());
    QCOMPARE(merlin.pendingRequests(), 0);
    // Waiting two speech lengths shows that "second" was dropped, not just put off.
    QTest::qWait(kSpeechMs * 2);
    QVERIFY(!merlin.balloon()->isVisible());
    QVERIFY(merlin.Visible());
    merlin.Hide();
    // The Hide that follows Stop is queued again, so QTRY waits for it.
    QTRY_VERIFY(!merlin.Visible());

    // Requests stopped before the handler returned never play.
    merlin.Show();
    merlin.Play(QStringLiteral("announce"));
    merlin.Speak(QStringLiteral("You have discharge notice."));
    // All three requests are still queued when Stop runs, so none of them ever plays and the
    // character stays hidden.
    merlin.Stop();
    QTest::qWait(kSpeechMs);
    QVERIFY(!merlin.Visible());
    QVERIFY(!merlin.balloon()->isVisible());

    // Stop in the middle of the announcement ends it.
    merlin.Show();
    merlin.Play(QStringLiteral("announce"));
    QTRY_VERIFY(merlin.window()->isAnimating());
    merlin.Stop();
    // Stop ends a running animation during the call.
    QVERIFY(!merlin.window()->isAnimating());
}

void CharacterHostTest::hiddenCharacterDoesNotSpeak()
{
    CharacterBench f;
    Character& merlin = f.merlin();
    merlin.Speak(QStringLiteral("nobody sees me"));
    merlin.Play(QStringLiteral("announce"));
    // Speak and Play on a hidden character leave the queue on the next turns of the event loop
    // without showing anything.
    QTRY_COMPARE(merlin.pendingRequests(), 0);
    QVERIFY(!merlin.balloon()->isVisible());
    QVERIFY(!merlin.window()->isAnimating());

    // An animation the characters do not have is refused, the queue goes on.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("has no animation"));
    merlin.Play(QStringLiteral("juggle"));
    // QCOMPARE, not QTRY: the unknown animation is refused during the call and never enters the
    // queue.
    QCOMPARE(merlin.pendingRequests(), 0);
}

void CharacterHostTest::doubleClickReportsIdAsLoaded_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("file");
    QTest::newRow("merlin") << "merlin" << programFile("merlin.acs");
    QTest::newRow("genie") << "genie" << programFile("genie.acs");
    // The id loaded as "Genie" must come back as "Genie", not lower-cased.
    QTest::newRow("loaded with capital") << "Genie" << programFile("genie.acs");
}

void CharacterHostTest::doubleClickReportsIdAsLoaded()
{
    QFETCH(QString, id);
    QFETCH(QString, file);
    CharacterHost host;
    QVERIFY(host.load(id, file));
    QSignalSpy spy(&host, &CharacterHost::DblClick);
    Character& c = host.character(id);
    c.Show();
    QTRY_VERIFY(c.Visible());

    QTest::mouseDClick(c.window(), Qt::LeftButton, Qt::NoModifier, c.window()->rect().center());
    // No wait is needed: DblClick is emitted while the double-click is being delivered.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), id);
}

void CharacterHostTest::charactersStartAtLowerRightSideBySide()
{
    CharacterBench f;
    QVERIFY(f.host.load(QStringLiteral("genie"), programFile(QStringLiteral("genie.acs"))));
    Character& merlin = f.merlin();
    Character& genie = f.host.character(QStringLiteral("genie"));
    merlin.Show();
    genie.Show();
    QTRY_VERIFY(merlin.Visible() && genie.Visible());

    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect m = merlin.window()->frameGeometry();
    const QRect g = genie.window()->frameGeometry();
    QVERIFY2(avail.contains(m) && avail.contains(g), "characters stay on the screen");
    // Merlin, loaded first, stands within 40 pixels of the lower right corner of the work area.
    QVERIFY(avail.right() - m.right() < 40);
    QVERIFY(avail.bottom() - m.bottom() < 40);
    // Genie takes the second slot: it shares merlin's bottom edge and stands wholly to its left.
    QCOMPARE(g.bottom(), m.bottom());
    QVERIFY(!g.intersects(m));
    QVERIFY(g.right() < m.left());

    // A slot frees when its character is unloaded and goes to the next one.
    f.host.unload(QStringLiteral("merlin"));
    // Genie still holds the second slot, so the reloaded merlin gets the first slot again and
    // exactly its old rectangle.
    QVERIFY(f.host.load(QStringLiteral("merlin"), programFile(QStringLiteral("merlin.acs"))));
    f.merlin().Show();
    QTRY_VERIFY(f.merlin().Visible());
    QCOMPARE(f.merlin().window()->frameGeometry(), m);
}

void CharacterHostTest::draggedCharacterKeepsItsPlace()
{
    CharacterBench f;
    Character& merlin = f.merlin();
    merlin.Show();
    merlin.Speak(QStringLiteral("You have discharge notice."));
    QTRY_VERIFY(merlin.balloon()->isVisible());
    QWidget* w = merlin.window();
    // For a top-level window pos is in screen coordinates, the same space as the offset.
    const QPoint start = w->pos();
    const QPoint grip = w->mapToGlobal(w->rect().center());
    // The drag moves the figure 200 pixels left and 150 pixels up, passing through the midpoint,
    // so the window follows each move.
    const QPoint offset(-200, -150);

    sendMouse(w, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, grip + offset / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, grip + offset, Qt::NoButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, grip + offset, Qt::LeftButton, Qt::NoButton);
    // The window moves by exactly the offset, so the grip point stays under the cursor.
    QCOMPARE(w->pos(), start + offset);
    QTRY_VERIFY(merlin.balloon()->geometry().bottom() < w->geometry().top() + 30); // the balloon followed

    // The hidden character shows again where it was dropped, not at its starting slot.
    merlin.Hide();
    merlin.Show();
    QTRY_VERIFY(merlin.Visible());
    // A short wait lets any late placement run before the position is checked.
    QTest::qWait(10);
    QCOMPARE(w->pos(), start + offset);
}

void CharacterHostTest::longTextWrapsInsideTheScreen()
{
    CharacterBench f;
    Character& merlin = f.merlin();
    merlin.Show();
    // Six copies of the sentence are joined by spaces, and the last space is trimmed so the text
    // matches the balloon.
    const QString text = QStringLiteral("You have discharge notice. ").repeated(6).trimmed();
    merlin.Speak(text);
    QTRY_COMPARE(f.balloonText(), text);

    const agent::SpeechBalloon* balloon = merlin.balloon();
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect b = balloon->frameGeometry();
    const QRect m = merlin.window()->frameGeometry();
    QVERIFY2(avail.contains(b), "the balloon stays on the screen");
    // Under 300 pixels wide means the text wraps instead of stretching the balloon.
    QVERIFY(b.width() < 300);
    QVERIFY(b.height() > 3 * balloon->fontMetrics().height()); // wrapped onto several lines
    QVERIFY(balloon->pointsDown());
    // The balloon's bottom edge lies within 30 pixels below the figure's top, so its tail reaches
    // onto the character.
    QVERIFY(b.bottom() <= m.top() + 30 && b.bottom() > m.top()); // just above, its tail on the character
}

void CharacterHostTest::unloadWhileSpeakingAndOwnerTeardown()
{
    {
        // The inner block makes the bench and its host go away before the second case starts.
        CharacterBench f;
        f.merlin().Show();
        f.merlin().Speak(QStringLiteral("one"));
        f.merlin().Speak(QStringLiteral("two"));
        QTRY_VERIFY(f.merlin().balloon()->isVisible());
        // Merlin is unloaded while "one" shows and "two" is still queued.
        f.host.unload(QStringLiteral("merlin"));
        QTest::qWait(kSpeechMs * 2); // pending timers must not touch the unloaded character
        QVERIFY(!f.host.isLoaded(QStringLiteral("merlin")));
    }
    {
        // The main window owns the host; its teardown takes the character windows along.
        auto* owner = new QWidget;
        // The host has owner as its parent. The character windows take owner as their parent and
        // still stay top-level windows.
        auto* host = new CharacterHost(owner);
        QVERIFY(host->load(QStringLiteral("merlin"), programFile(QStringLiteral("merlin.acs"))));
        // The QPointer turns null when the window is deleted, so the test can check that the
        // owner's teardown removed it.
        QPointer<QWidget> window = host->character(QStringLiteral("merlin")).window();
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), owner);
        host->character(QStringLiteral("merlin")).Show();
        QTRY_VERIFY(window->isVisible());
        delete owner;
        QVERIFY(window.isNull());
    }
}

RR_REGISTER_TEST(CharacterHostTest);

#include "tst_characterhost.moc"
