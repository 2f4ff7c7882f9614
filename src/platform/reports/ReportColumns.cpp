/*
 * Measures what each table column holds and divides a table's width among the columns. ColumnFit
 * collects two maxima per column: the widest unbreakable piece and the widest full line.
 * fitColumns then picks one of three ways to share the available width, from these and the column
 * weights.
 */
#include "platform/reports/ReportColumns.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>

namespace reports {

// A value shown whole raises both widths alike, so its column never goes below it.
void ColumnFit::addWhole(const QString& text, const QFontMetricsF& metrics)
{
    const double width = metrics.horizontalAdvance(text);
    m_narrowest = qMax(m_narrowest, width);
    m_natural = qMax(m_natural, width);
}

void ColumnFit::addWords(const QString& text, const QFontMetricsF& metrics)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Each line's full width raises the natural width; each blank-separated word raises the
    // narrowest. Padding is added only when read.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        m_natural = qMax(m_natural, metrics.horizontalAdvance(line));
        for (const QString& word : line.split(blanks, Qt::SkipEmptyParts))
            m_narrowest = qMax(m_narrowest, metrics.horizontalAdvance(word));
    }
}

double narrowestWidth(const QList<ColumnFit>& columns)
{
    double sum = 0;
    for (const ColumnFit& c : columns)
        sum += c.narrowest();
    return sum;
}

namespace {

// The most each column may grow beyond its narrowest width so that together
// they grow by `room`: the columns short of little get all they lack, the
// longest texts share what is left evenly.
double growthCap(QList<double> shortfalls, double room)
{
    // Worked example: shortfalls 30, 10, 60 with room 60 sort to 10, 30, 60. At i=0 the even share
    // is 20 and 10 fits, leaving 50. At i=1 the share is 25 and 30 exceeds it, so the cap is 25,
    // giving growths 10, 25, 25.
    std::sort(shortfalls.begin(), shortfalls.end());
    for (qsizetype i = 0; i < shortfalls.size(); ++i) {
        const double even = room / double(shortfalls.size() - i);
        if (shortfalls.at(i) > even)
            return even;
        room -= shortfalls.at(i);
    }
    return room;
}

} // namespace

QList<double> fitColumns(const QList<ColumnFit>& columns, double available)
{
    QList<double> widths;
    double natural = 0;
    int weights = 0;
    QList<double> shortfalls;
    for (const ColumnFit& c : columns) {
        natural += c.natural();
        weights += c.weight();
        shortfalls.append(c.natural() - c.narrowest());
    }
    const double narrowest = narrowestWidth(columns);
    const double cap
        = natural > available && narrowest <= available ? growthCap(shortfalls, available - narrowest) : 0;
    for (const ColumnFit& c : columns) {
        if (natural <= available)
            widths.append(c.natural() + (available - natural) * c.weight() / qMax(weights, 1));
        else if (narrowest <= available)
            widths.append(c.narrowest() + qMin(c.natural() - c.narrowest(), cap));
        else
            widths.append(c.narrowest() * available / narrowest);
    }
    return widths;
}

} // namespace reports
