/*
 * Moves a learner's progress out to a JSON file and back in through the two settings rows. Export
 * is one pass: the chosen path, the user tables and set preferences gathered into a ProgressFile,
 * then Save. Import runs in stages: ReadProgressFile fills reading_, AwaitReading polls it frame
 * by frame, OfferImport parks the file in pending_ and asks, and ImportProgress takes it from
 * there on a yes. The tables must go in before the settings, and the screens are refreshed last.
 * Failures end in a log line and a popup at whichever stage they occur.
 */
#include "ProgressTransfer.h"

#include "ConfirmPopup.h"
#include "SettingPopup.h"
#include "data/DataService.h"
#include "data/DesiredRetention.h"
#include "data/ProgressMerge.h"
#include "data/Settings.h"
#include "data/WriteProblem.h"
#include "language/LanguageController.h"
#include "platform/AppFiles.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/FileChooser.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "shell/GameController.h"
#include "shell/ScreenId.h"
#include "shell/UIScreenController.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <utility>

ProgressTransfer* ProgressTransfer::progressTransfer = nullptr;

namespace {
// These names tie each question or notice opened below to the answers registered for it in
// OnCreate, so a new one needs both a constant here and a registration there.
const QString kConfirmImport = QStringLiteral("ConfirmImportProgress");
const QString kImportRefused = QStringLiteral("ConfirmImportRefused");
const QString kExportFailed = QStringLiteral("ConfirmExportFailed");
const QString kExportDone = QStringLiteral("ConfirmExportDone");
const QString kImportDone = QStringLiteral("ConfirmImportDone");

// The pattern in parentheses after the words is the form Qt file dialogs use for a filter.
QString NameFilter()
{
    return LanguageController::Text("progressFiles") + QStringLiteral(" (*.json)");
}

// The switch has no default, so a compiler that checks enum switches can point out a new refusal
// without a text. A value outside the list falls through to the "damaged" wording.
const char* RefusalKey(ProgressFile::Refusal refusal)
{
    switch (refusal) {
    case ProgressFile::Refusal::Unreadable:
        return "importUnreadable";
    case ProgressFile::Refusal::Damaged:
        return "importDamaged";
    case ProgressFile::Refusal::Foreign:
        return "importForeign";
    case ProgressFile::Refusal::Newer:
        return "importNewer";
    case ProgressFile::Refusal::Impossible:
        return "importImpossible";
    }
    return "importDamaged";
}

// A name or path as it is written, left to right: in a right-to-left text its slashes and dots
// at either end would otherwise move to the other side.
QString AsWritten(const QString& name)
{
    const QChar mark(0x200E); // left-to-right mark
    return LanguageController::languageController->IsRightToLeft() ? mark + name + mark : name;
}

// The folder of `path` as a learner finds it: from the home folder on ("Documents"), the home
// folder by its name, any other in full.
QString FolderToRead(const QString& path)
{
    // With a home folder of /home/me, the path /home/me/Documents/a.json gives the folder
    // /home/me/Documents, of which mid() leaves "Documents". Qt keeps forward slashes on every
    // platform, so the comparisons come before toNativeSeparators.
    const QString folder = QFileInfo(path).absolutePath();
    const QString home = QDir::homePath();
    if (folder == home)
        return LanguageController::Text("homeFolder");
    // The added slash makes the match end at a whole folder name: /home/me2/x does not count as
    // lying inside /home/me.
    if (folder.startsWith(home + QLatin1Char('/')))
        return AsWritten(QDir::toNativeSeparators(folder.mid(home.size() + 1)));
    return AsWritten(QDir::toNativeSeparators(folder));
}

QString FileLine(const QString& path)
{
    return LanguageController::Text("progressFileName").arg(AsWritten(QFileInfo(path).fileName()));
}

// The interface language a file brings is taken only when this app has it.
bool KnowsLanguage(const QString& code)
{
    const QList<LanguageController::Choice> choices =
        LanguageController::languageController->Choices();
    return std::any_of(choices.begin(), choices.end(),
                       [&code](const LanguageController::Choice& c) { return c.code == code; });
}
} // namespace

ProgressTransfer::ProgressTransfer(Services& services)
    : services_(services), routines(*services.loop)
{
}

