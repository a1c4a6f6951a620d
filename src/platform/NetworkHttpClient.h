#pragma once

#include "HttpClient.h"

class QNetworkAccessManager;

// GET over QNetworkAccessManager, of http and https addresses only. Redirects are followed,
// except from https to http.
class NetworkHttpClient : public HttpClient
{
public:
    NetworkHttpClient();
    ~NetworkHttpClient() override;
    std::shared_ptr<HttpRequest> Get(const QString& url, const HttpOptions& options) override;

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
};
