/*
 * Checks that CourseCheck finds the gaps in a parsed course and reports them at the right lines.
 * The helpers build a level without gaps as text; a case changes that text in one place, and Check
 * writes it to a temporary folder, parses it and collects the findings and the report. Expected
 * line numbers are computed from the changed text, so they follow edits to the helpers. The last
 * test runs the same check on the bundled course and looks at the form of the report, not at which
 * gaps it has.
 */
#include "CourseCheck.h"

#include "CourseError.h"
#include "CourseParser.h"
#include "TestFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString QuestionLine(int topic, int exam, int index)
{
    // The three numbers make the line unique in a level, and the question mark after the last one
    // keeps sentence 1 apart from sentence 10 in a text search.
    return QStringLiteral("question: Topic %1, exam %2: which word fits sentence %3?\n")
        .arg(topic)
        .arg(exam)
        .arg(index);
}

QString Question(int topic, int exam, int index)
{
    return QuestionLine(topic, exam, index) +
           QStringLiteral("requirement: Choose the word.\nA: one\nB: two\nC: three\nD: four\n"
                          "answer: A\nexplanation: One fits; the others do not.\n");
}

QString Exam(int topic, int exam)
{
    QString text = QStringLiteral("exam: Exam %1.%2\n").arg(topic).arg(exam);
    for (int index = 1; index <= 10; ++index)
        text += Question(topic, exam, index);
    return text;
}

QString Topic(int topic)
{
    return QStringLiteral("topic: Topic %1\ntheory:\n<p>Rule %1.</p>\nend theory\n").arg(topic) +
           Exam(topic, 1) + Exam(topic, 2) + Exam(topic, 3);
}

// Two topics of three exams of ten questions, each with everything it needs.
QString CleanLevel()
{
    return QStringLiteral("level: L\n") + Topic(1) + Topic(2);
}

int LineOf(const QString& text, const QString& line)
{
    // Counts the line breaks before the first match, so the first line is 1. The text must contain
    // the line: on a miss indexOf gives -1, left() then returns the whole text, and the result
    // points past the last line break.
    return int(text.left(text.indexOf(line)).count(QLatin1Char('\n')) + 1);
}

struct Checked
{
    // Kept so that expected messages can name the file after its folder is gone.
    QString file;
    QStringList report;
    QStringList findings;
};

Checked Check(const QString& level)
{
    QTemporaryDir dir;
    Checked checked{dir.filePath("01.level"), {}, {}};
    // A failed write leaves the report empty, which the tests notice because a finished report has
    // at least its summary line.
    if (!WriteFile(checked.file, level.toUtf8()))
        return checked;
    const QList<CourseCheck::Finding> findings =
        CourseCheck::Findings(CourseParser::ParseDirectory(dir.path()));
    for (const CourseCheck::Finding& finding : findings)
        checked.findings << finding.Text();
    checked.report = CourseCheck::Report(QStringLiteral("course"), findings);
    return checked;
}
} // namespace

TEST(CourseCheck, ReportsEachGapAtItsItem)
{
    struct Case
    {
        const char* name;
        // What is replaced in the clean level and by what; an empty "from" leaves the level as it
        // is, an empty "to" deletes the text.
        QString from, to;
        // The line the finding names, and what it says; none for a course that lacks nothing.
        QString at, fault;
    };
    const QString q14 = Question(1, 1, 4), q15 = Question(1, 1, 5);
    // The words of q14 with other case and spacing, and its four options in reverse order, so a
    // match needs all three differences ignored.
    const QString repeat = QStringLiteral("question:  Topic 1, EXAM 1:   which word fits sentence "
                                          "4?\nrequirement: r\nA: FOUR\nB: three\nC: two\n"
                                          "D: one\nanswer: A\nexplanation: e\n");
    const Case cases[] = {
        {"clean", {}, {}, {}, {}},
        {"no requirement", q14, QString(q14).remove("requirement: Choose the word.\n"),
         QuestionLine(1, 1, 4), "the question has no requirement"},
        {"no explanation", q14, QString(q14).remove(QRegularExpression("explanation: .*\n")),
         QuestionLine(1, 1, 4), "the question has no explanation"},
        {"two options", q14, QString(q14).remove("C: three\nD: four\n"), QuestionLine(1, 1, 4),
         "the question has only 2 options"},
        {"two options by nature",
         q14,
         QString(q14).replace("C: three\nD: four\n", "options: 2 by nature\n"),
         {},
         {}},
        {"a skipped letter is no option", q14, QString(q14).remove("D: four\n").remove("B: two\n"),
         QuestionLine(1, 1, 4), "the question has only 2 options"},
        {"marked two by nature with four", q14,
         QString(q14).replace("answer: A\n", "answer: A\noptions: 2 BY  nature\n"),
         QuestionLine(1, 1, 4),
         "the question has 4 options but is marked \"options: 2 by nature\""},
        {"repeated in the topic, case, spacing and order aside", q15, repeat,
         "question:  Topic 1, EXAM 1",
         "the question and its options repeat those at line " +
             QString::number(LineOf(CleanLevel(), QuestionLine(1, 1, 4)))},
        {"same question, other options",
         q15,
         QString(repeat).replace("A: FOUR", "A: five"),
         {},
         {}},
        {"repeated in another topic",
         Question(2, 1, 1),
         QString(q14).replace("Choose the word.", "r"),
         {},
         {}},
        {"no theory",
         "theory:\n<p>Rule 2.</p>\nend theory\n",
         {},
         "topic: Topic 2",
         "the topic has no theory"},
        {"two exams", Exam(1, 3), {}, "topic: Topic 1", "the topic has 2 exams, not 3"},
        {"four exams", Exam(2, 3), Exam(2, 3) + Exam(2, 4), "topic: Topic 2",
         "the topic has 4 exams, not 3"},
        {"nine questions", Question(2, 2, 10), QString(), "exam: Exam 2.2",
         "the exam has 9 questions, not 10"},
        {"eleven questions", Question(2, 2, 10), Question(2, 2, 10) + Question(2, 2, 11),
         "exam: Exam 2.2", "the exam has 11 questions, not 10"},
    };
    for (const Case& c : cases) {
        const QString level =
            c.from.isEmpty() ? CleanLevel() : QString(CleanLevel()).replace(c.from, c.to);
        // A "from" that no longer matches the helpers' text would replace nothing, and the case
        // would quietly test the clean level.
        ASSERT_TRUE(c.from.isEmpty() || level != CleanLevel()) << c.name;
        const Checked checked = Check(level);
        const QStringList expected =
            c.fault.isEmpty()
                ? QStringList()
                : QStringList{CourseError::Text(checked.file, LineOf(level, c.at), c.fault)};
        EXPECT_EQ(checked.findings.join('\n').toStdString(), expected.join('\n').toStdString())
            << c.name;
        // The report is one line per finding and a summary line at the end.
        EXPECT_EQ(checked.report.size(), expected.size() + 1) << c.name;
    }
}

