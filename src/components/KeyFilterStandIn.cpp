// Stand-in for Brindavo.KeyPress.
#include "components/KeyFilter.h"
#include "components/StandIns.h"

namespace components {
namespace {

class KeyFilterStandIn final : public IKeyFilter
{
public:
    int AllUppers(int keyCode) const override
    {
        // Values outside the Unicode range come back unchanged before the cast to char32_t.
        if (keyCode < 0 || keyCode > 0x10FFFF)
            return keyCode;
        const char32_t code = char32_t(keyCode);
        // For example, 97 ("a") gives 65 ("A"); codes that are not lower case, such as digits,
        // pass through.
        return QChar::isLower(code) ? int(QChar::toUpper(code)) : keyCode;
    }

    QChar AllUppers(QChar key) const override { return key.isLower() ? key.toUpper() : key; }

    // Only the ASCII codes 48 to 57 count.
    bool IsNumber(int keyCode) const override { return keyCode >= '0' && keyCode <= '9'; }
};

} // namespace

std::unique_ptr<IComponent> makeKeyFilter(const ContextPtr&)
{
    return std::make_unique<KeyFilterStandIn>();
}

} // namespace components
