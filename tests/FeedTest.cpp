/*
 * Boots the app against a loopback HTTP server and checks what a feed of updates and house adverts
 * does to the update popup, the banner, the links opened and the picture cache on disk. The
 * fixture registers the routes and writes the feed's address into config.json before any boot. The
 * feed route answers with whatever `feed` and `feedStatus` hold at that moment, so a test sets
 * them first and then boots, and boots again to try another feed. Network work is awaited with
 * AwaitReal, while the popup's delay and the banner's rotation are moved on with Advance.
 */
#include "AppHarness.h"
#include "LoopbackServer.h"
#include "TestFiles.h"
#include "engagement/ConfirmPopup.h"
#include "engagement/PopupServices.h"
#include "platform/PreferenceStore.h"
#include "shell/GameController.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <thread>

namespace {
// Encodes a plain 780 by 155 picture in memory. The colour is what makes two pictures differ, so
// the bytes served for each route differ too.
std::string Png(Qt::GlobalColor colour)
{
    QImage image(780, 155, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

class Feed : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler captures `this` and reads both members on each request, so changing them
        // between two boots changes the answer without registering the route again.
        server.server.Get("/feed.json", [this](const httplib::Request&, httplib::Response& res) {
            res.status = feedStatus;
            res.set_content(feed, "application/json");
        });
        for (const auto& [path, colour] :
             {std::pair{"/red.png", Qt::red}, std::pair{"/green.png", Qt::green},
              std::pair{"/blue.png", Qt::blue}}) {
            // Encoded once per route and captured by value, because this local is gone long before
            // the first request comes.
            const std::string png = Png(colour);
            server.server.Get(path, [png](const httplib::Request&, httplib::Response& res) {
                res.set_content(png, "image/png");
            });
        }
        // A picture larger than the small disk of the full-disk case.
        server.server.Get("/large.png", [](const httplib::Request&, httplib::Response& res) {
            // The body starts with a whole PNG and is padded by 65536 bytes, so it is storing it,
            // not its type, that fails on a disk of 16 KiB.
            res.set_content(Png(Qt::yellow) + std::string(64 * 1024, 'x'), "image/png");
        });
        server.server.Get("/text.png", [](const httplib::Request&, httplib::Response& res) {
            // The content type claims a picture, so only a look at the body itself can tell that
            // it is none.
            res.set_content("not a picture", "image/png");
        });
        // Answers only once the test lets it, so the banner can be seen between downloads.
        server.server.Get("/slow.png", [this](const httplib::Request&, httplib::Response& res) {
            slowAsked = true;
            // Gives up after 500 waits of 10 ms, about 5 s, so a test that fails before releasing
            // the picture does not hold this handler for good.
            for (int i = 0; i < 500 && !slowReleased; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content(Png(Qt::green), "image/png");
        });
        server.Start();
        // The feed's address comes from the running server, and the config has to be in place
        // before a test boots the app.
        ASSERT_TRUE(WriteFile(
            app.DataFile("config.json"),
            QStringLiteral(R"({"feedUrl": "%1"})").arg(server.Url("/feed.json")).toUtf8()));
    }
    void Boot()
    {
        app.Boot();
        // Insists that a feed text arrives within 5 s. A case that expects no usable answer calls
        // app.Boot() itself and waits for something else.
        ASSERT_TRUE(
            app.AwaitReal([] { return !PopupServices::popupServices->jsonResult.isEmpty(); }, 5.0));
    }
    // `ads` is a ready list of JSON objects joined by commas, and an empty one gives "ad": [].
    // `perAd` goes in without quotes, as a number. One arg() call fills all five places, so a
    // percent sign inside an advert is not taken for a placeholder.
    QString FeedText(const char* updateStatus, const char* version, const char* adsStatus,
                     const QString& ads, const char* perAd = "5")
    {
        return QStringLiteral(
                   R"({"update": {"status": "%1", "version": "%2", "timeStartToShow": "1"},
                                  "ads": {"status": "%3", "timePerAd": %4, "timeStartToShow": 0, "ad": [%5]}})")
            .arg(updateStatus, version, adsStatus, perAd, ads);
    }
    // For pictures on the test server; RawAd takes the picture's address as it stands, which the
    // tests need for other schemes.
    QString Ad(const char* image, const char* url) { return RawAd(server.Url(image), url); }
    static QString RawAd(const QString& image, const QString& url)
    {
        return QStringLiteral(R"({"image": "%1", "url": "%2"})").arg(image, url);
    }
    // Boots on the given adverts and waits until every picture was asked for.
    void BootOnAdverts(const QString& ads)
    {
        feed = FeedText("off", "", "on", ads).toStdString();
        // A fatal assertion leaves only the function it stands in, so without this wrapper a
        // failed Boot would still run on into the next wait.
        ASSERT_NO_FATAL_FAILURE(Boot());
        // The routine drops out of the running names once it has gone through the adverts, whether
        // their downloads worked or not.
        ASSERT_TRUE(app.AwaitReal(
            [this] { return !app.App().Loop().RunningNames().contains("Process_Ads"); }, 5.0));
    }

    // Both flags are shared between the test and the handler of /slow.png, which runs on a server
    // thread, hence atomic. Declared before the server, they also outlive it.
    std::atomic<bool> slowAsked = false;
    std::atomic<bool> slowReleased = false;
    LoopbackServer server;
    std::string feed;
    int feedStatus = 200;
    // Declared last and so destroyed first: the app goes while the server it talks to still
    // exists.
    AppHarness app;
};

// The links of the adverts held, in their stored order, so comparing the result checks the order
// as well.
QStringList Links()
{
    QStringList links;
    for (const auto& [link, picture] : PopupServices::popupServices->arrDataAds)
        links << link;
    return links;
}

// A tiny file system on a folder for the length of a test, where the machine allows mounting.
class SmallDisk
{
public:
    explicit SmallDisk(const QString& folder) : path(QFile::encodeName(folder))
    {
        // The mount point has to exist before the mount.
        QDir().mkpath(folder);
        // Mounting needs rights that many machines do not give a test. The object is then still
        // usable: `mounted` stays false and `error` keeps the reason, for the test to skip itself.
        mounted = mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k") == 0;
        if (!mounted)
            error = std::strerror(errno);
    }
    ~SmallDisk()
    {
        // The disk is a local of the test and goes before the fixture's app does, so it is
        // detached at once even if a file on it is still open.
        if (mounted)
            umount2(path.constData(), MNT_DETACH);
    }
    bool mounted = false;
    std::string error;

private:
    QByteArray path;
};
} // namespace

