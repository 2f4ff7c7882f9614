// Benches for tests that run the program over the in-memory demo hospital.
//
// ProgramBench: the program as the start-up leaves it, without the main
// window. The fixture's connection is the program's, the station is the
// Recovery Room, a demo user is logged in through the login stand-in of a
// registry of the bench's own (its windows answered by `componentUi`), the
// components the windows use are created and handed the connection, and the
// server date and station settings are loaded:
//
//     testing::ProgramBench bench;              // HN01, demo code "1234"
//     bench.setRights(QStringLiteral("..."));   // the logged-in user's rights
//     frmFinal& w = bench.openPatient("100001", "24000101", frmFinal::TabSendRequests);
//
// StartUpBench: the program before its start-up, for tests that run the main
// window's own start-up and log-in: the default registry wired to the fixture
// (the log-in answered by `loginUi`), a single-instance lock of its own and
// EndProgram recorded instead of ending the test.
//
// Both start from a fresh program state (windows, module variables, settings,
// hooks, default registry) and leave one behind when they end. A bench whose
// hooks write into members of its own calls tearDown() from its destructor, so
// that no window or hook outlives those members.
#pragma once

#include "components/ComponentRegistry.h"
#include "support/ComponentUiScript.h"
#include "support/SuiteFixture.h"

#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <optional>

class frmFinal;
class mdiOrMenu;

namespace testing {

class ProgramBench
{
public:
    // Logged in as `user` (demo code "1234"); empty: nobody logs in and the
    // components are not handed a connection.
    explicit ProgramBench(const QString& user = QStringLiteral("HN01"));
    ~ProgramBench();
    ProgramBench(const ProgramBench&) = delete;
    ProgramBench& operator=(const ProgramBench&) = delete;

    // Opens the workspace on tab `tab` for a demo patient as the patient
    // search does (the current-patient variables set first), runs the patient
    // load (the Timer1 tick) and empties the call log.
    frmFinal& openPatient(const QString& hospNum, const QString& idNum, int tab);

    // ---- the suite ----
    // The rights text of the logged-in user.
    void setRights(const QString& rights);
    // A key and value row of STATION..tbNurseSetup (settings read again).
    void setNurseSetup(const QString& key, const QString& value);
    // A switch column of PATIENT_DATA..tbHospitalInfo (settings read again).
    void setHospitalSwitch(const QString& column, const QVariant& value);
    // A switch column of STATION..tbNursing_Settings (settings read again).
    void setNursingSwitch(const QString& column, const QVariant& value);

    // Destroys every window and clears the program state and hooks (again
    // when the bench ends).
    void tearDown();

    SuiteFixture fx { suite::Content::WithDemo };
    QTemporaryDir dir;
    std::unique_ptr<components::ComponentRegistry> registry;
    ComponentUiScript componentUi;
    QString user;
};

class StartUpBench
{
public:
    explicit StartUpBench(suite::Content content = suite::Content::WithDemo);
    ~StartUpBench();
    StartUpBench(const StartUpBench&) = delete;
    StartUpBench& operator=(const StartUpBench&) = delete;

    // The default registry, which the start-up creates the components from.
    components::ComponentRegistry& registry();

    // A key and value row of STATION..tbNurseSetup (before the start-up).
    void setNurseSetup(const QString& key, const QString& value);

    // Destroys every window, clears the program state and hooks and starts
    // the default registry again (again when the bench ends).
    void tearDown();

    // Logs in as the demo nurse HN01 (code "1234") and shows the main window,
    // its clock stopped, at the size it has maximised on a screen of `screen`
    // (the desktop keeps 64 pixels of the height).
    mdiOrMenu& showMainWindow(QSize screen = QSize(1366, 768));
    // Opens the workspace for a demo patient in the main window, runs the
    // patient load (the Timer1 tick) and lets the layout settle.
    frmFinal& openWorkspace(const QString& hospNum, const QString& idNum);

    SuiteFixture fx;
    ComponentUiScript loginUi;
    QTemporaryDir dir;
    std::optional<int> endedWith; // EndProgram's exit code, once called
};

} // namespace testing
