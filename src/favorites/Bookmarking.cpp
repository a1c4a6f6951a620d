/*
 * Adds and removes favorites for the test, result and favorites screens. Each tap passes its write
 * to StoreFavoriteChange, which turns a false result or an exception into an alert; only after a
 * true result does the caller change icons, flags and the loaded list, so the screen follows what
 * was stored. A favorite is a full row with texts, names and path, built from the open test by
 * FavoriteFromTest or read again from the content database by InsertFavorite_Favoritescreen.
 */
#include "data/DataService.h"
#include "data/WriteProblem.h"
#include "language/LanguageController.h"
#include "platform/AppFiles.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "practice/QuestionResultItem.h"
#include "practice/TestRow.h"
#include "practice/TestScreen.h"
#include "shell/GameController.h"

#include <array>

namespace {
// "Exam 2/Topic/Level": where a favorite came from, the exam named as its list names it.
QString Path(const QString& examName, const QString& topicName, const QString& levelName)
{
    return examName + QLatin1Char('/') + topicName + QLatin1Char('/') + levelName;
}

// The exam's name as the exam list of its topic shows it.
QString ListedExamName(DataService& data, const Table_Exam& exam)
{
    // The name depends on the exam's place in its topic's list, so the list is loaded to find it:
    // the third exam is named with position 2. An exam that is not in the list is named as if it
    // were first.
    const QList<Table_Exam> exams = data.GetDataExamByTopicID(exam.TopicID);
    for (int p = 0; p < exams.size(); ++p) {
        if (exams[p].ExamID == exam.ExamID)
            return NameOfExam(exam, p);
    }
    return NameOfExam(exam, 0);
}

// The topic of that id among `topics`; null when the course has none.
const ButtonTopicItemEntity* FindTopic(const QList<ButtonTopicItemEntity>& topics, int topicID)
{
    for (const ButtonTopicItemEntity& topic : topics) {
        if (topic.topicId == topicID)
            return &topic;
    }
    return nullptr;
}

// The option texts in their columns, as the content has them, since the stored answer names a
// column; a missing or empty one is `absent`.
std::array<QString, 4> OptionTexts(const ExerciseEntity& exercise, const QString& absent)
{
    // Each text goes to the place its column gives, not the place it has in the list: an option
    // with column index 2 lands in options[2] even when it comes first. Indexes outside 0 to 3 are
    // dropped, and gaps keep `absent`.
    std::array<QString, 4> options{absent, absent, absent, absent};
    for (const ExerciseOptionEntity& option : exercise.options) {
        const int index = option.column.Index();
        if (index >= 0 && index < 4 && !option.text.isEmpty())
            options[index] = option.text;
    }
    return options;
}
} // namespace

QString GameController::GetDateTime() const
{
    return services_.device->LocalNow().toString(Table_Favorite_UserDB::DateFormat);
}

void GameController::InsertFavorite(const Table_Favorite_UserDB& favorite)
{
    // Works on a copy because the caller's row is const; the status is forced to true whatever the
    // caller put there.
    Table_Favorite_UserDB row = favorite;
    row.ExerciseStatus = true;
    DataService userDB(*services_.files, DataService::UserDatabase);
    userDB.InsertFavorite_UserDB(row);
    // Comes after the write, so an exception from the database skips the message and reaches
    // StoreFavoriteChange instead.
    ShowAlertPopup(LanguageController::Text("favoriteAdd"));
}

void GameController::DeleteFavorite(int exerciseID)
{
    DataService userDB(*services_.files, DataService::UserDatabase);
    userDB.DeleteFavoriteByExerciseID_UserDB(exerciseID);
    // As with InsertFavorite, the message appears only if the delete did not throw.
    ShowAlertPopup(LanguageController::Text("favoriteRemove"));
}

bool GameController::CheckFavoriteID(int exerciseID)
{
    DataService userDB(*services_.files, DataService::UserDatabase);
    return userDB.GetDataFavoriteByExerciseID_UserDB(exerciseID).has_value();
}

QString GameController::BookmarkLabel(bool bookmarked)
{
    return LanguageController::Text(bookmarked ? "bookmarkRemove" : "bookmarkAdd");
}

void GameController::ButtonBookmarkTestScreen_SetOn()
{
    // ProcessButtonBookmark_TestScreen reads this flag to decide between adding and removing, so
    // flag, icon and label have to change together.
    TestScreen::testScreen->buttonBookmarkStatus = true;
    TestScreen::testScreen->buttonBookmarkIcon.SetPicture(iconBookmark.Picture());
    TestScreen::testScreen->buttonBookmark.SetLabel(BookmarkLabel(true));
}

