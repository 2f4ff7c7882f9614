/*
 * Runs a test's work on two threads at once, each with its own embedded-suite connection, and
 * joins both before gathering their errors.
 */
#include "support/Workstations.h"

#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/data/SuiteDatabase.h"

#include <QStringList>

#include <memory>
#include <thread>

namespace testing {

QString onTwoWorkstations(const QString& folder, const std::function<void(int, data::Connection&)>& work)
{
    QString errors[2];
    auto workstation = [&](int n) {
        // Only data::Error is caught. Each thread writes only its own slot, and the slots are read
        // after both joins.
        try {
            std::unique_ptr<data::Connection> db = suite::openEmbeddedSuite(folder);
            work(n, *db);
        } catch (const data::Error& e) {
            errors[n] = QStringLiteral("workstation %1: %2").arg(n).arg(e.description());
        }
    };
    std::thread first(workstation, 0);
    std::thread second(workstation, 1);
    first.join();
    second.join();
    QStringList met;
    for (const QString& error : errors) {
        if (!error.isEmpty())
            met << error;
    }
    // Empty when neither thread stored an error.
    return met.join(u'\n');
}

} // namespace testing
