/*
 * Compiles small courses from text and checks the errors, the rows and the header of the resulting
 * database. CourseParser turns a folder of level files into a course or throws a CourseError with
 * file, line and fault, and CourseWriter stores the course as SQLite; FixtureCourse::FromText
 * gives a compiled database from texts in memory. CourseSourceIds writes the ids an item would get
 * into the source itself, which keeps them fixed when items are later added before it. The tests
 * with their own temporary folder do so to control the exact bytes or to compile the same folder
 * more than once.
 */
#include "CourseError.h"
#include "CourseParser.h"
#include "CourseSourceIds.h"
#include "CourseWriter.h"
#include "FixtureCourse.h"
#include "TestFiles.h"
#include "data/ContentStamp.h"
#include "data/DataService.h"
#include "shell/GameController.h"

#include <QDir>
#include <QFile>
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
        {QStringLiteral("level: L\nid: x\n"),
         QStringLiteral("01.level:2: \"id:\" needs a whole number of at least 1")},
        {kHead + kQuestion + QStringLiteral("id: 4\n"),
         QStringLiteral("01.level:10: \"id:\" must come right after the line that opens a "
                        "level, topic, exam or question")},
        {QStringLiteral("level: L\nid: 1\nid: 2\n"),
         QStringLiteral("01.level:3: \"id:\" must come right after the line that opens a "
                        "level, topic, exam or question")},
        {kHead + QStringLiteral("id: 3\n") + kQuestion + QStringLiteral("exam: F\nid: 3\n") +
             kQuestion,
         QStringLiteral("01.level:12: exam id 3 is already used at 01.level:6")},
        {kHead + QStringLiteral("question: Q\nid: 9\nA: a\nB: b\nanswer: A\n") +
             QStringLiteral("question: R\nid: 9\nA: a\nB: b\nanswer: A\n"),
         QStringLiteral("01.level:12: question id 9 is already used at 01.level:7")},
        {QStringLiteral("level: L\nmixed-ids: 2, 2\ntopic: T\nexam: E\n") + kQuestion,
         QStringLiteral("01.level:2: mixed test id 2 is already used at 01.level:2")},
        {kHead + QStringLiteral("mixed-ids: 1\n"),
         QStringLiteral("01.level:6: \"mixed-ids:\" must come before the first topic")},
        {kHead + kQuestion + QStringLiteral("options: 2\n"),
         QStringLiteral("01.level:10: \"options:\" takes only \"2 by nature\"")},
        {kHead + kQuestion + QStringLiteral("options: 2 by nature\noptions: 2 by nature\n"),
         QStringLiteral("01.level:11: \"options:\" is given twice for this question")},
        {kHead + QStringLiteral("options: 2 by nature\n"),
         QStringLiteral("01.level:6: \"options:\" comes before a \"question:\"")},
    };
    for (const Case& c : cases) {
        try {
            FixtureCourse::FromText({{QStringLiteral("01.level"), c.text}});
            ADD_FAILURE() << "accepted: " << c.text.toStdString();
        } catch (const CourseError& error) {
            const QString message = QString::fromUtf8(error.what());
            // The message begins with the path of the fixture's folder, which differs between
            // runs, so its end is compared.
            EXPECT_TRUE(message.endsWith(c.expected))
                << message.toStdString() << "\nexpected: " << c.expected.toStdString();
        }
    }
}

namespace {
QByteArray ContentHeader(const QString& path)
{
    // A file that cannot be opened gives an empty array, which callers must not take for a header.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(ContentStamp::HeaderSize) : QByteArray();
}

// Throws the compiler's message for a level file of these bytes, or nothing.
QString CompileError(const QByteArray& bytes)
{
    QTemporaryDir dir;
    // Returned as if it were a compiler message, so a comparison with the expected one fails.
    if (!WriteFile(dir.filePath("01.level"), bytes))
        return "cannot write the fixture";
    try {
        CourseParser::ParseDirectory(dir.path());
    } catch (const CourseError& error) {
        // Returns the message from the file name on, by cutting at the last slash; the fault text
        // itself must therefore hold no slash. A course that compiles gives a null string.
        return QString::fromUtf8(error.what()).section('/', -1);
    }
    return QString();
}
} // namespace