void GameController::ButtonBookmarkTestScreen_SetOff()
{
    TestScreen::testScreen->buttonBookmarkStatus = false;
    TestScreen::testScreen->buttonBookmarkIcon.SetPicture(iconNotBookmark.Picture());
    TestScreen::testScreen->buttonBookmark.SetLabel(BookmarkLabel(false));
}

Table_Favorite_UserDB GameController::FavoriteFromTest(const ExerciseEntity& exercise,
                                                       const QString& absentOption) const
{
    const std::array<QString, 4> options = OptionTexts(exercise, absentOption);
    // A topic opened from the search may be of another level than the one open: the favorite
    // names the topic's own.
    const ButtonTopicItemEntity* topic = FindTopic(myListAllTopic, tempTopicID);
    // When the topic is not among the loaded ones, the level that is open stands in. Id and name
    // come from the same source, so they cannot name two different levels.
    const int levelID = topic ? topic->levelId : tempLevelID;
    const QString levelName = topic ? topic->levelName : tempLevelName;
    // The values are matched to the fields of Table_Favorite_UserDB by position alone. A field
    // added or moved there needs the same change here and in InsertFavorite_Favoritescreen.
    return {exercise.exerciseId,
            exercise.question,
            exercise.image,
            options[0],
            options[1],
            options[2],
            options[3],
            exercise.answer.Number(),
            exercise.requirement,
            exercise.explanation,
            true,
            tempExamID,
            tempMixedID,
            tempTopicID,
            levelID,
            tempExamName,
            tempMixedName,
            tempTopicName,
            levelName,
            Path(tempExamName, tempTopicName, levelName),
            GetDateTime()};
}

// Runs `write` and reports whether the change was stored. There are two ways to fail: `write`
// returns false, which leaves the kind of problem Unknown, or it throws a std::exception, which
// WriteProblem::Of sorts into a kind. Both end in the same alert, so callers only need to stop on
// false.
bool GameController::StoreFavoriteChange(const std::function<bool()>& write)
{
    StorageProblem::Kind problem = StorageProblem::Kind::Unknown;
    try {
        if (write())
            return true;
    } catch (const std::exception& error) {
        const QString folder = services_.files->PersistentDataPath();
        DebugLog::Write(QStringLiteral("Could not store the favorite: %1")
                            .arg(WriteProblem::Words(error, folder)));
        problem = WriteProblem::Of(error, folder);
    }
    ShowAlertPopup(WriteFailureLine("favoriteSaveFailed", problem, "tryAgain"));
    return false;
}

void GameController::ProcessButtonBookmark_TestScreen()
{
    // A reference, so that the new bookmark state set at the end lands in myListExercise itself.
    // currentExerciseIndex must be a valid place in that list.
    ExerciseEntity& exercise = myListExercise[currentExerciseIndex];
    const bool bookmark = !TestScreen::testScreen->buttonBookmarkStatus;
    const bool stored = StoreFavoriteChange([&] {
        if (!bookmark) {
            DeleteFavorite(tempCurrentExerciseID);
            return true;
        }
        Table_Favorite_UserDB favorite = FavoriteFromTest(exercise, QString());
        // The delete above uses tempCurrentExerciseID, so the insert stores the same id; a later
        // removal then finds this row.
        favorite.ExerciseID = tempCurrentExerciseID;
        InsertFavorite(favorite);
        return true;
    });
    // Leaves before the button or the exercise changes, so after a failed write the button still
    // shows the old state and the next tap tries the same change again.
    if (!stored)
        return;
    if (bookmark)
        ButtonBookmarkTestScreen_SetOn();
    else
        ButtonBookmarkTestScreen_SetOff();
    // The result screen takes the state from the exercise and not from the test screen's button,
    // so it has to be kept up to date here.
    exercise.bookmarked = bookmark;
    favorites_.MarkForReload();
}

