/*
 * Registers one always-passing Qt test, which shows the test runner starts and runs a suite.
 */
#include "support/TestRegistry.h"

#include <QTest>

class SmokeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void runs() { QVERIFY(true); }
};
RR_REGISTER_TEST(SmokeTest);

#include "tst_smoke.moc"
