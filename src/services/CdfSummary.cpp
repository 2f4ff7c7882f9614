/*
 * Bill transactions are summed into charges and credits, then set against the patient's CDF grants
 * and their utilized amount. classifyCdfRow picks each row's kind by revenue code first, then
 * falls back on item, debit/credit and billing group. computeCdf walks the search results, then
 * queries grants and utilization by hospital number. The five figures live in one function-local
 * static that ComputeCDF overwrites and lastCdfFigures reads.
 */
#include "services/CdfSummary.h"

#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "services/modGlobals.h"

#include <QSet>
#include <cmath>

namespace services {
namespace {

CdfFigures& stored()
{
    static CdfFigures figures;
    return figures;
}

QString trimUpper(const QString& text)
{
    return text.trimmed().toUpper();
}

const QSet<QString>& chargeCodes()
{
    static const QSet<QString> codes { "X1", "RA", "X2", "PH", "PC", "X3", "CS", "CC", "NS", "X4", "OR", "OS",
        "RM", "X5", "X6", "X7", "DI", "KS", "X8", "XR", "US", "CT", "X9", "NU", "Y1", "LB", "Y2", "PT", "Y3",
        "NE", "Y4", "EL", "HS", "Y5", "PA", "Y6", "PN", "MD" };
    return codes;
}

const QSet<QString>& creditCodes()
{
    static const QSet<QString> codes { "Z1", "Z2", "Z3", "Z4", "Z5", "PY", "Z6", "CD", "Z7", "PP", "Z8",
        "QF" };
    return codes;
}

bool isSeniorDiscount(const QString& itemId)
{
    static const QSet<QString> items { "SS1", "SS2", "SS3", "SS4" };
    return items.contains(itemId);
}

} // namespace

CdfRowKind classifyCdfRow(
    const QString& revenueId, const QString& itemId, const QString& drCr, const QString& lgrp)
{
    const QString revenue = trimUpper(revenueId);
    const QString item = trimUpper(itemId);
    // Order matters: a listed charge code wins even over a senior-discount item, and SS rows with
    // any other item are ignored rather than falling through to the default charge.
    if (chargeCodes().contains(revenue))
        return CdfRowKind::Charge;
    if (revenue == QLatin1String("SS"))
        return isSeniorDiscount(item) ? CdfRowKind::Credit : CdfRowKind::Ignored;
    if (creditCodes().contains(revenue))
        return CdfRowKind::Credit;
    if (revenue == QLatin1String("CP"))
        return CdfRowKind::CpSum;
    if (isSeniorDiscount(item))
        return CdfRowKind::Credit;
    // For unlisted codes, DrCr "P" means a charge, otherwise LGRP "D" means a credit, otherwise a
    // charge; revenue "AB" with DrCr "p" and LGRP "D" is a charge, since input is trimmed and
    // uppercased and DrCr is tested first.
    if (trimUpper(drCr) == QLatin1String("P"))
        return CdfRowKind::Charge;
    if (trimUpper(lgrp) == QLatin1String("D"))
        return CdfRowKind::Credit;
    return CdfRowKind::Charge;
}

CdfResult computeCdf(data::Connection& db, const QString& idNum, const QString& hospNum)
{
    const bool visit = idNum.endsWith(QLatin1Char('B'));
    data::Recordset rows = visit
        ? db.call(QStringLiteral("billing..sp_billing_search_for_patient_transactions_Kidney_Consolidated"),
            { QString(), idNum })
        : db.call(QStringLiteral("billing..sp_billing_search_for_patient_transactions_Kidney"),
            { idNum, QString() });
    double charges = 0;
    double credits = 0;
    double cpSum = 0;
    for (; !rows.EOF(); rows.MoveNext()) {
        const double amount = rows.number(QStringLiteral("Amount"));
        switch (classifyCdfRow(rows.text(QStringLiteral("RevenueID")), rows.text(QStringLiteral("ItemID")),
            rows.text(QStringLiteral("DrCr")), rows.text(QStringLiteral("LGRP")))) {
        case CdfRowKind::Charge:
            charges += amount;
            break;
        case CdfRowKind::Credit:
            credits += amount;
            break;
        case CdfRowKind::CpSum:
            cpSum += amount;
            credits += amount;
            break;
        case CdfRowKind::Ignored:
            break;
        }
    }
    CdfResult result;
    CdfFigures& f = result.figures;
    // Credits are subtracted by magnitude, so their stored sign does not matter: charges 1000 with
    // credits -300 or 300 both give 700.
    f.hospBill = charges - std::abs(credits);

    const data::Recordset grants = db.open(
        QStringLiteral("Select sum(amount) as amount, count(*) as grants from Billing..tbParsCDFTransaction "
                       "where hospnum = ?"),
        { hospNum });
    // The aggregate always yields one row, so the grant count, not the sum, decides whether a
    // total exists.
    const bool hasGrant = grants.number(QStringLiteral("grants")) > 0;
    f.totalCdf = hasGrant ? grants.number(QStringLiteral("amount")) : 0;

    const data::Recordset used = db.call(QStringLiteral("Billing..sp_Pars_Get_UtilizedCDF"), { hospNum });
    const double usedAmount = used.EOF() ? 0 : used.number(QStringLiteral("amount"));
    f.paidCdf = cpSum;
    if (usedAmount > 0)
        f.paidCdf = cpSum >= 0 ? cpSum + usedAmount : cpSum - usedAmount;

    f.cdfBalance = f.totalCdf - f.paidCdf;
    // Both the grant total and the utilized figure come off the bill: bill 5000, total 2000, paid
    // 700 gives 2300.
    f.netHospBill = f.hospBill - f.totalCdf - f.paidCdf;
    result.hasBalance = hasGrant && f.cdfBalance != 0;
    return result;
}

bool ComputeCDF(const QString& idNum, const QString& hospNum)
{
    const CdfResult result = computeCdf(modGlobals::db(), idNum, hospNum);
    // The figures are stored even without a balance, so the viewer shows this patient's numbers.
    stored() = result.figures;
    return result.hasBalance;
}

const CdfFigures& lastCdfFigures()
{
    return stored();
}

} // namespace services
