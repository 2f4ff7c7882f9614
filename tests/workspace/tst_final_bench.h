// A bench for the patient workspace: an in-memory demo suite as the program's
// connection, the station identity and settings, a login stand-in logged in
// as a demo user, the patient-search component handed the connection, and
// every workspace hook replaced by a recorder. Everything is cleared when the
// bench ends.
#pragma once

#include "components/ComponentRegistry.h"
#include "support/ComponentUiScript.h"
#include "support/SuiteFixture.h"
#include "workspace/WorkspaceHooks.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class frmFinal;

class FinalBench
{
public:
    // Logged in as `user` (demo code "1234").
    explicit FinalBench(const QString& user = QStringLiteral("HN01"));
    ~FinalBench();
    FinalBench(const FinalBench&) = delete;
    FinalBench& operator=(const FinalBench&) = delete;

    // Opens the workspace for a demo patient as the patient search does and,
    // with `load`, runs the patient load at once (the Timer1 tick).
    frmFinal& open(const QString& hospNum, const QString& idNum, int tab = 0, bool load = true);

    // The rights text of the logged-in user.
    void setRights(const QString& rights);
    // A key and value row of STATION..tbNurseSetup.
    void setNurseSetup(const QString& key, const QString& value);
    // A switch column of PATIENT_DATA..tbHospitalInfo.
    void setHospitalSwitch(const QString& column, bool on);

    // Hooks called so far, by name ("LoadResults:0", "ShowRequestMenu:PH", ...).
    QStringList called;
    // The last window prepared for ShowChargeEntry, ShowCashAssessment or
    // ShowClinicalAssessment.
    workspace::PreparedWindow prepared;
    // Arguments of the last ShowDischargeMenu.
    QString admDate;
    QString admTime;

    testing::SuiteFixture fx { suite::Content::WithDemo };
    QTemporaryDir dir;
    std::unique_ptr<components::ComponentRegistry> registry;
    ComponentUiScript componentUi;
    QString user;
};
