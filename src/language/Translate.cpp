/*
 * Fetches translations over HTTP: ProcessTranslate builds a URL and starts Request as a routine,
 * which waits until the request is done, parses the JSON answer and hands the text to the
 * callback. A missing base address, a request error and an answer without text all end in the
 * popup's error text instead.
 */
#include "Translate.h"

#include "TranslatePopup.h"
#include "platform/AppConfig.h"
#include "platform/HttpClient.h"
#include "platform/Services.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {
const QString kBase = QStringLiteral("translateBase");
} // namespace

Translate::Translate(const Services& services, RoutineOwner& owner)
    : services_(services), owner_(owner)
{
}

bool Translate::IsConfigured(const AppConfig& config)
{
    return !config.String(kBase).isEmpty();
}

RoutineHandle Translate::ProcessTranslate(const QString& targetLang, const QString& sourceText,
                                          std::function<void(const QString&)> result)
{
    return ProcessTranslate(QStringLiteral("auto"), targetLang, sourceText, std::move(result));
}

RoutineHandle Translate::ProcessTranslate(const QString& sourceLang, const QString& targetLang,
                                          const QString& sourceText,
                                          std::function<void(const QString&)> result)
{
    const QString base = services_.config->String(kBase);
    if (base.isEmpty()) {
        TranslatePopup::translatePopup->ShowErrorTranslate();
        // The error text is already set here; the empty handle stands for no routine started.
        return {};
    }
    return owner_.Start(
        Request(RequestUrl(base, sourceLang, targetLang, sourceText), std::move(result)),
        QStringLiteral("ProcessTranslate"));
}

QString Translate::RequestUrl(const QString& base, const QString& sourceLang,
                              const QString& targetLang, const QString& sourceText)
{
    // Form encoding of the text: UTF-8, percent-escaped, a space as "+".
    const QString text =
        QString::fromLatin1(QUrl::toPercentEncoding(sourceText, " ")).replace(' ', '+');
    // A plus sign in the text is already %2B at this point, so it stays distinct from a space:
    // "a+b c" goes out as a%2Bb+c.
    return base + QStringLiteral("/translate_a/single?client=gtx&sl=") +
           QString::fromLatin1(QUrl::toPercentEncoding(sourceLang)) + QStringLiteral("&tl=") +
           QString::fromLatin1(QUrl::toPercentEncoding(targetLang)) + QStringLiteral("&dt=t&q=") +
           text;
}

std::optional<QString> Translate::Translation(const QByteArray& body)
{
    // One segment per sentence; the service keeps the spaces between them in the texts.
    std::optional<QString> text;
    // Qt's JSON classes turn a parse error or a wrong shape into empty arrays, so bad input just
    // gives no rounds. [[["Hola. ","Hi. "],["Luego","Later"]]] gives "Hola. Luego".
    for (const QJsonValue segment : QJsonDocument::fromJson(body).array().at(0).toArray()) {
        const QJsonValue part = segment.toArray().at(0);
        if (part.isString())
            text = text.value_or(QString()) + part.toString();
    }
    return text;
}

// Both parameters are taken by value so that the coroutine owns them across the wait.
Routine Translate::Request(QString url, std::function<void(const QString&)> result)
{
    HttpOptions options;
    options.deadlineMs = services_.config->Int(QStringLiteral("translateDeadlineMs"), 8000);
    options.maxBodyBytes = 256 * 1024;
    const std::shared_ptr<HttpRequest> request = services_.http->Get(url, options);
    // The shared pointer in the coroutine keeps the request alive while the wait condition polls
    // this plain one.
    HttpRequest* pending = request.get();
    co_await FrameLoop::WaitUntil([pending] { return pending->IsDone(); });
    const std::optional<QString> text =
        request->Error().isEmpty() ? Translation(request->Body()) : std::nullopt;
    if (text)
        result(*text);
    else
        TranslatePopup::translatePopup->ShowErrorTranslate();
}
