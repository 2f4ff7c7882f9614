#include "platform/reports/ReportColumns.h"

#include <QFontMetricsF>
#include <QRegularExpression>

namespace reports {

void ColumnFit::addWhole(const QString& text, const QFontMetricsF& metrics)
{
    const double width = metrics.horizontalAdvance(text);
    m_narrowest = qMax(m_narrowest, width);
    m_natural = qMax(m_natural, width);
}

void ColumnFit::addWords(const QString& text, const QFontMetricsF& metrics)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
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

QList<double> fitColumns(const QList<ColumnFit>& columns, double available)
{
    QList<double> widths;
    double natural = 0;
    int weights = 0;
    for (const ColumnFit& c : columns) {
        natural += c.natural();
        weights += c.weight();
    }
    const double narrowest = narrowestWidth(columns);
    for (const ColumnFit& c : columns) {
        if (natural <= available)
            widths.append(c.natural() + (available - natural) * c.weight() / qMax(weights, 1));
        else if (narrowest <= available)
            widths.append(c.narrowest()
                + (available - narrowest) * (c.natural() - c.narrowest()) / (natural - narrowest));
        else
            widths.append(c.narrowest() * available / narrowest);
    }
    return widths;
}

} // namespace reports
