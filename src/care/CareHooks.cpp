#include "care/CareHooks.h"

#include "care/ScheduleTab.h"
#include "care/frmAdministeredMeds.h"
#include "care/frmHtWt.h"
#include "care/frmPostDiet.h"
#include "care/frmRRStay.h"
#include "shell/ShellHooks.h"
#include "workspace/WorkspaceHooks.h"

namespace care {

void installHooks(workspace::WorkspaceHooks& hooks)
{
    hooks.AttachToWorkspace = [attach = hooks.AttachToWorkspace](frmFinal& w) {
        if (attach)
            attach(w);
        ScheduleTab::attach(w);
    };
    hooks.LoadORRooms = [](frmFinal& w) { ScheduleTab::attach(w).LoadORRooms(); };
    hooks.ResetScheduleEntry = [](frmFinal& w) { ScheduleTab::attach(w).ResetScheduleEntry(); };
    hooks.ShowHeightWeight = [] { ui::forms().showModal<frmHtWt>(); };
    hooks.ShowPostDiet = [] { ui::forms().showModal<frmPostDiet>(); };
    hooks.ShowAdministeredMeds = [] { ui::forms().showModal<frmAdministeredMeds>(); };
}

void installHooks(shell::ShellHooks& hooks)
{
    hooks.ShowStayEntry
        = [](const QString& idNum, const QString& heading) { frmRRStay::Open(idNum, heading); };
}

} // namespace care
