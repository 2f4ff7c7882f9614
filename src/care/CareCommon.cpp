/*
 * Helpers shared by the care windows. workspace() and codeSearch() reach the open workspace and
 * the code-search component, and each throws data::Error when its object is absent. searchDiet is
 * a diet look-up built on the code search. The key-press rules cover upper-case, quantity and diet
 * boxes, and quantityValue parses the text that keepMeasureKeys lets through.
 */
#include "care/CareCommon.h"

#include "components/CodeSearch.h"
#include "components/KeyFilter.h"
#include "platform/data/Error.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/Keys.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "shell/ShellHooks.h"

#include <QRegularExpression>

namespace care {

services::Workspace& workspace()
{
    services::Workspace* window = services::openWorkspace();
    if (window == nullptr)
        throw data::Error(QStringLiteral("No patient is open in the workspace."));
    return *window;
}

components::ICodeSearch& codeSearch()
{
    const auto& search = g().CodeSearch;
    if (!search)
        throw data::Error(QStringLiteral("The code search is not available."));
    return *search;
}

bool searchDiet(const QString& text, QString& code, QString& name, QString* remarks)
{
    components::ICodeSearch& search = codeSearch();
    if (!search.SearchListing(text, components::DietSearch))
        return false;
    const components::DietItem& diet = search.DietRecord();
    code = diet.ResultCode;
    name = diet.Diet;
    if (remarks != nullptr)
        *remarks = diet.Remarks;
    return true;
}

void upperKey(int& KeyAscii)
{
    if (const auto& filter = g().KeyFilter)
        KeyAscii = filter->AllUppers(KeyAscii);
    else
        ui::keyUpper(KeyAscii);
}

void keepMeasureKeys(QLineEdit* box)
{
    ui::onKeyPress(box, [](int& KeyAscii) {
        // Ctrl+A (1) selects the box's text and Ctrl+C (3) copies it.
        const bool kept = (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.' || KeyAscii == '/'
            || KeyAscii == 8 || KeyAscii == 1 || KeyAscii == 3;
        // Setting KeyAscii to 0 drops the keystroke before it reaches the box.
        if (!kept)
            KeyAscii = 0;
    });
}

std::optional<double> quantityValue(const QString& text)
{
    // The decimal pattern accepts "2", "3." (read as 3), "1.5" and ".5". It rejects a lone ".",
    // any sign and any exponent.
    static const QRegularExpression decimal(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    static const QRegularExpression fraction(QStringLiteral("^(\\d+)/(\\d+)$"));
    const QString typed = text.trimmed();
    if (decimal.match(typed).hasMatch())
        return typed.toDouble();
    // A fraction such as "3/4" gives 0.75. "1/0" is refused by the zero check below, not by the
    // pattern.
    const QRegularExpressionMatch parts = fraction.match(typed);
    if (!parts.hasMatch())
        return std::nullopt;
    const double denominator = parts.captured(2).toDouble();
    if (denominator == 0)
        return std::nullopt;
    return parts.captured(1).toDouble() / denominator;
}

void onDietKeys(QLineEdit* box, std::function<void()> lookUp)
{
    ui::onKeyPress(box, [lookUp = std::move(lookUp)](int& KeyAscii) {
        // Enter is cleared before the look-up runs, so the box never receives it. The look-up runs
        // under ui::guard.
        if (KeyAscii == 13) {
            KeyAscii = 0;
            ui::guard(lookUp);
            return;
        }
        upperKey(KeyAscii);
    });
}

QString validateUser()
{
    return shell::hooks().ValidateTransactionUser();
}

} // namespace care
