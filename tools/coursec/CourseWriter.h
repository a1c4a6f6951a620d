#pragma once

#include "Course.h"

// Writes a parsed course as a content database: the six content tables with their text columns
// encoded, an index on every id column the app filters by, each level's exercises cut into
// mixed tests drawn round-robin across its topics, and settings row 1 framing the theory page.
// The file is built beside the target and renamed into place when complete.
class CourseWriter
{
public:
    struct Summary
    {
        int levels = 0;
        int topics = 0;
        int exams = 0;
        int mixedTests = 0;
        int exercises = 0;
    };
    static Summary Write(const Course& course, const QString& outputPath);

    // Nine characters that carry nothing, then the Base64 of the UTF-8 text; null stays null.
    static QString Encode(const QString& text, int salt);
};
