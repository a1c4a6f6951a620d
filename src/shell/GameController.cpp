/*
 * Starts the controller and gives the other screens two shared ways to run work: at once, or later
 * behind a loading popup. OnCreate counts the launch; OnStart then hides the popups, resets the
 * choices, refreshes the course copy, reads the level and topic lists and prepares the learner's
 * database, in that order. Delayed work, the turning icon and the later check of the course copy
 * are coroutines held by the one routines member. A failed setting write can arrive before the
 * popups are ready, so its alert waits in pendingAlert_ until OnStart shows it.
 */
#include "GameController.h"

#include "data/DataService.h"
#include "data/DesiredRetention.h"
#include "data/Settings.h"
#include "data/UserDatabaseRepair.h"
#include "platform/DebugLog.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"

GameController* GameController::gameController = nullptr;

namespace {
// The full check of a course copied at this start waits for the first frames to be out.
constexpr double kContentCheckDelay = 0.5;
} // namespace

// learnerProgress and routines are built from the parameter because services_ is declared after
// them and is not bound yet at that point.
GameController::GameController(Services& services, FavoritesState& favorites)
    : learnerProgress(*services.files), routines(*services.loop), services_(services),
      favorites_(favorites)
{
    // The listener keeps a bare this, so it may not outlive the controller; the destructor
    // replaces it with an empty one.
    if (services_.preferences)
        services_.preferences->SetFailureListener(
            [this](StorageProblem::Kind kind) { ShowSettingFailure(kind); });
}

GameController::~GameController()
{
    if (services_.preferences)
        services_.preferences->SetFailureListener({});
}

void GameController::OnCreate()
{
    CountOpenApp();
}

std::vector<ViewWiring::Binding> GameController::ViewBindings()
{
// The field's own name becomes the binding's name, so renaming a member also changes the name
// under which its view is looked up.
#define BIND(field)                                                                                \
    ViewWiring::Binding                                                                            \
    {                                                                                              \
#field, &field                                                                             \
    }
    // A view inside a screen or popup made when first needed is handed over when it is made.
#define BIND_IN(field, part)                                                                       \
    ViewWiring::Binding                                                                            \
    {                                                                                              \
#field, &field, part                                                                       \
    }
    // The bindings hold addresses of members, so they are valid only while this controller exists
    // at the same place.
    return {BIND(wrapScreen),
            BIND(iconLoadingTransform),
            BIND(favoritesFilterPopup),
            BIND(theoryPopup),
            BIND(translatePopup),
            BIND(settingPopup),
            BIND(confirmPopup),
            BIND(ratePopup),
            BIND(loadingPopup),
            BIND(alertPopup),
            BIND(welcomePopup),
            BIND(wrapButtonLevel),
            BIND_IN(wrapButtonTopic, "topicScreen"),
            BIND_IN(wrapButtonTopicSearch, "topicScreen"),
            BIND_IN(wrapButtonMixed, "mixedScreen"),
            BIND_IN(wrapButtonExam, "examScreen"),
            BIND_IN(wrapTestResultContent, "testScreen"),
            BIND_IN(wrapButtonFavorites, "favoritesScreen"),
            BIND_IN(wrapButtonFavoritesSearchFilter, "favoritesScreen"),
            BIND_IN(wrapListTopicFavoritesFilter, "favoritesFilterPopup"),
            BIND_IN(wrapButtonTheory, "theoryPopup"),
            BIND_IN(wrapButtonTheorySearch, "theoryPopup"),
            BIND_IN(templateItemExam, "examScreen"),
            BIND_IN(templateItemMixed, "mixedScreen"),
            BIND_IN(templateItemFavorites, "favoritesScreen"),
            BIND_IN(templateItemTopicSearch, "topicScreen"),
            BIND_IN(templateItemTheory, "theoryPopup"),
            BIND_IN(templateItemCategoryNameSearch, "topicScreen"),
            BIND_IN(templateItemTopicFilter, "favoritesFilterPopup"),
            BIND(FooterBanner),
            BIND(ListScrollView_HomeScreen),
            BIND_IN(ListScrollView_TopicScreen, "topicScreen"),
            BIND_IN(ListScrollView_MixedScreen, "mixedScreen"),
            BIND_IN(ListScrollView_ExamScreen, "examScreen"),
            BIND_IN(ScrollView_ResultScreenQuestion, "testScreen"),
            BIND(iconTrue),
            BIND(iconFalse),
            BIND(iconCircle),
            BIND(bgButtonChoice),
            BIND(bgButtonChoice_Choose),
            BIND(iconBookmark),
            BIND(iconNotBookmark),
            BIND(iconTrash),
            BIND(iconClose),
            BIND(iconSearch),
            BIND(avatarBookWelcome1),
            BIND(avatarBookWelcome2),
            BIND(avatarBookWelcome3),
            BIND(avatarBookWelcome4),
            BIND(avatarBookResult0),
            BIND(avatarBookResult1),
            BIND(avatarBookResult2),
            BIND(avatarBookResult3),
            BIND(avatarBookResult4),
            BIND(avatarBookResult5),
            BIND(avatarBookResult6),
            BIND(avatarBookResult7),
            BIND(avatarBookResult8),
            BIND(avatarBookResult9),
            BIND(avatarBookResult10),
            BIND(avatarTrue1),
            BIND(avatarTrue2),
            BIND(avatarTrue3),
            BIND(avatarTrue4),
            BIND(avatarTrue5),
            BIND(avatarFalse1),
            BIND(avatarFalse2),
            BIND(avatarFalse3),
            BIND(avatarFalse4),
            BIND(avatarFalse5)};
#undef BIND_IN
#undef BIND
}

