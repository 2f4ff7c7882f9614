// A bench for the main window: the program before its start-up over an
// in-memory suite (testing::StartUpBench: a scripted login, a private
// single-instance lock, EndProgram recorded) and a registry that records
// which components were created. Everything the start-up leaves behind
// (windows, components, program state, settings, hooks) is cleared when the
// bench ends.
#pragma once

#include "support/ProgramBench.h"

#include <QStringList>

class mdiOrMenu;

class ShellBench : public testing::StartUpBench
{
public:
    explicit ShellBench(suite::Content content = suite::Content::WithDemo);
    ~ShellBench();

    // Loads the main window with one login (none: the user cancels the
    // login dialog). Returns the window, or null when the start-up unloaded it.
    mdiOrMenu* start(
        const QString& userId = QStringLiteral("HN01"), const QString& accessCode = QStringLiteral("1234"));
    mdiOrMenu* startWithoutLogin();
    // The main window when it is loaded.
    mdiOrMenu* window() const;

    // The next charge slip counter.
    void setChargeSlip(int value);

    QStringList created; // ProgIDs in the order they were created
};
