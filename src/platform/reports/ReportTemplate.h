// Text templates of report files: literal text with placeholders in braces.
//   {?Name}           the value of parameter field Name
//   {@HospitalName}   the report's first text, {@HospitalAddress} its second
//   {Field}           a field of the current row (table rows, or the first row
//                     of a section's query)
// Any placeholder may carry a display format after a bar: {?DateFrom|MMMM d, yyyy}.
#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace reports {

struct Placeholder
{
    enum Kind
    {
        Parameter,
        ReportText,
        Field
    };
    Kind kind = Field;
    QString name;
    QString format;
};

// A template split into literal pieces and placeholders. Throws reports::Error
// on an unclosed or empty placeholder.
struct TextTemplate
{
    struct Piece
    {
        QString literal;
        bool isPlaceholder = false;
        Placeholder placeholder;
    };
    QList<Piece> pieces;

    static TextTemplate parse(const QString& text);
    // Joins the pieces, asking `resolve` for each placeholder's display text.
    QString expand(const std::function<QString(const Placeholder&)>& resolve) const;
};

} // namespace reports