TEST(CourseCompiler, ReadsAByteOrderMarkAndEveryLineBreak)
{
    const QString level = kHead + "theory:\n<p>one</p>\n<p>two</p>\nend theory\n" + kQuestion;
    const QByteArray plain = level.toUtf8();
    // The header stands for the whole content, since equal courses give equal headers and
    // different ones do not. It is read before returning because the temporary folder is deleted
    // with the lambda's scope.
    const auto compiled = [](const QByteArray& bytes) {
        QTemporaryDir dir;
        if (!WriteFile(dir.filePath("01.level"), bytes))
            return QByteArray();
        CourseWriter::Write(CourseParser::ParseDirectory(dir.path()), dir.filePath("Data.db"));
        return ContentHeader(dir.filePath("Data.db"));
    };
    const QByteArray expected = compiled(plain);
    // Without this, two failed writes would compare as equal.
    ASSERT_FALSE(expected.isEmpty());
    const std::pair<const char*, QByteArray> variants[] = {
        {"byte-order mark", "\xEF\xBB\xBF" + plain},
        {"CR LF", QByteArray(plain).replace("\n", "\r\n")},
        {"CR", QByteArray(plain).replace("\n", "\r")},
        {"byte-order mark and CR", "\xEF\xBB\xBF" + QByteArray(plain).replace("\n", "\r")},
    };
    for (const auto& [name, bytes] : variants) {
        try {
            EXPECT_EQ(compiled(bytes), expected) << name;
        } catch (const CourseError& error) {
            ADD_FAILURE() << name << ": " << error.what();
        }
    }

    // Ids written into such a file keep its mark and its line breaks.
    QTemporaryDir dir;
    const QString path = dir.filePath("01.level");
    ASSERT_TRUE(WriteFile(path, "\xEF\xBB\xBF" + QByteArray(plain).replace("\n", "\r")));
    // The result counts lines written, not ids: one "id:" line each for the level, topic, exam and
    // question, and one "mixed-ids:" line for the level.
    EXPECT_EQ(CourseSourceIds::WriteMissing(dir.path()), 5);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.startsWith("\xEF\xBB\xBFlevel: L\rid: 1\rdescription: d\r"))
        << written.toStdString();
    // The inserted lines must take the file's own CR break; one LF would mix two kinds.
    EXPECT_FALSE(written.contains('\n'));
}

TEST(CourseCompiler, RefusesControlCharactersAndQuotesAtMost80Characters)
{
    const QByteArray head = kHead.toUtf8();
    const QString longLine = QString("word ").repeated(100);
    // The first value needs an explicit length of 33 bytes, because a zero byte would otherwise
    // end the string; the 11 characters of "question: Q" before it put it at column 12. The third
    // has CR breaks only, so its line number shows that these are counted too. The tab in the
    // fourth is allowed, and mid(9) drops the original "level: L" line it replaces. The long line
    // has 500 characters, of which 79 and an ellipsis are quoted, 80 in all.
    const std::pair<QByteArray, QString> cases[] = {
        {head + QByteArray("question: Q\0\nA: a\nB: b\nanswer: A\n", 33),
         "01.level:6: control character U+0000 at column 12"},
        {head + "question: Q\nA: a\x1b[2J\nB: b\nanswer: A\n",
         "01.level:7: control character U+001B at column 5"},
        {QByteArray(head).replace("\n", "\r") + "\x0b",
         "01.level:6: control character U+000B at column 1"},
        {"level: L\tone\n" + head.mid(9) + kQuestion.toUtf8(), QString()},
        {head + longLine.toUtf8() + "\n",
         "01.level:6: expected \"key: value\", found \"" + longLine.left(79) + "\u2026\""},
        {head + longLine.toUtf8() + ": x\n",
         "01.level:6: unknown key \"" + longLine.left(79) + "\u2026\""},
    };
    for (const auto& [bytes, expected] : cases) {
        const QString error = CompileError(bytes);
        EXPECT_EQ(error.toStdString(), expected.toStdString());
        // 80 for the quoted text and 60 for the file, line and wording around it.
        EXPECT_LE(error.size(), 80 + 60) << error.toStdString();
    }
}

