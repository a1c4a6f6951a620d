#pragma once

#include <QString>
#include <functional>
#include <memory>

// The advert layer: adverts are created for a unit id, loaded, shown and destroyed; their
// events arrive on the frame loop. One advert object is one banner, interstitial or rewarded
// advert.
class Advert
{
public:
    struct Events
    {
        std::function<void()> loaded;
        std::function<void(const QString&)> failedToLoad;
        std::function<void()> opening;
        std::function<void()> closed;
        std::function<void(const QString&)> failedToShow;
        std::function<void(double, const QString&)> earnedReward;
    };
    virtual ~Advert() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Closes an advert on show, as the learner's close button does.
    virtual void Close() = 0;
};

class AdvertNetwork
{
public:
    enum class Kind
    {
        Banner,
        Interstitial,
        Rewarded
    };
    virtual ~AdvertNetwork() = default;
    virtual void Initialize() = 0;
    virtual std::unique_ptr<Advert> Create(Kind kind, const QString& unitId,
                                           Advert::Events events) = 0;
};