void GameController::ProcessButtonBookmark_ResultScreen(int questionResultItemNumber)
{
    // The same number picks the exercise and, further down, the child of wrapTestResultContent, so
    // the result rows must stand in the order of myListExercise.
    ExerciseEntity& exercise = myListExercise[questionResultItemNumber];
    const bool bookmark = !exercise.bookmarked;
    const bool stored = StoreFavoriteChange([&] {
        if (bookmark)
            InsertFavorite(FavoriteFromTest(exercise, QStringLiteral("")));
        else
            DeleteFavorite(exercise.exerciseId);
        return true;
    });
    if (!stored)
        return;
    // The row is looked up only after the write succeeded; its icon and label follow `bookmark`,
    // the state just stored.
    QuestionResultItem& item =
        wrapTestResultContent.Child(questionResultItemNumber).Attached<QuestionResultItem>();
    item.buttonBookmarkIcon.SetPicture(bookmark ? iconBookmark.Picture()
                                                : iconNotBookmark.Picture());
    item.buttonBookmark.SetLabel(BookmarkLabel(bookmark));
    exercise.bookmarked = bookmark;
    favorites_.MarkForReload();
}

// Builds the favorite again from the course content, since removing it deleted the stored row.
// Returns false when the course lacks a part of it; database exceptions pass through to
// StoreFavoriteChange.
bool GameController::InsertFavorite_Favoritescreen(int favoritesID, int favoritesNumber)
{
    (void)favoritesNumber;
    DataService data(*services_.files, DataService::ContentDatabase);
    // Each lookup needs an id from an earlier one: the exercise leads to its exam and mixed, the
    // exam to its topic, the topic to its level. A miss gives nullopt to the lookups that depend
    // on it, so one check after the chain covers them all.
    const auto exercise = data.GetDataExerciseByExerciseID(favoritesID);
    const auto exam = exercise ? data.GetDataExamByExamID(exercise->ExamID) : std::nullopt;
    const auto topic = exam ? data.GetDataTopicByTopicID(exam->TopicID) : std::nullopt;
    const auto mixed = exercise ? data.GetDataMixedByMixedID(exercise->MixedID) : std::nullopt;
    const auto level = topic ? data.GetDataLevelByLevelID(topic->LevelID) : std::nullopt;
    if (!exercise || !exam || !topic || !mixed || !level) {
        DebugLog::Write(
            QStringLiteral("The course has no exercise %1 to bookmark again").arg(favoritesID));
        // StoreFavoriteChange turns this into the failure alert, with the problem kind left
        // Unknown.
        return false;
    }
    const QString topicName = CustomDecode(topic->TopicName);
    const QString levelName = CustomDecode(level->LevelName);
    // Named through the exam's list position, so that the stored name and the path built from it
    // agree with the exam list.
    const QString examName = ListedExamName(data, *exam);
    InsertFavorite({exercise->ExerciseID,
                    CustomDecode(exercise->ExerciseQuestion),
                    CustomDecode(exercise->ExerciseImage),
                    CustomDecode(exercise->ExerciseOption1),
                    CustomDecode(exercise->ExerciseOption2),
                    CustomDecode(exercise->ExerciseOption3),
                    CustomDecode(exercise->ExerciseOption4),
                    exercise->ExerciseAnswer,
                    CustomDecode(exercise->ExerciseRequirement),
                    CustomDecode(exercise->ExerciseExplanation),
                    true,
                    exercise->ExamID,
                    exercise->MixedID,
                    exam->TopicID,
                    topic->LevelID,
                    examName,
                    mixed->MixedName,
                    topicName,
                    levelName,
                    Path(examName, topicName, levelName),
                    GetDateTime()});
    return true;
}

bool GameController::ProcessRemoveFavoriteItem_Favoritescreen(int favoritesID, int favoritesNumber)
{
    (void)favoritesNumber;
    if (!StoreFavoriteChange([&] {
            DeleteFavorite(favoritesID);
            return true;
        }))
        return false;
    // The loaded list is told only after the delete went through. The entry is marked and not
    // taken out here, so the same id can be bookmarked again with
    // ProcessInsertFavoriteItem_Favoritescreen.
    favorites_.MarkBookmarked(favoritesID, false);
    return true;
}

bool GameController::ProcessInsertFavoriteItem_Favoritescreen(int favoritesID, int favoritesNumber)
{
    // The inner result is passed on, so an exercise the course no longer has ends as a failure
    // too, and the entry stays unmarked.
    if (!StoreFavoriteChange(
            [&] { return InsertFavorite_Favoritescreen(favoritesID, favoritesNumber); }))
        return false;
    favorites_.MarkBookmarked(favoritesID, true);
    return true;
}

// Does not go through StoreFavoriteChange: it shows no message, and an exception from the database
// reaches the caller.
void GameController::DeleteAllFavorite()
{
    DataService userDB(*services_.files, DataService::UserDatabase);
    userDB.DeleteAllFavorite_UserDB();
}
