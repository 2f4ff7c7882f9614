// Zemmick.clsCodeSearch (the program's `CodeSearch`): code pick lists by kind.
#pragma once

#include "components/Component.h"

namespace components {

class ICodeSearch : public IComponent
{
public:
    virtual void setMTS_Server(const QString&) = 0;
    virtual QString MTS_Server() const = 0;
    virtual void setSearchMode(bool) = 0;
    virtual bool SearchMode() const = 0;
    virtual void Initialize_Classes() = 0;
    // The hand-over: taken when `connection` is the program's open handle.
    virtual void setConnection(data::Connection& connection) = 0;
    // Shown as the lists' heading.
    virtual void setCompanyName(const QString&) = 0;
    virtual QString CompanyName() const = 0;
};

} // namespace components
