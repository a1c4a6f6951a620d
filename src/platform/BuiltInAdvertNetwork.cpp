/*
 * Simulates adverts on the frame loop, with callbacks that run one frame after the call that
 * caused them. An advert must load before it can be shown, showing uses up the load, and closing
 * ends it.
 */
#include "BuiltInAdvertNetwork.h"

#include "RoutineOwner.h"

namespace {
class BuiltInAdvert : public Advert
{
public:
    BuiltInAdvert(FrameLoop& loop, AdvertNetwork::Kind kind, bool fill, Advert::Events events)
        : kind_(kind), fill_(fill), events_(std::move(events)), routines_(loop)
    {
    }

    // Events run on the next frame from copies of the callbacks: a handler may destroy this
    // advert (by requesting the next one) while it runs.
    void Load() override
    {
        Later([this, loaded = events_.loaded, failed = events_.failedToLoad, fill = fill_] {
            // Set before the callback, so a handler that asks IsLoaded or calls Show sees the new
            // state. Nothing touches the advert after the callback, which may have destroyed it.
            loaded_ = fill;
            if (fill && loaded)
                loaded();
            else if (!fill && failed)
                failed(QStringLiteral("No fill"));
        });
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override
    {
        if (!loaded_ || kind_ == AdvertNetwork::Kind::Banner)
            return;
        // A second Show does nothing until another Load has been delivered.
        loaded_ = false;
        Later([opening = events_.opening] {
            if (opening)
                opening();
        });
    }
    void Hide() override {}
    void Close() override
    {
        const bool rewarded = kind_ == AdvertNetwork::Kind::Rewarded;
        Later([rewarded, earned = events_.earnedReward, closed = events_.closed] {
            // The reward comes before the closing event, so a closed handler can already count on
            // it.
            if (rewarded && earned)
                earned(10, QStringLiteral("coins"));
            if (closed)
                closed();
        });
    }

private:
    // Delivered on the next frame, unless the advert is gone by then: it owns its events.
    void Later(std::function<void()> event)
    {
        // The callback travels as a parameter because the coroutine's frame keeps parameters
        // across the wait, while captures would die with the temporary lambda.
        routines_.StartManaged(
            [](std::function<void()> run) -> Routine {
                co_await FrameLoop::NextFrame();
                const std::function<void()> event = std::move(run);
                event();
            }(std::move(event)),
            QStringLiteral("AdvertEvent"));
    }

    AdvertNetwork::Kind kind_;
    bool fill_;
    bool loaded_ = false;
    Advert::Events events_;
    RoutineOwner routines_;
};
} // namespace

BuiltInAdvertNetwork::BuiltInAdvertNetwork(FrameLoop& loop, bool fill) : loop_(loop), fill_(fill) {}

std::unique_ptr<Advert> BuiltInAdvertNetwork::Create(Kind kind, const QString& unitId,
                                                     Advert::Events events)
{
    (void)unitId;
    // The advert copies the fill setting, so SetFill affects only adverts created afterwards.
    return std::make_unique<BuiltInAdvert>(loop_, kind, fill_, std::move(events));
}