TEST(CourseCompiler, EmptyFolderAndMissingFrameMarkerAreErrors)
{
    QTemporaryDir dir;
    EXPECT_THROW(CourseParser::ParseDirectory(dir.path()), CourseError);
    ASSERT_TRUE(WriteFile(dir.filePath("theory-frame.html"), "<html></html>"));
    ASSERT_TRUE(WriteFile(dir.filePath("01.level"), (kHead + kQuestion).toUtf8()));
    // The level file is valid and other tests compile folders without a frame file, so the error
    // comes from the frame, which has no place marked for the theory.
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
    // The comparison ExamID = 1 gives 1 for exercises of the first topic and 0 for those of the
    // second, whose exams are 2 and 3. Two distinct values therefore mean that the mixed test
    // draws from both topics.
    SQLite::Statement sizes(
        db, "select MixedID, count(*), count(distinct ExamID = 1) from Table_Exercise "
            "group by MixedID order by MixedID");
    QList<QList<int>> rows;
    while (sizes.executeStep())
        rows << QList<int>{sizes.getColumn(0).getInt(), sizes.getColumn(1).getInt(),
                           sizes.getColumn(2).getInt()};
    // The 30 exercises fill one test of 20, the size used when the level gives none, and leave 10
    // for a second.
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
    // With tests of 20, a rest of 10 stands alone but a rest of 9 joins the test before it: 50
    // gives 20, 20 and 10, while 49 gives 20 and 29. Seven exercises have no test before them to
    // join, so they stay one short test.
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

namespace {
// Every id of a compiled course by what it names: level, topic and exam by name, exercise by
// question, mixed test by level and position.
QMap<QString, int> IdsByItem(const QString& database)
{
    SQLite::Database db(database.toStdString());
    QMap<QString, int> ids;
    // Expects the id in the first column and the name in the second. Encoded names are decoded
    // before they become keys, since the prefix of a stored value can differ for the same text.
    const auto collect = [&](const char* kind, const char* sql, bool encoded) {
        SQLite::Statement query(db, sql);
        while (query.executeStep()) {
            const QString stored = QString::fromStdString(query.getColumn(1).getString());
            // A later item of the same kind and name would replace an earlier one, so the texts in
            // a course compared this way must be unique within their kind.
            ids.insert(QStringLiteral("%1 %2").arg(QLatin1String(kind),
                                                   encoded ? GameController::CustomDecode(stored)
                                                           : stored),
                       query.getColumn(0).getInt());
        }
    };
    collect("level", "select LevelID, LevelName from Table_Level", true);
    collect("topic", "select TopicID, TopicName from Table_Topic", true);
    collect("exam", "select ExamID, ExamName from Table_Exam", false);
    // Mixed tests of different levels can share a name, so the level id is made part of the key.
    collect("mixed", "select MixedID, LevelID || '/' || MixedName from Table_Mixed", false);
    collect("question", "select ExerciseID, ExerciseQuestion from Table_Exercise", true);
    return ids;
}

QString Exam(const QString& name, const QString& prefix, int count)
{
    QString text = QStringLiteral("exam: %1\n").arg(name);
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("question: %1 %2\nA: a\nB: b\nanswer: A\n").arg(prefix).arg(i);
    return text;
}

QString ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

// Compiles one folder three times: without ids, with the ids written into the source, and with new
// items put between the old ones. The first two results must agree completely; in the third, old
// items keep their ids and new ones get unused ids.
TEST(CourseCompiler, IdsStayOnTheirItemsWhenAnExamIsAddedInTheMiddle)
{
    QTemporaryDir dir;
    const QString first = dir.filePath("01.level"), second = dir.filePath("02.level");
    ASSERT_TRUE(WriteFile(first, (QStringLiteral("level: A\nmixed-size: 3\ntopic: T1\n") +
                                  Exam("E1", "a1", 3) + Exam("E2", "a2", 3) +
                                  QStringLiteral("topic: T2\n") + Exam("E3", "a3", 2))
                                     .toUtf8()));
    ASSERT_TRUE(WriteFile(
        second, (QStringLiteral("level: B\ntopic: T3\n") + Exam("E4", "b4", 2)).toUtf8()));
    const QString before = dir.filePath("before.db");
    CourseWriter::Write(CourseParser::ParseDirectory(dir.path()), before);

    // Fixing the ids in the source changes no id and no row.
    EXPECT_EQ(CourseSourceIds::WriteMissing(dir.path()), 4 + 2 + 3 + 10 + 2);
    // The three mixed tests of level A share one "mixed-ids:" line. That is why the sum above ends
    // in 2, one such line for each level, although the two levels have four mixed tests together.
    EXPECT_TRUE(ReadFile(first).startsWith("level: A\nid: 1\nmixed-size: 3\nmixed-ids: 1, 2, 3\n"
                                           "topic: T1\nid: 1\nexam: E1\nid: 1\n"
                                           "question: a1 0\nid: 1\n"));
    const QString fixed = dir.filePath("fixed.db");
    CourseWriter::Write(CourseParser::ParseDirectory(dir.path()), fixed);
    EXPECT_EQ(IdsByItem(fixed), IdsByItem(before));
    const QString text = ReadFile(first) + ReadFile(second);
    // A second run finds nothing missing and must leave the files as they are.
    EXPECT_EQ(CourseSourceIds::WriteMissing(dir.path()), 0);
    EXPECT_EQ(ReadFile(first) + ReadFile(second), text);

    // An exam before E2, a topic before T2 and a level before B, all without ids.
    QString edited = ReadFile(first);
    edited.replace("exam: E2\n", Exam("New exam", "n", 4) + "exam: E2\n");
    edited.replace("topic: T2\n", "topic: New topic\n" + Exam("E5", "n5", 2) + "topic: T2\n");
    ASSERT_TRUE(WriteFile(first, edited.toUtf8()));
    // The name sorts between 01.level and 02.level, which puts the new level before B.
    ASSERT_TRUE(WriteFile(dir.filePath("01b.level"),
                          ("level: New level\ntopic: T6\n" + Exam("E6", "n6", 3)).toUtf8()));
    const QString after = dir.filePath("after.db");
    CourseWriter::Write(CourseParser::ParseDirectory(dir.path()), after);

    const QMap<QString, int> old = IdsByItem(before), now = IdsByItem(after);
    // An item that has vanished gives 0 here, and since ids start at 1 it fails the comparison
    // too.
    for (auto it = old.begin(); it != old.end(); ++it)
        EXPECT_EQ(now.value(it.key()), it.value()) << it.key().toStdString();
    // New items take ids after the largest of their kind, never an old one's.
    QMap<QString, int> largest;
    for (auto it = old.begin(); it != old.end(); ++it) {
        const QString kind = it.key().section(' ', 0, 0);
        largest[kind] = std::max(largest[kind], it.value());
    }
    // Level A grows from 8 to 14 exercises. At a size of 3 that makes five mixed tests instead of
    // three, the last with two exercises.
    int added = 0;
    for (auto it = now.begin(); it != now.end(); ++it) {
        if (old.contains(it.key()))
            continue;
        ++added;
        EXPECT_GT(it.value(), largest[it.key().section(' ', 0, 0)]) << it.key().toStdString();
    }
    // A level, two topics, three exams, nine questions; two more mixed tests of A, one of the
    // new level.
    EXPECT_EQ(added, 1 + 2 + 3 + 9 + 3);
}

TEST(CourseCompiler, AnIdTakenInAnotherFileIsRefusedWithBothPlaces)
{
    try {
        FixtureCourse::FromText(
            {{"01.level", kHead + "question: Q\nid: 5\nA: a\nB: b\nanswer: A\n"},
             {"02.level",
              "level: M\ntopic: U\nexam: F\nquestion: R\nid: 5\nA: a\nB: b\nanswer: A\n"}});
        ADD_FAILURE() << "accepted";
    } catch (const CourseError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what())
                        .endsWith("02.level:5: question id 5 is already used at 01.level:7"))
            << error.what();
    }
}

TEST(CourseCompiler, TheStampNamesTheContent)
{
    const auto header = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.read(ContentStamp::HeaderSize) : QByteArray();
    };
    const QString level = kHead + kQuestion;
    // Two separate compilations of one text must give the same header, so nothing that varies
    // between runs may enter it, while one changed option must alter it.
    auto one = FixtureCourse::FromText({{"01.level", level}});
    auto same = FixtureCourse::FromText({{"01.level", level}});
    auto other = FixtureCourse::FromText({{"01.level", QString(level).replace("B: b", "B: c")}});
    EXPECT_TRUE(ContentStamp::IsCompiled(header(one->DatabasePath())));
    EXPECT_EQ(header(one->DatabasePath()), header(same->DatabasePath()));
    EXPECT_NE(header(one->DatabasePath()), header(other->DatabasePath()));

    // A compiled course changed by another tool keeps no stamp it could be trusted by.
    {
        // The inner block closes the connection before the header is read from the file again.
        SQLite::Database db(one->DatabasePath().toStdString(), SQLite::OPEN_READWRITE);
        db.exec("update Table_Exam set ExamName = 'changed'");
    }
    EXPECT_FALSE(ContentStamp::IsCompiled(header(one->DatabasePath())));
}
