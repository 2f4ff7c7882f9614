// Opening another patient while the workspace holds unsent orders: a send
// that is refused or fails keeps the orders and their patient.
#include "tst_final_bench.h"

#include "platform/ui/FlexGrid.h"
#include "services/frmMessage.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "workspace/frmFinal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class ReviewOpenTest : public QObject
{
    Q_OBJECT

private slots:
    void aFailedSendKeepsTheOrdersAndTheirPatient()
    {
        FinalBench bench; // its send records the call and sends nothing
        testing::UiResponder ui;
        frmFinal* first = &bench.open("100001", "24000101");
        first->mshflexOrders->setTextMatrix(1, 1, QStringLiteral("XR"));
        first->mshflexOrders->setTextMatrix(1, 2, QStringLiteral("0001"));
        ui.onModal<frmMessage>([](frmMessage& prompt) { prompt.cmdOption[0]->click(); }); // YES

        frmFinal& shown = frmFinal::OpenPatient(QStringLiteral("100002"), QStringLiteral("24000102"));

        QVERIFY(ui.verify());
        QCOMPARE(bench.called.count(QStringLiteral("SendOrders")), 1);
        QCOMPARE(&shown, first);
        QVERIFY(first->isLoaded());
        QCOMPARE(first->txtId->text(), QStringLiteral("24000101"));
        QCOMPARE(first->mshflexOrders->TextMatrix(1, 2), QStringLiteral("0001"));
    }
};

RR_REGISTER_TEST(ReviewOpenTest);
#include "tst_review_open.moc"
