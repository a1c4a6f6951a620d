#pragma once

#include <QString>

// One mixed test, drawn from a whole level.
// Fields are the columns, in column order; strings may be null (NULL), which is not empty.
struct Table_Mixed
{
    int MixedID = 0;
    QString MixedName;
    int MixedStatus = 0;
    int LevelID = 0;
};
