#pragma once

#include <QString>

// One level of the home screen's list, with its decoded name.
struct LevelItemEntity
{
    LevelItemEntity(int id, QString name) : levelId(id), levelName(std::move(name)) {}
    int levelId;
    QString levelName;
};
