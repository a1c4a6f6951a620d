/*
 * Asks for a file through one dialog that is reused. Both public calls end in Open, which sets the
 * dialog up, stores the callback and returns without waiting; the dialog's accepted or rejected
 * signal later reaches Answered, which hands the path over. The two halves share answer_, which is
 * filled only while a question is open.
 */
#include "SkinFileChooser.h"

#include "SignalRelay.h"
#include "ViewWiring.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <stdexcept>
#include <utility>

namespace {
// FileDialog.fileMode
constexpr int kOpenFile = 0;
constexpr int kSaveFile = 2;
} // namespace

SkinFileChooser::SkinFileChooser(const View& root)
{
    ViewWiring::Bind(root, QStringLiteral("FileChooser"), {{"fileDialogHost", &host_}});
}

QObject* SkinFileChooser::Dialog()
{
    // A QPointer turns null when its object is destroyed, so a lost dialog is looked up and
    // connected again.
    if (dialog_)
        return dialog_;
    QObject* host = host_.Object();
    // Activating the Loader builds its item; a missing item or a missing "fileDialog" inside it
    // ends in the throw below.
    host->setProperty("active", true);
    auto* item = host->property("item").value<QObject*>();
    dialog_ = item ? item->findChild<QObject*>(QStringLiteral("fileDialog")) : nullptr;
    if (!dialog_)
        throw std::runtime_error("the skin's file dialog could not be made");
    QObject::connect(dialog_, SIGNAL(accepted()),
                     new SignalRelay(dialog_, [this] { Answered(true); }), SLOT(Fire()));
    QObject::connect(dialog_, SIGNAL(rejected()),
                     new SignalRelay(dialog_, [this] { Answered(false); }), SLOT(Fire()));
    return dialog_;
}

void SkinFileChooser::ChooseFileToSave(const QString& title, const QString& suggestedName,
                                       const QString& nameFilter, Answer answer)
{
    Open(true, title, suggestedName, nameFilter, std::move(answer));
}

void SkinFileChooser::ChooseFileToOpen(const QString& title, const QString& nameFilter,
                                       Answer answer)
{
    Open(false, title, QString(), nameFilter, std::move(answer));
}

void SkinFileChooser::Open(bool save, const QString& title, const QString& suggestedName,
                           const QString& nameFilter, Answer answer)
{
    // Fetched first: if this throws, the question still open keeps its callback.
    QObject* dialog = Dialog();
    // A question still open is answered first: the learner moved on from it.
    if (answer_)
        std::exchange(answer_, {})(QString());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog->setProperty("title", title);
    dialog->setProperty("fileMode", save ? kSaveFile : kOpenFile);
    dialog->setProperty("nameFilters", QStringList{nameFilter});
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder));
    // Qt 6.4 takes a selected file only when it exists, so of the suggested name the dialog
    // gets its suffix, which it adds to a name typed without one.
    dialog->setProperty("defaultSuffix", save ? QFileInfo(suggestedName).suffix() : QString());
    // Stored before the dialog opens, so that its signal finds the callback.
    answer_ = std::move(answer);
    QMetaObject::invokeMethod(dialog, "open");
}

void SkinFileChooser::Answered(bool accepted)
{
    // Emptied before the call, so the callback may ask for another file without its new answer
    // being wiped.
    Answer answer = std::exchange(answer_, {});
    if (!answer)
        return;
    const QUrl url = accepted ? dialog_->property("selectedFile").toUrl() : QUrl();
    answer(url.isEmpty() ? QString() : url.isLocalFile() ? url.toLocalFile() : url.toString());
}
