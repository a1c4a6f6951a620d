#pragma once

#include <QString>

// One topic, read once at start-up, with its decoded texts; _TopicTheory is null without theory.
struct ButtonTopicItemEntity
{
    ButtonTopicItemEntity(int id, QString name, int levelId, QString theory, QString levelName)
        : _TopicID(id), _TopicName(std::move(name)), _LevelID(levelId),
          _LevelName(std::move(levelName)), _TopicTheory(std::move(theory))
    {
    }
    int _TopicID;
    QString _TopicName;
    int _LevelID;
    QString _LevelName;
    QString _TopicTheory;
};