void GameController::OnStart()
{
    for (View* popup : {&settingPopup, &confirmPopup, &translatePopup, &theoryPopup, &ratePopup,
                        &loadingPopup, &alertPopup})
        popup->SetActive(false);
    // Set after the loop has hidden alertPopup; a waiting alert shown any earlier would be hidden
    // again with the rest. The exchange empties pendingAlert_, so the text is shown once.
    alertsReady_ = true;
    if (!pendingAlert_.isEmpty())
        ShowAlertPopup(std::exchange(pendingAlert_, {}));

    // -1 means nothing chosen yet. The header's initial 0 would not do for an id that
    // ConfirmChoice compares: a first choice with id 0 would look as if its list were already
    // built.
    for (int* id :
         {&tempMixedNextID, &tempExamNextID, &tempMixedID, &tempLevelID, &topicListLevelID,
          &tempLevelMixedID, &mixedListLevelID, &tempTopicID, &examListTopicID, &tempExamID})
        *id = -1;
    currentExerciseIndex = 0;
    tempCountExercise = 0;
    tempCurrentExerciseID = 0;
    tempExerciseTopicOrMixed = true;
    countExercisesRandomTest = 10;
    countExercisesInExam = 10;
    countExercisesMixedTest = 20;

    // Must come before the two list loads, which read the course.
    DataService::RefreshContentCopy(*services_.files);
    try {
        LoadListLevelItem();
        LoadAllTopicItem();
    } catch (const std::exception&) {
        // A course copied at this start was checked by its stamp alone; checked in full now, a
        // package damaged in place stops the start with its own name, as it would have before.
        DataService::RefreshContentCopy(*services_.files);
        // Reached only when the second refresh raised nothing; the first error then goes on
        // unchanged and still stops the start.
        throw;
    }
    ProcessUserDB();
    // Started only once the lists have loaded, so a start that fails above leaves no check behind.
    routines.StartManaged(CheckNewContentCopy(), "CheckNewContentCopy");

    listAllExerciseID.clear();
    ShowWelcomePopup();

    // The lists hold View values taken now, so the single avatar fields must be wired before this
    // runs.
    avatarTrue = {avatarTrue1, avatarTrue2, avatarTrue3, avatarTrue4, avatarTrue5};
    avatarFalse = {avatarFalse1, avatarFalse2, avatarFalse3, avatarFalse4, avatarFalse5};
}

void GameController::ProcessUserDB()
{
    // Repair comes first, before the database is opened to create tables; the result is empty when
    // there is nothing to tell the learner.
    const std::optional<UserDatabaseRepair::Kept> kept = UserDatabaseRepair(*services_.files).Run();
    DataService(*services_.files, DataService::UserDatabase).CreateMissingTables_UserDB();
    // Without them the lists only show less progress, so a failure here must not stop the start.
    try {
        // Needs the tables created just above. Errors from the repair or from creating the tables
        // are not caught here and do stop the start.
        LearnerProgress::CatchUp(*services_.files, MemoryModelOf(*services_.preferences));
    } catch (const std::exception& error) {
        DebugLog::Write(QStringLiteral("Could not count the kept answers: %1")
                            .arg(QString::fromUtf8(error.what())));
    }
    if (kept)
        ShowUserDataRepaired(kept->results, kept->favorites);
}

void GameController::CountOpenApp()
{
    PreferenceStore& preferences = *services_.preferences;
    // A read followed by a write: a stored 4 becomes 5. It runs from OnCreate, so
    // CheckCountOpenApp already includes the current launch.
    preferences.Set(Settings::OpenCount, preferences.Get(Settings::OpenCount) + 1);
}

