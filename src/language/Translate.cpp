#include "Translate.h"

#include "TranslatePopup.h"
#include "platform/AppConfig.h"
#include "platform/HttpClient.h"
#include "platform/Services.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

void Translate::ProcessTranslate(const QString& targetLang, const QString& sourceText,
                                 std::function<void(const QString&)> result)
{
    ProcessTranslate(QStringLiteral("auto"), targetLang, sourceText, std::move(result));
}

void Translate::ProcessTranslate(const QString& sourceLang, const QString& targetLang,
                                 const QString& sourceText,
                                 std::function<void(const QString&)> result)
{
    const Services& services = Services::Current();
    const QString base = services.config->String(QStringLiteral("translateBase"));
    if (base.isEmpty()) {
        TranslatePopup::translatePopup->ShowErrorTranslate();
        return;
    }
    services.loop->Start(
        Request(RequestUrl(base, sourceLang, targetLang, sourceText), std::move(result)),
        QStringLiteral("ProcessTranslate"));
}

QString Translate::RequestUrl(const QString& base, const QString& sourceLang,
                              const QString& targetLang, const QString& sourceText)
{
    // Form encoding of the text: UTF-8, percent-escaped, a space as "+".
    const QString text =
        QString::fromLatin1(QUrl::toPercentEncoding(sourceText, " ")).replace(' ', '+');
    return base + QStringLiteral("/translate_a/single?client=gtx&sl=") +
           QString::fromLatin1(QUrl::toPercentEncoding(sourceLang)) + QStringLiteral("&tl=") +
           QString::fromLatin1(QUrl::toPercentEncoding(targetLang)) + QStringLiteral("&dt=t&q=") +
           text;
}

QString Translate::FirstSegment(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonValue segment = document.array().at(0).toArray().at(0).toArray().at(0);
    return segment.isString() ? segment.toString() : QString();
}

Routine Translate::Request(QString url, std::function<void(const QString&)> result)
{
    const Services& services = Services::Current();
    HttpOptions options;
    options.deadlineMs = services.config->Int(QStringLiteral("translateDeadlineMs"), 8000);
    options.maxBodyBytes = 256 * 1024;
    const std::shared_ptr<HttpRequest> request = services.http->Get(url, options);
    HttpRequest* pending = request.get();
    co_await FrameLoop::WaitUntil([pending] { return pending->IsDone(); });
    const QString text = request->Error().isEmpty() ? FirstSegment(request->Body()) : QString();
    if (text.isNull())
        TranslatePopup::translatePopup->ShowErrorTranslate();
    else
        result(text);
}
