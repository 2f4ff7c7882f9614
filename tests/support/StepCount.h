// SQLite's virtual-machine steps for a piece of work on a suite fixture: a
// measure of how much a statement reads that does not depend on the timer.
//
//     const qint64 steps = testing::stepsOf(fx, [&] { fx.db().call(name, args); });
#pragma once

#include "support/SuiteFixture.h"

#include <sqlite3.h>

namespace testing {

template <typename Work> qint64 stepsOf(SuiteFixture& fx, Work&& work)
{
    qint64 steps = 0;
    sqlite3_progress_handler(
        fx.backend().handle(), 1,
        [](void* counter) {
            ++*static_cast<qint64*>(counter);
            return 0;
        },
        &steps);
    try {
        work();
    } catch (...) {
        sqlite3_progress_handler(fx.backend().handle(), 0, nullptr, nullptr);
        throw;
    }
    sqlite3_progress_handler(fx.backend().handle(), 0, nullptr, nullptr);
    return steps;
}

} // namespace testing
