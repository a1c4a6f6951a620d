/*
 * Holds counts of exercises, seen and mastered, per topic, per level and for the course, with a
 * sorted list of mistaken exercises. Read loads the course once and the mastery rows whenever
 * their stamp has changed; KeepAnswer stores an answer and adjusts the counts in place if they
 * were current. The getters query no database, so they show what the last Read or KeepAnswer left.
 * CatchUp works on the databases alone and leaves these counts untouched.
 */
#include "LearnerProgress.h"

#include "DataService.h"
#include "Table_Answer_UserDB.h"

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
    // Exercises the course lacks do not come back, get no entry in examOf and are rebuilt under
    // exam 0.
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
    DataService user(files_, DataService::UserDatabase);
    // Taken before the rows are read and stored only at the end: if reading throws, the old stamp
    // stays and the next Read starts over.
    const MasteryStamp stamp = user.GetMasteryStamp_UserDB();
    if (stamp_ == stamp)
        return;
    byTopic_.clear();
    byLevel_.clear();
    rows_.clear();
    mistaken_.clear();
    course_ = {};
    for (auto exam = exercisesOfExam_.cbegin(); exam != exercisesOfExam_.cend(); ++exam) {
        const int topic = topicOfExam_.value(exam.key());
        for (Count* count : {&byTopic_[topic], &byLevel_[levelOfTopic_.value(topic)], &course_})
            count->exercises += exam.value();
    }
    for (const Table_Mastery_UserDB& row : user.GetDataAllMastery_UserDB()) {
        if (Tally(row, 1))
            rows_.insert(row.ExerciseID, row);
    }
    for (const Table_Mastery_UserDB& row : std::as_const(rows_)) {
        if (row.Mistaken())
            mistaken_.append(row.ExerciseID);
    }
    // The rows come in hash order, and Replace finds its insertion place by binary search.
    std::sort(mistaken_.begin(), mistaken_.end());
    stamp_ = stamp;
}

// The one place where an answer kept changes the counts; whatever else is written with each
// answer belongs in InsertAnswer_UserDB's transaction.
void LearnerProgress::KeepAnswer(DataService& user, const Table_Answer_UserDB& answer, int examID,
                                 const MemoryModel& memory)
{
    // Taken before the insert, which changes the stamp itself. When it differs from stamp_, the
    // early return leaves stamp_ behind, so the next Read reloads.
    const MasteryStamp before = user.GetMasteryStamp_UserDB();
    const Table_Mastery_UserDB row = user.InsertAnswer_UserDB(answer, examID, memory);
    // Rows not read yet, or written by anything else since, are read again in full.
    if (stamp_ != before)
        return;
    Replace(row);
    stamp_ = user.GetMasteryStamp_UserDB();
}

void LearnerProgress::Replace(const Table_Mastery_UserDB& row)
{
    const auto old = rows_.constFind(row.ExerciseID);
    // The old row is taken out as it was counted before the new one goes in. When a second answer
    // makes an exercise mastered, seen goes -1 and +1, mastered 0 and +1.
    if (old != rows_.cend()) {
        Tally(*old, -1);
        if (old->Mistaken())
            mistaken_.removeOne(row.ExerciseID);
        rows_.erase(old);
    }
    if (!Tally(row, 1))
        return;
    rows_.insert(row.ExerciseID, row);
    // The index keeps the list sorted: 5 goes into 3, 9 at index 1.
    if (row.Mistaken())
        mistaken_.insert(std::lower_bound(mistaken_.begin(), mistaken_.end(), row.ExerciseID) -
                             mistaken_.begin(),
                         row.ExerciseID);
}

// Answers in exams the course no longer has count nowhere.
bool LearnerProgress::Tally(const Table_Mastery_UserDB& row, int sign)
{
    // A false return also tells callers not to keep the row, so rows_ holds counted rows only and
    // Replace can subtract them.
    const auto topic = topicOfExam_.constFind(row.ExamID);
    if (topic == topicOfExam_.cend())
        return false;
    for (Count* count : {&byTopic_[*topic], &byLevel_[levelOfTopic_.value(*topic)], &course_}) {
        count->seen += sign;
        count->mastered += row.Mastered() ? sign : 0;
    }
    return true;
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

int LearnerProgress::TopicOf(int exerciseID) const
{
    const auto row = rows_.constFind(exerciseID);
    // Gives 0 for an exercise without a counted row.
    return row == rows_.cend() ? 0 : topicOfExam_.value(row->ExamID);
}
