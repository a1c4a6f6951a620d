#pragma once

#include <QString>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An HTTP server on 127.0.0.1 and a free port for the length of a test; it records the paths
// asked for. Routes are added before Start().
class LoopbackServer
{
public:
    LoopbackServer() : owned(std::make_unique<httplib::Server>()), server(*owned) {}
    // Serves https with a certificate the client trusts only when the test adds it.
    LoopbackServer(const char* certificatePath, const char* keyPath)
        : owned(std::make_unique<httplib::SSLServer>(certificatePath, keyPath)), server(*owned),
          scheme("https")
    {
    }
    ~LoopbackServer()
    {
        server.stop();
        if (thread.joinable())
            thread.join();
    }
    void Start()
    {
        server.set_logger([this](const httplib::Request& request, const httplib::Response&) {
            std::lock_guard lock(mutex);
            paths.push_back(request.path);
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    QString Url(const char* path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(QLatin1String(scheme))
            .arg(port)
            .arg(QLatin1String(path));
    }
    int Hits(const std::string& path)
    {
        std::lock_guard lock(mutex);
        return int(std::count(paths.begin(), paths.end(), path));
    }

private:
    std::unique_ptr<httplib::Server> owned;

public:
    httplib::Server& server;

private:
    const char* scheme = "http";
    std::mutex mutex;
    std::vector<std::string> paths;
    int port = 0;
    std::thread thread;
};
