// Run-time errors of the conversion functions, numbered as the classic
// runtime numbered them so that an error box shows the familiar text.
#pragma once

#include <QString>
#include <stdexcept>

namespace vb {

class Error : public std::runtime_error
{
public:
    enum Number
    {
        InvalidProcedureCall = 5, // "Invalid procedure call or argument"
        Overflow = 6, // "Overflow"
        TypeMismatch = 13, // "Type mismatch"
        InvalidUseOfNull = 94, // "Invalid use of Null"
    };

    explicit Error(Number number)
        : std::runtime_error(describe(number).toStdString())
        , m_number(number)
    {
    }

    int number() const { return m_number; }
    QString description() const { return describe(m_number); }

    static QString describe(Number number)
    {
        switch (number) {
        case InvalidProcedureCall:
            return QStringLiteral("Invalid procedure call or argument");
        case Overflow:
            return QStringLiteral("Overflow");
        case TypeMismatch:
            return QStringLiteral("Type mismatch");
        case InvalidUseOfNull:
            return QStringLiteral("Invalid use of Null");
        }
        return QString();
    }

private:
    Number m_number;
};

} // namespace vb
