#pragma once

#include <QString>
#include <functional>

// Asks the learner for a file: where to save one, or which one to open. The answer comes once,
// later or at once, as a path that QFile opens (a local file, or what the system hands out for a
// document it picked); an empty path when the learner cancelled.
//
//     chooser.ChooseFileToSave(title, "progress.json", "Progress files (*.json)",
//                              [](const QString& path) { if (!path.isEmpty()) ... });
class FileChooser
{
public:
    using Answer = std::function<void(const QString& path)>;

    virtual ~FileChooser() = default;
    // The dialog opens in the learner's documents folder; `suggestedName` is the name to offer
    // where the dialog can (its suffix at least). `nameFilter` names the kind of file and its
    // pattern, as "Progress files (*.json)".
    virtual void ChooseFileToSave(const QString& title, const QString& suggestedName,
                                  const QString& nameFilter, Answer answer) = 0;
    virtual void ChooseFileToOpen(const QString& title, const QString& nameFilter,
                                  Answer answer) = 0;
};
