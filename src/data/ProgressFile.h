#pragma once

#include "UserTables.h"

#include <QByteArray>
#include <QIODevice>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <variant>

// The learner's progress as one self-describing JSON file, to keep aside or to carry to another
// device: every row of the user tables, by column name, and the learner's settings.
//
//     {"format": "practice-progress", "version": 1, "appVersion": "1.0.0",
//      "exported": "2026-03-14T09:30:00.000+01:00",
//      "tables": {"Table_Exam_UserDB": [{"ExamID": 3, "ExamCount": 10, "ExamScore": 7}], ...},
//      "settings": {"settingSoundOnOff": 1, "randomTestLevelIDs": "1,2"}}
//
// A reader takes a file of its own version or an older one. A column the file lacks keeps the
// record's default (a file written before the column existed), one it does not know is
// skipped; a key column must be there. Anything else that is not as written here refuses the
// whole file, and so does a value no learner's progress can hold. The file is read a piece at
// a time: only its rows are held, never its text.
class ProgressFile
{
public:
    static constexpr QLatin1String Format{"practice-progress"};
    static constexpr int Version = 1;
    // More than any learner's progress; a larger file is not read into memory.
    static constexpr qint64 MaxBytes = 256LL * 1024 * 1024;

    enum class Refusal
    {
        // No such file, or it cannot be read.
        Unreadable,
        // Not JSON, cut short, or not shaped as a progress file.
        Damaged,
        // JSON of something else.
        Foreign,
        // Written by a later version of the format.
        Newer,
        // Values no learner's progress holds: a score over its question count, a count of no
        // questions, an option column that is none, an unknown state of a pass.
        Impossible
    };
    struct Refused
    {
        Refusal refusal;
        // For the log: what was wrong, and where.
        QString why;
    };

    QString appVersion;
    QString exported;
    UserTables tables;
    // The learner's settings by key; each value an int or a QString.
    QMap<QString, QVariant> settings;

    QByteArray ToJson() const;
    // `onRead` hears how many bytes were read so far, now and then; what it throws stops the
    // reading and comes out of Read or Load.
    static std::variant<ProgressFile, Refused> Read(QIODevice& device,
                                                    const std::function<void(qint64)>& onRead = {});
    // Refuses anything but a regular file (a pipe or a device would keep the reader waiting).
    static std::variant<ProgressFile, Refused> Load(const QString& path,
                                                    const std::function<void(qint64)>& onRead = {});
    // Writes the whole file or, on failure, leaves what was there and returns why.
    QString Save(const QString& path) const;
};
