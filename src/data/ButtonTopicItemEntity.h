#pragma once

#include <QString>

// One topic, read once at start-up, with its decoded texts; theory is null without theory.
struct ButtonTopicItemEntity
{
    ButtonTopicItemEntity(int id, QString name, int levelId, QString theory, QString levelName)
        : topicId(id), topicName(std::move(name)), levelId(levelId),
          levelName(std::move(levelName)), theory(std::move(theory))
    {
    }
    int topicId;
    QString topicName;
    int levelId;
    QString levelName;
    QString theory;
};
