/*
 * State of one GET that runs on the event loop and is read by polling, or of one refused unsent.
 */
#pragma once

#include "HttpClient.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkReply;

class NetworkHttpRequest : public QObject, public HttpRequest
{
    Q_OBJECT
public:
    NetworkHttpRequest(QNetworkReply* reply, const HttpOptions& options);
    // A request refused before it was sent: done, with `error`.
    explicit NetworkHttpRequest(const QString& error);
    ~NetworkHttpRequest() override;
    bool IsDone() const override { return done_; }
    QString Error() const override { return error_; }
    QByteArray Body() const override { return body_; }
    void Abort() override;

private:
    void OnMetaDataChanged();
    void OnReadyRead();
    void OnFinished();
    void FailTooLarge();
    void Fail(const QString& error);

    // The manager owns its replies, so this turns null rather than dangling if the manager goes
    // first.
    QPointer<QNetworkReply> reply_;
    QTimer deadline_;
    qint64 maxBodyBytes_;
    QByteArray body_;
    QString error_;
    // Goes from false to true once and never back.
    bool done_ = false;
};
