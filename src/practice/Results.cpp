/*
 * Shows how a test went, stores its score and moves on to the next test. ShowResultScreenQuestion
 * reads myListExercise and chosenOptions side by side, so index i must mean the same question in
 * both. SaveScoreUserTest writes the count of right answers from TestScreen to the user database,
 * and ProcessNextExam advances the current id and number before reloading the test screen.
 * testKind steers these steps: topic and mixed tests keep a score row and move to a next id, while
 * a random test draws new exercises.
 */
#include "QuestionResultItem.h"
#include "TestRow.h"
#include "TestScreen.h"
#include "data/DataService.h"
#include "data/WriteProblem.h"
#include "language/LanguageController.h"
#include "platform/AppFiles.h"
#include "platform/DebugLog.h"
#include "platform/Services.h"
#include "shell/GameController.h"
#include "shell/Palette.h"
#include "shell/ScreenId.h"
#include "shell/UIScreenController.h"

namespace {

// Fills one answer row in two stages. The plain look is set first for every option, which clears
// marks left from an earlier test; only the right and the chosen option go on to get colour, bold
// text and a mark.
void ShowAnswerRow(AnswerRow& answer, const ExerciseOptionEntity& option, OptionColumn right,
                   OptionColumn chosen)
{
    const GameController& game = *GameController::gameController;
    answer.row.SetActive(true);
    answer.txtItemAnswer.SetText(option.text);
    answer.txtItemAnswer.SetColor(Palette::Current().answerText);
    answer.txtItemAnswer.SetBold(false);
    answer.iconTrueFalse_Image.SetPicture(game.iconCircle.Picture());
    answer.iconTrueFalse_Text.SetActive(true);
    // Marked by column: an option keeps its column even when an earlier one is empty.
    const bool isRight = option.column == right;
    // Both flags are true when the learner was right. The right colour and picture then win, and
    // the label says both selected and right.
    const bool isChosen = option.column == chosen;
    // Read as the marks show it: "A, went, selected, wrong".
    QStringList reading{answer.iconTrueFalse_Text.Text(), option.text};
    if (isChosen)
        reading << LanguageController::Text("choiceSelected");
    if (isRight || isChosen)
        reading << LanguageController::Text(isRight ? "choiceRight" : "choiceWrong");
    answer.txtItemAnswer.SetLabel(reading.join(QStringLiteral(", ")));
    if (!isRight && !isChosen)
        return;
    answer.txtItemAnswer.SetColor(isRight ? Palette::Current().rightAnswer
                                          : Palette::Current().wrongAnswer);
    answer.txtItemAnswer.SetBold(true);
    answer.iconTrueFalse_Image.SetPicture(isRight ? game.iconTrue.Picture()
                                                  : game.iconFalse.Picture());
    // The mark takes the letter's place. The letter is switched on again at the top of the
    // function when the row is reused.
    answer.iconTrueFalse_Text.SetActive(false);
}
} // namespace

// Bands are ten percent wide and include their upper end: 30 gives 3, 35 gives 4, and everything
// above 90 gives 10. Band 0 is kept for a score of exactly zero, so a single right answer already
// reaches band 1.
int GameController::ScoreBand(float percentScore)
{
    if (percentScore == 0.0f)
        return 0;
    for (int band = 1; band < 10; ++band) {
        if (percentScore <= float(band * 10))
            return band;
    }
    return 10;
}

View GameController::ResultAvatar(int band) const
{
    // The position in the table is the band, so the order has to follow ScoreBand. The clamp keeps
    // a band outside 0 to 10 from reading past the table.
    const View* avatars[] = {&avatarBookResult0, &avatarBookResult1, &avatarBookResult2,
                             &avatarBookResult3, &avatarBookResult4, &avatarBookResult5,
                             &avatarBookResult6, &avatarBookResult7, &avatarBookResult8,
                             &avatarBookResult9, &avatarBookResult10};
    return *avatars[std::clamp(band, 0, 10)];
}

