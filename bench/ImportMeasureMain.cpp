// The import of a large progress file, measured: the peak memory of reading it and the longest
// frame the app draws meanwhile, each beside its baseline measured in the same run (the file
// read whole into one QJsonDocument, as it once was; the same reading done on the frame loop).
//
//     practice-import-measure [MEGABYTES]     # 200 by default
//
// Peaks are measured in children started through practice-bench-peak; the frames in the app
// itself, offscreen, on the basic fixture course.

#include "AppHarness.h"
#include "data/DataService.h"
#include "data/ProgressReading.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <sys/resource.h>

namespace {
// An exported file of answers to the fixture's exercises, written as the app writes one
// (indented), of about `megabytes`.
void Generate(const QString& path, int megabytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the file");
    file.write("{\n    \"format\": \"practice-progress\",\n    \"tables\": {\n"
               "        \"Table_Answer_UserDB\": [\n");
    const QDateTime start(QDate(2025, 1, 1), QTime(8, 0));
    const qint64 bytes = qint64(megabytes) * 1024 * 1024;
    for (int id = 1; file.pos() < bytes; ++id) {
        file.write(QStringLiteral("%1            {\n                \"AnswerID\": %2,\n"
                                  "                \"AnswerMoment\": \"%3\",\n"
                                  "                \"AnswerOption\": 1,\n"
                                  "                \"AnswerRight\": true,\n"
                                  "                \"ExerciseID\": %4,\n"
                                  "                \"TestID\": -1,\n"
                                  "                \"TestKind\": \"randomTest\",\n"
                                  "                \"TestRunID\": 0\n            }")
                       .arg(id == 1 ? QString() : QStringLiteral(",\n"))
                       .arg(id)
                       .arg(start.addMSecs(qint64(id) * 1500).toString(Qt::ISODateWithMs))
                       .arg(1 + id % 10)
                       .toUtf8());
    }
    file.write("\n        ]\n    },\n    \"version\": 1\n}\n");
}

int ReadWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const auto read = ProgressFile::Read(buffer);
    return document.isObject() && std::holds_alternative<ProgressFile>(read) ? 0 : 1;
}

int ReadStreaming(const QString& path)
{
    return std::holds_alternative<ProgressFile>(ProgressFile::Load(path)) ? 0 : 1;
}

double PeakMiB(const QString& mode, const QString& path)
{
    QProcess child;
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/practice-bench-peak"),
                {QCoreApplication::applicationFilePath(), mode, path});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        throw std::runtime_error(("the " + mode + " read failed").toStdString());
    const QByteArray out = child.readAllStandardOutput();
    return out.mid(out.lastIndexOf("peak rss kib ") + 13).trimmed().toDouble() / 1024.0;
}

struct Frames
{
    double longest = 0;
    double onTheLoop = 0;
    // The frame in which the learner's yes writes the merge, for the record.
    double writing = 0;
};

// The longest frame while the file is read: through the settings of the app, or, as the
// baseline, with the reading done on the frame loop (what the import once did in one frame).
Frames LongestFrames(const QString& path)
{
    AppHarness app;
    app.Boot();
    QElapsedTimer clock;
    clock.start();
    {
        ProgressReading reading(
            path,
            DataService(app.App().Files(), DataService::UserDatabase).GetDataAllUserTables_UserDB(),
            DataService(app.App().Files(), DataService::ContentDatabase)
                .GetDataOptionColumnsOfEveryExercise(),
            QDateTime::currentDateTime());
        while (!reading.Done())
            QThread::msleep(1);
    }
    Frames frames;
    frames.onTheLoop = double(clock.nsecsElapsed()) / 1e6;

    app.FileChooser().AnswerWith(path);
    app.Tap("buttonSetting");
    app.Advance(0.2);
    app.Tap("buttonImport_Setting");
    while (app.IsActive("loadingPopup")) {
        clock.restart();
        app.Frames(1);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        frames.longest = std::max(frames.longest, double(clock.nsecsElapsed()) / 1e6);
    }
    clock.restart();
    app.Tap("buttonYes");
    app.Frames(1);
    frames.writing = double(clock.nsecsElapsed()) / 1e6;
    return frames;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "whole")
        return ReadWhole(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && QByteArray(argv[1]) == "streaming")
        return ReadStreaming(QString::fromLocal8Bit(argv[2]));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    const int megabytes = argc > 1 ? QByteArray(argv[1]).toInt() : 200;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("progress.json"));
    Generate(path, megabytes);
    const double whole = PeakMiB(QStringLiteral("whole"), path);
    const double streaming = PeakMiB(QStringLiteral("streaming"), path);
    const Frames frames = LongestFrames(path);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("| import of a %d MB progress file | figure | baseline | ratio |\n"
                "| --- | ---: | ---: | ---: |\n"
                "| peak memory, read a piece at a time vs. whole (MiB) | %.0f | %.0f | %.2f |\n"
                "| longest frame while reading vs. reading on the frame loop (ms) | %.1f | %.1f | "
                "%.3f |\n\n"
                "The app's own peak through reading and merging: %.0f MiB; the frame of the yes, "
                "which writes the merge: %.0f ms.\n",
                megabytes, streaming, whole, streaming / whole, frames.longest, frames.onTheLoop,
                frames.longest / frames.onTheLoop, double(usage.ru_maxrss) / 1024.0,
                frames.writing);
    return 0;
}
