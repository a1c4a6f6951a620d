/*
 * Reduces repeated measurements to a median and a range, computed afresh on each call; without
 * values all three figures are 0.
 */
#include "Samples.h"

#include <algorithm>

double Samples::Median() const
{
    if (values_.isEmpty())
        return 0.0;
    // Sorts a copy, so values_ keeps the order of measuring.
    QList<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    const qsizetype middle = sorted.size() / 2;
    // Of 1, 2, 3 and 10 middle is 2, so the median is (2 + 3) / 2 = 2.5.
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2.0;
}

double Samples::Min() const
{
    return values_.isEmpty() ? 0.0 : *std::min_element(values_.begin(), values_.end());
}

double Samples::Max() const
{
    return values_.isEmpty() ? 0.0 : *std::max_element(values_.begin(), values_.end());
}

QString Samples::Format(int decimals, const QString& unit) const
{
    const QString median = QString::number(Median(), 'f', decimals) + QLatin1Char(' ') + unit;
    if (values_.size() < 2)
        return median;
    return QStringLiteral("%1 (%2–%3)")
        .arg(median, QString::number(Min(), 'f', decimals), QString::number(Max(), 'f', decimals));
}
