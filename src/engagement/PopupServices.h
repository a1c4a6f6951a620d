#pragma once

#include "platform/InstanceSlot.h"
#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"

#include <QJsonObject>
#include <QList>
#include <QPair>

class HttpRequest;
struct Services;

// Reads the remote feed at every launch: it can ask once a day for an update to another
// version, and it fills the rotating house-advert banner.
class PopupServices : public Controller
{
public:
    explicit PopupServices(Services& services);

    static PopupServices* popupServices;
    InstanceSlot<PopupServices> slot_{popupServices, this};

    const char* Name() const override { return "PopupServices"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnStart() override;

    // False when the text is not a complete feed; then neither feature starts.
    bool ProcessJSON(const QString& jsonStringIn);
    void ClickAdsObject();

    QString URL_Android;
    QJsonObject jsonResult;
    QString status_Update, version_Update;
    int timeStartToShow_Update = 0;
    View AdsObject, Image_Ad;
    // Link and picture of each downloaded house advert, in the feed's order.
    QList<QPair<QString, QString>> arrDataAds;
    int timePerAd_Ads = 0;
    int timeStartToShow_Ads = 0;
    int count_Ads = 0;
    QString status_Ads;
    QString txtImage_Ads;
    // Link of the advert on show, the tap target; empty until a picture has arrived.
    QString txtUrl_Ads;
    QString sprite_Ads;
    RoutineOwner routines;

private:
    Routine FeedSequence();
    Routine Process_Update();
    Routine Process_Ads();
    Routine Display_Ads();
    Routine Fetch(QString url, std::shared_ptr<HttpRequest>* into);

    Services& services_;
};
