/*
 * Walks the levels of a parsed course topic by topic, collects what falls short of the expected
 * shape, and turns the findings into printable lines. One checker object holds the current file
 * name and the growing list, so a finding needs just a kind, a line and a message. The report uses
 * a finding's kind as an array index, which ties the table of names to the enum.
 */
#include "CourseCheck.h"

#include "CourseError.h"

#include <QHash>
#include <iterator>

namespace {
constexpr int kExamsPerTopic = 3;
constexpr int kQuestionsPerExam = 10;
constexpr qsizetype kFewestOptions = 3;

// What the summary calls each kind, in the order of CourseCheck::Kind.
const char* const kKindNames[] = {
    "no requirement",       "no explanation",
    "fewer than 3 options", "more than 2 options marked 2 by nature",
    "repeated question",    "no theory",
    "not 3 exams",          "not 10 questions",
};
// ExamSize has to stay the last kind, since its value plus one is taken as the number of kinds.
// This compares sizes only; the order of the names has to be kept by hand.
static_assert(std::size(kKindNames) == std::size_t(CourseCheck::Kind::ExamSize) + 1);

QString Normalised(const QString& text)
{
    return text.simplified().toCaseFolded();
}

// The question and its options, in any order, with case and spacing ignored: a question is
// repeated though its options were shuffled.
QString RepeatKey(const CourseExercise& exercise)
{
    // The options are sorted before the question goes in front, so the question stays first
    // whatever the options are. "Pick one" with A: Go, B: goes and "pick  one" with A: goes, B: go
    // both give "pick one", "go", "goes".
    QStringList parts;
    for (const QString& option : exercise.options)
        if (!option.isNull())
            parts << Normalised(option);
    parts.sort();
    parts.prepend(Normalised(exercise.question));
    return parts.join(QLatin1Char('\n'));
}

class Checker
{
public:
    QList<CourseCheck::Finding> Check(const Course& course)
    {
        for (const CourseLevel& level : course.levels) {
            file_ = level.file;
            for (const CourseTopic& topic : level.topics)
                CheckTopic(topic);
        }
        return findings_;
    }

private:
    void Add(CourseCheck::Kind kind, int line, const QString& fault)
    {
        findings_.append({kind, file_, line, fault});
    }

    void CheckTopic(const CourseTopic& topic)
    {
        // Null means that the topic had no theory block at all; the parser refuses an empty one.
        if (topic.theory.isNull())
            Add(CourseCheck::Kind::NoTheory, topic.line, QStringLiteral("the topic has no theory"));
        if (topic.exams.size() != kExamsPerTopic)
            Add(CourseCheck::Kind::ExamCount, topic.line,
                QStringLiteral("the topic has %1 exams, not %2")
                    .arg(topic.exams.size())
                    .arg(kExamsPerTopic));
        // Starts afresh for each topic but spans its exams, so a repeat in another exam is found
        // while the same question in another topic is not.
        QHash<QString, int> firstLines;
        for (const CourseExam& exam : topic.exams) {
            if (exam.exercises.size() != kQuestionsPerExam)
                Add(CourseCheck::Kind::ExamSize, exam.line,
                    QStringLiteral("the exam has %1 questions, not %2")
                        .arg(exam.exercises.size())
                        .arg(kQuestionsPerExam));
            for (const CourseExercise& exercise : exam.exercises) {
                CheckExercise(exercise);
                const QString key = RepeatKey(exercise);
                // An absent key gives 0, which cannot be a real line because lines count from 1.
                // The first line is never overwritten, so a third copy also points to the first.
                const int first = firstLines.value(key);
                if (first != 0)
                    Add(CourseCheck::Kind::RepeatedQuestion, exercise.line,
                        QStringLiteral("the question and its options repeat those at line %1")
                            .arg(first));
                else
                    firstLines.insert(key, exercise.line);
            }
        }
    }

    void CheckExercise(const CourseExercise& exercise)
    {
        if (exercise.requirement.isNull())
            Add(CourseCheck::Kind::NoRequirement, exercise.line,
                QStringLiteral("the question has no requirement"));
        if (exercise.explanation.isNull())
            Add(CourseCheck::Kind::NoExplanation, exercise.line,
                QStringLiteral("the question has no explanation"));
        const qsizetype options = exercise.OptionCount();
        // The two tests meet at the mark: two options without it are too few, two with it give no
        // finding, and three with it make the mark needless.
        if (options < kFewestOptions && !exercise.twoOptionsByNature)
            Add(CourseCheck::Kind::FewOptions, exercise.line,
                QStringLiteral("the question has only %1 options").arg(options));
        if (options != 2 && exercise.twoOptionsByNature)
            Add(CourseCheck::Kind::NeedlessTwoOptionsMark, exercise.line,
                QStringLiteral("the question has %1 options but is marked \"options: 2 by "
                               "nature\"")
                    .arg(options));
    }

    QString file_;
    QList<CourseCheck::Finding> findings_;
};
} // namespace

QString CourseCheck::Finding::Text() const
{
    return CourseError::Text(file, line, fault);
}

QList<CourseCheck::Finding> CourseCheck::Findings(const Course& course)
{
    // A new checker for each call keeps findings of an earlier course out of the result.
    return Checker().Check(course);
}

QStringList CourseCheck::Report(const QString& directory, const QList<Finding>& findings)
{
    QStringList lines;
    int counts[std::size(kKindNames)] = {};
    for (const Finding& finding : findings) {
        lines << finding.Text();
        ++counts[int(finding.kind)];
    }
    QStringList kinds;
    // Kinds without findings are left out, and the rest follow the enum's order, not the order in
    // which they were found.
    for (std::size_t kind = 0; kind < std::size(kKindNames); ++kind)
        if (counts[kind] != 0)
            kinds
                << QStringLiteral("%1: %2").arg(QLatin1String(kKindNames[kind])).arg(counts[kind]);
    // The summary passes its strings to one arg call, so a "%1" inside the folder name is not
    // taken for a placeholder.
    if (findings.isEmpty())
        lines << QStringLiteral("%1: nothing to report").arg(directory);
    else
        lines << QStringLiteral("%1: %2 %3 (%4)")
                     .arg(directory, QString::number(findings.size()),
                          findings.size() == 1 ? QStringLiteral("finding")
                                               : QStringLiteral("findings"),
                          kinds.join(QStringLiteral(", ")));
    return lines;
}
