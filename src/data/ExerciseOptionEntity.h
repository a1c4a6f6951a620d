#pragma once

#include <QString>

// One answer option. Its column (0 for the first option column) differs from its position in the
// option list when an earlier column is empty.
struct ExerciseOptionEntity
{
    ExerciseOptionEntity(int column, QString text) : column(column), text(std::move(text)) {}
    int column;
    QString text;
};
