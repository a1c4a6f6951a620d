#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// One start of another program, timed from just before it is spawned to the "first frame" line
// it prints (PRACTICE_REPORT_FIRST_FRAME); run to its end, also the peak resident memory it
// reached (through practice-bench-peak, beside the bench).
struct ChildRun
{
    double firstFrameMs = -1.0;
    double peakRssMiB = 0.0;

    // With `untilExit` the program runs to its own end; otherwise it is stopped once it has
    // shown its first frame. Throws when it cannot start, ends before a first frame, or fails.
    static ChildRun Start(const QString& program, const QStringList& arguments,
                          const QMap<QString, QString>& environment, bool untilExit);
    // A normal start's peak: the program is stopped `lingerMs` after its first frame.
    static ChildRun StartForPeak(const QString& program, const QStringList& arguments,
                                 const QMap<QString, QString>& environment, int lingerMs);

private:
    static ChildRun Run(const QString& program, const QStringList& arguments,
                        const QMap<QString, QString>& environment, bool measurePeak, int lingerMs);
};
