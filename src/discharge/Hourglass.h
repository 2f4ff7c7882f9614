// The hourglass mouse pointer over the program while a statement runs; the
// default pointer comes back however the statement ends.
#pragma once

#include <QApplication>

namespace discharge {

class Hourglass
{
public:
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

} // namespace discharge
