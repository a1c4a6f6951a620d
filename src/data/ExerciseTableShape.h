#pragma once

#include <QtGlobal>

// How the rows of Table_Exercise lie: how many there are, the rowids of the first and the last.
struct ExerciseTableShape
{
    qint64 rows = 0;
    qint64 firstRowID = 0;
    qint64 lastRowID = 0;

    // Row n (from 0) in table order has rowid firstRowID + n: a row is found by its place.
    bool Contiguous() const { return rows > 0 && lastRowID - firstRowID + 1 == rows; }
};
