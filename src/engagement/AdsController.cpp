/*
 * Loads and shows the banner, the full-screen advert and the rewarded advert, each driven by the
 * events of its advert object. OnCreate has to come before OnStart, as it reads the unit ids and
 * initializes the network that the requests use. Full-screen adverts are tried when the Test
 * screen is about to load and are spaced by countDownTime, which is at its full value whenever one
 * may show. A rewarded advert notes its outcome in RewardAdSuccess, and its closing passes that on
 * to OnRewardResult.
 */
#include "AdsController.h"

#include "platform/AppConfig.h"
#include "platform/DebugLog.h"
#include "platform/Services.h"
#include "shell/GameController.h"
#include "shell/ScreenId.h"
#include "shell/UIScreenController.h"

AdsController* AdsController::adsController = nullptr;

namespace {
// In seconds. Whole numbers this small are exact in a float, so counting down by 1 and comparing
// with == both work.
constexpr float kAdvertSpacing = 300.0f;

void Log(const char* line, const QString& appended = QString())
{
    DebugLog::Write(QString::fromLatin1(line) + appended);
}
} // namespace

AdsController::AdsController(Services& services) : routines(*services.loop), services_(services) {}

void AdsController::OnCreate()
{
    const AppConfig& config = *services_.config;
    bannerUnitId = config.String(QStringLiteral("bannerUnitId"));
    interstitialUnitId = config.String(QStringLiteral("interstitialUnitId"));
    rewardUnitId = config.String(QStringLiteral("rewardUnitId"));
    services_.adverts->Initialize();
    // The hook captures this, so the controller must live as long as the hook can run.
    UIScreenController::uIScreenController->AddShowHook(
        ScreenId::Test, UIScreenController::HookAt::BeforeLoader,
        QStringLiteral("show a full-screen advert"), [this] { ShowAdFullScreen(); });
}

void AdsController::OnStart()
{
    RequestInterstitialAd();
    RequestBannerAd();
    // Starting at the full value lets the first full-screen advert show without a wait.
    countDownTime = kAdvertSpacing;
}

void AdsController::RequestBannerAd()
{
    bannerView.reset();
    Advert::Events events;
    events.loaded = [] {
        Log("HandleAdLoaded event received");
        GameController::gameController->resizeScreenToShowBanner();
    };
    events.failedToLoad = [](const QString& message) {
        Log("HandleFailedToReceiveAd event received with message: ", message);
        GameController::gameController->resizeScreenToHideBanner();
    };
    events.opening = [] { Log("HandleAdOpened event received"); };
    events.closed = [] { Log("HandleAdClosed event received"); };
    bannerView = services_.adverts->Create(AdvertNetwork::Kind::Banner, bannerUnitId, events);
    bannerView->Load();
    // This call leaves the footer as it is; its height follows from the loaded and failed events
    // above.
    ShowBannerAd();
}

void AdsController::RequestInterstitialAd()
{
    interstitialAd.reset();
    Advert::Events events;
    events.loaded = [] { Log("HandleAdLoaded event received"); };
    events.failedToLoad = [](const QString& message) {
        Log("HandleFailedToReceiveAd event received with message: ", message);
    };
    events.opening = [] { Log("HandleAdOpened event received"); };
    // Closing, not showing, starts the spacing. The next advert is requested at once and can load
    // while the countdown runs.
    events.closed = [this] {
        Log("HandleAdClosed event received");
        RequestInterstitialAd();
        routines.StartManaged(CountDownShowAd(), QStringLiteral("CountDownShowAd"));
    };
    interstitialAd =
        services_.adverts->Create(AdvertNetwork::Kind::Interstitial, interstitialUnitId, events);
    interstitialAd->Load();
}

void AdsController::ShowAdFullScreen()
{
    // Equality holds before the first countdown and again after one has run out; at 299 down to 1
    // the advert is skipped and the test opens without it.
    if (GameController::gameController->CheckCountOpenApp() > 1 &&
        countDownTime == kAdvertSpacing && interstitialAd && interstitialAd->IsLoaded())
        ShowInterstitialAd();
}

