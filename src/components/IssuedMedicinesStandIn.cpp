// Stand-in for Galdine.clsIssuedMedicines: the patient's issues from the stock
// card, net of their reversals and returns, in the component's pick list.
#include "components/ComponentUi.h"
#include "components/IssuedMedicines.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/vb/Conversion.h"

#include <QLabel>

namespace components {
namespace {

// Implements IIssuedMedicines over the StandIn base, whose db(), takeHandOver() and context() it
// uses. Both list calls run through pick(), which resets IssuedQuantity first, so the getters only
// ever describe the latest pick.
class IssuedMedicinesStandIn final : public IIssuedMedicines, private StandIn
{
public:
    explicit IssuedMedicinesStandIn(const ContextPtr& context)
        : StandIn(context, progid::IssuedMedicines)
    {
    }

    bool InitConnection(const QString& connectionString) override { return takeHandOver(connectionString); }
    // The flag chooses the stock-card revenue codes that pick() reads: "PH" and "PC" when true,
    // "CS" and "CC" when false.
    void setDrugsORCSR(bool medicines) override { m_medicines = medicines; }
    bool DrugsORCSR() const override { return m_medicines; }

    QString ListIssuedbyDrugs(const QString& patient, const QString& caption) override
    {
        // An empty slip lists every charge slip of the patient. Because takeSlip is set,
        // Chargeslip afterwards names the slip of the chosen row.
        return pick(patient, QString(), caption, QString(), true);
    }

    QString ShowList(const QString& patient, const QString& chargeSlip, QWidget* nameLabel) override
    {
        QString heading;
        // qobject_cast gives null for a null pointer or for a widget that is not a QLabel, so the
        // heading then stays empty.
        if (const auto* label = qobject_cast<const QLabel*>(nameLabel))
            heading = label->text().trimmed();
        // The trimmed slip both filters the query and fills the caption. takeSlip is false, so
        // Chargeslip keeps whatever an earlier ListIssuedbyDrugs left.
        return pick(patient, chargeSlip.trimmed(), QStringLiteral("Issued under ") + chargeSlip.trimmed(),
            heading, false);
    }

    QString Chargeslip() const override { return m_chargeSlip; }
    double IssuedQuantity() const override { return m_issued; }

private:
    // The list of what is left of each issue; an empty `slip` lists them all.
    QString pick(const QString& patient, const QString& slip, const QString& caption, const QString& heading,
        bool takeSlip)
    {
        // Reset before the connection check so that every early return, including a cancelled
        // pick, leaves IssuedQuantity at 0.
        m_issued = 0;
        if (takeSlip)
            m_chargeSlip.clear();
        const auto conn = db();
        if (!conn)
            return QString();
        const QString issue = m_medicines ? QStringLiteral("PH") : QStringLiteral("CS");
        const QString back = m_medicines ? QStringLiteral("PC") : QStringLiteral("CC");
        // Issue rows and their return-code rows are summed together per slip and item. Rows of 10
        // and -3 list 7, and a group netting to 0 is dropped by HAVING. "? = ''" turns the slip
        // filter off when slip is empty, and rows with a blank RefNum never appear.
        data::Recordset rs = conn->open(
            QStringLiteral("SELECT s.RefNum, s.ItemId, COALESCE(m.DrugName, '') AS DrugName, "
                           " COALESCE(m.Description, '') AS Description, SUM(s.Quantity) AS Issued "
                           "FROM INVENTORY..tbInvStockcard s "
                           "LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemId "
                           "WHERE s.IDNum = ? AND s.RevenueID IN (?, ?) AND COALESCE(s.RefNum, '') <> '' "
                           " AND (? = '' OR s.RefNum = ?) "
                           "GROUP BY s.RefNum, s.ItemId, m.DrugName, m.Description "
                           "HAVING SUM(s.Quantity) > 0 ORDER BY s.RefNum, m.DrugName"),
            { patient.trimmed(), issue, back, slip, slip });
        PickRequest request;
        request.caption = caption;
        request.heading = heading;
        request.columns = { QStringLiteral("Charge Slip"), QStringLiteral("Code"), QStringLiteral("Item"),
            QStringLiteral("Description"), QStringLiteral("Issued") };
        struct Row
        {
            QString slip;
            QString code;
            double issued;
        };
        // rows runs parallel to request.rows, so the index the window returns finds the slip, code
        // and quantity of the row shown.
        QList<Row> rows;
        for (; !rs.EOF(); rs.MoveNext()) {
            rows.append({ rs.text(QStringLiteral("RefNum")), rs.text(QStringLiteral("ItemId")),
                rs.number(QStringLiteral("Issued")) });
            request.rows.append({ rows.last().slip, rows.last().code, rs.text(QStringLiteral("DrugName")),
                rs.text(QStringLiteral("Description")), vb::CStr(rows.last().issued) });
        }
        if (rows.isEmpty())
            return QString();
        const std::optional<int> chosen = context().windows().pick(request);
        // No choice, or an index outside the list, returns an empty code with the state already
        // reset.
        if (!chosen || *chosen < 0 || *chosen >= rows.size())
            return QString();
        const Row& row = rows.at(*chosen);
        if (takeSlip)
            m_chargeSlip = row.slip;
        m_issued = row.issued;
        return row.code;
    }

    bool m_medicines = true;
    QString m_chargeSlip;
    double m_issued = 0;
};

} // namespace

std::unique_ptr<IComponent> makeIssuedMedicines(const ContextPtr& context)
{
    return std::make_unique<IssuedMedicinesStandIn>(context);
}

} // namespace components
