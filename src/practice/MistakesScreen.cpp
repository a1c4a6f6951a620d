/*
 * Lists the questions the learner still gets wrong and makes tests from them. Loading the screen
 * reads the progress, drops exercises no longer in the content database and sorts the rest by
 * topic into listed_; rows are then made page by page as the learner scrolls. Tests take a
 * separate path: StartMistakesTest picks the exercises from learnerProgress and StartTest loads
 * them and opens the test screen. That path does not read progress itself, so a screen must have
 * read it before.
 */
#include "MistakesScreen.h"

#include "data/DataService.h"
#include "language/LanguageController.h"
#include "platform/DebugLog.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/UIScreenController.h"

#include <utility>

MistakesScreen* MistakesScreen::mistakesScreen = nullptr;

namespace {
// The text of option `column`, decoded; null when there is none.
QString OptionText(const Table_Exercise& exercise, OptionColumn column)
{
    const QString* columns[] = {&exercise.ExerciseOption1, &exercise.ExerciseOption2,
                                &exercise.ExerciseOption3, &exercise.ExerciseOption4};
    const int index = column.Index();
    // An index outside 0 to 3 gives a null string instead of reading past the four columns.
    return index >= 0 && index < 4 ? GameController::CustomDecode(*columns[index]) : QString();
}
} // namespace

std::vector<ViewWiring::Binding> MistakesScreen::ViewBindings()
{
    return {{"txtPractiseMistakes", &txtPractiseMistakes},
            {"wrapMistakes", &wrapMistakes},
            {"templateMistakeTopic", &templateMistakeTopic},
            {"templateMistakeItem", &templateMistakeItem},
            {"txtMistakesCount", &txtMistakesCount},
            {"buttonPractiseMistakes", &buttonPractiseMistakes},
            {"wrapPractiseMistakes", &wrapPractiseMistakes},
            {"emptyText_Mistakes", &emptyText},
            {"txtEmptyMistakes", &txtEmptyMistakes},
            {"ListScrollView_Mistakes", &scrollMistakes}};
}

void MistakesScreen::OnCreate()
{
    // The flag is ignored: the mistakes are read again each time.
    ScreenDeclaration mistakes;
    mistakes.id = ScreenId::Mistakes;
    mistakes.load = [this](Rebuild) { OnLoadMistakesScreen(); };
    UIScreenController::uIScreenController->Declare(std::move(mistakes));
}

void MistakesScreen::OnViewsCreated(const char* /*part*/)
{
    LanguageController::languageController->KeepFilled(
        {{&txtPractiseMistakes, "practiseMistakes"}});
    buttonPractiseMistakes.OnTap([this] { ButtonPractiseMistakes(); });
    scrollMistakes.OnScrolled([this] { ShowNextPageNearTheEnd(); });
}

// Old rows go first, then the list is worked out and the paging state reset, and only then is the
// first page made, because ShowNextPage depends on all three.
void MistakesScreen::OnLoadMistakesScreen()
{
    Header::header->txtName_Header.SetText(LanguageController::Text("mistakes"));
    GameController& game = *GameController::gameController;
    wrapMistakes.DestroyChildren();
    const QList<int> mistaken =
        game.ReadLearnerProgress() ? game.learnerProgress.MistakenExerciseIDs() : QList<int>();
    // An exercise the course no longer has is not shown.
    const QSet<int> present =
        DataService(game.Files(), DataService::ContentDatabase).GetDataPresentExerciseIDs(mistaken);
    // Collecting the IDs by topic first lets the loop below lay them out in course order while
    // keeping their order within a topic.
    QHash<int, QList<int>> byTopic;
    for (int id : mistaken) {
        if (present.contains(id))
            byTopic[game.learnerProgress.TopicOf(id)].append(id);
    }
    listed_.clear();
    // A topic without mistakes adds nothing. A mistake whose topic is not in myListAllTopic is
    // never reached here, so it is neither listed nor counted.
    for (const ButtonTopicItemEntity& topic : game.myListAllTopic)
        listed_.append(byTopic.value(topic.topicId));
    // Both must be reset together: shown_ is where the next page starts, and shownTopic_ is the
    // topic of the last row, with 0 for no row yet. A leftover topic could cost the first group
    // its heading.
    shown_ = 0;
    shownTopic_ = 0;
    ShowNextPage();
    wrapPractiseMistakes.SetActive(!listed_.isEmpty());
    emptyText.SetActive(listed_.isEmpty());
    txtEmptyMistakes.SetText(LanguageController::Text("emptyMistakes"));
    txtMistakesCount.SetText(LanguageController::Text("mistakesByTopic")
                                 .arg(LanguageController::Count(int(listed_.size()), "questions")));
}

// Runs on every scroll step, so it leaves early unless rows remain and the view is in the last
// quarter of its range.
void MistakesScreen::ShowNextPageNearTheEnd()
{
    // Vertical 0 is the end of the list.
    if (shown_ >= listed_.size() || scrollMistakes.NormalizedVertical() >= 0.25f)
        return;
    // A failure here is only logged, so the rows already made stay usable. The first page is made
    // outside this guard, and its errors reach whoever loads the screen.
    try {
        ShowNextPage();
    } catch (const std::exception& error) {
        DebugLog::Write(QStringLiteral("More mistakes could not be shown: %1")
                            .arg(QString::fromUtf8(error.what())));
    }
}

