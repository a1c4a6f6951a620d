#pragma once

#include <QString>

// The tests finished on one day: how many questions they asked and how many were right.
struct ScoreOfDay
{
    QString day; // "yyyy-MM-dd", local time
    int count = 0;
    int right = 0;
};
