// What the clinical documentation windows of this folder share: the open
// workspace, the diet look-up of the code search, the keystroke rule for
// upper case and the re-validation of the user.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace components {
class ICodeSearch;
}
class QLineEdit;

namespace services {
class Workspace;
}

namespace care {

// The open patient workspace; data::Error when there is none.
services::Workspace& workspace();

// The code-search component; data::Error when it is not there.
components::ICodeSearch& codeSearch();

// The code search's diet list (kind 6) with `text`; true when a diet was
// chosen, then `code`, `name` and `remarks` hold it (untouched otherwise).
bool searchDiet(const QString& text, QString& code, QString& name, QString* remarks = nullptr);

// A typed letter in upper case, through the keystroke filter (or its stand-in
// rule when the component is not there).
void upperKey(int& KeyAscii);

// Keys of a quantity box (height, weight, doses): digits, ".", "/",
// Backspace and the select-all and copy shortcuts pass; every other key is
// dropped.
void keepMeasureKeys(QLineEdit* box);

// The number a quantity box holds: a decimal number ("2", "1.5", ".5") or a
// simple fraction of whole numbers ("1/2" is 0.5), blanks around it ignored.
// Nothing for any other text, a mixed number such as "1 1/2" included, and
// for a fraction over zero.
std::optional<double> quantityValue(const QString& text);

// Keys of a diet name box: Enter runs `lookUp` (and is dropped), other keys
// go through upperKey.
void onDietKeys(QLineEdit* box, std::function<void()> lookUp);

// Shows the user validation (post mode) and answers the validated user ID,
// "" when cancelled or refused.
QString validateUser();

} // namespace care
