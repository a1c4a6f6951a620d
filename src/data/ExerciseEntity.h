#pragma once

#include "ExerciseOptionEntity.h"

#include <QList>
#include <QString>

// One exercise of the running test, decoded.
struct ExerciseEntity
{
    ExerciseEntity(int id, QString question, QString image, QList<ExerciseOptionEntity> options,
                   int answer, QString requirement, QString explanation,
                   QString exerciseFeedbackContent, bool bookmarked)
        : _ExerciseID(id), _ExerciseQuestion(std::move(question)), _ExerciseImage(std::move(image)),
          _ExerciseOption(std::move(options)), _ExerciseAnswer(answer),
          _ExerciseRequirement(std::move(requirement)),
          _ExerciseExplanation(std::move(explanation)),
          _ExerciseFeedbackContent(std::move(exerciseFeedbackContent)),
          _ExerciseBookmarked(bookmarked)
    {
    }
    int _ExerciseID;
    QString _ExerciseQuestion;
    QString _ExerciseImage;
    QList<ExerciseOptionEntity> _ExerciseOption;
    // The right option's column, counted from 1.
    int _ExerciseAnswer;
    QString _ExerciseRequirement;
    QString _ExerciseExplanation;
    QString _ExerciseFeedbackContent;
    bool _ExerciseBookmarked;
    // The exam the exercise belongs to (of a mixed or random test too).
    int _ExamID = 0;
    // The topic of that exam, whose notes go with the question.
    int _TopicID = 0;
};
