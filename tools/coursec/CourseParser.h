#pragma once

#include "Course.h"

// Reads a course source folder: every "*.level" file in name order, one level each, and an
// optional "theory-frame.html" whose "<!-- theory -->" line marks where theory notes go.
//
//     level: Elementary
//     description: Everyday grammar
//     mixed: Elementary mixed tests
//     topic: Present simple
//     exam: Exam 1
//     question: She ___ to school every day.
//     A: go
//     B: goes
//     answer: B
//
// Any fault throws CourseError naming the file, the line and what is wrong.
class CourseParser
{
public:
    static Course ParseDirectory(const QString& directory);
    static CourseLevel ParseLevel(const QString& filePath);
    static QString FrameMarker() { return QStringLiteral("<!-- theory -->"); }
};
