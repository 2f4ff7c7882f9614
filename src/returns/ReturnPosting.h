// Posting a return: the lines of one return under one credit memo number,
// written in one transaction (stock card, log book, communication file, bill
// adjustment and the reason on the stock card) or not at all.
#pragma once

#include "platform/data/Error.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

namespace components {
class IDrug;
}
namespace data {
class Connection;
}

namespace returns {

// One complete line of the entry grid.
struct ReturnLine
{
    QString chargeSlip;
    QString code;
    QString description;
    double issued = 0;
    double returned = 0;
    double amount = 0;
};

struct ReturnHeader
{
    QString patientId; // the admission or visit the window was opened for
    QString hospNum;
    QString idNum; // the Admission No. label
    QString patientName;
    QString doctor;
    QString room;
    bool supplies = false; // "CC" at "21"; medicines "PC" at "20"
    bool direct = true; // off: the lines go to the communication file only
};

struct ReturnSigner
{
    QString userId;
    QString userName;
    QString reason;
    QString supervisor;
    QString stationCode;
};

// A posting refused because a line can no longer be returned as entered
// (returned meanwhile, at this or another workstation). Nothing is written.
class ReturnRefused : public data::Error
{
public:
    using data::Error::Error;
};

// "PC"/"CC" and "20"/"21" by mode.
QString returnRevenue(bool supplies);
QString returnLocation(bool supplies);

// What is left of an issue to return: the quantity issued on the charge
// slip less its reversals and earlier returns.
double returnableQuantity(data::Connection& db, const QString& idNum, const QString& chargeSlip,
    const QString& code, bool supplies);

// The credit memo number the next posting takes: the drug component's
// current number, its counter moved past the numbers the stock card already
// uses (one transaction, so that two workstations skip together).
QString creditMemoToShow(data::Connection& db, components::IDrug& drug);

// Posts the lines under the credit memo number the counter holds, skipped
// forward while the stock card already uses it, and raises the counter once
// past the number used; all in one transaction, so that two workstations
// never share a number. Returns the number used (another than the one shown
// when another workstation took that meanwhile). Every line is checked
// inside the transaction against what is still left of its issue: a line
// returned meanwhile raises ReturnRefused. On any error nothing is written
// and the error is raised to the caller.
QString postReturn(data::Connection& db, components::IDrug& drug, const ReturnHeader& header,
    const ReturnSigner& signer, const std::vector<ReturnLine>& lines);

// Posts a return as the window's Post does: the lines under the number the
// posting takes (postReturn), then `posted`(that number) once they stand (the
// window empties itself there, so that nothing after it can post them a
// second time), then, for a direct return, the credit memo print rows of that
// number for the signer, the patient and this workstation
// (rebuildCreditMemoPrint). No other print rows are touched: the number the
// window showed may be one another workstation has just taken and is
// printing. Returns the number used; errors as postReturn, and an error of
// the print rows after `posted` ran.
QString postReturnForSlip(data::Connection& db, components::IDrug& drug, const ReturnHeader& header,
    const ReturnSigner& signer, const std::vector<ReturnLine>& lines,
    const std::function<void(const QString& used)>& posted);

// The eleven parameter values of the credit memo slip, position 0 first.
QVariantList creditMemoSlipParameters(
    const ReturnHeader& header, const ReturnSigner& signer, const QString& creditMemo);

// Who handed out and who took back the items of a credit memo, as its slip
// names them.
struct CreditMemoPeople
{
    QString dispenser;
    QString encoder;
};

// Rebuilds the credit memo print rows of `user`, the patient and the credit
// memo (or adjustment slip) that this workstation prints from the
// inventory's returned items (Inventory.dbo.Pharma_GetCMPrint), each item
// described afresh; an item the drug component does not find is left off.
// Nothing when the inventory holds no item under that number (the print rows
// stay as they were). All rows or none, in one transaction: on an error the
// print rows stay as they were and the error goes to the caller, so that no
// slip is shown with an item missing. On the program's connection and drug
// component, or on the given ones.
std::optional<CreditMemoPeople> rebuildCreditMemoPrint(
    const QString& user, const QString& patient, const QString& creditMemo, bool supplies);
std::optional<CreditMemoPeople> rebuildCreditMemoPrint(data::Connection& db, components::IDrug* drug,
    const QString& user, const QString& patient, const QString& creditMemo, bool supplies);

// Shows the credit memo slip (modal viewer, titled "Reprint Credit Memo Slip").
void showCreditMemoSlip(const QVariantList& parameters);

} // namespace returns
