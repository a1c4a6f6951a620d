/*
 * Keeps a failed start as a reason, a folder and a detail, and puts it into words only when asked.
 * The cause is settled once, when the object is made, from the exception and from what stands in
 * the folder. Wording happens on each call, so one failure can be told in English and again in
 * another language. Every text is looked up by key, first in the language controller given, then
 * in a small English table built in here.
 */
#include "StartFailure.h"

#include "data/DataService.h"
#include "data/WriteProblem.h"
#include "language/LanguageController.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The texts of the pack's first language, for when no pack can be read.
struct EnglishText
{
    const char* key;
    const char* text;
};
// The keys are those WordsIn asks for; one missing both here and in the pack comes out as an empty
// text.
constexpr EnglishText kEnglish[] = {
    {"startProblemTitle", "The app cannot start"},
    {"dataFolderFull", "The data folder %1 is full."},
    {"dataFolderReadOnly", "The data folder %1 is read-only."},
    {"dataFileIsFolder",
     "The data folder %1 holds a folder named %2, where the app keeps a file of that name."},
    {"dataFolderInUse",
     "The data folder %1 is in use by another window of the app that does not answer."},
    {"startProblemOther", "The app could not start with the data folder %1: %2"},
    {"adviceFolderFull", "Free some space on this device, then start the app again."},
    {"adviceFolderReadOnly", "Make sure this folder may be written to, then start the app again."},
    {"adviceFileIsFolder", "Move or rename that folder, then start the app again."},
    {"adviceFolderInUse", "Close the other window, or wait a moment, then start the app again."},
    {"adviceOtherFolder", "You can also start the app on another folder with the option %1."},
    {"tryAgain", "Please try again."},
    {"close", "Close"},
};

QString Text(const LanguageController* texts, const char* key)
{
    const QString text = texts ? texts->GetText(QString::fromLatin1(key)) : QString();
    if (!text.isEmpty())
        return text;
    // The fallback is made text by text, so a pack lacking one key gives that sentence in English
    // among translated ones.
    for (const EnglishText& english : kEnglish) {
        if (qstrcmp(english.key, key) == 0)
            return QString::fromUtf8(english.text);
    }
    return {};
}

// The files a start cannot do without; a folder in place of one stops it.
QString FolderInPlaceOfFile(const QString& folder)
{
    // A path that does not exist is no folder, so a database not yet created is not reported. When
    // both names are folders, only the user database is named.
    for (const QLatin1String name : {DataService::UserDatabase, DataService::ContentDatabase}) {
        if (QFileInfo(QDir(folder).filePath(name)).isDir())
            return name;
    }
    return {};
}
} // namespace

StartFailure::StartFailure(Reason reason, QString folder, QString detail)
    : reason_(reason), folder_(std::move(folder)), detail_(std::move(detail))
{
}

StartFailure StartFailure::Of(const std::exception& error, const QString& folder)
{
    switch (WriteProblem::Of(error, folder)) {
    case StorageProblem::Kind::Full:
        return {Reason::Full, folder, {}};
    case StorageProblem::Kind::ReadOnly:
        return {Reason::ReadOnly, folder, {}};
    case StorageProblem::Kind::Unknown:
        break;
    }
    // The disk is looked at here, not the error, so the message of `error` is kept only when
    // neither name is a folder.
    const QString file = FolderInPlaceOfFile(folder);
    if (!file.isEmpty())
        return {Reason::FolderInPlaceOfFile, folder, file};
    return {Reason::Other, folder, QString::fromUtf8(error.what())};
}

StartFailure StartFailure::InUse(const QString& folder)
{
    return {Reason::InUse, folder, {}};
}

StartFailure::Words StartFailure::WordsIn(const LanguageController* texts) const
{
    // A path or an option keeps its own left-to-right order inside right-to-left words.
    const bool rightToLeft = texts && texts->IsRightToLeft();
    // U+2066 opens a left-to-right isolate and U+2069 closes it. Left-to-right texts get no such
    // invisible characters.
    const auto isolated = [rightToLeft](const QString& part) {
        return rightToLeft ? QChar(0x2066) + part + QChar(0x2069) : part;
    };
    const QString folder = isolated(QDir::toNativeSeparators(folder_));
    const QString detail = isolated(detail_);
    const auto text = [texts](const char* key) { return Text(texts, key); };
    QString reason, advice;
    switch (reason_) {
    case Reason::Full:
        reason = text("dataFolderFull").arg(folder);
        advice = text("adviceFolderFull");
        break;
    case Reason::ReadOnly:
        reason = text("dataFolderReadOnly").arg(folder);
        advice = text("adviceFolderReadOnly");
        break;
    case Reason::FolderInPlaceOfFile:
        // Both values go in with one call: with two chained ones, a folder named "a%2" would have
        // its own "%2" replaced by the file name.
        reason = text("dataFileIsFolder").arg(folder, detail);
        advice = text("adviceFileIsFolder");
        break;
    case Reason::InUse:
        reason = text("dataFolderInUse").arg(folder);
        advice = text("adviceFolderInUse");
        break;
    case Reason::Other:
        reason = text("startProblemOther").arg(folder, detail);
        advice = text("tryAgain");
        break;
    }
    // The advice on another folder follows for every reason, since each of them concerns this one.
    return {text("startProblemTitle"), reason,
            advice + QLatin1Char(' ') +
                text("adviceOtherFolder").arg(isolated(QStringLiteral("--data-dir"))),
            text("close")};
}

QString StartFailure::Line() const
{
    const Words words = WordsIn(nullptr);
    return words.reason + QLatin1Char(' ') + words.advice;
}
