#pragma once

#include <QString>

// One loaded favorite; bookmarked turns false when it is removed while the list is loaded.
struct FavoriteEntity
{
    int exerciseId = 0;
    QString question;
    QString image;
    QString option1;
    QString option2;
    QString option3;
    QString option4;
    int answer = 0;
    QString requirement;
    QString explanation;
    bool bookmarked = false;
    int examId = 0;
    int mixedId = 0;
    int topicId = 0;
    int levelId = 0;
    QString examName;
    QString mixedName;
    QString topicName;
    QString levelName;
    QString path;
    QString date;
};
