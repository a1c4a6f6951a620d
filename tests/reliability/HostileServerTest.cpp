#include "AppHarness.h"
#include "LoopbackServer.h"
#include "TestFiles.h"
#include "platform/FrameLoop.h"
#include "platform/NetworkHttpClient.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <thread>

// Servers that stall, drip, declare or stream far more than any answer may hold, loop their
// redirects or fall back from https to http. Each request must end with an error, and the
// process must not grow by more than a small bound while it runs.
namespace {
constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kHugeBytes = 1024 * kMiB;
// Short where the deadline is what ends a case; long where the size limit must end it first.
constexpr int kShortDeadlineMs = 500;
constexpr int kLongDeadlineMs = 10000;

// AddressSanitizer keeps freed memory in quarantine, so its peaks measure the sanitizer more
// than the app: the bound is widened there, still far below what an unbounded read takes.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif
constexpr qint64 kGrowthBound = kAddressSanitizer ? 256 * kMiB : 20 * kMiB;

qint64 StatusBytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

// How far the resident size of the process rose above its size at the start while `run` ran;
// -1 where the kernel cannot reset its high-water mark. The kernel counts pages per thread in
// batches, so a run that does not grow may read a little below zero.
qint64 PeakGrowth(const std::function<void()>& run)
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    const bool reset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    clear.close();
    const qint64 start = StatusBytes("VmRSS");
    run();
    const qint64 peak = StatusBytes("VmHWM");
    return reset && start >= 0 && peak >= 0 ? std::max<qint64>(peak - start, 0) : -1;
}

void ExpectGrowthWithin(qint64 growth, qint64 allowed, const std::string& what)
{
    if (growth < 0) {
        std::cout << what << ": peak memory cannot be measured here, bound not checked\n";
        return;
    }
    if (kAddressSanitizer)
        std::cout << what << ": AddressSanitizer build, memory bound widened to " << allowed / kMiB
                  << " MiB\n";
    std::cout << what << ": peak RSS growth " << growth / 1024 << " KiB\n";
    EXPECT_LE(growth, allowed) << what;
}

// One plain and one TLS server with every hostile behaviour; the TLS one is trusted by this
// process only.
class HostileServers
{
public:
    HostileServers()
    {
        QSslConfiguration tlsConfig = QSslConfiguration::defaultConfiguration();
        tlsConfig.addCaCertificates(QSslCertificate::fromPath(kCertificate));
        QSslConfiguration::setDefaultConfiguration(tlsConfig);

        plain.server.Get("/feed", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(
                R"({"update": {"status": "off", "version": "", "timeStartToShow": 0},
                    "ads": {"status": "off", "timePerAd": 5, "timeStartToShow": 0, "ad": []}})",
                "application/json");
        });
        // No byte at all, not even the status line.
        plain.server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 2000 && !released; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        // Never idle for long, yet far past the deadline. (Binary types go out uncompressed:
        // each byte reaches the socket at once.)
        plain.server.Get("/drip", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "application/octet-stream",
                [this, guard = Stream()](size_t offset, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    if (offset >= 200 || released) {
                        sink.done();
                        return true;
                    }
                    return Send(sink, 1);
                });
        });
        plain.server.Get("/declared", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(
                kHugeBytes, "application/octet-stream",
                [this, guard = Stream()](size_t, size_t length, httplib::DataSink& sink) {
                    return Send(sink, std::min<size_t>(length, kBlock.size()));
                });
        });
        // Streams until the client hangs up.
        plain.server.Get("/chunked", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "application/octet-stream",
                [this, guard = Stream()](size_t offset, httplib::DataSink& sink) {
                    if (qint64(offset) >= kHugeBytes) {
                        sink.done();
                        return true;
                    }
                    return Send(sink, kBlock.size());
                });
        });
        plain.server.Get("/loop", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/loop");
        });
        plain.Start();
        tls.server.Get("/downgrade", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(plain.Url("/feed").toStdString());
        });
        tls.Start();
    }
    ~HostileServers() { released = true; }

    // Waits until every stream has ended and tells how many bytes the streams sent.
    qint64 SentOnceStreamsEnd()
    {
        for (int i = 0; i < 2000 && streams > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(streams.load(), 0) << "a stream still runs: the client did not hang up";
        return sent.exchange(0);
    }

    struct Case
    {
        const char* name;
        LoopbackServer& server;
        const char* path;
        QString error;
        bool streams;
        int deadlineMs;
    };
    std::vector<Case> Cases()
    {
        const QString tooLarge = QStringLiteral("the answer is larger than 4194304 bytes");
        const QString timedOut = QStringLiteral("the request timed out");
        const QString loop = QStringLiteral("Too many redirects");
        const QString downgrade = QStringLiteral("Insecure redirect");
        return {{"stall", plain, "/stall", timedOut, false, kShortDeadlineMs},
                {"drip", plain, "/drip", timedOut, true, kShortDeadlineMs},
                {"huge declared length", plain, "/declared", tooLarge, true, kLongDeadlineMs},
                {"chunked 1 GiB", plain, "/chunked", tooLarge, true, kLongDeadlineMs},
                {"redirect loop", plain, "/loop", loop, false, kLongDeadlineMs},
                {"https to http", tls, "/downgrade", downgrade, false, kLongDeadlineMs}};
    }

    LoopbackServer plain;
    LoopbackServer tls{kCertificate, PRACTICE_FIXTURES_DIR "/tls/loopback.key"};

private:
    static constexpr const char* kCertificate = PRACTICE_FIXTURES_DIR "/tls/loopback.crt";
    inline static const std::string kBlock = std::string(64 * 1024, '\0');

    // A token held by a stream's provider for as long as the stream lives.
    std::shared_ptr<void> Stream()
    {
        ++streams;
        return std::shared_ptr<void>(nullptr, [this](void*) { --streams; });
    }
    bool Send(httplib::DataSink& sink, size_t bytes)
    {
        if (!sink.write(kBlock.data(), bytes))
            return false;
        sent += qint64(bytes);
        return true;
    }

    std::atomic<bool> released = false;
    std::atomic<int> streams = 0;
    std::atomic<qint64> sent = 0;
};

