#pragma once

#include "platform/RoutineOwner.h"

#include <QString>
#include <functional>
#include <optional>

class AppConfig;
struct Services;

// Requests to the online translation service, each a timed step on the frame loop that belongs
// to `owner`. A failure shows the translate popup's error text instead of calling `result`.
// Stopping the returned routine, or the owner going, aborts the request and drops its answer.
class Translate
{
public:
    Translate(const Services& services, RoutineOwner& owner);

    // False while no service is configured: then nothing offers a translation.
    static bool IsConfigured(const AppConfig& config);
    RoutineHandle ProcessTranslate(const QString& targetLang, const QString& sourceText,
                                   std::function<void(const QString&)> result);
    RoutineHandle ProcessTranslate(const QString& sourceLang, const QString& targetLang,
                                   const QString& sourceText,
                                   std::function<void(const QString&)> result);
    // The request's address: the configured base, the path and the query.
    static QString RequestUrl(const QString& base, const QString& sourceLang,
                              const QString& targetLang, const QString& sourceText);
    // The translated segments of the service's answer, in order, joined as sent; none when the
    // answer has another shape or holds no translated text.
    static std::optional<QString> Translation(const QByteArray& body);

private:
    Routine Request(QString url, std::function<void(const QString&)> result);

    const Services& services_;
    RoutineOwner& owner_;
};
