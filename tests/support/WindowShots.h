// Helpers for tests that look at the program's windows as a user sees them:
// let the queued events run, save a window's picture to look at, and find
// the report viewers the program opened.
//
//     testing::settle();
//     testing::shoot(&w, "01-charge-entry-opened"); // RR_SCREENSHOTS/01-charge-entry-opened.png
//     QCOMPARE(testing::reportViewers().size(), 1);
#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

class QWidget;
class frmReportViewer;

namespace reports {
class Report;
}

namespace testing {

// Runs the queued events a few times, so that layouts and posted calls settle.
void settle();

// Saves `window` as `name`.png in the folder the environment variable
// RR_SCREENSHOTS names (made when missing); nothing when it names none.
void shoot(QWidget* window, const QString& name);

// Saves, like shoot, the main window `main` at 1366x768 with `dialog` drawn
// over its middle, as the nurse sees a modal window of the menus.
void shootOverMain(QWidget* main, QWidget* dialog, const QString& name);

// The report viewers open now, newest last.
QList<frmReportViewer*> reportViewers();

// The report viewer opened last, or nullptr when none is open.
frmReportViewer* lastReportViewer();

// The current values of a report's parameter fields, in order.
QVariantList parameterValues(const reports::Report& report);

} // namespace testing
