// Stand-in for Farrowel.Labresultviewer.
#include "components/LabResultViewer.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"

namespace components {
namespace {

class LabResultViewerStandIn final : public ILabResultViewer, private StandIn
{
public:
    explicit LabResultViewerStandIn(const ContextPtr& context)
        : StandIn(context, progid::LabResultViewer)
    {
    }

    // Set before each use; it works on the program's handle whenever that is
    // the one passed.
    void setSqlconnection(data::Connection& connection) override { takeHandOver(connection); }
};

} // namespace

std::unique_ptr<IComponent> makeLabResultViewer(const ContextPtr& context)
{
    return std::make_unique<LabResultViewerStandIn>(context);
}

} // namespace components
