/*
 * Reads a feed from the web at start and drives two features from it: an update question and a
 * banner of adverts. FeedSequence downloads the text, ProcessJSON checks and stores its values,
 * and then starts a routine for each feature that is switched on. Process_Ads downloads the
 * pictures one after another into a cache folder and fills arrDataAds, after which Display_Ads
 * cycles through that list until its routine ends. The link in txtUrl_Ads changes along with the
 * picture, so a tap opens the advert on show.
 */
#include "PopupServices.h"

#include "ConfirmPopup.h"
#include "data/Settings.h"
#include "platform/AppConfig.h"
#include "platform/AppFiles.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/HttpPicture.h"
#include "platform/Launcher.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <limits>
#include <optional>

PopupServices* PopupServices::popupServices = nullptr;

namespace {
// A feed may name any number of adverts: only so many pictures are fetched and kept.
constexpr int kMaxAdvertsFetched = 20;
// The bound is for all kept pictures together, not for each: 20,971,520 bytes.
constexpr qint64 kMaxPictureBytes = 20 * 1024 * 1024;

// A number of the feed, given as a number or as its text; it must fit 16 bits.
std::optional<int> Short(const QJsonValue& value)
{
    // A number goes through its text form so that fractions fail: 5.0 becomes "5" and passes,
    // while 2.5 does not parse as an integer. 40000 parses but exceeds 32767 and is refused below.
    // A missing value reads as empty text and fails too.
    bool ok = false;
    const int number = value.isDouble() ? QString::number(value.toDouble()).toInt(&ok)
                                        : value.toString().toInt(&ok);
    if (!ok || number < std::numeric_limits<qint16>::min() ||
        number > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return number;
}

// Keeps a missing or non-text value apart from an empty text, which counts as present.
std::optional<QString> Text(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

// The feed comes from outside: only what names a web host is fetched or opened, never a script,
// a local file, an app intent or a relative path.
bool IsWebAddress(const QString& address)
{
    const QUrl url(address);
    return url.isValid() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

// An advert is fetched and shown only when both its picture and its link are web addresses.
bool IsWebAdvert(const QString& image, const QString& link)
{
    if (IsWebAddress(image) && IsWebAddress(link))
        return true;
    DebugLog::Write(
        QStringLiteral("House advert ignored, not a web address: %1 -> %2").arg(image, link));
    return false;
}

// A folder of its own, because clearing the cache is meant for the advert pictures and the data
// folder above holds other things.
QString AdvertCache(const AppFiles& files)
{
    return files.PersistentDataPath() + QStringLiteral("/adverts");
}

// The picture of a finished advert download, kept in the cache while the pictures kept stay
// within their bound; the empty text, logged, when there is none.
QString KeepPicture(const HttpRequest& download, const QString& image, const QString& cache,
                    qint64& keptBytes)
{
    if (!download.Error().isEmpty()) {
        DebugLog::Write(QStringLiteral("House advert picture not fetched: %1 (%2)")
                            .arg(image, download.Error()));
        return QString();
    }
    const QByteArray body = download.Body();
    // Tested before storing. With 18 MiB kept, a 3 MiB picture is refused, yet a later one of 1
    // MiB still fits. The total is the caller's variable and carries over from one picture to the
    // next.
    if (keptBytes + body.size() > kMaxPictureBytes) {
        DebugLog::Write(QStringLiteral("House advert picture not kept, the pictures would pass "
                                       "%1 bytes: %2")
                            .arg(kMaxPictureBytes)
                            .arg(image));
        return QString();
    }
    const QString picture = HttpPicture::Store(body, cache);
    // A picture that could not be stored takes nothing from the bound.
    if (!picture.isEmpty())
        keptBytes += body.size();
    return picture;
}
} // namespace

PopupServices::PopupServices(Services& services) : routines(*services.loop), services_(services) {}

std::vector<ViewWiring::Binding> PopupServices::ViewBindings()
{
    return {{"AdsObject", &AdsObject}, {"Image_Ad", &Image_Ad}};
}

void PopupServices::OnCreate()
{
    AdsObject.OnTap([this] { ClickAdsObject(); });
}

void PopupServices::OnStart()
{
    URL_Android = services_.config->String(QStringLiteral("feedUrl"));
    routines.StartManaged(FeedSequence(), QStringLiteral("FeedSequence"));
}

// The address is taken by value because the routine is suspended while the request runs. The
// caller's pointer in "into" owns the request and must outlive this routine, which watches it
// through a plain pointer.
Routine PopupServices::Fetch(QString url, std::shared_ptr<HttpRequest>* into)
{
    HttpOptions options;
    options.deadlineMs =
        services_.config->Int(QStringLiteral("feedDeadlineMs"), options.deadlineMs);
    *into = services_.http->Get(url, options);
    HttpRequest* pending = into->get();
    co_await FrameLoop::WaitUntil([pending] { return pending->IsDone(); });
}

Routine PopupServices::FeedSequence()
{
    // The banner stays hidden until Process_Ads has a first picture for it.
    AdsObject.SetActive(false);
    std::shared_ptr<HttpRequest> www;
    if (!URL_Android.isEmpty()) {
        const RoutineHandle fetch =
            routines.Start(Fetch(URL_Android, &www), QStringLiteral("FetchFeed"));
        co_await FrameLoop::WaitUntil([this, fetch] { return !routines.IsRunning(fetch); });
    }
    // No feed for this run: the banner goes for good.
    if (!www || !www->Error().isEmpty()) {
        if (www)
            DebugLog::Write(QStringLiteral("Feed not read: %1").arg(www->Error()));
        AdsObject.Destroy();
        co_return;
    }
    // A feed refused here leaves the banner hidden but not destroyed.
    ProcessJSON(www->Text());
}

bool PopupServices::ProcessJSON(const QString& jsonStringIn)
{
    // Text that is not valid JSON gives an empty object, so the required values are missing and
    // the check below returns false.
    const QJsonObject feed = QJsonDocument::fromJson(jsonStringIn.toUtf8()).object();
    const QJsonObject update = feed.value(QStringLiteral("update")).toObject();
    const QJsonObject ads = feed.value(QStringLiteral("ads")).toObject();
    const auto updateStatus = Text(update, "status");
    const auto version = Text(update, "version");
    const auto updateDelay = Short(update.value(QStringLiteral("timeStartToShow")));
    const auto adsStatus = Text(ads, "status");
    const auto perAd = Short(ads.value(QStringLiteral("timePerAd")));
    const auto adsDelay = Short(ads.value(QStringLiteral("timeStartToShow")));
    const QJsonValue list = ads.value(QStringLiteral("ad"));
    // Every key is read before either feature starts: an incomplete feed is ignored whole.
    if (!updateStatus || !version || !updateDelay || !adsStatus || !perAd || !adsDelay ||
        !list.isArray())
        return false;
    // Process_Ads reads the advert list from this copy after its delay.
    jsonResult = feed;
    status_Update = *updateStatus;
    version_Update = *version;
    timeStartToShow_Update = *updateDelay;
    status_Ads = *adsStatus;
    timePerAd_Ads = *perAd;
    timeStartToShow_Ads = *adsDelay;
    count_Ads = int(list.toArray().size());
    // Exactly "on" starts a feature; any other status counts as off.
    if (status_Update == QLatin1String("on"))
        routines.StartManaged(Process_Update(), QStringLiteral("Process_Update"));
    if (status_Ads == QLatin1String("on")) {
        routines.StartManaged(Process_Ads(), QStringLiteral("Process_Ads"));
    } else {
        AdsObject.SetActive(false);
        // Pictures left from an earlier run are dropped when the adverts are off.
        HttpPicture::Clear(AdvertCache(*services_.files));
    }
    return true;
}

Routine PopupServices::Process_Update()
{
    co_await FrameLoop::Wait(timeStartToShow_Update);
    const QString today = services_.device->LocalNow().toString(QStringLiteral("yyyy-MM-dd"));
    // The question appears at most once per local day, and only when the feed's version text
    // differs from the app's. It is a plain inequality, so an older version in the feed also asks.
    if (today == services_.preferences->Get(Settings::UpdateNoticeShownOn) ||
        version_Update == services_.device->ApplicationVersion())
        co_return;
    ConfirmPopup::confirmPopup->Open(QStringLiteral("ConfirmUpdate"));
    // Stored after Open, so if Open throws, the day does not count as shown.
    services_.preferences->Set(Settings::UpdateNoticeShownOn, today);
}

Routine PopupServices::Process_Ads()
{
    arrDataAds.clear();
    co_await FrameLoop::Wait(timeStartToShow_Ads);
    const QJsonArray list =
        jsonResult.value(QStringLiteral("ads")).toObject().value(QStringLiteral("ad")).toArray();
    // The cache holds the pictures of the current feed only.
    const QString cache = AdvertCache(*services_.files);
    HttpPicture::Clear(cache);
    int fetched = 0;
    qint64 keptBytes = 0;
    for (int i = 0; i < count_Ads; ++i) {
        const QJsonObject ad = list.at(i).toObject();
        txtImage_Ads = ad.value(QStringLiteral("image")).toString();
        const QString link = ad.value(QStringLiteral("url")).toString();
        if (!IsWebAdvert(txtImage_Ads, link))
            continue;
        // Adverts refused by IsWebAdvert were skipped above and do not use up the limit, while a
        // download that fails does. The log line is written only when a further valid advert
        // exists.
        if (fetched == kMaxAdvertsFetched) {
            DebugLog::Write(QStringLiteral("House adverts past the first %1 are not fetched")
                                .arg(kMaxAdvertsFetched));
            break;
        }
        ++fetched;
        std::shared_ptr<HttpRequest> www1;
        const RoutineHandle fetch =
            routines.Start(Fetch(txtImage_Ads, &www1), QStringLiteral("FetchAdvert"));
        // Waiting here keeps the downloads in sequence, so the byte total is up to date before the
        // next picture is judged.
        co_await FrameLoop::WaitUntil([this, fetch] { return !routines.IsRunning(fetch); });
        const QString picture = KeepPicture(*www1, txtImage_Ads, cache, keptBytes);
        // Only an advert whose picture arrived goes on show and becomes the tap target.
        if (picture.isEmpty())
            continue;
        sprite_Ads = picture;
        txtUrl_Ads = link;
        // A link enters the list once, with its first picture. A later advert with the same link
        // is still shown now, but is not part of the cycle.
        const bool known = std::any_of(arrDataAds.begin(), arrDataAds.end(),
                                       [&link](const auto& entry) { return entry.first == link; });
        if (!known)
            arrDataAds.append({link, picture});
        if (!AdsObject.IsActive())
            AdsObject.SetActive(true);
        Image_Ad.SetPicture(sprite_Ads);
    }
    // Started after the last download because Display_Ads stays suspended inside a loop over
    // arrDataAds, and appending then could invalidate its iterators.
    routines.StartManaged(Display_Ads(), QStringLiteral("Display_Ads"));
}

Routine PopupServices::Display_Ads()
{
    // Without this return, an empty list would make the endless loop below spin without ever
    // reaching a wait, and the app would hang.
    if (arrDataAds.isEmpty())
        co_return;
    for (;;) {
        for (const auto& [link, picture] : arrDataAds) {
            // Set together with the picture and before the wait, so a tap during this turn opens
            // the matching link.
            txtUrl_Ads = link;
            Image_Ad.SetPicture(picture);
            co_await FrameLoop::Wait(timePerAd_Ads);
        }
    }
}

void PopupServices::ClickAdsObject()
{
    services_.launcher->OpenUrl(txtUrl_Ads);
}
