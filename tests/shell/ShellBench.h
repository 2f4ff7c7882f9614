// A bench for the main window: an in-memory demo suite, a scripted login, a
// registry that records which components were created, a private
// single-instance lock and an end-of-program handler that records instead of
// ending the test. Everything the start-up leaves behind (windows, components,
// program state, settings, hooks) is cleared when the bench ends.
#pragma once

#include "components/ComponentRegistry.h"
#include "support/ComponentUiScript.h"
#include "support/SuiteFixture.h"

#include <QStringList>
#include <QTemporaryDir>
#include <optional>

class mdiOrMenu;

class ShellBench
{
public:
    explicit ShellBench(suite::Content content = suite::Content::WithDemo);
    ~ShellBench();
    ShellBench(const ShellBench&) = delete;
    ShellBench& operator=(const ShellBench&) = delete;

    components::ComponentRegistry& registry();

    // Loads the main window with one login (none: the user cancels the
    // login dialog). Returns the window, or null when the start-up unloaded it.
    mdiOrMenu* start(
        const QString& userId = QStringLiteral("HN01"), const QString& accessCode = QStringLiteral("1234"));
    mdiOrMenu* startWithoutLogin();
    // The main window when it is loaded.
    mdiOrMenu* window() const;

    // A key and value row of STATION..tbNurseSetup (before start()).
    void setNurseSetup(const QString& key, const QString& value);
    // The next charge slip counter.
    void setChargeSlip(int value);

    testing::SuiteFixture fx;
    ComponentUiScript loginUi;
    QTemporaryDir dir;
    QStringList created; // ProgIDs in the order they were created
    std::optional<int> endedWith; // EndProgram's exit code, once called
};
