#pragma once

#include <QString>

// One answer option. _OptionID is the option's column (0 for the first option column), which
// differs from its position in the option list when an earlier column is empty.
struct ExerciseOptionEntity
{
    ExerciseOptionEntity(int id, QString name) : _OptionID(id), _OptionName(std::move(name)) {}
    int _OptionID;
    QString _OptionName;
};
