#pragma once

#include <QString>

// One level of the home screen's list, with its decoded name.
struct LevelItemEntity
{
    LevelItemEntity(int id, QString name) : _LevelID(id), _LevelName(std::move(name)) {}
    int _LevelID;
    QString _LevelName;
};
