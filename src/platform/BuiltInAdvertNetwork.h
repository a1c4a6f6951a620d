#pragma once

#include "AdvertNetwork.h"

class FrameLoop;

// No advert SDK exists here; this network stands in for one. Loads succeed or fail as
// configured, and every event is delivered on the next frame, as a real network's would be on
// the main thread. Shown adverts draw nothing: an open interstitial waits for Close().
class BuiltInAdvertNetwork : public AdvertNetwork
{
public:
    BuiltInAdvertNetwork(FrameLoop& loop, bool fill);
    void Initialize() override {}
    std::unique_ptr<Advert> Create(Kind kind, const QString& unitId,
                                   Advert::Events events) override;
    void SetFill(bool fill) { fill_ = fill; }

private:
    FrameLoop& loop_;
    bool fill_;
};
