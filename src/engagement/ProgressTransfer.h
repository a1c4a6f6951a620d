#pragma once

#include "data/ProgressFile.h"
#include "data/ProgressReading.h"
#include "platform/InstanceSlot.h"
#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class ProgressMerge;
struct Services;

// Two rows of the settings: "Export progress" writes the learner's progress (ProgressFile) where
// the learner chooses; "Import progress" reads such a file off the frame loop (ProgressReading)
// with the loading popup telling how far it is, says what it would change and, once the learner
// agrees, merges it (ProgressMerge): the user tables in one transaction, then the settings, which
// take effect at once. A file that cannot be read, is damaged, is another app's, comes from a
// newer version or holds what no progress can is refused with the reason, and nothing changes.
class ProgressTransfer : public Controller
{
public:
    explicit ProgressTransfer(Services& services);

    static ProgressTransfer* progressTransfer;
    InstanceSlot<ProgressTransfer> slot_{progressTransfer, this};

    const char* Name() const override { return "ProgressTransfer"; }
    const char* Part() const override { return "settingPopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnViewsCreated(const char* part) override;

    void ExportButton_Setting();
    void ImportButton_Setting();
    void ExportProgress(const QString& path);
    // Starts reading the file; once read, asks whether to import it. A refused file is told
    // and dropped.
    void ReadProgressFile(const QString& path);
    // The yes of the import question.
    void ImportProgress();

    View buttonExport, buttonImport, exportLabel, importLabel, loadingProgress;

private:
    Routine AwaitReading(QString path);
    void OfferImport(const QString& path, ProgressReading::Read read);
    // The settings the backup carries, those the learner has set.
    QMap<QString, QVariant> CarriedSettings() const;
    // The carried settings of the file that differ from the learner's; nothing when one has the
    // wrong kind of value.
    std::optional<QMap<QString, QVariant>> ChangedSettings(const ProgressFile& file) const;
    // The exam of every exercise the answers name after the import, for their mastery rows;
    // none for one the course lacks.
    QHash<int, int> ExamOfEveryExercise(const ProgressFile& file) const;
    void WriteSettings(const QMap<QString, QVariant>& settings);
    QString Summary(const ProgressMerge& merge, int settings) const;
    // What an import brought, for the notice after it: the file, then the figures.
    QString Imported(const QString& path, const ProgressMerge& merge, int settings) const;
    void Refuse(const QString& path, ProgressFile::Refusal refusal, const QString& why);
    void RefreshAfterImport();

    Services& services_;
    std::optional<ProgressFile> pending_;
    QString pendingPath_;
    std::optional<ProgressReading> reading_;
    RoutineOwner routines;
};