void MistakesScreen::ShowNextPage()
{
    GameController& game = *GameController::gameController;
    // The last page may be shorter: 95 mistakes come as 40, 40 and 15. Once all are shown the page
    // is empty.
    const QList<int> page = listed_.mid(shown_, PageSize);
    // The count moves on before the database is read, so a page whose read fails is not asked for
    // again at each scroll step.
    shown_ += int(page.size());
    const QHash<int, Table_Exercise> exercises =
        DataService(game.Files(), DataService::ContentDatabase).GetDataExercisesByExerciseIDs(page);
    // The hash has no order of its own, so the rows follow the page's list of IDs.
    for (int id : page) {
        const int topic = game.learnerProgress.TopicOf(id);
        // The exchange stores the new topic and compares the old one, so a heading comes only
        // where the topic changes: topics 3, 3, 7 give headings before the first and third rows.
        // As the topic is kept between pages, a group split across two pages is not headed twice.
        if (std::exchange(shownTopic_, topic) != topic) {
            for (const ButtonTopicItemEntity& entry : game.myListAllTopic) {
                if (entry.topicId == topic)
                    templateMistakeTopic.Instantiate(wrapMistakes)
                        .FindChild(QStringLiteral("txtCategoryName"))
                        .SetText(entry.topicName);
            }
        }
        // One the course lost since the list was made is left out.
        if (exercises.contains(id))
            AddMistake(exercises.value(id));
    }
}

void MistakesScreen::AddMistake(const Table_Exercise& exercise)
{
    const OptionColumn right = OptionColumn::FromNumber(exercise.ExerciseAnswer);
    View row = templateMistakeItem.Instantiate(wrapMistakes);
    row.FindChild(QStringLiteral("txtMistakeQuestion"))
        .SetText(GameController::CustomDecode(exercise.ExerciseQuestion));
    row.FindChild(QStringLiteral("txtMistakeAnswer"))
        .SetText(LanguageController::Text("rightAnswerIs")
                     .arg(GameController::OptionLetter(right.Index()) + QStringLiteral(". ") +
                          OptionText(exercise, right)));
    // The first number is the current run of right answers, the second the run needed; arg fills
    // the lowest-numbered place marker first, so their order matters.
    row.FindChild(QStringLiteral("txtMistakeProgress"))
        .SetText(LanguageController::Text("mistakeRightInARow")
                     .arg(GameController::gameController->learnerProgress.RightInARowOf(
                         exercise.ExerciseID))
                     .arg(Table_Mastery_UserDB::RightInARowToLearn));
    const QString explanation = GameController::CustomDecode(exercise.ExerciseExplanation);
    View explanationLabel = row.FindChild(QStringLiteral("txtMistakeExplanation"));
    explanationLabel.SetText(explanation);
    // Without an explanation the label is hidden, so that it does not show as an empty line.
    explanationLabel.SetActive(!explanation.isEmpty());
}

void MistakesScreen::ButtonPractiseMistakes()
{
    // -1 means mistakes from every topic.
    StartMistakesTest(-1);
}

void MistakesScreen::StartMistakesTest(int topicID)
{
    GameController& game = *GameController::gameController;
    QList<int> ids;
    try {
        // All matching mistakes are looked up, not just the first ten, because some may be gone
        // from the content database.
        QList<int> candidates;
        for (int id : game.learnerProgress.MistakenExerciseIDs()) {
            if (topicID == -1 || game.learnerProgress.TopicOf(id) == topicID)
                candidates.append(id);
        }
        const QHash<int, Table_Exercise> present =
            DataService(game.Files(), DataService::ContentDatabase)
                .GetDataExercisesByExerciseIDs(candidates);
        for (int id : candidates) {
            // Missing exercises do not use up places. With 12 candidates of which the second and
            // fifth are gone, the test still gets ten.
            if (ids.size() < TestSize && present.contains(id))
                ids.append(id);
        }
    } catch (const std::exception& error) {
        RefuseTest(QString::fromUtf8(error.what()));
        return;
    }
    // The list may be empty here; StartTest refuses it with the same alert.
    StartTest(ids);
}

void MistakesScreen::StartTest(const QList<int>& ids)
{
    GameController& game = *GameController::gameController;
    try {
        // Throwing sends an empty list down the same path as a failed load, so both end in one log
        // entry and one alert.
        if (ids.isEmpty())
            throw std::runtime_error("there are no mistakes to practise");
        game.LoadExercisesByExerciseIDs(ids);
    } catch (const std::exception& error) {
        RefuseTest(QString::fromUtf8(error.what()));
        return;
    }
    // Set only after the exercises have loaded, so a refused test leaves the previous kind in
    // place. The screen opens without a rebuild because its exercises were just loaded by ID.
    game.testKind = TestKind::Mistakes;
    UIScreenController::uIScreenController->OpenScreen(ScreenId::Test, Rebuild::No);
}

// The technical reason goes to the log only; the learner sees a general message.
void MistakesScreen::RefuseTest(const QString& why)
{
    DebugLog::Write(QStringLiteral("The mistakes test cannot be made: %1").arg(why));
    GameController::gameController->ShowAlertPopup(LanguageController::Text("testLoadError"));
}
