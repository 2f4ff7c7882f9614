// Brindavo.KeyPress (the program's `KeyFilter` and `KeyFilter2`): keystroke
// filters. Key codes are character codes (Unicode, Latin-1 for typed keys).
#pragma once

#include "components/Component.h"

#include <QChar>

namespace components {

class IKeyFilter : public IComponent
{
public:
    // A lower-case letter becomes its capital (also letters such as "ñ");
    // every other code comes back unchanged.
    virtual int AllUppers(int keyCode) const = 0;
    virtual QChar AllUppers(QChar key) const = 0;
    // True for the digits "0" to "9" only.
    virtual bool IsNumber(int keyCode) const = 0;
};

} // namespace components
