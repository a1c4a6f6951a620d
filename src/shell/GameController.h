#pragma once

#include "data/ButtonTopicItemEntity.h"
#include "data/ContentCopyCheck.h"
#include "data/ContentEncoding.h"
#include "data/ExerciseEntity.h"
#include "data/ItemListData.h"
#include "data/LearnerProgress.h"
#include "data/LevelItemEntity.h"
#include "data/Table_Favorite_UserDB.h"
#include "data/TestKind.h"
#include "platform/InstanceSlot.h"
#include "platform/RoutineOwner.h"
#include "platform/StorageProblem.h"
#include "platform/View.h"
#include "platform/ViewWiring.h"
#include "shell/Controller.h"
#include "shell/FavoritesState.h"
#include "shell/Rebuild.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class AppFiles;
class DataService;
struct Services;
class SearchField;
class ButtonTopicItem;
class TheoryPanel;

// The central controller: every view the logic touches and the working state that screens hand
// to one another. One instance, in the static slot gameController. Its routines are defined in
// the folder of the subsystem they belong to (browse/, practice/, ...); this header groups
// them the same way.
class GameController : public Controller
{
public:
    GameController(Services& services, FavoritesState& favorites);
    ~GameController() override;
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    static GameController* gameController;
    InstanceSlot<GameController> slot_{gameController, this};

