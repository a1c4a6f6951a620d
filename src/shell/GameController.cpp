#include "GameController.h"

#include "data/DataService.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/Tween.h"

GameController* GameController::gameController = nullptr;

namespace {
const QString kCountOpenApp = QStringLiteral("countOpenApp");
// The dimming backdrop of sliding popups: a dark grey whose alpha steps by 20 of 255.
constexpr int kBackdropGrey = 56;
constexpr int kBackdropStep = 20;

void SetBackdropAlpha(View& backdrop, int alpha)
{
    backdrop.SetColor(Rgba::FromBytes(kBackdropGrey, kBackdropGrey, kBackdropGrey, alpha));
}
} // namespace

GameController::GameController(Services& services) : services_(services)
{
    gameController = this;
}

void GameController::OnCreate()
{
    CountOpenApp();
}

GameController::~GameController()
{
    if (gameController == this)
        gameController = nullptr;
}

std::vector<ViewWiring::Binding> GameController::ViewBindings()
{
#define BIND(field)                                                                                \
    ViewWiring::Binding                                                                            \
    {                                                                                              \
#field, &field                                                                             \
    }
    return {BIND(wrapScreen),
            BIND(iconLoadingTransform),
            BIND(mainScreen),
            BIND(topicScreen),
            BIND(examScreen),
            BIND(testScreen),
            BIND(mixedScreen),
            BIND(favoritescreen),
            BIND(viewFavoriteScreen),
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
            BIND(wrapButtonTopic),
            BIND(wrapButtonTopicSearch),
            BIND(wrapButtonMixed),
            BIND(wrapButtonExam),
            BIND(wrapTestResultContent),
            BIND(wrapButtonFavorites),
            BIND(wrapButtonFavoritesSearchFilter),
            BIND(wrapListTopicFavoritesFilter),
            BIND(wrapButtonTheory),
            BIND(wrapButtonTheorySearch),
            BIND(templateItemExam),
            BIND(templateItemMixed),
            BIND(templateItemFavorites),
            BIND(templateItemTopicSearch),
            BIND(templateItemTheory),
            BIND(templateItemCategoryNameSearch),
            BIND(templateItemTopicFilter),
            BIND(FooterBanner),
            BIND(ListScrollView_HomeScreen),
            BIND(ListScrollView_TopicScreen),
            BIND(ListScrollView_MixedScreen),
            BIND(ListScrollView_ExamScreen),
            BIND(ScrollView_ResultScreenQuestion),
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
#undef BIND
}

void GameController::OnStart()
{
    for (View* popup : {&settingPopup, &confirmPopup, &translatePopup, &theoryPopup, &ratePopup,
                        &loadingPopup, &alertPopup})
        popup->SetActive(false);

    for (int* id : {&tempMixedNextID, &tempMixedIDChoosed, &tempExamNextID, &tempMixedID,
                    &tempLevelID, &tempLevelIDChoosed, &tempLevelMixedID, &tempLevelMixedIDChoosed,
                    &tempTopicID, &tempTopicIDChoosed, &tempExamID, &tempExamIDChoosed})
        *id = -1;
    tempCurrentExerciseNumb = 0;
    tempCountExercise = 0;
    tempCurrentExerciseID = 0;
    countAllFavorites = 0;
    tempExerciseTopicOrMixed = true;
    countExercisesRandomTest = 10;
    countExercisesInExam = 10;
    countExercisesMixedTest = 20;

    DataService::RefreshContentCopy();
    LoadListLevelItem();
    LoadAllTopicItem();
    ProcessUserDB();

    listAllExerciseID.clear();
    ShowWelcomePopup();

    avatarTrue = {avatarTrue1, avatarTrue2, avatarTrue3, avatarTrue4, avatarTrue5};
    avatarFalse = {avatarFalse1, avatarFalse2, avatarFalse3, avatarFalse4, avatarFalse5};
}

void GameController::ProcessUserDB()
{
    DataService(DataService::UserDatabase).CreateMissingTables_UserDB();
}

void GameController::CountOpenApp()
{
    PreferenceStore& preferences = *services_.preferences;
    preferences.SetInt(kCountOpenApp, preferences.GetInt(kCountOpenApp, 0) + 1);
}

int GameController::CheckCountOpenApp() const
{
    return services_.preferences->GetInt(kCountOpenApp, 0);
}

void GameController::StopLoadingSpin()
{
    // Only one indicator spins at a time; a new one takes the slot.
    services_.loop->Stop(std::exchange(routineRotateLoadingIcon, {}));
}

void GameController::ShowLoadingIcon(View iconRotate, View IconRotateTransform)
{
    iconRotate.SetActive(true);
    StopLoadingSpin();
    routineRotateLoadingIcon =
        services_.loop->Start(RotateLoadingIcon(IconRotateTransform), "RotateLoadingIcon");
}

Routine GameController::RotateLoadingIcon(View iconRotate)
{
    for (;;) {
        iconRotate.SetRotation(iconRotate.Rotation() - 500.0f * float(services_.loop->DeltaTime()));
        co_await FrameLoop::Wait(0.01);
    }
}

Routine GameController::DelayHideLoadingIcon(View iconRotate)
{
    co_await FrameLoop::Wait(0.001);
    StopLoadingSpin();
    iconRotate.SetActive(false);
}

void GameController::HideLoadingIcon(View iconRotate)
{
    services_.loop->Start(DelayHideLoadingIcon(iconRotate), "DelayHideLoadingIcon");
}

void GameController::ShowPopupLoading()
{
    ShowLoadingIcon(loadingPopup, iconLoadingTransform);
}

void GameController::HidePopupLoading()
{
    HideLoadingIcon(loadingPopup);
}

RoutineHandle GameController::AnimationObjectMoveY(View objectMove, float locationTo,
                                                   float timeDuration)
{
    return services_.loop->Start(
        Tween::MoveLocalY(*services_.loop, objectMove, locationTo, timeDuration), "MoveY");
}

RoutineHandle GameController::AnimationObjectMoveX(View objectMove, float locationTo,
                                                   float timeDuration)
{
    return services_.loop->Start(
        Tween::MoveLocalX(*services_.loop, objectMove, locationTo, timeDuration), "MoveX");
}

Routine GameController::FadeBackground(View objectTransfarent, int alphaStart, int alphaEnd,
                                       int step)
{
    // Counts in int, not in a byte, so an unusual target cannot wrap around and never end.
    for (int alpha = alphaStart; step > 0 ? alpha <= alphaEnd : alpha > alphaEnd; alpha += step) {
        SetBackdropAlpha(objectTransfarent, alpha);
        co_await FrameLoop::Wait(0.01);
    }
}

RoutineHandle GameController::DelaySetBackgroundTransfarentShow(View objectTransfarent, int alphaTo)
{
    return services_.loop->Start(FadeBackground(objectTransfarent, 0, alphaTo, kBackdropStep),
                                 "DelaySetBackgroundTransfarentShow");
}

RoutineHandle GameController::DelaySetBackgroundTransfarentHide(View objectTransfarent,
                                                                int alphaFrom)
{
    // Alpha 0 is never set: the caller hides the whole popup when its own delay ends.
    return services_.loop->Start(FadeBackground(objectTransfarent, alphaFrom, 0, -kBackdropStep),
                                 "DelaySetBackgroundTransfarentHide");
}

RoutineHandle GameController::StartDelayed(double seconds, std::function<void()> step,
                                           const char* name)
{
    return services_.loop->Start(
        [](double wait, std::function<void()> run) -> Routine {
            co_await FrameLoop::Wait(wait);
            run();
        }(seconds, std::move(step)),
        QString::fromLatin1(name));
}

void GameController::RestartDelayed(RoutineHandle& handle, double seconds,
                                    std::function<void()> step, const char* name)
{
    StopDelayed(handle);
    handle = StartDelayed(seconds, std::move(step), name);
}

void GameController::StopDelayed(RoutineHandle& handle)
{
    services_.loop->Stop(std::exchange(handle, {}));
}

void GameController::RunLoadingStep(bool slow, double delay, std::function<void()> work,
                                    const char* name)
{
    if (!slow) {
        work();
        return;
    }
    ShowPopupLoading();
    StartDelayed(
        delay,
        [this, work = std::move(work)] {
            work();
            HidePopupLoading();
        },
        name);
}

void GameController::ConfirmChoice(int chosenID, int& idChoosed, int rows, double delay,
                                   void (GameController::*confirm)(bool), const char* name)
{
    const bool rebuild = chosenID != idChoosed;
    idChoosed = chosenID;
    if (!rebuild) {
        (this->*confirm)(false);
        return;
    }
    RunLoadingStep(
        rows > kRowsPerFrame, delay, [this, confirm] { (this->*confirm)(true); }, name);
}

QString GameController::CustormCutStringToShow(int lengthToCut, const QString& stringInput)
{
    return stringInput.left(lengthToCut) + QStringLiteral(" ...");
}
