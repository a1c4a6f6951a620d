#include "CourseCheck.h"
#include "CourseParser.h"
#include "CourseSourceIds.h"
#include "CourseWriter.h"

#include <QCoreApplication>
#include <cstdio>

// practice-coursec COURSE_DIR OUTPUT_DB: builds a content database from a course source folder.
// practice-coursec --assign-ids COURSE_DIR: writes the ids of items that have none into the
// source, so they stay fixed across later edits.
// practice-coursec --check COURSE_DIR: lists what the course still lacks, one "file:line: what"
// a line, and exits 1 when it lists anything.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: practice-coursec COURSE_DIR OUTPUT_DB\n"
                             "       practice-coursec --assign-ids COURSE_DIR\n"
                             "       practice-coursec --check COURSE_DIR\n");
        return 2;
    }
    try {
        if (args[1] == QLatin1String("--assign-ids")) {
            const int written = CourseSourceIds::WriteMissing(args[2]);
            std::printf("%s: %d id lines written\n", qPrintable(args[2]), written);
            return 0;
        }
        if (args[1] == QLatin1String("--check")) {
            const QList<CourseCheck::Finding> findings =
                CourseCheck::Findings(CourseParser::ParseDirectory(args[2]));
            for (const QString& line : CourseCheck::Report(args[2], findings))
                std::printf("%s\n", qPrintable(line));
            return findings.isEmpty() ? 0 : 1;
        }
        const CourseWriter::Summary s =
            CourseWriter::Write(CourseParser::ParseDirectory(args[1]), args[2]);
        std::printf("%s: %d levels, %d topics, %d exams, %d mixed tests, %d exercises\n",
                    qPrintable(args[2]), s.levels, s.topics, s.exams, s.mixedTests, s.exercises);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
