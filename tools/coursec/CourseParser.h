#pragma once

#include "Course.h"

#include <QStringList>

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
// Files may start with a UTF-8 byte-order mark and end their lines with LF, CR LF or CR. Any
// fault throws CourseError naming the file, the line and what is wrong.
class CourseParser
{
public:
    static Course ParseDirectory(const QString& directory);
    static CourseLevel ParseLevel(const QString& filePath);
    // A source file's text without its byte-order mark, and whether it had one.
    struct SourceText
    {
        QString text;
        bool byteOrderMark = false;
    };
    // The text of a source file, which must be UTF-8 without control characters but tabs and
    // line breaks.
    static SourceText ReadSource(const QString& path);
    static QString ReadText(const QString& path) { return ReadSource(path).text; }
    // The lines of a text, whichever line breaks it uses.
    static QStringList Lines(const QString& text);
    static QString FrameMarker() { return QStringLiteral("<!-- theory -->"); }
};
