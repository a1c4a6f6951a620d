/*
 * Asks for a file through a sheet that is made on first use and then reused. A request fills in
 * the sheet's properties, lists the start folder, stores the caller's answer and opens the sheet;
 * signals from the sheet come back through relays to list another folder or deliver the answer.
 * One answer is pending at a time, and it gets an empty string when nothing was chosen.
 */
#include "SkinFileChooser.h"

#include "SignalRelay.h"
#include "ViewWiring.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QVariantMap>
#include <stdexcept>
#include <utility>

namespace {
// The sheet's fileMode
constexpr int kOpenFile = 0;
constexpr int kSaveFile = 2;

// "Progress files (*.json)" lets "*.json" through.
QStringList PatternsOf(const QString& nameFilter)
{
    // Takes the first bracketed group and splits it at spaces: "Data (*.json *.txt)" gives
    // "*.json" and "*.txt". A filter without brackets lets all files through.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("\\(([^)]*)\\)")).match(nameFilter);
    return match.hasMatch() ? match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)
                            : QStringList{QStringLiteral("*")};
}
} // namespace

SkinFileChooser::SkinFileChooser(const View& root)
{
    ViewWiring::Bind(root, QStringLiteral("FileChooser"), {{"fileDialogHost", &host_}});
}

QString SkinFileChooser::StartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents path can be reported even when no such folder exists, hence the check.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QObject* SkinFileChooser::Dialog()
{
    if (dialog_)
        return dialog_;
    QObject* host = host_.Object();
    // Activating the host creates the sheet, and its item is read straight after, so the load has
    // to finish within this call.
    host->setProperty("active", true);
    auto* item = host->property("item").value<QObject*>();
    dialog_ = item ? item->findChild<QObject*>(QStringLiteral("fileDialog")) : nullptr;
    if (!dialog_)
        throw std::runtime_error("the skin's file dialog could not be made");
    // The relays are children of the dialog and go with it. If it is destroyed, dialog_ turns null
    // and the next request finds and connects a new one.
    QObject::connect(dialog_, SIGNAL(accepted()),
                     new SignalRelay(dialog_, [this] { Answered(true); }), SLOT(Fire()));
    QObject::connect(dialog_, SIGNAL(rejected()),
                     new SignalRelay(dialog_, [this] { Answered(false); }), SLOT(Fire()));
    QObject::connect(dialog_, SIGNAL(currentFolderChanged()),
                     new SignalRelay(dialog_, [this] { ListFolder(); }), SLOT(Fire()));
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
    // Fetched first because it can throw: a question still pending then keeps its answer.
    QObject* dialog = Dialog();
    // A question still open is answered first: the learner moved on from it.
    if (answer_)
        std::exchange(answer_, {})(QString());
    // Must be set before the folder, since ListFolder filters by these patterns.
    patterns_ = PatternsOf(nameFilter);
    dialog->setProperty("title", title);
    dialog->setProperty("fileMode", save ? kSaveFile : kOpenFile);
    dialog->setProperty("nameFilters", QStringList{nameFilter});
    // "progress.json" gives "json". The sheet is reused, so opening a file clears the suffix left
    // by an earlier save.
    dialog->setProperty("defaultSuffix", save ? QFileInfo(suggestedName).suffix() : QString());
    dialog->setProperty("fileName", suggestedName);
    dialog->setProperty("fileNameLabel", texts_.fileName);
    dialog->setProperty("upLabel", texts_.up);
    dialog->setProperty("emptyText", texts_.empty);
    dialog->setProperty("replaceText", texts_.replaces);
    SetCaption("txtAccept_FileSheet", save ? texts_.save : texts_.open);
    SetCaption("txtCancel_FileSheet", texts_.cancel);
    const QUrl start = QUrl::fromLocalFile(StartFolder());
    // Setting the folder it already has would raise no change signal, yet the patterns or the
    // folder's files may differ from last time, so the list is rebuilt directly.
    if (dialog->property("currentFolder").toUrl() == start)
        ListFolder();
    else
        dialog->setProperty("currentFolder", start);
    // Stored only once the sheet is set up, so a signal raised by the steps above cannot use up
    // the new answer.
    answer_ = std::move(answer);
    QMetaObject::invokeMethod(dialog, "open");
}

void SkinFileChooser::SetCaption(const char* name, const QString& text)
{
    if (QObject* caption = dialog_->findChild<QObject*>(QLatin1String(name)))
        caption->setProperty("text", text);
}

void SkinFileChooser::ListFolder()
{
    const QDir folder(dialog_->property("currentFolder").toUrl().toLocalFile());
    QVariantList entries;
    const auto add = [&entries](const QFileInfo& file, bool isFolder) {
        entries.append(QVariantMap{
            {QStringLiteral("name"), file.fileName()},
            {QStringLiteral("folder"), isFolder},
            {QStringLiteral("detail"),
             isFolder ? QString()
                      : file.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"))}});
    };
    const QDir::SortFlags byName = QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;
    // The patterns are not applied to folders, otherwise "*.json" would hide them and leave no way
    // down.
    for (const QFileInfo& sub : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, byName))
        add(sub, true);
    for (const QFileInfo& file : folder.entryInfoList(patterns_, QDir::Files, byName))
        add(file, false);
    dialog_->setProperty("entries", entries);
}

void SkinFileChooser::Answered(bool accepted)
{
    // Emptied before the call, so an answer runs at most once and may itself ask for another file.
    // A further signal finds nothing and returns.
    Answer answer = std::exchange(answer_, {});
    if (!answer)
        return;
    const QUrl url = accepted ? dialog_->property("selectedFile").toUrl() : QUrl();
    answer(url.isEmpty() ? QString() : url.isLocalFile() ? url.toLocalFile() : url.toString());
}