    const char* Name() const override { return "GameController"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnStart() override;

    // --- Shell: counters, loading indicators, fades, moves, text ------------------------------
    void CountOpenApp();
    int CheckCountOpenApp() const;
    void ShowLoadingIcon(View iconRotate, View IconRotateTransform);
    void HideLoadingIcon(View iconRotate);
    void ShowPopupLoading();
    void HidePopupLoading();
    // The first `length` characters of `text`, then " ...".
    static QString Shortened(int length, const QString& text);
    // The files the app's databases are opened on, for routines outside this class.
    const AppFiles& Files() const;
    // About how many list rows are built within one frame; a list of more is slow work.
    static constexpr int kRowsPerFrame = 1000;
    // Work that fits in a frame runs at once: no loading popup, no frame lost. Slow work shows
    // the loading popup and runs `delay` seconds later, so that the popup is drawn before it (the
    // step is named `name`); the popup goes when it is done.
    void RunLoadingStep(bool slow, double delay, std::function<void()> work, const char* name);
    // Opens the screen of a choice through `confirm`: as it stands when `chosenID` is the choice
    // its list was last built for (`builtFor`), else rebuilt by a loading step that is slow when
    // the list has more than kRowsPerFrame `rows`. `builtFor` then names the choice.
    void ConfirmChoice(int chosenID, int& builtFor, int rows, double delay,
                       void (GameController::*confirm)(Rebuild), const char* name);

    // --- Data: content text encoding and the user tables --------------------------------------
    static QString CustomDecode(const QString& stringInput)
    {
        return ContentEncoding::CustomDecode(stringInput);
    }
    static QString DefaultDecode(const QString& stringInput)
    {
        return ContentEncoding::DefaultDecode(stringInput);
    }
    static QString DefaultEncode(const QString& plainText)
    {
        return ContentEncoding::DefaultEncode(plainText);
    }
    // Repairs a damaged user database first (UserDatabaseRepair) and tells the learner what was
    // kept; then creates any missing user table.
    void ProcessUserDB();

    // --- Browse ---------------------------------------------------------------------------------
    void LoadListLevelItem();
    void ConfirmButtonLevelItem(Rebuild rebuild);
    void LoadAllTopicItem();
    void LoadListTopicItem();
    void ConfirmButtonTopicItem(Rebuild rebuild);
    void ProcessSearchTopic(const QString& txtInputSearch);
    void DestroyListSearchTopicItem();
    // True when `key` starts a word of `textInput` (at 0 or after a blank).
    static bool SearchFirstCharacterOfWords(QChar key, const QString& textInput);
    // The search rule shared by every search: `query` (lower-cased, trimmed) is a substring of
    // the lower-cased text, and its first character starts a word there.
    static bool MatchesSearch(const QString& query, const QString& text);
    // "<count> <searchResultsFor> <b>query</b>", or "<noSearchResultsFor> <b>query</b>".
    static QString SearchResultLine(int count, const QString& query);
    // Fills listTopicIDSearch with the topics matching `query` (only those with theory when
    // asked) and listLevelIdInListTopicIDSearch with their levels in order of first hit.
    void CollectSearchHits(const QString& query, bool theoryOnly);
    // The topic search of the topic screen and of the theory popup: the hits go into `list` level
    // by level, a header per level, then `addRow` for each of its topics in hit order.
    void SearchTopicsByLevel(SearchField& search, const QString& txtInputSearch, View list,
                             bool theoryOnly,
                             const std::function<void(const ButtonTopicItemEntity&)>& addRow);
    void AddLevelHeader(View list, const QString& levelName);
    QString GetLevelNameByLevelID(int levelID) const;
    int TopicIndexOf(int topicID) const;
    // Reads the learner's progress again; false, with a log line, when it cannot be read (the
    // bars and counts then stay as they were).
    bool ReadLearnerProgress();
    // The mastery bars of the level rows and the home screen's mistakes and progress lines; the
    // bars of the topic rows on the topic screen.
    void ShowLevelMastery();
    void ShowTopicMastery();
    // The bar and its words for one row's count.
    static void ShowMastery(View wrap, View bar, View label, const LearnerProgress::Count& count);

    // --- Theory ---------------------------------------------------------------------------------
    // The theory panel, handed in once the graph is built.
    void UseTheoryPanel(TheoryPanel& panel) { theoryPanel_ = &panel; }
    void ShowHideTheoryPopup();
    // The notes of a topic, ending with a button that starts a test on it unless `offerTest` is
    // false (a test is under way).
    void ShowTheoryTopic(int topicID, bool offerTest = true);
    void LoadListTheoryItem();
    void DestroyListTheoryItem();
    void DestroyListSearchTheoryItem();
    void ProcessSearchTheory(const QString& txtInputSearch);
    bool CheckTheoryTopic(int topicID) const;
    void CheckButtonTheory(int topicID, View buttonTheory);

    // --- Practice: exam list, assembly, question flow, results, mixed tests ----------------------
    void LoadListExamItem();
    void DestroyListExamItem();
    void UpdateExamItem(int examNumber, int examID, int examCount, int examScore);
    void ConfirmButtonExamItem();
    // Takes the learner from wherever they are to the exams of topic `topicID` and starts the
    // first one not yet passed.
    void StartTopicTest(int topicID);
    void LoadAllExerciseItem();
    // False when no random test can be drawn (no exercises, or rows that never read).
    bool LoadDataRandomExercises();
    // The exercises of `ids` in that order, as a random test shows them; raises an error when
    // one is missing or does not decode.
    void LoadExercisesByExerciseIDs(const QList<int>& ids);
    // The levels the learner chose for random tests that the course still has, in level order;
    // empty for the whole course.
    QList<int> RandomTestLevelIDs() const;
    // Remembers the choice; every level of the course, or none, is the whole course.
    void SaveRandomTestLevelIDs(const QList<int>& levelIDs);
    void ClearChosenOptions();
    void RandomizeList(QList<ItemListData>& list);
    void DebugExerciseItem();
    void ProcessExerciseItem();
    // The letter of the option at 0-based `index`: "A" for 0.
    static QString OptionLetter(int index);
    bool CheckQuestionChoices(OptionColumn chosen) const;
    bool CheckShowQuickResult() const;
    void ProcessShowExplanation(bool choiceAnswer);
    // The text of the option in `column`; null when there is none.
    static QString OptionName(const ExerciseEntity& exercise, OptionColumn column);
    // The question with its gap filled by the right option, in bold; null when it has no gap.
    static QString CompletedQuestion(const ExerciseEntity& exercise);
    void ShowResultScreenQuestion();
    // Stores the result of a topic or mixed test in one transaction with `endPass`, the writes
    // that mark its pass finished: a pass is never finished without its score. When they could
    // not be stored (and logged), why; none comes back when they were stored.
    std::optional<StorageProblem::Kind>
    SaveScoreUserTest(const std::function<void(DataService&)>& endPass);
    bool CheckNextExamInTopic();
    void ProcessNextExam();
    // The result band of a score in per cent: 0 for none, then one per started 10 %.
    static int ScoreBand(float percentScore);
    View ResultAvatar(int band) const;
    void LoadMixedItem();
    void DestroyAllMixedItem();
    void UpdateMixedItem(int mixedNumber, int mixedID, int mixedCount, int mixedScore);
    void UpdateMixedItemForNext(int mixedNumber);
    // The rows after the next test show a lock and which test opens them.
    void ShowMixedItemsLocked(int nextNumber);
    void DefaultMixedItem(View tempObj);
    void ConfirmButtonLevelMixed(Rebuild rebuild);
    void ConfirmButtonMixedItem();
    bool CheckNextExamInMixed();
    // Whether the mixed test at `mixedNumber` of the chosen level is open, by the stored results
    // as the progression counts them; false when they cannot be read.
    bool MixedTestIsOpen(int mixedNumber) const;

    // --- Favorites ------------------------------------------------------------------------------
    // Stores a favorite (always as bookmarked) and tells the learner.
    void InsertFavorite(const Table_Favorite_UserDB& favorite);
    void DeleteFavorite(int exerciseID);
    bool CheckFavoriteID(int exerciseID);
    QString GetDateTime() const;
    // The name of a bookmark button: what a tap on it does.
    static QString BookmarkLabel(bool bookmarked);
    void ButtonBookmarkTestScreen_SetOn();
    void ButtonBookmarkTestScreen_SetOff();
    void ProcessButtonBookmark_TestScreen();
    void ProcessButtonBookmark_ResultScreen(int questionResultItemNumber);
    // False when the course no longer holds the exercise or where it came from.
    bool InsertFavorite_Favoritescreen(int favoritesID, int favoritesNumber);
    FavoritesState& Favorites() { return favorites_; }
    // Both return whether the change was stored; the list is marked only then.
    bool ProcessRemoveFavoriteItem_Favoritescreen(int favoritesID, int favoritesNumber);
    bool ProcessInsertFavoriteItem_Favoritescreen(int favoritesID, int favoritesNumber);
    // Empties the stored favorites.
    void DeleteAllFavorite();

    // --- Language -------------------------------------------------------------------------------
    // True when the text exists and has at least one character.
    static bool CheckLengthNull(const QString& strInput) { return !strInput.isEmpty(); }

    // --- Engagement -----------------------------------------------------------------------------
    void ShowWelcomePopup();
    void ShowAlertPopup(const QString& textContent);
    // The one line that tells a failed write: the text of `key`, then why when the data folder
    // is to blame, else the text of `otherwiseKey` (none when null).
    QString WriteFailureLine(const char* key, StorageProblem::Kind kind,
                             const char* otherwiseKey = nullptr) const;
    // The one notice after a damaged user database was repaired: how much of it was kept.
    void ShowUserDataRepaired(int results, int favorites);
    // The screens end above the advert banner while it is there.
    void resizeScreenToShowBanner();
    void resizeScreenToHideBanner();

    // --- Views (wired from the skin, never assigned by code) ------------------------------------
    View wrapScreen, iconLoadingTransform;
    View favoritesFilterPopup, theoryPopup, translatePopup, settingPopup, confirmPopup, ratePopup,
        loadingPopup, alertPopup, welcomePopup;
    View wrapButtonLevel, wrapButtonTopic, wrapButtonTopicSearch, wrapButtonMixed, wrapButtonExam,
        wrapTestResultContent, wrapButtonFavorites, wrapButtonFavoritesSearchFilter,
        wrapListTopicFavoritesFilter, wrapButtonTheory, wrapButtonTheorySearch;
    View templateItemExam, templateItemMixed, templateItemFavorites, templateItemTopicSearch,
        templateItemTheory, templateItemCategoryNameSearch, templateItemTopicFilter;
    View FooterBanner;
    View ListScrollView_HomeScreen, ListScrollView_TopicScreen, ListScrollView_MixedScreen,
        ListScrollView_ExamScreen, ScrollView_ResultScreenQuestion;
    View iconTrue, iconFalse, iconCircle, bgButtonChoice, bgButtonChoice_Choose, iconBookmark,
        iconNotBookmark, iconTrash, iconClose, iconSearch;
    View avatarBookWelcome1, avatarBookWelcome2, avatarBookWelcome3, avatarBookWelcome4;
    View avatarBookResult0, avatarBookResult1, avatarBookResult2, avatarBookResult3,
        avatarBookResult4, avatarBookResult5, avatarBookResult6, avatarBookResult7,
        avatarBookResult8, avatarBookResult9, avatarBookResult10;
    View avatarTrue1, avatarTrue2, avatarTrue3, avatarTrue4, avatarTrue5;
    View avatarFalse1, avatarFalse2, avatarFalse3, avatarFalse4, avatarFalse5;
    QList<View> listButtonChoices, listButtonChoices_ViewFavoriteScreen;

    // --- Working state
    // ----------------------------------------------------------------------------
    RoutineHandle routineRotateLoadingIcon;
    bool confirmPopupShowStatus = false;
    bool translatePopupShowStatus = false;
    bool ratePopupShowStatus = false;
    bool theoryPopupShowStatus = false;
    bool welcomePopupShowStatus = false;
    bool loadedDataTheoryPopupStatus = false;
    bool favoriteFilterPopupShowStatus = false;
    bool tempExerciseTopicOrMixed = false;
    bool anyTopicHasTheory = false;
    int tempLevelID = 0;
    int topicListLevelID = 0;
    int tempLevelMixedID = 0;
    int mixedListLevelID = 0;
    int tempTopicID = 0;
    int examListTopicID = 0;
    int tempExamID = 0;
    int tempExamNumber = 0;
    int tempExamNextID = 0;
    int tempMixedID = 0;
    int tempMixedNumber = 0;
    int tempMixedNextID = 0;
    int tempCountExercise = 0;
    int tempCurrentExerciseID = 0;
    int currentExerciseIndex = 0;
    int countExercisesRandomTest = 0;
    int countExercisesInExam = 0;
    int countExercisesMixedTest = 0;
    int currentMixedNumber = 0;
    // The kind of the test on the test screen; none before the first.
    std::optional<TestKind> testKind;
    QString tempLevelName;
    QString tempLevelMixedName;
    QString tempTopicName;
    QString tempExamName;
    QString tempMixedName;
    QString textTranslateInput;
    QString tempExerciseStringFeedback;
    // The option chosen for each question of the running test.
    QList<OptionColumn> chosenOptions;
    QList<LevelItemEntity> myListAllLevel;
    QList<ButtonTopicItemEntity> myListAllTopic;
    LearnerProgress learnerProgress;
    QList<ExerciseEntity> myListExercise;
    QList<int> listExamID;
    QList<int> listMixedID;
    QList<int> listLevelIdInListTopicIDSearch;
    QList<int> listTopicIDSearch;
    QList<int> listAllExerciseID;
    QList<int> listRandomExerciseID;
    QList<View> avatarBookWelcome;
    QList<View> avatarTrue;
    QList<View> avatarFalse;
    // The routines of this controller's own steps.
    RoutineOwner routines;

private:
    TheoryPanel* theoryPanel_ = nullptr;
    // The full check of a course copied at this start, once its first frames are out.
    Routine CheckNewContentCopy();
    Routine RotateLoadingIcon(View iconRotate);
    Routine DelayHideLoadingIcon(View iconRotate);
    void StopLoadingSpin();
    void AddTheoryEntry(View list, int number, const ButtonTopicItemEntity& topic);
    ButtonTopicItem& AddTopicSearchRow(const ButtonTopicItemEntity& topic, const QString& number);
    // The favorite a bookmark in the running test stores; `absentOption` fills missing options.
    Table_Favorite_UserDB FavoriteFromTest(const ExerciseEntity& exercise,
                                           const QString& absentOption) const;
    // Runs one write of the favorites, which returns whether it stored the change. When it did
    // not, or it failed, the learner is told and false comes back: the caller changes nothing.
    bool StoreFavoriteChange(const std::function<bool()>& write);
    void ProcessLoadListExamItem();
    // The row of the exam list a test on its topic starts with; -1 for an empty list.
    int FirstExamToTake() const;
    void ProcessLoadMixedItem();

    // A setting that could not be stored is told in an alert; one that fails before the popups
    // are set up at start is told once they are.
    void ShowSettingFailure(StorageProblem::Kind kind);
    bool alertsReady_ = false;
    QString pendingAlert_;
    std::optional<ContentCopyCheck> contentCheck_;

    Services& services_;
    FavoritesState& favorites_;
};
