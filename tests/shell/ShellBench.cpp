#include "shell/ShellBench.h"

#include "components/ProgIds.h"
#include "components/StandIns.h"
#include "platform/ui/Form.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "shell/CreateComponent.h"
#include "shell/ShellHooks.h"
#include "shell/ShellVariables.h"
#include "shell/SingleInstance.h"
#include "shell/mdiOrMenu.h"

#include <QCoreApplication>

using namespace components;

ShellBench::ShellBench(suite::Content content)
    : fx(content)
{
    ui::forms().destroyAll();
    modGlobals::resetState();
    discardSettings();
    shell::resetVars();
    shell::resetHooks();
    shell::setSingleInstanceLockFile(dir.filePath(QStringLiteral("instance.lock")));
    shell::setEndProgramHandler([this](int code) { endedWith = code; });

    resetDefaultRegistry();
    ComponentContext& context = registry().context();
    context.ui = &loginUi;
    context.profileFile = dir.filePath(QStringLiteral("login.ini"));
    context.programFolder = QCoreApplication::applicationDirPath();
    // The fixture owns its connection.
    context.openDatabase = [this](const DatabaseChoice&) {
        return std::shared_ptr<data::Connection>(&fx.db(), [](data::Connection*) {});
    };

    // Every stand-in, recording its creation.
    auto record = [this](const QString& progId, ComponentRegistry::Factory make) {
        registry().replace(progId, [this, progId, make](const ContextPtr& c) {
            created << progId;
            return make(c);
        });
    };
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
    ui::forms().destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell::resetVars();
    shell::resetHooks();
    modGlobals::resetState();
    discardSettings();
    shell::ReleaseSingleInstance();
    shell::setEndProgramHandler({});
    resetDefaultRegistry();
}

ComponentRegistry& ShellBench::registry()
{
    return defaultRegistry();
}

mdiOrMenu* ShellBench::start(const QString& userId, const QString& accessCode)
{
    loginUi.enterLogin(userId, accessCode);
    return startWithoutLogin();
}

mdiOrMenu* ShellBench::startWithoutLogin()
{
    ui::forms().get<mdiOrMenu>();
    return window();
}

mdiOrMenu* ShellBench::window() const
{
    return ui::forms().find<mdiOrMenu>();
}

void ShellBench::setNurseSetup(const QString& key, const QString& value)
{
    fx.exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"), { key });
    fx.insert(QStringLiteral("STATION..tbNurseSetup"), { { "Field", key }, { "value", value } });
}

void ShellBench::setChargeSlip(int value)
{
    fx.exec(QStringLiteral("UPDATE STATION..tbRRChargeSlip SET Chargeslip = ?"), { value });
}