TEST_F(Feed, AnotherVersionIsOfferedOnceADay)
{
    feed = FeedText("on", "2.0.0", "off", "").toStdString();
    app.Device().now = QDateTime(QDate(2026, 7, 1), QTime(10, 0));
    Boot();
    EXPECT_FALSE(app.IsActive("confirmPopup"));
    // The feed sets timeStartToShow to 1, so the popup is absent right after the boot and present
    // at 1.1 s.
    app.Advance(1.1);
    ASSERT_TRUE(app.IsActive("confirmPopup"));
    EXPECT_EQ(ConfirmPopup::confirmPopup->typeConfirmPopup, "ConfirmUpdate");
    EXPECT_EQ(app.Text("txtConfirmTitle"), "A NEW VERSION IS READY");
    EXPECT_EQ(app.App().Preferences().GetString("tempDateCheckVersion", ""), "2026-07-01");

    // A second boot on the same day: the date stored by the first one keeps the popup away.
    Boot();
    app.Advance(1.5);
    EXPECT_FALSE(app.IsActive("confirmPopup"));
    // Only 22 hours after the first offer, yet offered again: the calendar date counts, not a full
    // day gone by.
    app.Device().now = QDateTime(QDate(2026, 7, 2), QTime(8, 0));
    Boot();
    app.Advance(1.5);
    EXPECT_TRUE(app.IsActive("confirmPopup"));

    // The running version: nothing, and no date is stored.
    feed = FeedText("on", "1.0.0", "off", "").toStdString();
    app.Device().now = QDateTime(QDate(2026, 7, 3), QTime(8, 0));
    Boot();
    app.Advance(1.5);
    EXPECT_FALSE(app.IsActive("confirmPopup"));
    EXPECT_EQ(app.App().Preferences().GetString("tempDateCheckVersion", ""), "2026-07-02");
}

