/*
 * Collects benchmark rows and renders them as a seven-column markdown table. A row comes in
 * finished through Add, or is filled by a callback in Measure, which ends in Add too. Either way
 * it is stored and echoed to stderr at once, while the table itself waits for Print. Line formats
 * both the echo and the table.
 */
#include "ResultTable.h"

#include <algorithm>
#include <exception>

void ResultTable::Measure(BenchRow row, const std::function<void(BenchRow&)>& measure)
{
    std::fprintf(stderr, "bench: %s\n", qPrintable(row.what));
    try {
        measure(row);
        if (row.figure.IsEmpty())
            row.failure = QStringLiteral("no figure measured");
    } catch (const std::exception& error) {
        // Samples taken before the throw stay in the row, but Line shows the failure instead of
        // them.
        row.failure = QString::fromUtf8(error.what());
    }
    Add(row);
}

void ResultTable::Add(const BenchRow& row)
{
    rows_ << row;
    std::fprintf(stderr, "bench:   %s\n", qPrintable(Line(row)));
}

QString ResultTable::Line(const BenchRow& row)
{
    // The arguments go in together in one pass, so a "%1" inside an error text is not filled in.
    if (!row.failure.isEmpty())
        return QStringLiteral("| %1 | not measured: %2 | | | %3 | | |")
            .arg(row.what, row.failure, row.goal);
    const QString baseline =
        row.fixedBaseline ? QStringLiteral("%1 %2 (%3)")
                                .arg(QString::number(row.baseline.Median(), 'f', row.decimals),
                                     row.unit, row.baselineName)
                          : QStringLiteral("%1 (%2)").arg(
                                row.baseline.Format(row.decimals, row.unit), row.baselineName);
    const double base = row.baseline.Median();
    // A baseline median of 0, which no samples also give, prints a dash instead of dividing; 12
    // over 10 prints 1.20×.
    const QString ratio =
        base > 0 ? QString::number(row.figure.Median() / base, 'f', 2) + QStringLiteral("×")
                 : QStringLiteral("–");
    return QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 |")
        .arg(row.what, row.figure.Format(row.decimals, row.unit), baseline, ratio, row.goal,
             row.frames, QString::number(row.figure.Count()));
}

void ResultTable::Print(std::FILE* out) const
{
    std::fputs("| what | figure, median (min–max) | baseline | ratio | goal | frames · spinner · "
               "longest frame | runs |\n",
               out);
    std::fputs("| --- | --- | --- | --- | --- | --- | --- |\n", out);
    for (const BenchRow& row : rows_)
        std::fprintf(out, "%s\n", qPrintable(Line(row)));
    std::fflush(out);
}

bool ResultTable::EveryRowMeasured() const
{
    return std::all_of(rows_.begin(), rows_.end(),
                       [](const BenchRow& row) { return row.failure.isEmpty(); });
}
