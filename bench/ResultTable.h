#pragma once

#include "Samples.h"

#include <QList>
#include <QString>
#include <cstdio>
#include <functional>
#include <utility>

// One line of the table: a figure beside its baseline, both measured in the same run, or beside
// a fixed budget (a frame, a memory allowance) when the goal is one.
struct BenchRow
{
    BenchRow(QString what, QString baselineName, QString goal)
        : what(std::move(what)), baselineName(std::move(baselineName)), goal(std::move(goal))
    {
    }

    QString what;
    QString unit = QStringLiteral("ms");
    int decimals = 1;
    Samples figure;
    Samples baseline;
    // What the baseline is: "anchor app", "raw SQLite", "bundled course", "1 frame", …
    QString baselineName;
    bool fixedBaseline = false;
    QString goal;
    // Frames, spinner frames and the longest frame while a list builds.
    QString frames;
    // Set when the row could not be measured.
    QString failure;
};

// The rows as a markdown table, ready to paste.
class ResultTable
{
public:
    // Runs `measure` on a fresh row; an error becomes the row's failure, the table goes on.
    void Measure(BenchRow row, const std::function<void(BenchRow&)>& measure);
    void Add(const BenchRow& row);
    void Print(std::FILE* out) const;
    bool EveryRowMeasured() const;
    int Count() const { return int(rows_.size()); }

private:
    static QString Line(const BenchRow& row);

    QList<BenchRow> rows_;
};
