#pragma once

#include <QString>

// Writes the ids that a course's items were given into its source, so that they stay fixed from
// then on: an "id:" line after every opening line without one, and a "mixed-ids:" line in each
// level's head that names every mixed test. Ids already in the source are left as they are; a
// file is replaced whole, and only when it changes.
//
//     practice-coursec --assign-ids my-course/
class CourseSourceIds
{
public:
    // The number of lines written; throws CourseError for a faulty source, writing nothing.
    static int WriteMissing(const QString& directory);
};
