#pragma once

// The latest score of a mixed test the learner has finished.
// Fields are the columns, in column order.
struct Table_Mixed_UserDB
{
    int MixedID = 0;
    int MixedCount = 0;
    int MixedScore = 0;
    int LevelID = 0;
};