TEST_F(Feed, HouseAdvertsArriveThenRotateAndOpenTheirLinks)
{
    feed = FeedText("off", "", "on",
                    Ad("/red.png", "https://a") + "," + Ad("/green.png", "https://b") + "," +
                        Ad("/blue.png", "https://b") + "," + Ad("/missing.png", "https://c"))
               .toStdString();
    Boot();
    PopupServices& feedServices = *PopupServices::popupServices;
    // The missing picture is last in the feed, so a request for it shows that the list was worked
    // through to its end.
    ASSERT_TRUE(app.AwaitReal([&] { return server.Hits("/missing.png") == 1; }, 5.0));
    ASSERT_TRUE(app.AwaitReal(
        [&] { return app.App().Loop().RunningNames().contains("Display_Ads"); }, 5.0));
    EXPECT_TRUE(app.IsActive("AdsObject"));
    // The second "https://b" is not added; the failed download adds nothing.
    ASSERT_EQ(feedServices.arrDataAds.size(), 2);
    QStringList shown{app.Find("Image_Ad").Picture()};
    const QString first = feedServices.txtUrl_Ads;
    // Each advert stays for 5 s. At 5.05 s the second one shows, and 5 s later, at 10.05 s, the
    // rotation of two is back at the first.
    app.Advance(5.05);
    shown << app.Find("Image_Ad").Picture();
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(feedServices.txtUrl_Ads, first);
    app.Tap("AdsObject");
    EXPECT_EQ(app.Launcher().opened.last(), feedServices.txtUrl_Ads);
    app.Advance(5.0);
    EXPECT_EQ(app.Find("Image_Ad").Picture(), shown[0]);
}

TEST_F(Feed, BadOrMissingFeedsChangeNothing)
{
    struct Case
    {
        std::string feed;
        int status;
        bool bannerRemoved;
    };
    // The first case has a time per advert of 40000, and the whole feed is refused for it: its
    // update is not offered either. The fourth has its adverts switched off but a valid update, so
    // it alone brings the popup. Only the 404 removes the banner object altogether.
    const Case cases[] = {
        {FeedText("on", "2.0.0", "on", Ad("/red.png", "x"), "40000").toStdString(), 200, false},
        {R"({"update": {"status": "on"}})", 200, false},
        {"not json", 200, false},
        {FeedText("on", "2.0.0", "off", Ad("/red.png", "x")).toStdString(), 200, false},
        {"", 404, true}};
    for (const Case& c : cases) {
        feed = c.feed;
        feedStatus = c.status;
        app.Boot();
        // Waits for the feed's routine to end rather than for a text, since the 404 case brings
        // none worth waiting for.
        ASSERT_TRUE(app.AwaitReal(
            [&] { return !app.App().Loop().RunningNames().contains("FeedSequence"); }, 5.0))
            << c.feed;
        app.Advance(1.5);
        EXPECT_FALSE(app.App().Root().FindChild("AdsObject").IsActive()) << c.feed;
        EXPECT_EQ(app.App().Root().FindChild("AdsObject").IsNull(), c.bannerRemoved) << c.feed;
        EXPECT_EQ(app.IsActive("confirmPopup"),
                  c.feed.find("\"off\"") != std::string::npos && c.status == 200)
            << c.feed;
    }
    EXPECT_EQ(server.Hits("/red.png"), 0);
}

TEST_F(Feed, OnlyWebLinksAreOpenedAndOnlyWebPicturesShown)
{
    // The last two have a web scheme but no host, so checking the scheme alone would let them
    // through.
    const QStringList hostileLinks{"javascript:alert(1)",
                                   "file:///etc/passwd",
                                   "intent://scan/#Intent;scheme=zxing;end",
                                   "promo/page.html",
                                   "/promo",
                                   "",
                                   "http:///no-host",
                                   "https:no-host"};
    // A real picture on disk, so that its advert can only be refused for its address and not for
    // its contents.
    QTemporaryDir local;
    const QString picture = local.filePath("local.png");
    ASSERT_TRUE(WriteFile(picture, QByteArray::fromStdString(Png(Qt::blue))));
    QStringList ads;
    for (const QString& link : hostileLinks)
        ads << RawAd(server.Url("/red.png"), link);
    ads << RawAd(QUrl::fromLocalFile(picture).toString(), "https://local.example/")
        << RawAd("ftp://127.0.0.1/red.png", "https://ftp.example/")
        << RawAd(server.Url("/green.png"), "https://good.example/app");
    BootOnAdverts(ads.join(','));

    // All eight bad links come with this good picture; no request for it means the link is judged
    // before any download.
    EXPECT_EQ(server.Hits("/red.png"), 0);
    ASSERT_TRUE(app.IsActive("AdsObject"));
    const QString shown = app.Find("Image_Ad").Picture();
    // Eleven adverts went in, so eleven turns of 5 s would bring up any other that had been
    // accepted. Every tap must open the one good link, and the log must name the other ten.
    for (int i = 0; i < int(ads.size()); ++i) {
        app.Tap("AdsObject");
        EXPECT_EQ(app.Find("Image_Ad").Picture(), shown);
        app.Advance(5.0);
    }
    EXPECT_EQ(app.Launcher().opened, QStringList(ads.size(), "https://good.example/app"));
    EXPECT_EQ(app.Log().filter("House advert ignored").size(), ads.size() - 1);
}

