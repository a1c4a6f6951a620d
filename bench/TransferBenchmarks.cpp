#include "AppHarness.h"
#include "Benchmarks.h"
#include "BuildTimer.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <malloc.h>
#include <stdexcept>

namespace {
constexpr double kLongestFrameMs = 50.0;
constexpr double kGrowthMiB = 32.0;
// The reading and writing go on while the frames run; a frame with nothing to draw is short.
constexpr int kMaxFrames = 1000000;

struct TransferRows
{
    BenchRow frame;
    BenchRow growth;
};

TransferRows Rows(const QString& what)
{
    TransferRows rows{BenchRow(what + QStringLiteral(": longest frame"),
                               QStringLiteral("allowance"), QStringLiteral("no frame over 50 ms")),
                      BenchRow(what + QStringLiteral(": RSS growth at its peak"),
                               QStringLiteral("allowance"), QStringLiteral("≤ +32 MiB"))};
    rows.frame.fixedBaseline = rows.growth.fixedBaseline = true;
    rows.frame.baseline.Add(kLongestFrameMs);
    rows.growth.baseline.Add(kGrowthMiB);
    rows.growth.unit = QStringLiteral("MiB");
    return rows;
}

// What the learner sat through: the longest frame, the spinner's frames, the memory at its
// peak, from the tap in the settings to the notice it ends with.
struct Transfer
{
    BuildSeries builds;
    Samples growthMiB;

    void Into(TransferRows& rows) const
    {
        rows.frame.figure = builds.longestFrameMs;
        rows.frame.frames = builds.Details();
        rows.growth.figure = growthMiB;
    }
};

// The memory high-water mark the kernel keeps, reset to what is resident now, which it returns.
// What earlier runs freed goes back to the system first, or a transfer would grow into it unseen.
double ResetPeak()
{
    malloc_trim(0);
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        throw std::runtime_error("cannot reset the memory high-water mark");
    reset.close();
    return ResidentMiB();
}

// The highest resident memory since ResetPeak, above `start`: a peak inside one long frame
// counts too.
double PeakGrowthMiB(double start)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the memory high-water mark");
    const QRegularExpressionMatch peak = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+) kB"))
                                             .match(QString::fromLatin1(status.readAll()));
    if (!peak.hasMatch())
        throw std::runtime_error("no memory high-water mark");
    return peak.captured(1).toDouble() / 1024.0 - start;
}

bool Active(const AppHarness& app, const char* name)
{
    return BuildTimer::Shown(app, QString::fromLatin1(name));
}

// The notice a transfer ends with: no question, nothing loading.
bool NoticeShown(const AppHarness& app)
{
    return Active(app, "confirmPopup") && !Active(app, "buttonNo") && !Active(app, "loadingPopup");
}

// The question an import asks once the file is read.
bool QuestionShown(const AppHarness& app)
{
    return Active(app, "confirmPopup") && Active(app, "buttonNo") && !Active(app, "loadingPopup");
}

// Taps `button` and frames until `done`, each frame rendered.
Build Step(AppHarness& app, const char* button, const std::function<bool()>& done)
{
    return BuildTimer::Measure(
        app, [&] { app.Tap(QString::fromLatin1(button)); }, done, kMaxFrames);
}

void OpenSettings(AppHarness& app)
{
    app.Tap(QStringLiteral("buttonSetting"));
    BuildTimer::FramesUntil(app, [&] { return Active(app, "buttonExport_Setting"); });
}

void CloseNotice(AppHarness& app)
{
    app.Tap(QStringLiteral("buttonYes"));
    BuildTimer::FramesUntil(app, [&] { return !Active(app, "confirmPopup"); });
    app.Tap(QStringLiteral("buttonSettingBackdrop"));
    BuildTimer::FramesUntil(app, [&] { return !Active(app, "buttonExport_Setting"); });
}

void Settle(AppHarness& app)
{
    app.Boot();
    for (int i = 0; i < 30; ++i)
        BuildTimer::Frame(app);
}

// The learner's file exported from the settings, the file chooser answering with `path`.
Transfer Export(const BenchContext& context, const QString& path)
{
    Transfer transfer;
    auto app = Harness(context.scaleCourse, context.userManyAnswers);
    Settle(*app);
    context.Repeat([&] {
        app->FileChooser().AnswerWith(path);
        OpenSettings(*app);
        const double start = ResetPeak();
        transfer.builds.Add(Step(*app, "buttonExport_Setting", [&] { return NoticeShown(*app); }));
        transfer.growthMiB.Add(PeakGrowthMiB(start));
        CloseNotice(*app);
    });
    return transfer;
}

// The file imported into an empty learner: read, the question, its yes, the notice.
Transfer Import(const BenchContext& context, const QString& path)
{
    Transfer transfer;
    context.Repeat([&] {
        auto app = Harness(context.scaleCourse, QString());
        Settle(*app);
        app->FileChooser().AnswerWith(path);
        OpenSettings(*app);
        const double start = ResetPeak();
        const Build reading =
            Step(*app, "buttonImport_Setting", [&] { return QuestionShown(*app); });
        const Build writing = Step(*app, "buttonYes", [&] { return NoticeShown(*app); });
        if (!app->Text(QStringLiteral("txtConfirmTitle")).contains(QStringLiteral("imported")))
            throw std::runtime_error("the import did not succeed");
        transfer.builds.Add({reading.ms + writing.ms, reading.frames + writing.frames,
                             reading.spinnerFrames + writing.spinnerFrames,
                             std::max(reading.longestFrameMs, writing.longestFrameMs)});
        transfer.growthMiB.Add(PeakGrowthMiB(start));
    });
    return transfer;
}
} // namespace

void TransferBenchmarks::Run(const BenchContext& context, ResultTable& table)
{
    const QString answers = Thousands(context.manyAnswers);
    TransferRows exporting = Rows(QStringLiteral("export of %1 answers").arg(answers));
    TransferRows importing = Rows(QStringLiteral("import of that file (%1 answers)").arg(answers));
    const QString path = context.workDir + QStringLiteral("/progress.json");
    try {
        Export(context, path).Into(exporting);
        Import(context, path).Into(importing);
    } catch (const std::exception& error) {
        const QString failure = QString::fromUtf8(error.what());
        for (BenchRow* row :
             {&exporting.frame, &exporting.growth, &importing.frame, &importing.growth})
            if (row->figure.IsEmpty())
                row->failure = failure;
    }
    for (const BenchRow& row :
         {exporting.frame, exporting.growth, importing.frame, importing.growth})
        table.Add(row);
}
