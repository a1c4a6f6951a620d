#pragma once

#include <QList>
#include <QString>

// Repeated measurements of one figure, told as median with min–max.
class Samples
{
public:
    void Add(double value) { values_ << value; }
    bool IsEmpty() const { return values_.isEmpty(); }
    int Count() const { return int(values_.size()); }
    double Median() const;
    double Min() const;
    double Max() const;
    // "12.3 ms (11.9–13.0)"; a single value without its range.
    QString Format(int decimals, const QString& unit) const;

private:
    QList<double> values_;
};
