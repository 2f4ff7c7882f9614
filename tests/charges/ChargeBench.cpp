/*
 * Builds the charge window through the line entry bench's prepare step, with the charging codes
 * procedure, the caption and a demo patient name. It then keeps the window so that window() and
 * the base class's entry helpers act on it; count runs one COUNT(*) query.
 */
#include "ChargeBench.h"

#include "charges/frmCharge.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"

ChargeBench::ChargeBench(const QString& user)
    : testing::LineEntryBench(user)
{
}

frmCharge& ChargeBench::open(const QString& idNum, const QString& hospNum, const QString& room)
{
    services::PreparedWindow prepared
        = prepare(QStringLiteral("sp_RR_ChargingCodes"), {}, idNum, hospNum, room);
    prepared.caption = QStringLiteral("POST CHARGES");
    prepared.header.txtPatient = QStringLiteral("DEMO, PATIENT");
    frmCharge::ShowPrepared(prepared);
    m_window = &ui::forms().get<frmCharge>();
    setWindow(m_window);
    return *m_window;
}

// Table and condition go into the SQL text as they are, so the condition must be valid SQL after
// WHERE; the header's default "1 = 1" counts every row.
int ChargeBench::count(const QString& table, const QString& where)
{
    data::Recordset rs
        = fx.db().open(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE %2").arg(table, where));
    return int(rs.number(QStringLiteral("N")));
}
