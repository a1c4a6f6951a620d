#pragma once

#include "Course.h"

#include <QStringList>

// What a course still lacks before learners get it: exercises without a requirement or an
// explanation or with fewer than three options, questions repeated within a topic, topics
// without theory, and topics that are not three exams of ten questions. It reads the parsed
// course only and writes nothing.
//
//     practice-coursec --check my-course/
class CourseCheck
{
public:
    enum class Kind
    {
        NoRequirement,
        NoExplanation,
        FewOptions,
        NeedlessTwoOptionsMark,
        RepeatedQuestion,
        NoTheory,
        ExamCount,
        ExamSize,
    };

    struct Finding
    {
        Kind kind;
        QString file;
        int line = 0;
        QString fault;

        // "file:line: fault", as the compiler names a fault.
        QString Text() const;
    };

    static QList<Finding> Findings(const Course& course);
    // A line per finding, then a summary line for the course in `directory` with the count of
    // each kind found.
    static QStringList Report(const QString& directory, const QList<Finding>& findings);
};
