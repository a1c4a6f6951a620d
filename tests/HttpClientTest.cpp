/*
 * Runs the real HTTP client against a server on the local machine and checks bodies, error texts,
 * limits and refused addresses. Each test makes its server and client, starts a request and hands
 * it to Finish, which pumps the Qt event loop until the request is done. The results are then read
 * from the request: an empty error means success. The last two tests need no server, as they check
 * query escaping and the storing of pictures on disk.
 */
#include "LoopbackServer.h"
#include "platform/HttpPicture.h"
#include "platform/NetworkHttpClient.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

namespace {
// The routes the client is tried against.
class Routes : public LoopbackServer
{
public:
    // The routes are registered before Start, so they are in place when the first request comes
    // in.
    Routes()
    {
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"hello\":\"wörld\"}", "application/json");
        });
        server.Get("/missing",
                   [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(64 * 1024, 'x'), "text/plain");
        });
        server.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/ok");
        });
        // Sends a byte every 100 ms for 5 s: never idle, but far past any short deadline.
        server.Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
            // The offset counts the bytes sent so far. One byte goes out per call, so the body
            // ends when the offset reaches 50, after about 5 s.
            res.set_chunked_content_provider(
                "text/plain", [](size_t offset, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    if (offset >= 50)
                        sink.done();
                    else
                        sink.write("x", 1);
                    return true;
                });
        });
        Start();
    }
};

std::shared_ptr<HttpRequest> Finish(std::shared_ptr<HttpRequest> request)
{
    QElapsedTimer clock;
    clock.start();
    // The request completes through the event loop, so sleeping here would stall it. The 10 s
    // bound keeps a request that hangs from hanging the test; callers check IsDone afterwards.
    while (!request->IsDone() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return request;
}
} // namespace

TEST(HttpClient, GetsBodiesAndReportsFailures)
{
    Routes server;
    NetworkHttpClient http;
    struct Case
    {
        const char* path;
        HttpOptions options;
        bool ok;
        QString text;
    };
    // The options are a deadline in milliseconds and a size limit in bytes. The 65536 bytes of
    // /big fail against 1024 and pass against 131072; a failed request gives an empty text, not
    // the part that had arrived.
    const Case cases[] = {
        {"/ok", {}, true, QStringLiteral("{\"hello\":\"wörld\"}")},
        {"/redirect", {}, true, QStringLiteral("{\"hello\":\"wörld\"}")},
        {"/missing", {}, false, {}},
        {"/big", {10000, 1024}, false, {}},
        {"/big", {10000, 128 * 1024}, true, QString(64 * 1024, QLatin1Char('x'))},
    };
    for (const Case& c : cases) {
        auto request = Finish(http.Get(server.Url(c.path), c.options));
        ASSERT_TRUE(request->IsDone()) << c.path;
        EXPECT_EQ(request->Error().isEmpty(), c.ok)
            << c.path << " " << request->Error().toStdString();
        EXPECT_EQ(request->Text(), c.text) << c.path;
    }
}

// Addresses come from configuration and a remote feed: only the web's own schemes are fetched,
// never a local file, a resource of the app or an inline body, and not by a redirect either.
TEST(HttpClient, RefusesEverySchemeButHttpAndHttps)
{
    QTemporaryDir dir;
    const QString secret = dir.filePath("secret.txt");
    QFile file(secret);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not for the network");
    file.close();
    Routes server;
    // The handler holds a reference to the path, which is declared before the server and so
    // outlives it.
    server.server.Get("/to-file", [&secret](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(QUrl::fromLocalFile(secret).toString().toStdString());
    });
    NetworkHttpClient http;
    const QString cases[] = {
        QUrl::fromLocalFile(secret).toString(),
        QStringLiteral("FILE://") + secret,
        QStringLiteral("ftp://127.0.0.1/secret.txt"),
        QStringLiteral("data:text/plain,hello"),
        QStringLiteral("qrc:/assets/config.json"),
        QStringLiteral(":/assets/config.json"),
        server.Url("/to-file"),
    };
    for (const QString& url : cases) {
        auto request = Finish(http.Get(url, {}));
        ASSERT_TRUE(request->IsDone()) << url.toStdString();
        EXPECT_FALSE(request->Error().isEmpty()) << url.toStdString();
        EXPECT_TRUE(request->Body().isEmpty()) << url.toStdString();
    }
    EXPECT_EQ(Finish(http.Get(QStringLiteral("data:text/plain,hello"), {}))->Error(),
              "only http and https addresses are fetched, not data:");
}

TEST(HttpClient, DeadlineCoversTheWholeRequest)
{
    Routes server;
    NetworkHttpClient http;
    QElapsedTimer clock;
    clock.start();
    // The route would take about 5 s and is never idle for long, so a timeout that each byte
    // restarts would not end it. Only a deadline on the whole request stops it near 400 ms, well
    // under the 3 s checked below.
    auto request = Finish(http.Get(server.Url("/trickle"), {400, 1024}));
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "the request timed out");
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST(HttpClient, EscapesQueryValues)
{
    // The é becomes two escapes because its UTF-8 form has two bytes, C3 and A9.
    EXPECT_EQ(HttpClient::EscapeUrl("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
}

TEST(HttpClient, PictureBodiesAreKeptOnlyWhenTheyAreImages)
{
    QTemporaryDir cache;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString url = HttpPicture::Store(png, cache.path());
    ASSERT_TRUE(url.startsWith("file://"));
    EXPECT_FALSE(QImage(QUrl(url).toLocalFile()).isNull());
    // Storing the same bytes again gives the same address, so a picture fetched twice does not get
    // a second name.
    EXPECT_EQ(HttpPicture::Store(png, cache.path()), url);
    EXPECT_TRUE(HttpPicture::Store("<html>not a picture</html>", cache.path()).isEmpty());
}
