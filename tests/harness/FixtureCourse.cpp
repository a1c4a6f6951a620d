/*
 * Both factories end in Compile, which parses a folder of level files and writes Data.db into the
 * object's own temporary directory, so no two courses share a database.
 */
#include "FixtureCourse.h"

#include "CourseParser.h"
#include "CourseWriter.h"

#include <QDir>
#include <QFile>

std::shared_ptr<FixtureCourse> FixtureCourse::FromFixture(const QString& name)
{
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<FixtureCourse> course(new FixtureCourse);
    course->Compile(QStringLiteral(PRACTICE_FIXTURES_DIR "/") + name);
    return course;
}

std::shared_ptr<FixtureCourse> FixtureCourse::FromText(const QMap<QString, QString>& files)
{
    std::shared_ptr<FixtureCourse> course(new FixtureCourse);
    const QString source = course->dir_.filePath(QStringLiteral("source"));
    QDir().mkpath(source);
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile file(source + QLatin1Char('/') + it.key());
        // An empty text writes 0 bytes and passes; only -1 counts as a failure.
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value().toUtf8()) < 0)
            throw std::runtime_error("cannot write a fixture file");
    }
    course->Compile(source);
    return course;
}

void FixtureCourse::Compile(const QString& sourceDir)
{
    source_ = sourceDir;
    database_ = dir_.filePath(QStringLiteral("Data.db"));
    CourseWriter::Write(CourseParser::ParseDirectory(sourceDir), database_);
}
