// Errors raised by the report engine: a report file that cannot be found or
// read, an unknown subreport, a parameter value of the wrong type, a printer
// that fails. Handlers catch std::exception and show the error box.
#pragma once

#include <QString>
#include <stdexcept>

namespace reports {

class Error : public std::runtime_error
{
public:
    explicit Error(const QString& description)
        : std::runtime_error(description.toStdString())
        , m_description(description)
    {
    }

    const QString& description() const { return m_description; }

private:
    QString m_description;
};

} // namespace reports
