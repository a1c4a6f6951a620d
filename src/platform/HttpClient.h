#pragma once

#include "HttpRequest.h"

#include <memory>

struct HttpOptions
{
    // The whole request, connection to last byte; a server that trickles bytes still times out.
    int deadlineMs = 10000;
    qint64 maxBodyBytes = 4 * 1024 * 1024;
};

class HttpClient
{
public:
    virtual ~HttpClient() = default;
    virtual std::shared_ptr<HttpRequest> Get(const QString& url, const HttpOptions& options) = 0;
    // Percent-encodes a text for use as one query value.
    static QString EscapeUrl(const QString& text);
};