int GameController::CheckCountOpenApp() const
{
    return services_.preferences->Get(Settings::OpenCount);
}

Routine GameController::CheckNewContentCopy()
{
    co_await FrameLoop::Wait(kContentCheckDelay);
    // Empty when no copy awaits its full check, and the routine ends without creating one.
    const std::optional<QString> path = DataService::UnverifiedContentCopy(*services_.files);
    if (!path)
        co_return;
    contentCheck_.emplace(*path);
    // Polled once a frame, with control going back to the frame loop in between, so the screens
    // stay responsive while the check is unfinished.
    while (!contentCheck_->Done())
        co_await FrameLoop::NextFrame();
    // Taken before the reset, which destroys the check that supplies the text.
    const QString problem = contentCheck_->Problem();
    contentCheck_.reset();
    // The copy stays unverified: the next start checks it again and copies it from the package.
    if (!problem.isEmpty())
        DebugLog::Write(QStringLiteral("The copy of %1 is damaged (%2): it is copied again at "
                                       "the next start")
                            .arg(DataService::ContentDatabase, problem));
}

void GameController::StopLoadingSpin()
{
    // Only one indicator spins at a time; a new one takes the slot.
    routines.Stop(std::exchange(routineRotateLoadingIcon, {}));
}

// The first view is the one shown and later hidden, the second the one that turns; for the loading
// popup these are the popup and the icon inside it.
void GameController::ShowLoadingIcon(View iconRotate, View IconRotateTransform)
{
    iconRotate.SetActive(true);
    // RotateLoadingIcon never ends by itself. Without this stop, overwriting the handle would
    // leave the earlier icon turning with nothing left to stop it.
    StopLoadingSpin();
    routineRotateLoadingIcon =
        routines.Start(RotateLoadingIcon(IconRotateTransform), "RotateLoadingIcon");
}

Routine GameController::RotateLoadingIcon(View iconRotate)
{
    for (;;) {
        // Scaled by the frame time so that the speed does not depend on the frame rate: a frame of
        // 0.02 s turns the icon by 10.
        iconRotate.SetRotation(iconRotate.Rotation() - 500.0f * float(services_.loop->DeltaTime()));
        co_await FrameLoop::Wait(0.01);
    }
}

// Stops whichever icon holds the shared slot, then hides the given view.
Routine GameController::DelayHideLoadingIcon(View iconRotate)
{
    co_await FrameLoop::Wait(0.001);
    StopLoadingSpin();
    iconRotate.SetActive(false);
}

// Returns before the view is hidden; the hiding happens in a routine after a short wait.
void GameController::HideLoadingIcon(View iconRotate)
{
    routines.StartManaged(DelayHideLoadingIcon(iconRotate), "DelayHideLoadingIcon");
}

void GameController::ShowPopupLoading()
{
    ShowLoadingIcon(loadingPopup, iconLoadingTransform);
}

void GameController::HidePopupLoading()
{
    HideLoadingIcon(loadingPopup);
}

const AppFiles& GameController::Files() const
{
    return *services_.files;
}

// After a call with slow false the work is done; with slow true it has not begun, so a caller may
// not rely on its results in the next statement.
void GameController::RunLoadingStep(bool slow, double delay, std::function<void()> work,
                                    const char* name)
{
    if (!slow) {
        work();
        return;
    }
    ShowPopupLoading();
    // The work is moved into the closure because it runs after this call has returned, when the
    // parameter is gone.
    routines.StartManaged(AfterDelay(delay,
                                     [this, work = std::move(work)] {
                                         work();
                                         HidePopupLoading();
                                     }),
                          QString::fromLatin1(name));
}

// With builtFor at -1, choosing 7 rebuilds and stores 7; choosing 7 again opens the list as it
// stands. A rebuild of 1000 rows still runs at once, one of 1001 goes through the loading popup.
void GameController::ConfirmChoice(int chosenID, int& builtFor, int rows, double delay,
                                   void (GameController::*confirm)(Rebuild), const char* name)
{
    // Compared before the next line overwrites builtFor, which is a reference to the caller's own
    // variable.
    const bool rebuild = chosenID != builtFor;
    builtFor = chosenID;
    if (!rebuild) {
        (this->*confirm)(Rebuild::No);
        return;
    }
    RunLoadingStep(
        rows > kRowsPerFrame, delay, [this, confirm] { (this->*confirm)(Rebuild::Yes); }, name);
}

QString GameController::Shortened(int length, const QString& text)
{
    // The dots are added even when nothing was cut: with length 5, "Hello world" gives "Hello ..."
    // and "Hi" gives "Hi ...".
    return text.left(length) + QStringLiteral(" ...");
}
