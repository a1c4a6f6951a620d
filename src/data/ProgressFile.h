#pragma once

#include "UserTables.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>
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
// whole file.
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
        Newer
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
    static std::variant<ProgressFile, Refused> FromJson(const QByteArray& bytes);
    static std::variant<ProgressFile, Refused> Load(const QString& path);
    // Writes the whole file or, on failure, leaves what was there and returns why.
    QString Save(const QString& path) const;
};