void GameController::ShowResultScreenQuestion()
{
    for (int i = 0; i < tempCountExercise; ++i) {
        View row = wrapTestResultContent.ListItem(i);
        row.SetActive(true);
        QuestionResultItem& item = row.Attached<QuestionResultItem>();
        const ExerciseEntity& exercise = myListExercise[i];
        const OptionColumn right = exercise.answer;
        const OptionColumn chosen = chosenOptions[i];
        // The row passes this index on when its bookmark or report button is tapped.
        item.questionResultItemNumber = i;
        item.exerciseID = exercise.exerciseId;
        item.imgTrueFalseBackground.SetColor(chosen == right ? Palette::Current().accent
                                                             : Palette::Current().danger);
        item.txtRequirementResultItem.SetText(QString::number(i + 1) + QStringLiteral(". ") +
                                              exercise.requirement);
        item.txtQuestionResultItem.SetText(exercise.question);
        item.buttonReport.SetLabel(LanguageController::Text("report"));
        // All answer rows are hidden first, and ShowAnswerRow shows those it fills. The smaller of
        // the two sizes bounds the loop: three options on four rows leave the last one hidden.
        for (AnswerRow* answer : item.listItemAnswer)
            answer->row.SetActive(false);
        for (int k = 0; k < std::min(exercise.options.size(), item.listItemAnswer.size()); ++k)
            ShowAnswerRow(*item.listItemAnswer[k], exercise.options[k], right, chosen);
        // Hidden before the check, because a reused row may still show the explanation of another
        // exercise.
        item.wrapTextResult.SetActive(false);
        if (!exercise.explanation.isEmpty()) {
            item.wrapTextResult.SetActive(true);
            item.txtTextResult.SetText(exercise.explanation);
            item.wrapResult.SetColor(chosen == right ? Palette::Current().accentSoft
                                                     : Palette::Current().dangerSoft);
        }
        const bool topicTest = testKind == TestKind::Topic;
        item.buttonBookmark.SetActive(topicTest);
        if (topicTest) {
            item.buttonBookmarkIcon.SetPicture(exercise.bookmarked ? iconBookmark.Picture()
                                                                   : iconNotBookmark.Picture());
            item.buttonBookmark.SetLabel(BookmarkLabel(exercise.bookmarked));
        }
    }
    // Hides rows left from a longer test: after 20 questions, a test of 10 fills rows 0 to 9 and
    // hides those from index 10 on.
    wrapTestResultContent.HideItemsFrom(tempCountExercise);
}

// Returns nothing on success and the kind of storage problem on failure, so exceptions derived
// from std::exception don't reach the caller.
std::optional<StorageProblem::Kind>
GameController::SaveScoreUserTest(const std::function<void(DataService&)>& endPass)
{
    // A random test has no row of its own and must not overwrite an exam's or mixed test's.
    const bool topicTest = testKind == TestKind::Topic;
    const bool mixedTest = testKind == TestKind::Mixed;
    const int score = TestScreen::testScreen->countTrueChoices;
    try {
        DataService userDB(*services_.files, DataService::UserDatabase);
        userDB.WriteTogether_UserDB([&] {
            // Runs for every kind of test, also a random one that writes no score. It shares the
            // database object and the grouped write with the score; if it throws, the score steps
            // after it are skipped.
            endPass(userDB);
            // The row is looked up first, so that exactly one write is tried: a failed insert
            // retried as an update would wait out a locked file twice.
            if (topicTest) {
                // A repeated exam only gets its score replaced; the first time, the number of
                // exercises is stored with it.
                if (userDB.GetDataExamByExamID_UserDB(tempExamID))
                    userDB.UpdateDataExamByExamID_UserDB(tempExamID, score);
                else
                    userDB.InsertExam_UserDB(tempExamID, tempCountExercise, score);
            } else if (mixedTest) {
                if (userDB.GetDataMixedByMixedID_UserDB(tempMixedID))
                    userDB.UpdateDataMixedByMixedID_UserDB(tempMixedID, score);
                else
                    userDB.InsertMixed_UserDB(tempMixedID, tempCountExercise, score, tempLevelID);
            }
        });
    } catch (const std::exception& error) {
        const QString folder = services_.files->PersistentDataPath();
        DebugLog::Write(QStringLiteral("The result could not be saved: %1")
                            .arg(WriteProblem::Words(error, folder)));
        return WriteProblem::Of(error, folder);
    }
    return std::nullopt;
}

// Hands tempExamNextID to NextTestID; ProcessNextExam later takes the exam to open from that
// field, so this check belongs before it.
bool GameController::CheckNextExamInTopic()
{
    return NextTestID(listExamID, tempExamNumber, tempExamNextID);
}

void GameController::ProcessNextExam()
{
    UIScreenController& navigator = *UIScreenController::uIScreenController;
    if (testKind == TestKind::Topic) {
        tempExamID = tempExamNextID;
        ++tempExamNumber;
        // The next exam's own name, for its title and the favorites taken in it.
        DataService data(*services_.files, DataService::ContentDatabase);
        // The number has already moved on, so the name is built with the new one.
        if (const std::optional<Table_Exam> exam = data.GetDataExamByExamID(tempExamID))
            tempExamName = NameOfExam(*exam, tempExamNumber);
        navigator.ReloadScreen(ScreenId::Test, Rebuild::Yes);
    } else if (testKind == TestKind::Mixed) {
        tempMixedID = tempMixedNextID;
        ++tempMixedNumber;
        tempMixedName = TestName(QString(), tempMixedNumber);
        LoadMixedItem();
        navigator.ReloadScreen(ScreenId::Test, Rebuild::Yes);
    } else if (testKind == TestKind::Random) {
        // The exercises are drawn before the reload, so a failed draw shows the alert and leaves
        // the present screen in place.
        if (!LoadDataRandomExercises()) {
            ShowAlertPopup(
                LanguageController::languageController->GetText(QStringLiteral("testRandomError")));
            return;
        }
        navigator.ReloadScreen(ScreenId::Test, Rebuild::No);
    }
}
