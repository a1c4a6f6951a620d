#include "CourseParser.h"
#include "CourseWriter.h"

#include <QCoreApplication>
#include <cstdio>

// practice-coursec COURSE_DIR OUTPUT_DB: builds a content database from a course source folder.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: practice-coursec COURSE_DIR OUTPUT_DB\n");
        return 2;
    }
    try {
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
