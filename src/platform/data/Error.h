// Errors raised by the data layer. Handlers catch data::Error and show the
// error box with description().
#pragma once

#include <QString>
#include <stdexcept>

namespace data {

class Error : public std::runtime_error
{
public:
    explicit Error(const QString& description, int nativeCode = 0)
        : std::runtime_error(description.toStdString())
        , m_description(description)
        , m_nativeCode(nativeCode)
    {
    }

    // The readable text shown to the user ("Procedure STATION.Foo expects 3 arguments, got 2").
    const QString& description() const { return m_description; }
    // The backend's own code (SQLite result code, ODBC native error), 0 when none.
    int nativeCode() const { return m_nativeCode; }

private:
    QString m_description;
    int m_nativeCode;
};

} // namespace data
