#pragma once

#include "Course.h"

// Gives every item of a course its id. Stored scores and favorites name content by id, so an id
// must stay with its item when the course is edited: ids given in the source are kept, and an
// item without one gets the next id after the largest of its kind in the whole course (so a new
// item never takes an id an older one had). A level's mixed tests take their ids by position
// from its "mixed-ids:" list; tests beyond the list get new ids the same way.
//
// Two items of a kind with the same id throw CourseError at the second one's "id:" line.
class CourseIds
{
public:
    static void Assign(Course& course);
};
