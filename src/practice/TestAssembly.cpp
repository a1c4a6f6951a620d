/*
 * Loads the exercises of a test from the content database into myListExercise and sets
 * tempCountExercise to match. An exam or a mixed test is read whole by its id; a random test first
 * draws distinct exercise ids, from the whole course or the chosen levels, and then loads them one
 * by one. Both ways build their entries through Exercise, which decodes the stored question, image
 * and options. ClearChosenOptions sizes its list by tempCountExercise, so it belongs after a load.
 */
#include "TestScreen.h"
#include "data/DataService.h"
#include "data/ItemListData.h"
#include "data/Settings.h"
#include "language/LanguageController.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "shell/GameController.h"

#include <QSet>

namespace {
// A random draw whose rows fail to read is drawn again, this many times at the most.
constexpr int kRandomDrawAttempts = 5;
// The LevelIDs random tests draw from, comma-separated; empty for the whole course, so levels
// a new course adds are drawn from too.

QList<ExerciseOptionEntity> Options(const Table_Exercise& row)
{
    QList<ExerciseOptionEntity> options;
    const QString* columns[] = {&row.ExerciseOption1, &row.ExerciseOption2, &row.ExerciseOption3,
                                &row.ExerciseOption4};
    // A null column is left out, so a place in the list is not a column number: with columns 0 and
    // 2 filled, list place 1 holds column 2. Each entry therefore carries its own column.
    for (int k = 0; k < 4; ++k) {
        if (!columns[k]->isNull())
            options.append(ExerciseOptionEntity(OptionColumn::FromIndex(k),
                                                GameController::CustomDecode(*columns[k])));
    }
    return options;
}

// Requirement and explanation arrive as finished text, because the callers differ in what they put
// in for a missing one.
ExerciseEntity Exercise(const Table_Exercise& row, const QString& requirement,
                        const QString& explanation, const QHash<int, int>& topicOfExam)
{
    ExerciseEntity exercise(row.ExerciseID, GameController::CustomDecode(row.ExerciseQuestion),
                            GameController::CustomDecode(row.ExerciseImage), Options(row),
                            OptionColumn::FromNumber(row.ExerciseAnswer), requirement, explanation,
                            QStringLiteral(""), false);
    exercise.examId = row.ExamID;
    // An exam that is not in the map gives topic 0.
    exercise.topicId = topicOfExam.value(row.ExamID);
    return exercise;
}
} // namespace

void GameController::LoadAllExerciseItem()
{
    // Emptied before the reads, so a read that throws leaves no exercises of the previous test
    // behind.
    myListExercise.clear();
    tempCountExercise = 0;
    DataService data(*services_.files, DataService::ContentDatabase);
    const QString defaultRequirement = LanguageController::languageController->GetText(
        QStringLiteral("defaultExerciseRequirement"));
    const QList<Table_Exercise> rows = tempExerciseTopicOrMixed
                                           ? data.GetDataExerciseByExamID(tempExamID)
                                           : data.GetDataExerciseByMixedID(tempMixedID);
    // One map serves all the rows, so no row needs an exam lookup of its own.
    const QHash<int, int> topicOfExam = data.GetDataTopicIDOfEveryExam();
    for (const Table_Exercise& row : rows) {
        const QString requirement = row.ExerciseRequirement.isNull()
                                        ? defaultRequirement
                                        : CustomDecode(row.ExerciseRequirement);
        QString explanation = CustomDecode(row.ExerciseExplanation);
        if (tempExerciseTopicOrMixed && explanation.isNull())
            explanation = QStringLiteral("");
        myListExercise.append(Exercise(row, requirement, explanation, topicOfExam));
    }
    tempCountExercise = int(myListExercise.size());
}

bool GameController::LoadDataRandomExercises()
{
    Device& device = *services_.device;
    DataService data(*services_.files, DataService::ContentDatabase);
    const QList<int> levels = RandomTestLevelIDs();
    // The table shape is read only for a draw from the whole course; chosen levels leave it at its
    // default and go by the pool of their ids.
    const ExerciseTableShape shape =
        levels.isEmpty() ? data.GetDataExerciseTableShape() : ExerciseTableShape();
    QList<int> pool;
    int poolSize = 0;
    int distinct = 0;
    if (shape.Contiguous()) {
        // The whole course, its rows found by their place: only the rows drawn are read.
        poolSize = int(shape.rows);
        distinct = data.CountDistinctExerciseIDs(countExercisesRandomTest);
    } else {
        // The ids of the whole course are kept in listAllExerciseID, so a later draw does not read
        // them again.
        if (levels.isEmpty() && listAllExerciseID.isEmpty())
            listAllExerciseID = data.GetDataAllExerciseIDs();
        pool = levels.isEmpty() ? listAllExerciseID : data.GetDataExerciseIDsByLevelIDs(levels);
        poolSize = int(pool.size());
        distinct = int(QSet<int>(pool.begin(), pool.end()).size());
    }
    // The pool stays empty when rows are found by their place, which is how this tells the two
    // sources apart. A pool that is empty for want of exercises never gets here, as count is then
    // 0.
    const auto exerciseAt = [&](int place) {
        return pool.isEmpty() ? data.GetDataExerciseIDAtRowID(shape.firstRowID + place)
                              : pool[place];
    };
    // A course smaller than a random test gives a shorter one instead of an endless draw.
    const int count = std::min(countExercisesRandomTest, distinct);
    for (int attempt = 0; count > 0 && attempt < kRandomDrawAttempts; ++attempt) {
        listRandomExerciseID.clear();
        tempCountExercise = count;
        // An id already drawn is drawn again. The loop ends because count is no more than the
        // number of different ids: if a test wants 20 and the pool has 12 entries with 10
        // different ids, count is 10.
        while (listRandomExerciseID.size() < count) {
            const int id = exerciseAt(device.RandomRange(0, poolSize));
            if (!listRandomExerciseID.contains(id))
                listRandomExerciseID.append(id);
        }
        try {
            LoadExercisesByExerciseIDs(listRandomExerciseID);
            return true;
        } catch (const std::exception&) {
            DebugLog::Write(QStringLiteral("Error, Reload"));
        }
    }
    // A failed load can leave part of a test in the list, so everything is emptied before false is
    // returned.
    myListExercise.clear();
    listRandomExerciseID.clear();
    tempCountExercise = 0;
    return false;
}

