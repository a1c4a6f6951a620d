#include "NetworkHttpRequest.h"

#include <QNetworkReply>

NetworkHttpRequest::NetworkHttpRequest(QNetworkReply* reply, const HttpOptions& options)
    : reply_(reply), maxBodyBytes_(options.maxBodyBytes)
{
    connect(reply, &QNetworkReply::readyRead, this, &NetworkHttpRequest::OnReadyRead);
    connect(reply, &QNetworkReply::finished, this, &NetworkHttpRequest::OnFinished);
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this,
            [this] { Fail(QStringLiteral("the request timed out")); });
    deadline_.start(options.deadlineMs);
}

NetworkHttpRequest::~NetworkHttpRequest()
{
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

void NetworkHttpRequest::Abort()
{
    Fail(QStringLiteral("the request was aborted"));
}

void NetworkHttpRequest::OnReadyRead()
{
    if (done_ || !reply_)
        return;
    body_ += reply_->readAll();
    if (body_.size() > maxBodyBytes_)
        Fail(QStringLiteral("the answer is larger than %1 bytes").arg(maxBodyBytes_));
}

void NetworkHttpRequest::OnFinished()
{
    if (done_ || !reply_)
        return;
    OnReadyRead();
    if (done_)
        return;
    if (reply_->error() != QNetworkReply::NoError) {
        Fail(reply_->errorString());
        return;
    }
    done_ = true;
    deadline_.stop();
    reply_->deleteLater();
}

void NetworkHttpRequest::Fail(const QString& error)
{
    if (done_)
        return;
    done_ = true;
    error_ = error;
    body_.clear();
    deadline_.stop();
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}
