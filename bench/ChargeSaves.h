// Charge lines saved as the charge entry window saves them, for the benches:
// patient 24000101 at the Recovery Room, user SN01.
#pragma once

#include "charges/ChargePosting.h"
#include "components/ComponentRegistry.h"
#include "components/Drug.h"
#include "components/ProgIds.h"
#include "platform/data/Connection.h"
#include "services/modLookups.h"

#include <QDateTime>
#include <memory>
#include <vector>

namespace bench {

// `count` lines of one save: every other line from the stock (medicines and
// supplies, by turns), the others the room's fee.
inline std::vector<charges::ChargeLine> chargeLines(int count)
{
    std::vector<charges::ChargeLine> lines(count);
    for (size_t i = 0; i < lines.size(); ++i) {
        charges::ChargeLine& l = lines[i];
        l.row = int(i) + 1;
        l.quantity = QStringLiteral("1");
        if (i % 2 == 0) {
            const bool medicine = i % 4 == 0;
            l.deptCode = medicine ? QStringLiteral("PH") : QStringLiteral("CS");
            l.itemCode = medicine ? QStringLiteral("10001") : QStringLiteral("20002");
            l.description
                = medicine ? QStringLiteral("PARACETAMOL 500 MG TABLET") : QStringLiteral("SYRINGE 5 ML");
            l.invLocation = medicine ? QStringLiteral("20") : QStringLiteral("21");
            l.dosageId = medicine ? QStringLiteral("TID") : QString();
            l.unitPrice = l.amount = QStringLiteral("5");
        } else {
            l.deptCode = QStringLiteral("RR");
            l.itemCode = QStringLiteral("R001");
            l.description = QStringLiteral("Recovery room fee");
            l.unitPrice = l.amount = QStringLiteral("1200");
        }
    }
    return lines;
}

// The program's save of `lines` on one suite: the drug component, the
// context of the charge entry window and the lines.
class ChargeSaver
{
public:
    ChargeSaver(const std::shared_ptr<data::Connection>& db, std::vector<charges::ChargeLine> lines)
        : m_db(db)
        , m_registry(components::ComponentRegistry::withStandIns())
        , m_lines(std::move(lines))
    {
        m_registry->context().connection = db;
        m_drug = m_registry->createAs<components::IDrug>(components::progid::Drug);
        m_drug->InitConnect(db->ConnectionString());
        m_context.header = { QStringLiteral("100001"), QStringLiteral("24000101"), QString(),
            QStringLiteral("RR-01"), QString(), QString(), QString(), QStringLiteral("RR") };
        m_context.userId = QStringLiteral("SN01");
        m_context.serverDate = QDateTime::currentDateTime();
        m_context.patientType = QStringLiteral("I");
        m_context.stationCode = QStringLiteral("RR");
        m_context.drug = m_drug.get();
        m_context.referenceUsed = modGlobals::RefNumExists;
        m_context.inventoryType = modGlobals::GetInventoryType;
    }

    // One save; its charge slip number.
    QString save() { return charges::postLines(*m_db, m_context, m_lines); }

private:
    std::shared_ptr<data::Connection> m_db;
    std::shared_ptr<components::ComponentRegistry> m_registry;
    std::shared_ptr<components::IDrug> m_drug;
    charges::PostingContext m_context;
    std::vector<charges::ChargeLine> m_lines;
};

} // namespace bench