TEST(CourseCheck, TheSummaryCountsEachKind)
{
    EXPECT_EQ(Check(CleanLevel()).report.join('\n').toStdString(), "course: nothing to report");

    const QString q = Question(1, 2, 3);
    // Lacks the requirement, the explanation and two options, which makes three findings; the
    // theory removed from topic 1 makes the fourth.
    const QString bare = QuestionLine(1, 2, 3) + "A: one\nB: two\nanswer: B\n";
    const Checked checked = Check(
        QString(CleanLevel()).replace(q, bare).remove("theory:\n<p>Rule 1.</p>\nend theory\n"));
    ASSERT_EQ(checked.report.size(), 5);
    EXPECT_EQ(checked.report.mid(0, 4), checked.findings);
    // Kinds without a finding are left out of the summary.
    EXPECT_EQ(checked.report.last().toStdString(),
              "course: 4 findings (no requirement: 1, no explanation: 1, "
              "fewer than 3 options: 1, no theory: 1)");
}

TEST(CourseCheck, TheBundledCourseReportsEachFindingAtItsItem)
{
    const QList<CourseCheck::Finding> findings =
        CourseCheck::Findings(CourseParser::ParseDirectory(PRACTICE_COURSE_DIR));
    const QStringList report = CourseCheck::Report(PRACTICE_COURSE_DIR, findings);
    ASSERT_EQ(report.size(), findings.size() + 1);
    RecordProperty("findings", int(findings.size()));
    RecordProperty("summary", report.last().toStdString());

    // The key that must open the line a finding points to; the kinds not named here belong to
    // questions.
    const auto keyFor = [](CourseCheck::Kind kind) {
        switch (kind) {
        case CourseCheck::Kind::NoTheory:
        case CourseCheck::Kind::ExamCount:
            return QStringLiteral("topic:");
        case CourseCheck::Kind::ExamSize:
            return QStringLiteral("exam:");
        default:
            return QStringLiteral("question:");
        }
    };
    // Split with the parser's own functions so that line numbers agree with it. The keys are full
    // paths, since they are looked up with the path captured from the report.
    QMap<QString, QStringList> files;
    for (const QString& name : QDir(PRACTICE_COURSE_DIR).entryList({"*.level"}))
        files.insert(
            QDir(PRACTICE_COURSE_DIR).filePath(name),
            CourseParser::Lines(CourseParser::ReadText(QDir(PRACTICE_COURSE_DIR).filePath(name))));
    static const QRegularExpression line(QStringLiteral("^(.+\\.level):(\\d+): \\S.*$"));
    for (qsizetype i = 0; i < findings.size(); ++i) {
        const QRegularExpressionMatch match = line.match(report[i]);
        ASSERT_TRUE(match.hasMatch()) << report[i].toStdString();
        const QStringList source = files.value(match.captured(1));
        const int number = match.captured(2).toInt();
        // Reported lines count from 1 and the list from 0, so the range is checked before the list
        // is indexed.
        ASSERT_TRUE(number >= 1 && number <= source.size()) << report[i].toStdString();
        EXPECT_TRUE(source[number - 1].startsWith(keyFor(findings[i].kind)))
            << report[i].toStdString();
    }
    // Stops before the plural ending, so the prefix fits both "1 finding" and "4 findings".
    const QString summary = findings.isEmpty() ? QStringLiteral("nothing to report")
                                               : QStringLiteral("%1 finding").arg(findings.size());
    EXPECT_TRUE(report.last().startsWith(QStringLiteral(PRACTICE_COURSE_DIR ": ") + summary))
        << report.last().toStdString();
}
