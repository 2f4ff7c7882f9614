// Stand-in for Tessivar.clsListDrugs (brand names) and Quenlow.clsListGeneric
// (generic names): one class with a generic mode.
#include "components/ComponentUi.h"
#include "components/ItemPickList.h"
#include "components/StandIns.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/vb/Conversion.h"

namespace components {
namespace {

// Serves whichever pick-list ProgID it is given, which is passed on to StandIn; ShowList is the
// one call that reads the database.
class ItemPickListStandIn final : public IItemPickList, private StandIn
{
public:
    ItemPickListStandIn(const ContextPtr& context, const QString& progId, bool generic)
        : StandIn(context, progId)
        , m_generic(generic)
    {
    }

    bool InitConnection(const QString& connectionString) override { return takeHandOver(connectionString); }
    void setDrugsORCSR(bool medicines) override { m_medicines = medicines; }
    bool DrugsORCSR() const override { return m_medicines; }

    // Returns the chosen item ID, or "" when there is no connection, no match or no choice.
    QString ShowList(const QString& text, bool, const QString& location) override
    {
        const auto conn = db();
        if (!conn)
            return QString();
        QString at = location.trimmed();
        // An empty location falls back to location ID "20" when listing medicines and "21"
        // otherwise.
        if (at.isEmpty())
            at = m_medicines ? QStringLiteral("20") : QStringLiteral("21");
        const QString seed = text.trimmed();
        // Only items with a stock row at that location and a Status other than 1 appear. An empty
        // seed lists them all; otherwise the seed, bound three times, must begin the name or the
        // item ID.
        data::Recordset rs = conn->open(
            QStringLiteral(
                "SELECT m.ItemID, m.DrugName, COALESCE(m.Description, '') AS Description, s.OnHand "
                "FROM INVENTORY..tbInvMaster m "
                "JOIN INVENTORY..tbInvStock s ON s.ItemID = m.ItemID AND s.LocationID = ? "
                "WHERE COALESCE(m.Status, 0) <> 1 AND (? = '' OR m.DrugName LIKE ? || '%' "
                "OR m.ItemID LIKE ? || '%') ORDER BY m.DrugName, m.ItemID"),
            { at, seed, seed, seed });
        PickRequest request;
        request.caption = m_medicines ? QStringLiteral("Medicines") : QStringLiteral("Supplies");
        request.columns = { QStringLiteral("Code"), QStringLiteral("Item"), QStringLiteral("Description"),
            QStringLiteral("On hand") };
        // codes holds the item ID of each listed row in the same order as request.rows, so the
        // chosen index maps straight back to a code.
        QStringList codes;
        for (; !rs.EOF(); rs.MoveNext()) {
            codes.append(rs.text(QStringLiteral("ItemID")));
            request.rows.append({ codes.last(), rs.text(QStringLiteral("DrugName")),
                rs.text(QStringLiteral("Description")), vb::CStr(rs.number(QStringLiteral("OnHand"))) });
        }
        // When nothing matches, no window is shown and an empty code comes back.
        if (codes.isEmpty())
            return QString();
        const std::optional<int> chosen = context().windows().pick(request);
        // A cancelled pick or an out-of-range index also gives an empty code.
        if (!chosen || *chosen < 0 || *chosen >= codes.size())
            return QString();
        return codes.at(*chosen);
    }

private:
    [[maybe_unused]] bool m_generic;
    bool m_medicines = true;
};

} // namespace

std::unique_ptr<IComponent> makeItemPickList(const ContextPtr& context, const QString& progId, bool generic)
{
    return std::make_unique<ItemPickListStandIn>(context, progId, generic);
}

} // namespace components
