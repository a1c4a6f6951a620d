/*
 * Checks an address's scheme, then either starts a GET on the one shared manager or hands back a
 * request that is already done with an error, so a caller polls both the same way.
 */
#include "NetworkHttpClient.h"

#include "NetworkHttpRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

QString HttpClient::EscapeUrl(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

NetworkHttpClient::NetworkHttpClient() : manager_(std::make_unique<QNetworkAccessManager>()) {}

NetworkHttpClient::~NetworkHttpClient() = default;

std::shared_ptr<HttpRequest> NetworkHttpClient::Get(const QString& url, const HttpOptions& options)
{
    // Qt would also read local files, its resources and inline data for an address.
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::make_shared<NetworkHttpRequest>(
            QStringLiteral("only http and https addresses are fetched, not %1")
                .arg(scheme.isEmpty() ? url : scheme + QLatin1Char(':')));
    QNetworkRequest request{address};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // A sixth redirect ends the request with an error, which the caller reads from Error().
    request.setMaximumRedirectsAllowed(5);
    return std::make_shared<NetworkHttpRequest>(manager_->get(request), options);
}
