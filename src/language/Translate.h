#pragma once

#include "platform/FrameLoop.h"

#include <QString>
#include <functional>

// Requests to the online translation service, each a timed step on the frame loop. A failure
// shows the translate popup's error text instead of calling `result`.
class Translate
{
public:
    static void ProcessTranslate(const QString& targetLang, const QString& sourceText,
                                 std::function<void(const QString&)> result);
    static void ProcessTranslate(const QString& sourceLang, const QString& targetLang,
                                 const QString& sourceText,
                                 std::function<void(const QString&)> result);
    // The request's address: the configured base, the path and the query.
    static QString RequestUrl(const QString& base, const QString& sourceLang,
                              const QString& targetLang, const QString& sourceText);
    // The first translated segment of the service's answer; null when it has another shape.
    static QString FirstSegment(const QByteArray& body);

private:
    static Routine Request(QString url, std::function<void(const QString&)> result);
};