void AdsController::ShowInterstitialAd()
{
    // ShowAdFullScreen has already checked for a loaded advert. Any other call that finds none
    // ready shows nothing and starts a new request, which drops an advert still loading.
    if (interstitialAd && interstitialAd->IsLoaded())
        interstitialAd->Show();
    else
        RequestInterstitialAd();
}

void AdsController::ShowBannerAd()
{
    if (bannerView)
        bannerView->Show();
}

void AdsController::HideBannerAd()
{
    if (bannerView)
        bannerView->Hide();
}

Routine AdsController::CountDownShowAd()
{
    // Goes from 300 to 1 in one-second waits; the step to 0 puts 300 back and ends the routine, so
    // the full value returns after about five minutes.
    while (countDownTime > 0.0f) {
        co_await FrameLoop::Wait(1.0);
        countDownTime -= 1.0f;
        if (countDownTime <= 0.0f) {
            countDownTime = kAdvertSpacing;
            co_return;
        }
    }
}

// OnStart requests no rewarded advert, so this has to be called once to get the first; after that
// each closing requests the next.
void AdsController::RequestRewardAd()
{
    Advert::Events events;
    events.loaded = [this] {
        Log("HandleRewardedAdLoaded event received");
        TellRewardAvailable(true);
    };
    events.failedToLoad = [this](const QString& message) {
        Log("HandleRewardedAdFailedToLoad event received with message: ", message);
        TellRewardAvailable(false);
    };
    events.opening = [this] {
        Log("HandleRewardedAdOpening event received");
        // Cleared at each opening, so a reward from an earlier advert cannot count for this one:
        // closed before earnedReward arrives, it reports false.
        RewardAdSuccess = false;
        TellRewardAvailable(false);
    };
    events.failedToShow = [this](const QString& message) {
        Log("HandleRewardedAdFailedToShow event received with message: ", message);
        TellRewardAvailable(false);
    };
    events.earnedReward = [this](double amount, const QString& type) {
        Log("HandleRewardedAdRewarded event received for ",
            QString::number(amount) + QLatin1Char(' ') + type);
        RewardAdSuccess = true;
    };
    events.closed = [this] {
        Log("HandleRewardedAdClosed event received");
        RequestRewardAd();
        Reward_Result();
    };
    rewardedAd = services_.adverts->Create(AdvertNetwork::Kind::Rewarded, rewardUnitId, events);
    rewardedAd->Load();
}

void AdsController::Reward_Show(std::function<void(bool)> callback)
{
    // Replaces the whole list, so only the latest caller is told. It must be set before Show,
    // because the closing event reports to it.
    OnRewardResult = {std::move(callback)};
    if (rewardedAd && rewardedAd->IsLoaded()) {
        rewardedAd->Show();
        return;
    }
    // With no advert ready the caller still gets an answer, false. The flag is cleared first
    // because it may still be true from the last advert.
    RewardAdSuccess = false;
    Reward_Result();
}

void AdsController::ShowVideoReward()
{
    if (rewardedAd && rewardedAd->IsLoaded())
        rewardedAd->Show();
}

void AdsController::Raise(const QList<std::function<void(bool)>>& event, bool value)
{
    for (const auto& subscriber : event)
        subscriber(value);
}

void AdsController::Reward_Result()
{
    // RewardAdSuccess is read when the routine raises the event, not when it is queued.
    routines.StartManaged(AfterDelay(0.0, [this] { Raise(OnRewardResult, RewardAdSuccess); }),
                          QStringLiteral("Reward_Result"));
}

void AdsController::TellRewardAvailable(bool stt)
{
    // Here the value is copied into the routine, so each queued notice keeps its own.
    routines.StartManaged(AfterDelay(0.0, [this, stt] { Raise(OnRewardAvailable, stt); }),
                          QStringLiteral("TellRewardAvailable"));
}

void GameController::resizeScreenToShowBanner()
{
    FooterBanner.SetHeight(150.0f);
    FooterBanner.SetActive(true);
}

// Undoes both settings of resizeScreenToShowBanner; a later successful load sets both again.
void GameController::resizeScreenToHideBanner()
{
    FooterBanner.SetHeight(0.0f);
    FooterBanner.SetActive(false);
}
