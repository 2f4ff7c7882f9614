// Stand-in for Corvane.clsPatientSearch.
#include "components/PatientSearch.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"

namespace components {
namespace {

class PatientSearchStandIn final : public IPatientSearch, private StandIn
{
public:
    explicit PatientSearchStandIn(const ContextPtr& context)
        : StandIn(context, progid::PatientSearch)
    {
    }

    bool InitConnection(data::Connection& connection, const QString& serverName) override
    {
        Q_UNUSED(serverName) // the MTS server of the original: nothing to connect to here
        return takeHandOver(connection);
    }
};

} // namespace

std::unique_ptr<IComponent> makePatientSearch(const ContextPtr& context)
{
    return std::make_unique<PatientSearchStandIn>(context);
}

} // namespace components
