#include "shell/ShellBench.h"

#include "components/ProgIds.h"
#include "components/StandIns.h"
#include "platform/ui/Form.h"
#include "shell/mdiOrMenu.h"

using namespace components;

ShellBench::ShellBench(suite::Content content)
    : StartUpBench(content)
{
    // Every stand-in, recording its creation.
    auto record = [this](const QString& progId, ComponentRegistry::Factory make) {
        registry().replace(progId, [this, progId, make](const ContextPtr& c) {
            created << progId;
            return make(c);
        });
    };
    // Each call swaps one ProgID's factory for a recording wrapper. ListGeneric and ListDrugs
    // share makeItemPickList and differ in the ProgID and flag they pass.
    record(progid::CurrentUser, makeCurrentUser);
    record(progid::ListGeneric,
        [](const ContextPtr& c) { return makeItemPickList(c, progid::ListGeneric, true); });
    record(
        progid::ListDrugs, [](const ContextPtr& c) { return makeItemPickList(c, progid::ListDrugs, false); });
    record(progid::PatientSearch, makePatientSearch);
    record(progid::Drug, makeDrug);
    record(progid::LabResultViewer, makeLabResultViewer);
    record(progid::KeyPress, makeKeyFilter);
    record(progid::CodeSearch, makeCodeSearch);
    record(progid::IcdCodeSearch, makeIcdSearch);
    record(progid::NurseRequest, makeNurseRequest);
    record(progid::NurseResults, makeNurseResults);
    record(progid::NurseConfinementResults, makeNurseConfinementResults);
    record(progid::NurseConfinement, makeNurseConfinement);
    record(progid::ChargeSlip, makeChargeSlipList);
    record(progid::IssuedMedicines, makeIssuedMedicines);
    record(progid::Patient, makePatientRecord);
}

ShellBench::~ShellBench()
{
    // The registry's factories record into this bench.
    tearDown();
}

mdiOrMenu* ShellBench::start(const QString& userId, const QString& accessCode)
{
    // The login is queued first so that it answers the login dialog raised while the main window
    // loads.
    loginUi.enterLogin(userId, accessCode);
    return startWithoutLogin();
}

mdiOrMenu* ShellBench::startWithoutLogin()
{
    // get loads the window and runs the start-up. The result is then looked up again, because the
    // start-up may unload the window.
    ui::forms().get<mdiOrMenu>();
    return window();
}

mdiOrMenu* ShellBench::window() const
{
    // Uses find rather than get, so asking never loads a window and gives null when none is
    // loaded.
    return ui::forms().find<mdiOrMenu>();
}

void ShellBench::setChargeSlip(int value)
{
    // The statement has no WHERE clause, so every row of the charge slip table takes the value.
    fx.exec(QStringLiteral("UPDATE STATION..tbRRChargeSlip SET Chargeslip = ?"), { value });
}