// The main thread is busy for a while at times (a launch's first frame, a slow phone): a
// client that takes whatever the socket gives would hold it all by then.
void SlowFrame()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

std::shared_ptr<HttpRequest> Finish(std::shared_ptr<HttpRequest> request)
{
    SlowFrame();
    QElapsedTimer clock;
    clock.start();
    while (!request->IsDone() && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return request;
}

// Boots the app on the feed at `url` and runs it until the feed sequence has ended.
void BootOnFeed(AppHarness& app, const QString& url, int deadlineMs = kLongDeadlineMs)
{
    ASSERT_TRUE(WriteFile(app.DataFile(QStringLiteral("config.json")),
                          QStringLiteral(R"({"feedUrl": "%1", "feedDeadlineMs": %2})")
                              .arg(url)
                              .arg(deadlineMs)
                              .toUtf8()));
    app.ClearLog();
    app.Boot();
    SlowFrame();
    ASSERT_TRUE(app.AwaitReal(
        [&app] { return !app.App().Loop().RunningNames().contains("FeedSequence"); }, 20.0));
}
} // namespace

TEST(HostileServer, EveryRequestEndsWithAnErrorInBoundedMemory)
{
    HostileServers servers;
    NetworkHttpClient http;
    for (const auto& c : servers.Cases()) {
        std::shared_ptr<HttpRequest> request;
        const qint64 growth = PeakGrowth(
            [&] { request = Finish(http.Get(c.server.Url(c.path), HttpOptions{c.deadlineMs})); });
        ASSERT_TRUE(request->IsDone()) << c.name;
        EXPECT_TRUE(request->Error().contains(c.error))
            << c.name << ": " << request->Error().toStdString();
        EXPECT_TRUE(request->Body().isEmpty()) << c.name;
        const qint64 sent = servers.SentOnceStreamsEnd();
        std::cout << c.name << ": server sent " << sent / 1024 << " KiB\n";
        if (c.streams) {
            EXPECT_LT(sent, 64 * kMiB) << c.name << ": the client kept reading past its cap";
        }
        ExpectGrowthWithin(growth, kGrowthBound, c.name);
    }
}

