// The splash with its progress bar while the suite database is created.
#include "platform/data/SuiteDatabase.h"
#include "shell/frmSplash.h"
#include "support/TestRegistry.h"
#include "support/WindowShots.h"

#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

class SuiteStartSplashTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Shown with its bar from the first report, moved by each, closed by the last.
    void splashFollowsTheCreation()
    {
        SuiteCreationSplash splash;
        QList<int> values;
        bool shownEachTime = true;
        suite::setCreationProgress([&](int done, int total) {
            splash.report(done, total);
            if (done == total)
                return;
            frmSplash* window = splash.window();
            shownEachTime = shownEachTime && window && window->isVisible() && window->prgCreating->isVisible()
                && window->lblCreating->isVisible() && window->prgCreating->maximum() == total;
            values.append(window ? window->prgCreating->value() : -1);
            if (done == total / 2)
                testing::shoot(window, "suite-creation-splash");
        });
        QTemporaryDir dir;
        suite::openEmbeddedSuite(dir.filePath("suite"));
        suite::setCreationProgress({});

        QVERIFY(shownEachTime);
        QVERIFY(values.size() > 2);
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(values.at(i), i);
        QVERIFY(!splash.window());
    }

    // The start-up's own splash shows no bar.
    void startUpSplashHasNoBar()
    {
        frmSplash splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QVERIFY(!splash.prgCreating->isVisible());
        QVERIFY(!splash.lblCreating->isVisible());
    }
};
RR_REGISTER_TEST(SuiteStartSplashTest);

#include "tst_suite_start_splash.moc"
