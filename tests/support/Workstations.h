// Two workstations working on one suite at the same time, for the tests of
// what must stay sound when they race (counters, numbers taken on saving).
#pragma once

#include <QString>

#include <functional>

namespace data {
class Connection;
}

namespace testing {

// Runs `work(0, db)` and `work(1, db)` at once, each on a thread of its own
// with its own connection to the suite kept in `folder`. Returns the errors
// they stopped on, one a line; empty when both ran through.
QString onTwoWorkstations(const QString& folder, const std::function<void(int, data::Connection&)>& work);

} // namespace testing