std::vector<ViewWiring::Binding> ProgressTransfer::ViewBindings()
{
    return {{"buttonExport_Setting", &buttonExport},
            {"buttonImport_Setting", &buttonImport},
            {"txtExport_Setting", &exportLabel},
            {"txtImport_Setting", &importLabel},
            {"txtLoadingProgress", &loadingProgress, ViewWiring::InFrame}};
}

void ProgressTransfer::OnCreate()
{
    // The reference is taken without a null test, so ConfirmPopup must exist before this
    // controller's OnCreate runs.
    ConfirmPopup& confirm = *ConfirmPopup::confirmPopup;
    // Both answers give up the pending file: the yes takes it out of pending_ in ImportProgress,
    // the no resets it here.
    confirm.RegisterYes(kConfirmImport, [this] { ImportProgress(); });
    confirm.RegisterNo(kConfirmImport, [this] { pending_.reset(); });
    // Notices: their answer is closing them.
    confirm.RegisterYes(kImportRefused, [] {});
    confirm.RegisterYes(kExportFailed, [] {});
    confirm.RegisterYes(kExportDone, [] {});
    confirm.RegisterYes(kImportDone, [] {});
}

void ProgressTransfer::OnViewsCreated(const char* /*part*/)
{
    LanguageController::languageController->KeepFilled(
        {{&exportLabel, "exportProgress"}, {&importLabel, "importProgress"}});
    buttonExport.OnTap([this] { ExportButton_Setting(); });
    buttonImport.OnTap([this] { ImportButton_Setting(); });
}

void ProgressTransfer::ExportButton_Setting()
{
    // Year, month and day in that order let files of different days sort by age when sorted by
    // name.
    const QString name =
        QStringLiteral("practice-progress-%1.json")
            .arg(services_.device->LocalNow().toString(QStringLiteral("yyyy-MM-dd")));
    services_.fileChooser->ChooseFileToSave(LanguageController::Text("exportProgress"), name,
                                            NameFilter(), [this](const QString& path) {
                                                // An empty path means no file was chosen, and the
                                                // export ends there without a message.
                                                if (!path.isEmpty())
                                                    ExportProgress(path);
                                            });
}

void ProgressTransfer::ImportButton_Setting()
{
    services_.fileChooser->ChooseFileToOpen(LanguageController::Text("importProgress"),
                                            NameFilter(), [this](const QString& path) {
                                                if (!path.isEmpty())
                                                    ReadProgressFile(path);
                                            });
}

// Each value is stored under the setting's name as an int or a string variant, following the
// declared type. ChangedSettings checks that same distinction on import, so the two must stay in
// step. The fallback values 0 and empty string don't come into play, since unset settings are
// skipped first.
QMap<QString, QVariant> ProgressTransfer::CarriedSettings() const
{
    const PreferenceStore& preferences = *services_.preferences;
    QMap<QString, QVariant> settings;
    for (const Setting* setting : Settings::kAll) {
        // One never set keeps its default on the other device too.
        if (!setting->IsCarried() || !preferences.IsSet(*setting))
            continue;
        const QString key = setting->Name();
        settings.insert(key, setting->type == Setting::Type::Int
                                 ? QVariant(preferences.GetInt(key, 0))
                                 : QVariant(preferences.GetString(key, QString())));
    }
    return settings;
}

void ProgressTransfer::ExportProgress(const QString& path)
{
    ProgressFile file;
    const QDateTime now = services_.device->LocalNow();
    file.appVersion = services_.device->ApplicationVersion();
    // Qt writes a plain local time in ISO form without its offset. Converting to a fixed offset
    // keeps the same clock time but adds the offset, so a zone two hours ahead ends in "+02:00"
    // and the moment stays clear on a device in another zone.
    file.exported = now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODateWithMs);
    file.settings = CarriedSettings();
    QString problem;
    // Failure arrives in two ways: reading the tables may throw, while Save reports through the
    // text it returns. Both end up in problem, and an empty text is the one sign of success.
    try {
        file.tables =
            DataService(*services_.files, DataService::UserDatabase).GetDataAllUserTables_UserDB();
        problem = file.Save(path);
    } catch (const std::exception& error) {
        problem = QString::fromUtf8(error.what());
    }
    // The reason goes to the log only; the learner is told the path that could not be written.
    if (!problem.isEmpty()) {
        DebugLog::Write(
            QStringLiteral("The progress could not be written to %1: %2").arg(path, problem));
        ConfirmPopup::confirmPopup->Open(kExportFailed,
                                         LanguageController::Text("exportFailedContent").arg(path));
        return;
    }
    DebugLog::Write(QStringLiteral("The progress was written to %1").arg(path));
    // A notice that stays until it is read: it tells where to find the file.
    ConfirmPopup::confirmPopup->Open(
        kExportDone, FileLine(path) + QLatin1Char('\n') +
                         LanguageController::Text("progressFolder").arg(FolderToRead(path)));
}

