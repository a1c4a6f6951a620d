#pragma once

#include "ExerciseOptionEntity.h"

#include <QList>
#include <QString>

// One exercise of the running test, decoded.
struct ExerciseEntity
{
    ExerciseEntity(int id, QString question, QString image, QList<ExerciseOptionEntity> options,
                   OptionColumn answer, QString requirement, QString explanation,
                   QString exerciseFeedbackContent, bool bookmarked)
        : exerciseId(id), question(std::move(question)), image(std::move(image)),
          options(std::move(options)), answer(answer), requirement(std::move(requirement)),
          explanation(std::move(explanation)), feedback(std::move(exerciseFeedbackContent)),
          bookmarked(bookmarked)
    {
    }
    int exerciseId;
    QString question;
    QString image;
    QList<ExerciseOptionEntity> options;
    // The right option's column.
    OptionColumn answer;
    QString requirement;
    QString explanation;
    QString feedback;
    bool bookmarked;
    // The exam the exercise belongs to (of a mixed or random test too).
    int examId = 0;
    // The topic of that exam, whose notes go with the question.
    int topicId = 0;
};
