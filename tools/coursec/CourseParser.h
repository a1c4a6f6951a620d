#pragma once

#include "Course.h"

// Reads a course source folder: every "*.level" file in name order, one level each, and an
// optional "theory-frame.html" whose "<!-- theory -->" line marks where theory notes go.
//
//     level: Elementary
//     id: 1
//     description: Everyday grammar
//     mixed: Elementary mixed tests
//     mixed-ids: 1, 2
//     topic: Present simple
//     id: 1
//     exam: Exam 1
//     id: 1
//     question: She ___ to school every day.
//     id: 1
//     A: go
//     B: goes
//     answer: B
//
// An "id:" line right after the line that opens a level, topic, exam or question fixes that
// item's id; ParseDirectory gives ids to items without one (CourseIds).
// Any fault throws CourseError naming the file, the line and what is wrong.
class CourseParser
{
public:
    static Course ParseDirectory(const QString& directory);
    static CourseLevel ParseLevel(const QString& filePath);
    // The text of a source file, which must be UTF-8.
    static QString ReadText(const QString& path);
    static QString FrameMarker() { return QStringLiteral("<!-- theory -->"); }
};
