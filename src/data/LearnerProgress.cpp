#include "LearnerProgress.h"

#include "DataService.h"

#include <algorithm>

LearnerProgress::LearnerProgress(const AppFiles& files) : files_(files) {}

void LearnerProgress::ReadCourse()
{
    DataService data(files_, DataService::ContentDatabase);
    topicOfExercise_ = data.GetDataTopicIDOfEveryExercise();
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
    mistaken_.clear();
    course_ = {int(topicOfExercise_.size()), 0, 0};
    for (auto it = topicOfExercise_.cbegin(); it != topicOfExercise_.cend(); ++it) {
        ++byTopic_[it.value()].exercises;
        ++byLevel_[levelOfTopic_.value(it.value())].exercises;
    }
    // Answers to exercises the course no longer has count nowhere.
    for (const Table_Mastery_UserDB& row :
         DataService(files_, DataService::UserDatabase).GetDataAllMastery_UserDB()) {
        const auto topic = topicOfExercise_.constFind(row.ExerciseID);
        if (topic == topicOfExercise_.cend())
            continue;
        for (Count* count : {&byTopic_[*topic], &byLevel_[levelOfTopic_.value(*topic)], &course_}) {
            ++count->seen;
            count->mastered += row.Mastered() ? 1 : 0;
        }
        if (row.Mistaken())
            mistaken_.append(row.ExerciseID);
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
