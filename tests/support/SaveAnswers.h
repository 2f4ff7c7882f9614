// Answers shared by the tests of the saves that take a number from the
// station's charge slip counter (charges, late charges, assessments).
#pragma once

#include <QString>

namespace testing {

class SuiteFixture;
class UiResponder;

// Answers the save's "Do you want to proceed in saving this charge(s)?" with
// Yes and validates `user` with the demo access code "1234".
void confirmSaveAndValidate(UiResponder& ui, const QString& user);

// A column of the station's charge slip counter row.
QString chargeSlipCounter(SuiteFixture& fx, const QString& column);

} // namespace testing
