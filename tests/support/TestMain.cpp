// Shared main of every test executable: runs each registered test class.
// Usage: test_x [-class Name] [Qt Test options...]
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include "platform/ui/Guard.h"

#include <QTest>

namespace testing {
std::vector<std::pair<const char*, TestFactory>>& registeredTests()
{
    static std::vector<std::pair<const char*, TestFactory>> tests;
    return tests;
}
} // namespace testing

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application object: an error that escapes a handler
    // shows the error box (which the responders answer) instead of ending the run.
    ui::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("Recovery Room tests"));
    // A box or modal window no test expected fails that test instead of waiting for a user.
    testing::installUiGuard();

    QStringList args = app.arguments();
    QString only;
    const int at = args.indexOf(QStringLiteral("-class"));
    if (at > 0 && at + 1 < args.size()) {
        only = args.at(at + 1);
        args.remove(at, 2);
    }

    int failed = 0;
    for (auto& [name, factory] : testing::registeredTests()) {
        if (!only.isEmpty() && only != QLatin1String(name))
            continue;
        std::unique_ptr<QObject> test = factory();
        failed += QTest::qExec(test.get(), args);
    }
    return failed == 0 ? 0 : 1;
}
