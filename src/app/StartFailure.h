#pragma once

#include <QString>
#include <exception>

class LanguageController;

// Why the app could not start, in the words a learner can act on: what is wrong, in which
// folder, and what to do. The same words go to standard error in English and into a small
// window in the interface language.
//
//     const StartFailure failure = StartFailure::Of(error, folder);
//     std::fprintf(stderr, "practice could not start: %s\n", qPrintable(failure.Line()));
//     const StartFailure::Words words = failure.WordsIn(&texts);   // the window's texts
class StartFailure
{
public:
    enum class Reason
    {
        Full,
        ReadOnly,
        // A folder stands where the app keeps one of its files.
        FolderInPlaceOfFile,
        // Another start holds the folder and does not answer.
        InUse,
        Other
    };
    struct Words
    {
        QString title, reason, advice, close;
    };

    // What stopped a start on the data folder `folder` with `error`.
    static StartFailure Of(const std::exception& error, const QString& folder);
    static StartFailure InUse(const QString& folder);

    Reason Why() const { return reason_; }
    // In the language `texts` speaks; English when it is null or lacks a text, as when the
    // package's language pack is what cannot be read.
    Words WordsIn(const LanguageController* texts) const;
    // The reason and the advice in English, on one line.
    QString Line() const;

private:
    StartFailure(Reason reason, QString folder, QString detail);

    Reason reason_;
    QString folder_;
    // The file name a folder stands in place of, or the error of an Other reason.
    QString detail_;
};
