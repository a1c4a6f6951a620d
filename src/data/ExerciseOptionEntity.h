#pragma once

#include "OptionColumn.h"

#include <QString>

// One answer option. Its column differs from its position in the option list when an earlier
// column is empty.
struct ExerciseOptionEntity
{
    ExerciseOptionEntity(OptionColumn column, QString text) : column(column), text(std::move(text))
    {
    }
    OptionColumn column;
    QString text;
};