// There are three outcomes to tell apart: no value when a setting has the wrong kind, an empty map
// when nothing would change, and otherwise the values to write. OfferImport refuses the file on
// the first and counts the entries of the last.
std::optional<QMap<QString, QVariant>>
ProgressTransfer::ChangedSettings(const ProgressFile& file) const
{
    const PreferenceStore& preferences = *services_.preferences;
    QMap<QString, QVariant> changed;
    for (const Setting* setting : Settings::kAll) {
        const QString key = setting->Name();
        const auto value = file.settings.constFind(key);
        // The test for a missing key must stand before the language test, which dereferences the
        // iterator. A language this app lacks is passed over without spoiling the rest of the
        // file.
        if (!setting->IsCarried() || value == file.settings.constEnd() ||
            (setting == &Settings::InterfaceLanguage && !KnowsLanguage(value->toString())))
            continue;
        // One mismatch rejects the whole set: a string where an Int setting is declared ends the
        // loop, whatever was collected before it.
        const bool isInt = value->typeId() == QMetaType::Int;
        if (isInt != (setting->type == Setting::Type::Int))
            return std::nullopt;
        // The value is read as a string even for an Int setting, because a null string can mark
        // "never set" where no number could. Such a setting counts as changed even if the file
        // holds its default. Set values are compared in their own type.
        const QString mine = preferences.GetString(key, QString());
        if (mine.isNull() ||
            (isInt ? preferences.GetInt(key, 0) != value->toInt() : mine != value->toString()))
            changed.insert(key, *value);
    }
    return changed;
}

void ProgressTransfer::ReadProgressFile(const QString& path)
{
    // One reading at a time: reading_ stays filled from here until AwaitReading resets it, and a
    // file chosen meanwhile is ignored.
    if (reading_)
        return;
    try {
        // The learner's tables and the course's option columns are fetched here, before the
        // waiting starts, so a database error lands in the catch below. The optional is left empty
        // when anything throws, which lets the learner try again.
        reading_.emplace(
            path,
            DataService(*services_.files, DataService::UserDatabase).GetDataAllUserTables_UserDB(),
            DataService(*services_.files, DataService::ContentDatabase)
                .GetDataOptionColumnsOfEveryExercise(),
            services_.device->LocalNow());
    } catch (const std::exception& error) {
        DebugLog::Write(QStringLiteral("The progress could not be compared with yours: %1")
                            .arg(QString::fromUtf8(error.what())));
        GameController::gameController->ShowAlertPopup(LanguageController::Text("importFailed") +
                                                       QLatin1Char(' ') +
                                                       LanguageController::Text("tryAgain"));
        return;
    }
    routines.StartManaged(AwaitReading(path), QStringLiteral("AwaitReading"));
}

// The path is taken by value because the routine outlives the call that starts it: a reference
// would dangle after the first co_await.
Routine ProgressTransfer::AwaitReading(QString path)
{
    GameController& game = *GameController::gameController;
    game.ShowPopupLoading();
    while (!reading_->Done()) {
        // The conversion to int cuts off the fraction, so 0.996 shows as 99% and 100% appears only
        // when the fraction reaches 1.
        loadingProgress.SetText(QStringLiteral("%1%").arg(int(reading_->Fraction() * 100)));
        co_await FrameLoop::NextFrame();
    }
    // Cleared so that the last percentage does not linger in the label.
    loadingProgress.SetText(QString());
    game.HidePopupLoading();
    // The outcome has to be taken out before the reset destroys the reading. The reset in turn
    // comes before any popup opens, so another file can be read from then on.
    ProgressReading::Outcome outcome = reading_->Take();
    reading_.reset();
    if (const auto* refused = std::get_if<ProgressFile::Refused>(&outcome))
        Refuse(path, refused->refusal, refused->why);
    else
        OfferImport(path, std::get<ProgressReading::Read>(std::move(outcome)));
}