void GameController::LoadExercisesByExerciseIDs(const QList<int>& ids)
{
    DataService data(*services_.files, DataService::ContentDatabase);
    myListExercise.clear();
    // The topics of this test's few exams, not of every exam of the course.
    QHash<int, int> topicOfExam;
    // The exercises keep the order of ids. A missing one throws with the list only partly filled,
    // so a caller has to catch the error and drop or reload the list.
    for (int id : ids) {
        const std::optional<Table_Exercise> row = data.GetDataExerciseByExerciseID(id);
        if (!row)
            throw std::runtime_error("an exercise of the test is missing");
        if (!topicOfExam.contains(row->ExamID)) {
            const std::optional<Table_Exam> exam = data.GetDataExamByExamID(row->ExamID);
            // A missing exam is remembered as topic 0, so it too is looked up only once.
            topicOfExam.insert(row->ExamID, exam ? exam->TopicID : 0);
        }
        myListExercise.append(Exercise(*row, CustomDecode(row->ExerciseRequirement),
                                       CustomDecode(row->ExerciseExplanation), topicOfExam));
    }
    tempCountExercise = int(myListExercise.size());
}

QList<int> GameController::RandomTestLevelIDs() const
{
    const QStringList stored = services_.preferences->Get(Settings::RandomTestLevels)
                                   .split(QLatin1Char(','), Qt::SkipEmptyParts);
    QList<int> chosen;
    // Going through the course's levels drops stored ids the course no longer has: with levels 1,
    // 2 and 3, a stored "2,9" gives only 2, while "1,2,3" gives an empty list.
    for (const LevelItemEntity& level : myListAllLevel) {
        if (stored.contains(QString::number(level.levelId)))
            chosen.append(level.levelId);
    }
    // Every level, like none the course still has, is the whole course.
    if (chosen.size() == myListAllLevel.size())
        chosen.clear();
    return chosen;
}

void GameController::SaveRandomTestLevelIDs(const QList<int>& levelIDs)
{
    QStringList stored;
    for (const LevelItemEntity& level : myListAllLevel) {
        if (levelIDs.contains(level.levelId))
            stored << QString::number(level.levelId);
    }
    // All levels chosen is stored the same way as none chosen, which RandomTestLevelIDs reads back
    // as the whole course.
    if (stored.size() == myListAllLevel.size())
        stored.clear();
    services_.preferences->Set(Settings::RandomTestLevels, stored.join(QLatin1Char(',')));
}

void GameController::ClearChosenOptions()
{
    // One default entry for each exercise, so that the current exercise index is valid in this
    // list as well.
    chosenOptions = QList<OptionColumn>(tempCountExercise);
}

void GameController::RandomizeList(QList<ItemListData>& list)
{
    // Each place is swapped with itself or a later one, so an item already placed is not moved
    // again.
    for (qsizetype i = 0; i < list.size(); ++i)
        list.swapItemsAt(i, services_.device->RandomRange(int(i), int(list.size())));
}

void GameController::DebugExerciseItem()
{
    for (int i = 0; i < myListExercise.size(); ++i) {
        const ExerciseEntity& e = myListExercise[i];
        DebugLog::Write(QStringLiteral("CurrentExercise: %1 ---------------------").arg(i));
        DebugLog::Write(QStringLiteral("ID: %1").arg(e.exerciseId));
        DebugLog::Write(QStringLiteral("Question: ") + e.question);
        DebugLog::Write(QStringLiteral("Requirement: ") + e.requirement);
        DebugLog::Write(QStringLiteral("Explanation: ") + e.explanation);
        DebugLog::Write(QStringLiteral("Answer: %1").arg(e.answer.Number()));
        for (const ExerciseOptionEntity& option : e.options)
            DebugLog::Write(
                QStringLiteral("Choices %1 : %2").arg(option.column.Index()).arg(option.text));
    }
}
