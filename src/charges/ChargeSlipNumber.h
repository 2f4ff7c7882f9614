// The charge slip number of a save, taken from the station counters row
// (STATION..tbRRChargeSlip) in one of three schemes the settings choose:
//   plain   "C" + Chargeslip + "R"                    (CSlipFormat empty)
//   masked  "C" + Chargeslip in the CSlipFormat mask + "R"   (FifteenCSlipFormat off)
//   RR      "RR2" + IChargeSlip (admissions) or "RR1" + OChargeSlip (visits,
//           numbers ending in "B"), in the BirCSlipFormat mask.
// A number already used in billing or on the stock card is skipped.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace data {
class Connection;
}

namespace charges {

// The counter column a save of admission or visit `idNum` takes its number
// from, under the current settings.
QString chargeSlipCounterColumn(const QString& idNum);

// The charge slip number of counter value `value` for `idNum` under the
// current settings (no database access).
QString formatChargeSlip(qint64 value, const QString& idNum);

// True when the station counters row exists.
bool hasChargeSlipCounter();

// Takes the next unused number for `idNum`: raises the counter at once (only
// where it still holds the value read, so that two workstations never share a
// number) and drops numbers already used as reference numbers. data::Error
// when the counters row is missing.
QString takeChargeSlipNumber(const QString& idNum);
// The same on `connection`, with `used` telling a reference number in use.
QString takeChargeSlipNumber(
    data::Connection& connection, const QString& idNum, const std::function<bool(const QString&)>& used);

} // namespace charges