// The settings are checked before anything is asked, so a value of the wrong kind refuses the file
// even when its tables were read well. A file that would change neither tables nor settings gets a
// plain alert and no question.
void ProgressTransfer::OfferImport(const QString& path, ProgressReading::Read read)
{
    const std::optional<QMap<QString, QVariant>> settings = ChangedSettings(read.file);
    if (!settings) {
        Refuse(path, ProgressFile::Refusal::Damaged, QStringLiteral("a setting of the wrong kind"));
        return;
    }
    if (!read.merge.Changes() && settings->isEmpty()) {
        GameController::gameController->ShowAlertPopup(LanguageController::Text("importNothing"));
        return;
    }
    // Only the file is moved out of read; its merge stays intact for the summary below. Those
    // figures are a forecast, as the merge is done afresh after the yes.
    pending_ = std::move(read.file);
    pendingPath_ = path;
    ConfirmPopup::confirmPopup->Open(kConfirmImport, Summary(read.merge, int(settings->size())));
}

// The first sentence gives its three counts even when they are zero; the others appear only above
// zero. With 2 newer scores, 0 newer favorites and 1 setting, the question has three sentences:
// additions, scores, settings.
QString ProgressTransfer::Summary(const ProgressMerge& merge, int settings) const
{
    const LanguageController& language = *LanguageController::languageController;
    QStringList sentences{
        LanguageController::Text("importAdds")
            .arg(LanguageController::Count(merge.addedAnswers, "answerCount"),
                 LanguageController::Count(merge.addedScores, "scoreCount"),
                 LanguageController::Count(merge.addedFavorites, "favoriteCount"))};
    const auto add = [&](int count, const char* key) {
        if (count > 0)
            sentences << language.CountWord(count, QLatin1String(key)).arg(count);
    };
    add(merge.newerScores, "importNewerScores");
    add(merge.newerFavorites, "importNewerFavorites");
    add(settings, "importSettings");
    return sentences.join(QLatin1Char(' '));
}

QString ProgressTransfer::Imported(const QString& path, const ProgressMerge& merge,
                                   int settings) const
{
    QStringList lines{FileLine(path),
                      LanguageController::Text("importAdded")
                          .arg(LanguageController::Count(merge.addedAnswers, "answerCount"),
                               LanguageController::Count(merge.addedScores, "scoreCount"),
                               LanguageController::Count(merge.addedFavorites, "favoriteCount"))};
    // One line covers both counts, so it appears when either is above zero and may then show a
    // zero for the other.
    if (merge.newerScores > 0 || merge.newerFavorites > 0)
        lines << LanguageController::Text("importReplaced")
                     .arg(LanguageController::Count(merge.newerScores, "scoreCount"),
                          LanguageController::Count(merge.newerFavorites, "favoriteCount"));
    if (settings > 0)
        lines << LanguageController::Text("importTookSettings").arg(settings);
    return lines.join(QLatin1Char('\n'));
}

// The log gets the path and the exact cause, the learner only the sentence for the kind of
// refusal.
void ProgressTransfer::Refuse(const QString& path, ProgressFile::Refusal refusal,
                              const QString& why)
{
    DebugLog::Write(QStringLiteral("The progress file %1 was refused: %2").arg(path, why));
    ConfirmPopup::confirmPopup->Open(kImportRefused, LanguageController::Text(RefusalKey(refusal)));
}

