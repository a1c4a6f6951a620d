/*
 * Starts GET requests on one shared network manager and wraps each reply in a request object that
 * applies the caller's options.
 */
#include "NetworkHttpClient.h"

#include "NetworkHttpRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

QString HttpClient::EscapeUrl(const QString& text)
{
    // Percent-encoding leaves only ASCII, so Latin-1 loses nothing: "a b&c" becomes "a%20b%26c".
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

NetworkHttpClient::NetworkHttpClient() : manager_(std::make_unique<QNetworkAccessManager>()) {}

// Defined here because unique_ptr needs the complete QNetworkAccessManager to delete it.
NetworkHttpClient::~NetworkHttpClient() = default;

std::shared_ptr<HttpRequest> NetworkHttpClient::Get(const QString& url, const HttpOptions& options)
{
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    return std::make_shared<NetworkHttpRequest>(manager_->get(request), options);
}