TEST(HostileServer, AHostileFeedLeavesTheLaunchAsANormalOne)
{
    HostileServers servers;
    AppHarness app;
    // The first launch loads what every later one reuses; the second is the normal measure.
    ASSERT_NO_FATAL_FAILURE(BootOnFeed(app, servers.plain.Url("/feed")));
    const qint64 normal = PeakGrowth([&] { BootOnFeed(app, servers.plain.Url("/feed")); });
    std::cout << "normal launch: peak RSS growth " << normal / 1024 << " KiB\n";
    ASSERT_FALSE(app.App().Root().FindChild("AdsObject").IsNull());
    for (const auto& c : servers.Cases()) {
        const qint64 growth =
            PeakGrowth([&] { BootOnFeed(app, c.server.Url(c.path), c.deadlineMs); });
        // The feed failed: its banner goes for the run, and the log says why.
        EXPECT_TRUE(app.App().Root().FindChild("AdsObject").IsNull()) << c.name;
        EXPECT_EQ(app.Log().filter(QStringLiteral("Feed not read: ")).size(), 1) << c.name;
        EXPECT_EQ(app.Log().filter(c.error).size(), 1)
            << c.name << ": " << app.Log().filter("Feed").join('\n').toStdString();
        servers.SentOnceStreamsEnd();
        ExpectGrowthWithin(growth, std::max<qint64>(normal, 0) + kGrowthBound, c.name);
    }
}

TEST(HostileServer, AFeedOfThousandsOfAdvertsFetchesAndKeepsAFew)
{
    HostileServers servers;
    LoopbackServer pictures;
    std::atomic<int> asked = 0;
    // Made before a case is measured, and sent from where they lie, so that the server's own
    // copies stay out of the figures; every picture differs, and bytes after the image's end
    // make a large file cheaply.
    std::vector<std::string> served;
    pictures.server.Get(R"(/pic/(\d+))", [&](const httplib::Request& req, httplib::Response& res) {
        ++asked;
        const size_t i = std::stoul(req.matches[1]);
        if (i >= served.size()) {
            res.status = 404;
            return;
        }
        const std::string& png = served[i];
        res.set_content_provider(png.size(), "image/png",
                                 [&png](size_t offset, size_t length, httplib::DataSink& sink) {
                                     return sink.write(png.data() + offset, length);
                                 });
    });
    pictures.server.Get("/feed", [&](const httplib::Request& req, httplib::Response& res) {
        QStringList ads;
        for (int i = 0; i < std::stoi(req.get_param_value("count")); ++i)
            ads << QStringLiteral(R"({"image": "%1", "url": "https://ad%2.example/"})")
                       .arg(pictures.Url("/pic/") + QString::number(i))
                       .arg(i);
        res.set_content(QStringLiteral(
                            R"({"update": {"status": "off", "version": "", "timeStartToShow": 0},
                    "ads": {"status": "on", "timePerAd": 5, "timeStartToShow": 0, "ad": [%1]}})")
                            .arg(ads.join(','))
                            .toStdString(),
                        "application/json");
    });
    pictures.Start();
    AppHarness app;
    ASSERT_NO_FATAL_FAILURE(BootOnFeed(app, servers.plain.Url("/feed")));
    const qint64 normal = PeakGrowth([&] { BootOnFeed(app, servers.plain.Url("/feed")); });

    struct Case
    {
        int adverts;
        qint64 pictureBytes;
    };
    for (const Case c : {Case{3000, 0}, Case{20, 1536 * 1024}}) {
        const std::string name = std::to_string(c.adverts) + " adverts of " +
                                 std::to_string(c.pictureBytes / 1024) + " KiB";
        asked = 0;
        served.clear();
        for (int i = 0; i < 25; ++i) {
            QImage image(780, 155, QImage::Format_RGB32);
            image.fill(QColor::fromRgb(QRgb(i)));
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            served.push_back(png.append(QByteArray(c.pictureBytes, 'x')).toStdString());
        }
        const qint64 growth = PeakGrowth([&] {
            BootOnFeed(app, pictures.Url("/feed?count=") + QString::number(c.adverts));
            ASSERT_TRUE(app.AwaitReal(
                [&] { return !app.App().Loop().RunningNames().contains("Process_Ads"); }, 60.0))
                << name;
        });
        EXPECT_LE(asked.load(), 20) << name;
        const QFileInfoList kept = QDir(app.DataFile("adverts")).entryInfoList(QDir::Files);
        qint64 keptBytes = 0;
        for (const QFileInfo& file : kept)
            keptBytes += file.size();
        EXPECT_LE(kept.size(), 20) << name;
        EXPECT_LE(keptBytes, 20 * kMiB) << name;
        std::cout << name << ": " << asked << " pictures asked for, " << kept.size() << " kept ("
                  << keptBytes / 1024 << " KiB)\n";
        EXPECT_TRUE(app.IsActive("AdsObject")) << name;
        EXPECT_TRUE(app.App().Loop().RunningNames().contains("Display_Ads")) << name;
        ExpectGrowthWithin(growth, std::max<qint64>(normal, 0) + kGrowthBound, name);
    }
}
