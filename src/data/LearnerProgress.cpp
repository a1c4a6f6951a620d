#include "LearnerProgress.h"

#include "DataService.h"

#include <algorithm>

LearnerProgress::LearnerProgress(const AppFiles& files) : files_(files) {}

void LearnerProgress::CatchUp(const AppFiles& files, const MemoryModel& memory)
{
    DataService user(files, DataService::UserDatabase);
    if (user.AnswersWithoutMemory_UserDB())
        user.RebuildMemory_UserDB(memory);
    const QList<int> ids = user.GetDataExercisesWithoutMastery_UserDB();
    if (ids.isEmpty())
        return;
    QHash<int, int> examOf;
    const QHash<int, Table_Exercise> exercises =
        DataService(files, DataService::ContentDatabase).GetDataExercisesByExerciseIDs(ids);
    for (const Table_Exercise& exercise : exercises)
        examOf.insert(exercise.ExerciseID, exercise.ExamID);
    user.RebuildMastery_UserDB(examOf);
}

void LearnerProgress::ReadCourse()
{
    DataService data(files_, DataService::ContentDatabase);
    exercisesOfExam_ = data.CountExercisesOfEveryExam();
    topicOfExam_ = data.GetDataTopicIDOfEveryExam();
    for (const Table_Topic& topic : data.GetDataAllTopics())
        levelOfTopic_.insert(topic.TopicID, topic.LevelID);
    courseRead_ = true;
}

void LearnerProgress::Read()
{
    if (!courseRead_)
        ReadCourse();
    byTopic_.clear();
    byLevel_.clear();
    topicOfExercise_.clear();
    mistaken_.clear();
    rightInARowOfMistake_.clear();
    course_ = {};
    for (auto exam = exercisesOfExam_.cbegin(); exam != exercisesOfExam_.cend(); ++exam) {
        const int topic = topicOfExam_.value(exam.key());
        for (Count* count : {&byTopic_[topic], &byLevel_[levelOfTopic_.value(topic)], &course_})
            count->exercises += exam.value();
    }
    // Answers in exams the course no longer has count nowhere.
    for (const Table_Mastery_UserDB& row :
         DataService(files_, DataService::UserDatabase).GetDataAllMastery_UserDB()) {
        const auto topic = topicOfExam_.constFind(row.ExamID);
        if (topic == topicOfExam_.cend())
            continue;
        topicOfExercise_.insert(row.ExerciseID, *topic);
        for (Count* count : {&byTopic_[*topic], &byLevel_[levelOfTopic_.value(*topic)], &course_}) {
            ++count->seen;
            count->mastered += row.Mastered() ? 1 : 0;
        }
        if (row.Mistaken()) {
            mistaken_.append(row.ExerciseID);
            rightInARowOfMistake_.insert(row.ExerciseID, row.RightInARow);
        }
    }
    std::sort(mistaken_.begin(), mistaken_.end());
}

LearnerProgress::Count LearnerProgress::OfTopic(int topicID) const
{
    return byTopic_.value(topicID);
}

LearnerProgress::Count LearnerProgress::OfLevel(int levelID) const
{
    return byLevel_.value(levelID);
}

QList<int> LearnerProgress::MistakenExerciseIDs() const
{
    return mistaken_;
}
