#include "CourseError.h"
#include "CourseParser.h"
#include "CourseWriter.h"
#include "FixtureCourse.h"
#include "data/DataService.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

namespace {
const QString kHead = QStringLiteral("level: L\ndescription: d\nmixed: M\ntopic: T\nexam: E\n");
const QString kQuestion = QStringLiteral("question: Q\nA: a\nB: b\nanswer: A\n");

QString Exercises(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("question: Q%1\nA: a\nB: b\nanswer: B\n").arg(i);
    return text;
}
} // namespace

TEST(CourseCompiler, RejectsMalformedSourcesNamingFileLineAndFault)
{
    struct Case
    {
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("topic: T\n"),
         QStringLiteral("01.level:1: \"topic:\" comes before \"level:\"")},
        {kHead + QStringLiteral("question: Q\nA: a\nanswer: A\n"),
         QStringLiteral("01.level:6: the question needs at least two options")},
        {kHead + QStringLiteral("question: Q\nA: a\nB: b\n"),
         QStringLiteral("01.level:6: the question has no \"answer:\"")},
        {kHead + QStringLiteral("question: Q\nA: a\nC: c\nanswer: B\n"),
         QStringLiteral("01.level:9: the answer names option B, which the question does not have")},
        {kHead + QStringLiteral("question: Q\nA: a\nA: b\n"),
         QStringLiteral("01.level:8: \"A:\" is given twice for this question")},
        {kHead + QStringLiteral("answer: E\n"),
         QStringLiteral("01.level:6: \"answer:\" comes before a \"question:\"")},
        {kHead + kQuestion + QStringLiteral("answer: B\n"),
         QStringLiteral("01.level:10: \"answer:\" is given twice for this question")},
        {kHead + kQuestion + QStringLiteral("colour: red\n"),
         QStringLiteral("01.level:10: unknown key \"colour\"")},
        {kHead + kQuestion + QStringLiteral("just words\n"),
         QStringLiteral("01.level:10: expected \"key: value\", found \"just words\"")},
        {kHead + QStringLiteral("exam: F\n") + kQuestion,
         QStringLiteral("01.level:5: the exam has no questions")},
        {QStringLiteral("level: L\ntopic: T\ntopic: U\nexam:\n") + kQuestion,
         QStringLiteral("01.level:2: the topic \"T\" has no exams")},
        {QStringLiteral("level: L\ntopic: T\ntheory:\n<p>x</p>\nexam:\n") + kQuestion,
         QStringLiteral("01.level:3: the theory has no \"end theory\" line")},
        {QStringLiteral("level: L\n"), QStringLiteral("01.level:1: the level has no topics")},
        {QStringLiteral("description: d\n"),
         QStringLiteral("01.level:1: \"description:\" comes before \"level:\"")},
        {QStringLiteral("level: L\nmixed-size: 0\n"),
         QStringLiteral("01.level:2: \"mixed-size:\" needs a whole number of at least 1")},
    };
    for (const Case& c : cases) {
        try {
            FixtureCourse::FromText({{QStringLiteral("01.level"), c.text}});
            ADD_FAILURE() << "accepted: " << c.text.toStdString();
        } catch (const CourseError& error) {
            const QString message = QString::fromUtf8(error.what());
            EXPECT_TRUE(message.endsWith(c.expected))
                << message.toStdString() << "\nexpected: " << c.expected.toStdString();
        }
    }
}

TEST(CourseCompiler, EmptyFolderAndMissingFrameMarkerAreErrors)
{
    QTemporaryDir dir;
    EXPECT_THROW(CourseParser::ParseDirectory(dir.path()), CourseError);
    QFile frame(dir.filePath("theory-frame.html"));
    ASSERT_TRUE(frame.open(QIODevice::WriteOnly));
    frame.write("<html></html>");
    frame.close();
    QFile level(dir.filePath("01.level"));
    ASSERT_TRUE(level.open(QIODevice::WriteOnly));
    level.write((kHead + kQuestion).toUtf8());
    level.close();
    EXPECT_THROW(CourseParser::ParseDirectory(dir.path()), CourseError);
}

TEST(CourseCompiler, MixedTestsDrawRoundRobinAcrossTopics)
{
    // Two topics of 15 exercises: mixed tests of 20 and 10, each with both topics.
    const QString level = QStringLiteral("level: L\nmixed: M\ntopic: T1\nexam: E\n") +
                          Exercises(15) + QStringLiteral("topic: T2\nexam: E\n") + Exercises(10) +
                          QStringLiteral("exam: F\n") + Exercises(5);
    auto course = FixtureCourse::FromText({{QStringLiteral("01.level"), level}});
    SQLite::Database db(course->DatabasePath().toStdString());
    SQLite::Statement sizes(
        db, "select MixedID, count(*), count(distinct ExamID = 1) from Table_Exercise "
            "group by MixedID order by MixedID");
    QList<QList<int>> rows;
    while (sizes.executeStep())
        rows << QList<int>{sizes.getColumn(0).getInt(), sizes.getColumn(1).getInt(),
                           sizes.getColumn(2).getInt()};
    EXPECT_EQ(rows, (QList<QList<int>>{{1, 20, 2}, {2, 10, 2}}));
    EXPECT_EQ(db.execAndGet("select count(*) from Table_Mixed where LevelID = 1").getInt(), 2);
    EXPECT_EQ(db.execAndGet("select count(*) from Table_Exam").getInt(), 3);
}

TEST(CourseCompiler, AShortLastMixedTestJoinsTheOneBefore)
{
    struct Case
    {
        int exercises;
        QList<int> sizes;
    };
    for (const Case& c :
         {Case{21, {21}}, Case{49, {20, 29}}, Case{50, {20, 20, 10}}, Case{7, {7}}}) {
        auto course = FixtureCourse::FromText(
            {{QStringLiteral("01.level"),
              QStringLiteral("level: L\ntopic: T\nexam: E\n") + Exercises(c.exercises)}});
        SQLite::Database db(course->DatabasePath().toStdString());
        SQLite::Statement sizes(
            db, "select count(*) from Table_Exercise group by MixedID order by MixedID");
        QList<int> found;
        while (sizes.executeStep())
            found << sizes.getColumn(0).getInt();
        EXPECT_EQ(found, c.sizes) << c.exercises;
    }
}