void ProgressTransfer::ImportProgress()
{
    if (!pending_)
        return;
    // Emptying pending_ before the work starts means a second yes finds nothing to import. It also
    // means that after a failure the learner has to choose the file again.
    const ProgressFile file = *std::exchange(pending_, {});
    const QString path = std::exchange(pendingPath_, {});
    // Read again: the settings may have changed while the question was open.
    const QMap<QString, QVariant> settings =
        ChangedSettings(file).value_or(QMap<QString, QVariant>());
    ProgressMerge merge;
    try {
        // ExamOfEveryExercise is called inside the try as well, so an error while it reads either
        // database is reported like a failed import. The returned merge holds the figures for the
        // log and the closing notice.
        merge = DataService(*services_.files, DataService::UserDatabase)
                    .ImportUserTables_UserDB(file.tables, ExamOfEveryExercise(file),
                                             services_.device->LocalNow(),
                                             MemoryModelOf(*services_.preferences));
        DebugLog::Write(QStringLiteral("Imported progress: %1 answers, %2 scores and %3 favorites "
                                       "added; %4 scores and %5 favorites newer")
                            .arg(merge.addedAnswers)
                            .arg(merge.addedScores)
                            .arg(merge.addedFavorites)
                            .arg(merge.newerScores)
                            .arg(merge.newerFavorites));
    } catch (const std::exception& error) {
        const QString folder = services_.files->PersistentDataPath();
        DebugLog::Write(QStringLiteral("The progress could not be imported: %1")
                            .arg(WriteProblem::Words(error, folder)));
        GameController::gameController->ShowAlertPopup(
            GameController::gameController->WriteFailureLine(
                "importFailed", WriteProblem::Of(error, folder), "tryAgain"));
        return;
    }
    // Only once the tables are in: a failed import leaves the settings as they were too.
    WriteSettings(settings);
    // The language is in the map only if the app has it and it differs from the stored one.
    // Storing the code is not enough, so the controller is told too, ahead of the refresh and the
    // notice.
    const auto language = settings.constFind(Settings::InterfaceLanguage.Name());
    if (language != settings.cend())
        LanguageController::languageController->ChooseLanguage(language->toString());
    RefreshAfterImport();
    ConfirmPopup::confirmPopup->Open(kImportDone, Imported(path, merge, int(settings.size())));
}

// The ids come from the file's answers and from the learner's own mastery rows, and the set
// removes repeats. Answers to 7, 7 and 9 with mastery rows for 9 and 12 give 7, 9 and 12; if the
// course has no exercise 12, the map holds only 7 and 9.
QHash<int, int> ProgressTransfer::ExamOfEveryExercise(const ProgressFile& file) const
{
    QSet<int> ids;
    for (const Table_Answer_UserDB& answer : file.tables.answers)
        ids.insert(answer.ExerciseID);
    for (const Table_Mastery_UserDB& row :
         DataService(*services_.files, DataService::UserDatabase).GetDataAllMastery_UserDB())
        ids.insert(row.ExerciseID);
    QHash<int, int> examOf;
    for (const Table_Exercise& exercise :
         DataService(*services_.files, DataService::ContentDatabase)
             .GetDataExercisesByExerciseIDs(QList<int>(ids.begin(), ids.end())))
        examOf.insert(exercise.ExerciseID, exercise.ExamID);
    return examOf;
}

// The variant's type picks the setter. It can be relied on because ChangedSettings lets through
// only values whose type agrees with the setting's declaration.
void ProgressTransfer::WriteSettings(const QMap<QString, QVariant>& settings)
{
    PreferenceStore& preferences = *services_.preferences;
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        if (it.value().typeId() == QMetaType::Int)
            preferences.SetInt(it.key(), it.value().toInt());
        else
            preferences.SetString(it.key(), it.value().toString());
    }
}

// Runs after every successful import, even one that brought no settings, because the lists depend
// on the tables.
void ProgressTransfer::RefreshAfterImport()
{
    // The look of the file at once, and the settings sheet showing it.
    SettingPopup::settingPopup->ApplyLook();
    // Every list is built again from the tables the next time it is shown, and the one on
    // screen at once; a test under way and the favorite viewer keep what they show.
    GameController& game = *GameController::gameController;
    // The pointers reach the controller's own fields, so the -1 is written into each of them and
    // not into a copy.
    for (int* built : {&game.topicListLevelID, &game.mixedListLevelID, &game.examListTopicID})
        *built = -1;
    game.Favorites().MarkForReload();
    UIScreenController& navigator = *UIScreenController::uIScreenController;
    // Reopening the screen already on top, with Rebuild::Yes, is what makes the imported data
    // visible without leaving it.
    const QString top = navigator.TopScreen();
    if (top != QLatin1String(ScreenId::Test) && top != QLatin1String(ScreenId::ViewFavorites))
        navigator.OpenScreen(top, Rebuild::Yes);
}
