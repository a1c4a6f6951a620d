/*
 * Collects a reply's body as it arrives and settles once, as success or failure. The reply's
 * signals and the deadline timer drive it from the event loop; done_ is the latch that keeps a
 * late signal from changing a settled result.
 */
#include "NetworkHttpRequest.h"

#include <QNetworkReply>

namespace {
// Qt takes no more from the socket until what it holds has been read, so a server cannot fill
// memory faster than the size limit is checked.
constexpr qint64 kReadBufferBytes = 256 * 1024;
} // namespace

NetworkHttpRequest::NetworkHttpRequest(QNetworkReply* reply, const HttpOptions& options)
    : reply_(reply), maxBodyBytes_(options.maxBodyBytes)
{
    reply->setReadBufferSize(kReadBufferBytes);
    connect(reply, &QNetworkReply::metaDataChanged, this, &NetworkHttpRequest::OnMetaDataChanged);
    connect(reply, &QNetworkReply::readyRead, this, &NetworkHttpRequest::OnReadyRead);
    connect(reply, &QNetworkReply::finished, this, &NetworkHttpRequest::OnFinished);
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this,
            [this] { Fail(QStringLiteral("the request timed out")); });
    deadline_.start(options.deadlineMs);
}

NetworkHttpRequest::NetworkHttpRequest(const QString& error)
    : maxBodyBytes_(0), error_(error), done_(true)
{
}

NetworkHttpRequest::~NetworkHttpRequest()
{
    // Null for a request refused before sending, and once a settled reply's deferred deletion has
    // run.
    if (reply_) {
        // Aborting emits finished at once, which must not reach an object being destroyed.
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

void NetworkHttpRequest::Abort()
{
    Fail(QStringLiteral("the request was aborted"));
}

// A declared length past the limit ends the request before any of the body is read.
void NetworkHttpRequest::OnMetaDataChanged()
{
    if (done_ || !reply_)
        return;
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > maxBodyBytes_)
        FailTooLarge();
}

void NetworkHttpRequest::OnReadyRead()
{
    if (done_ || !reply_)
        return;
    // Checked before reading: with a limit of 1000, 900 bytes held and 101 waiting fail, while 100
    // waiting still fit.
    if (body_.size() + reply_->bytesAvailable() > maxBodyBytes_) {
        FailTooLarge();
        return;
    }
    body_ += reply_->readAll();
}

void NetworkHttpRequest::FailTooLarge()
{
    Fail(QStringLiteral("the answer is larger than %1 bytes").arg(maxBodyBytes_));
}

void NetworkHttpRequest::OnFinished()
{
    if (done_ || !reply_)
        return;
    // Bytes may still be buffered; taking them can pass the limit and fail the request, hence the
    // second look at done_.
    OnReadyRead();
    if (done_)
        return;
    // An HTTP status such as 404 is an error here too, so its body is dropped.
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
    // The first outcome stands: a timeout or Abort() after success leaves the body intact.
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
