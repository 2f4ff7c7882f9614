/*
 * Builds the clinical test bench on top of ProgramBench. The constructor puts the two nurse
 * confinement objects into the shared global state. open and openShown open the patient workspace
 * on a chosen tab. validate and cancelValidation register answers on a UiResponder for the next
 * transaction validation dialog; the tests register them before the click that raises that dialog.
 */
#include "ClinicalBench.h"

#include "components/NurseActivity.h"
#include "components/ProgIds.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "services/frmTransaction_UserValidation.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "workspace/frmFinal.h"

#include <QLineEdit>

namespace gui = testing::gui;

ClinicalBench::ClinicalBench(const QString& user)
    : ProgramBench(user)
{
    // The confinement lists of the clinical summary.
    GlobalState& v = g();
    // Both confinement objects are created through the registry by their prog ids, so the clinical
    // summary can find them in g().
    v.NurseConfinement
        = registry->createAs<components::INurseConfinement>(components::progid::NurseConfinement);
    v.NurseConfinementResults = registry->createAs<components::INurseConfinementResults>(
        components::progid::NurseConfinementResults);
}

frmFinal& ClinicalBench::open(int tab, const QString& hospNum, const QString& idNum)
{
    // openPatient takes the tab last, so the arguments are reordered here.
    return openPatient(hospNum, idNum, tab);
}

frmFinal* ClinicalBench::openShown(int tab, const QString& hospNum, const QString& idNum)
{
    frmFinal& w = open(tab, hospNum, idNum);
    // The workspace stays open when it cannot be shown; the caller only gets null.
    return gui::showAndActivate(&w) ? &w : nullptr;
}

void ClinicalBench::validate(testing::UiResponder& r, const QString& user)
{
    // The user ID is typed and confirmed with Return, then the access code is typed and confirmed
    // the same way.
    r.onModal<frmTransaction_UserValidation>([user](frmTransaction_UserValidation& d) {
        gui::focus(d.txtUserID);
        gui::type(d.txtUserID, user);
        gui::press(d.txtUserID, ui::vbKeyReturn);
        gui::type(d.txtAccessCode, QStringLiteral("1234"));
        gui::press(d.txtAccessCode, ui::vbKeyReturn);
    });
}

void ClinicalBench::cancelValidation(testing::UiResponder& r)
{
    // The box is closed without typing anything, so the validation yields no user.
    r.onModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation& d) { gui::closeBox(&d); });
}
