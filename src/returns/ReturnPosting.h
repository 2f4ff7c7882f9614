// Posting a return: the lines of one return under one credit memo number,
// written in one transaction (stock card, log book, communication file, bill
// adjustment and the reason on the stock card) or not at all.
#pragma once

#include <QString>
#include <QVariantList>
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

// "PC"/"CC" and "20"/"21" by mode.
QString returnRevenue(bool supplies);
QString returnLocation(bool supplies);

// What is left of an issue to return: the quantity issued on the charge
// slip less its reversals and earlier returns.
double returnableQuantity(data::Connection& db, const QString& idNum, const QString& chargeSlip,
    const QString& code, bool supplies);

// Posts the lines under the displayed credit memo number, skipped forward
// while the stock card already uses it, and raises the counter once past the
// number used. Returns the number used. On any error (a line returning more
// than is left of its issue included) nothing is written and the error is
// raised to the caller.
QString postReturn(data::Connection& db, components::IDrug& drug, const ReturnHeader& header,
    const ReturnSigner& signer, const QString& shownCreditMemo, const std::vector<ReturnLine>& lines);

// The eleven parameter values of the credit memo slip, position 0 first.
QVariantList creditMemoSlipParameters(
    const ReturnHeader& header, const ReturnSigner& signer, const QString& creditMemo);

// Shows the credit memo slip (modal viewer, titled "Reprint Credit Memo Slip").
void showCreditMemoSlip(const QVariantList& parameters);

} // namespace returns
