// Stand-in for Hubrel.Patient.
#include "components/PatientRecord.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"

namespace components {
namespace {

class PatientRecordStandIn final : public IPatientRecord, private StandIn
{
public:
    explicit PatientRecordStandIn(const ContextPtr& context)
        : StandIn(context, progid::Patient)
    {
    }

    bool InitConnect(const QString& connectionString) override { return takeHandOver(connectionString); }
};

} // namespace

std::unique_ptr<IComponent> makePatientRecord(const ContextPtr& context)
{
    return std::make_unique<PatientRecordStandIn>(context);
}

} // namespace components
