#pragma once

#include <QString>

// How many questions were answered on one day, and how many of them right.
struct AnswersOfDay
{
    QString day; // "yyyy-MM-dd", local time
    int answered = 0;
    int right = 0;
};
