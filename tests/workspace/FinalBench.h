// A bench for the patient workspace: the logged-in program over the demo
// suite (testing::ProgramBench) with every workspace hook replaced by a
// recorder. Everything is cleared when the bench ends.
#pragma once

#include "support/ProgramBench.h"
#include "workspace/WorkspaceHooks.h"

#include <QStringList>

class frmFinal;

class FinalBench : public testing::ProgramBench
{
public:
    // Logged in as `user` (demo code "1234").
    explicit FinalBench(const QString& user = QStringLiteral("HN01"));
    ~FinalBench();

    // Opens the workspace for a demo patient as the patient search does and,
    // with `load`, runs the patient load at once (the Timer1 tick).
    frmFinal& open(const QString& hospNum, const QString& idNum, int tab = 0, bool load = true);

    // Hooks called so far, by name ("LoadResults:0", "ShowRequestMenu:PH", ...).
    QStringList called;
    // The last window prepared for ShowChargeEntry, ShowCashAssessment or
    // ShowClinicalAssessment.
    workspace::PreparedWindow prepared;
    // Arguments of the last ShowDischargeMenu.
    QString admDate;
    QString admTime;
};
