// Answers shared by the tests of the saves: those that take a number from the
// station's charge slip counter (charges, late charges, assessments), and
// the saves on a suite that refuses writes.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace testing {

class ProgramBench;
class SuiteFixture;
class UiResponder;

// Answers the save's "Do you want to proceed in saving this charge(s)?" with
// Yes and validates `user` with the demo access code "1234".
void confirmSaveAndValidate(UiResponder& ui, const QString& user);

// A column of the station's charge slip counter row.
QString chargeSlipCounter(SuiteFixture& fx, const QString& column);

// Sets the nurse setup's charge slip formats: the mask (CSlipFormat), the
// switch to the RR admission and visit numbers (FifteenCSlipFormat) and the
// BIR format "000000".
void setChargeSlipFormats(ProgramBench& bench, const QString& mask, const QString& fifteen);

// Compares the charge slip counters with their values `before` a save
// (column, value): `moved` is one higher, the others are unchanged.
void compareChargeSlipCounters(
    SuiteFixture& fx, const QList<QPair<QString, int>>& before, const QString& moved);

// The rows of a test on a suite that refuses writes: column "refusal" (a
// SuiteFixture::Refusal), rows "read-only" and "full".
void addRefusalRows();
// Expects the error box of a save that wrote nothing: the database's own
// error first, then "Nothing was saved." and the request to notify IT.
void expectNothingSaved(UiResponder& ui);
// The last box shown was that one (its database error came first).
bool toldNothingSaved(const UiResponder& ui);

} // namespace testing
