#include "components/StandIns.h"

#include "components/ComponentRegistry.h"
#include "components/ProgIds.h"

namespace components {

StandIn::StandIn(std::shared_ptr<ComponentContext> context, QString progId)
    : m_context(std::move(context))
    , m_progId(std::move(progId))
{
}

void registerStandIns(ComponentRegistry& registry)
{
    registry.add(progid::CurrentUser, makeCurrentUser);
    // Both pick lists share one factory and are told apart by ProgID and the generic flag: true
    // for ListGeneric, false for ListDrugs. The lambdas adapt it to the one-argument factory
    // signature.
    registry.add(progid::ListGeneric,
        [](const ContextPtr& c) { return makeItemPickList(c, progid::ListGeneric, true); });
    registry.add(
        progid::ListDrugs, [](const ContextPtr& c) { return makeItemPickList(c, progid::ListDrugs, false); });
    registry.add(progid::PatientSearch, makePatientSearch);
    registry.add(progid::Drug, makeDrug);
    registry.add(progid::LabResultViewer, makeLabResultViewer);
    registry.add(progid::KeyPress, makeKeyFilter);
    registry.add(progid::CodeSearch, makeCodeSearch);
    registry.add(progid::IcdCodeSearch, makeIcdSearch);
    registry.add(progid::NurseRequest, makeNurseRequest);
    registry.add(progid::NurseResults, makeNurseResults);
    registry.add(progid::NurseConfinementResults, makeNurseConfinementResults);
    registry.add(progid::NurseConfinement, makeNurseConfinement);
    registry.add(progid::ChargeSlip, makeChargeSlipList);
    registry.add(progid::IssuedMedicines, makeIssuedMedicines);
    registry.add(progid::Patient, makePatientRecord);
}

} // namespace components