TEST_F(Feed, AFailedPictureShowsNoBannerAndOpensNoLink)
{
    // One picture answers 404, as no route serves it, and the other arrives but is not an image.
    // Neither may leave a link behind for a tap to open.
    BootOnAdverts(Ad("/missing.png", "https://missing.example/") + "," +
                  Ad("/text.png", "https://text.example/"));
    EXPECT_FALSE(app.IsActive("AdsObject"));
    EXPECT_TRUE(PopupServices::popupServices->txtUrl_Ads.isEmpty());

    // Between downloads the banner keeps the last good advert and its link.
    feed = FeedText("off", "", "on",
                    Ad("/red.png", "https://red.example/") + "," +
                        Ad("/missing.png", "https://missing.example/") + "," +
                        Ad("/slow.png", "https://green.example/"))
               .toStdString();
    Boot();
    // Once the slow picture is asked for, red is stored, the missing one has failed and green is
    // held back by the server, which is the moment to look at the banner.
    ASSERT_TRUE(app.AwaitReal([this] { return slowAsked.load(); }, 5.0));
    ASSERT_TRUE(app.IsActive("AdsObject"));
    const QString red = app.Find("Image_Ad").Picture();
    EXPECT_FALSE(red.isEmpty());
    app.Tap("AdsObject");
    EXPECT_EQ(app.Launcher().opened, QStringList{"https://red.example/"});
    slowReleased = true;
    ASSERT_TRUE(app.AwaitReal(
        [this] { return app.App().Loop().RunningNames().contains("Display_Ads"); }, 5.0));
    EXPECT_EQ(Links(), QStringList({"https://red.example/", "https://green.example/"}));
}

TEST_F(Feed, ThePictureCacheHoldsOnlyTheCurrentFeedsPictures)
{
    const QString cache = app.DataFile("adverts");
    ASSERT_TRUE(QDir().mkpath(cache));
    // Planted before the boot to stand for a leftover; the count of two below holds only if it is
    // deleted.
    ASSERT_TRUE(WriteFile(cache + "/0123456789abcdef.img", "a picture of an older feed"));
    BootOnAdverts(Ad("/red.png", "https://red.example/") + "," +
                  Ad("/green.png", "https://green.example/"));
    EXPECT_EQ(QDir(cache).entryList(QDir::Files).size(), 2);

    BootOnAdverts(Ad("/blue.png", "https://blue.example/"));
    ASSERT_TRUE(app.IsActive("AdsObject"));
    const QString blue = QUrl(app.Find("Image_Ad").Picture()).toLocalFile();
    // Compares names and not just the count: the one file left must be the one the banner shows.
    EXPECT_EQ(QDir(cache).entryList(QDir::Files), QStringList{QFileInfo(blue).fileName()});

    // A feed with an empty advert list still clears the cache.
    BootOnAdverts("");
    EXPECT_TRUE(QDir(cache).entryList(QDir::Files).isEmpty());
}

TEST_F(Feed, APictureTheFullDiskCannotHoldIsSkippedAndLogged)
{
    // Mounted over the cache folder before the boot, so the pictures are written to the 16 KiB
    // disk.
    const SmallDisk disk(app.DataFile("adverts"));
    if (!disk.mounted)
        GTEST_SKIP() << "No small disk can be mounted here (" << disk.error << ")";
    // The green picture comes after the large one, so it is stored only if the failed write
    // neither ends the downloads nor keeps the disk full.
    BootOnAdverts(Ad("/red.png", "https://red.example/") + "," +
                  Ad("/large.png", "https://large.example/") + "," +
                  Ad("/green.png", "https://green.example/"));
    EXPECT_TRUE(app.IsActive("AdsObject"));
    EXPECT_EQ(Links(), QStringList({"https://red.example/", "https://green.example/"}));
    EXPECT_EQ(app.Log().filter("Could not store the picture").size(), 1)
        << app.Log().join('\n').toStdString();
}
