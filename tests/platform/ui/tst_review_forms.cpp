// A window whose load fails is not left behind half loaded as the default
// instance: the next touch loads it afresh.
#include "platform/ui/Form.h"
#include "support/TestRegistry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <stdexcept>

namespace {

int& loads()
{
    static int n = 0;
    return n;
}

bool& failLoad()
{
    static bool fail = false;
    return fail;
}

class FailingLoadDialog : public ui::Dialog
{
    Q_OBJECT
public:
    void Form_Load() override
    {
        ++loads();
        if (failLoad())
            throw std::runtime_error("the load failed");
    }
};

} // namespace

class ReviewFormsTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        ui::forms().destroyAll();
        failLoad() = false;
        loads() = 0;
    }

    void aFailedLoadLeavesNoWindowBehind()
    {
        failLoad() = true;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ui::forms().get<FailingLoadDialog>());
        QVERIFY(!ui::forms().isLoaded<FailingLoadDialog>());
        QVERIFY(ui::forms().loaded().isEmpty());

        failLoad() = false;
        FailingLoadDialog& again = ui::forms().get<FailingLoadDialog>();
        QCOMPARE(loads(), 2);
        QVERIFY(again.isLoaded());
        QPointer<FailingLoadDialog> kept(&again);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(kept); // the fresh window is not the one being destroyed
    }
};

RR_REGISTER_TEST(ReviewFormsTest);
#include "tst_review_forms.moc"
