#pragma once

#include "platform/AdvertNetwork.h"
#include "platform/InstanceSlot.h"
#include "platform/RoutineOwner.h"
#include "shell/Controller.h"

#include <QList>
#include <functional>
#include <memory>

struct Services;

// The adverts: a banner at the bottom for the whole run, and a full-screen advert when a test
// starts — never on the first launch and at most once per five minutes.
class AdsController : public Controller
{
public:
    explicit AdsController(Services& services);

    static AdsController* adsController;
    InstanceSlot<AdsController> slot_{adsController, this};

    const char* Name() const override { return "AdsController"; }
    void OnCreate() override;
    void OnStart() override;

    void ShowAdFullScreen();
    void ShowInterstitialAd();
    void ShowBannerAd();
    void HideBannerAd();
    void RequestBannerAd();
    void RequestInterstitialAd();
    void RequestRewardAd();
    void Reward_Show(std::function<void(bool)> callback);
    void ShowVideoReward();

    float countDownTime = 0.0f;
    std::unique_ptr<Advert> bannerView, interstitialAd, rewardedAd;
    bool RewardAdSuccess = false;
    // Subscribers of the two events; each starts with one that does nothing.
    QList<std::function<void(bool)>> OnRewardResult{[](bool) {}};
    QList<std::function<void(bool)>> OnRewardAvailable{[](bool) {}};
    QString bannerUnitId, interstitialUnitId, rewardUnitId;
    RoutineOwner routines;

private:
    Routine CountDownShowAd();
    void Reward_Result();
    void TellRewardAvailable(bool stt);
    static void Raise(const QList<std::function<void(bool)>>& event, bool value);

    Services& services_;
};
