// The widths of a report table's columns, sized from what they hold. A value
// that must not break (a code, a number, a date or a time) needs its whole
// width; text wraps at word boundaries, so it needs at least its longest word
// and would like its whole width.
#pragma once

#include <QList>
#include <QString>

class QFontMetricsF;

namespace reports {

class ColumnFit
{
public:
    // Padding of a cell on both sides together, in the document's units.
    static constexpr double CellPadding = 10;

    explicit ColumnFit(int weight = 1)
        : m_weight(weight)
    {
    }

    // A value shown whole.
    void addWhole(const QString& text, const QFontMetricsF& metrics);
    // A text that may wrap between its words.
    void addWords(const QString& text, const QFontMetricsF& metrics);

    // The width below which something would break inside a word or value.
    double narrowest() const { return m_narrowest + CellPadding; }
    // The width that shows every value on one line.
    double natural() const { return m_natural + CellPadding; }
    int weight() const { return m_weight; }

private:
    int m_weight;
    double m_narrowest = 0;
    double m_natural = 0;
};

// The sum of the columns' narrowest widths.
double narrowestWidth(const QList<ColumnFit>& columns);

// The widths of the columns across `available`: their natural widths when
// these fit, what is left shared by the columns' weights; otherwise each its
// narrowest width, the wrapping columns sharing what is left toward their
// natural widths (the columns short of least served first, so that a name or
// a short text shows whole while a long text wraps); when even the narrowest
// widths do not fit, these scaled down.
QList<double> fitColumns(const QList<ColumnFit>& columns, double available);

} // namespace reports
