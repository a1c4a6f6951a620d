/*
 * Turns source text into a course in three stages: a file's bytes are decoded and screened, a line
 * reader builds one level from the lines, and ids are assigned once all levels are in. The reader
 * appends new items at the end of the level, so the last topic, exam and question are the ones
 * being filled. Opening one of these first closes its predecessor and whatever that still has
 * open, and closing is when completeness is checked. The first fault throws and ends the parse.
 */
#include "CourseParser.h"

#include "CourseError.h"
#include "CourseIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {
// Compared with a whole trimmed line, case included, so the same words within a longer line stay
// part of the theory.
const QString kTheoryEnd = QStringLiteral("end theory");
constexpr qsizetype kMaxQuoted = 80;

// A piece of a source line as a message quotes it: a long one is cut, so the message stays
// one readable line.
QString Quoted(const QString& text)
{
    // The cut text keeps 79 characters, and the ellipsis brings it to exactly 80.
    return text.size() <= kMaxQuoted ? text : text.left(kMaxQuoted - 1) + QChar(u'\u2026');
}

// Control characters are invisible in an editor and would land in the learner's texts.
void CheckCharacters(const QString& path, int lineNumber, const QString& line)
{
    for (qsizetype column = 0; column < line.size(); ++column) {
        const QChar c = line[column];
        // Tabs belong to the control category too and need the exception. Line breaks do not show
        // up here because the text was already split at them. The code is padded to four digits:
        // character 0x1f is reported as U+001F.
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t'))
            throw CourseError(path, lineNumber,
                              QStringLiteral("control character U+%1 at column %2")
                                  .arg(QString::number(c.unicode(), 16)
                                           .rightJustified(4, QLatin1Char('0'))
                                           .toUpper())
                                  .arg(column + 1));
    }
}

// Parses one level file line by line; each key is checked against what is open at that point.
class LevelReader
{
public:
    LevelReader(QString path, QStringList lines) : path_(std::move(path)), lines_(std::move(lines))
    {
    }

    CourseLevel Read()
    {
        level_.file = path_;
        // The position is a member because ReadTheory moves it forward over the lines it consumes,
        // and because Fail and the opening methods take the current line number from it.
        for (index_ = 0; index_ < lines_.size(); ++index_) {
            const QString line = lines_[index_].trimmed();
            // Skipped lines leave the state alone, so a comment or blank line may stand between an
            // opening line and its "id:".
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            // Only the first colon separates, so "question: He said: go" keeps "He said: go" as
            // its value. A result of 0 means an empty key and -1 no colon; both are refused.
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            if (colon <= 0)
                Fail(QStringLiteral("expected \"key: value\", found \"%1\"").arg(Quoted(line)));
            Apply(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
            if (level_.topics.isEmpty())
                level_.headEndLine = int(index_ + 1);
        }
        // No further opening line comes to close the last topic, exam and question, so the end of
        // the file has to do it. Without this call their checks would be skipped.
        CloseTopic();
        if (level_.name.isNull())
            Fail(QStringLiteral("the file has no \"level:\" line"), 1);
        if (level_.topics.isEmpty())
            Fail(QStringLiteral("the level has no topics"), 1);
        if (level_.mixedName.isEmpty())
            level_.mixedName = QStringLiteral("Mixed tests");
        return level_;
    }

private:
    // Without an explicit line the fault is placed at the current one. Checks made on closing pass
    // the line of the item concerned, since by then the reader has moved on.
    [[noreturn]] void Fail(const QString& fault, int line = -1) const
    {
        throw CourseError(path_, line >= 0 ? line : index_ + 1, fault);
    }

    void Apply(const QString& key, const QString& value)
    {
        // Handled before the reset below, because SetId needs the pointers to the item just
        // opened. Any other key clears them, which is what limits "id:" to the place right after
        // an opening line.
        if (key == QLatin1String("id")) {
            SetId(value);
            return;
        }
        opened_ = {};
        if (key == QLatin1String("level"))
            OpenLevel(value);
        else if (key == QLatin1String("description"))
            SetLevelField(level_.description, key, value, false);
        else if (key == QLatin1String("mixed"))
            SetLevelField(level_.mixedName, key, value, true);
        else if (key == QLatin1String("mixed-size"))
            SetMixedSize(value);
        else if (key == QLatin1String("mixed-ids"))
            SetMixedIds(value);
        else if (key == QLatin1String("topic"))
            OpenTopic(value);
        else if (key == QLatin1String("theory"))
            ReadTheory(value);
        else if (key == QLatin1String("exam"))
            OpenExam(value);
        else if (key == QLatin1String("question"))
            OpenExercise(value);
        else if (key.size() == 1 && key[0] >= QLatin1Char('a') && key[0] <= QLatin1Char('d'))
            SetOption(key[0].unicode() - 'a', value);
        else if (key == QLatin1String("answer"))
            SetAnswer(value);
        else if (key == QLatin1String("requirement"))
            SetExerciseField(Exercise(key).requirement, key, value);
        else if (key == QLatin1String("explanation"))
            SetExerciseField(Exercise(key).explanation, key, value);
        else if (key == QLatin1String("image"))
            SetExerciseField(Exercise(key).image, key, value);
        else if (key == QLatin1String("options"))
            SetTwoOptionsByNature(value);
        else
            Fail(QStringLiteral("unknown key \"%1\"").arg(Quoted(key)));
    }

    // A null field means "not given yet", which is how a second line with the same key is noticed.
    // The "level" key is exempt from the first test because it is the one that sets the name.
    void SetLevelField(QString& field, const QString& key, const QString& value, bool required)
    {
        if (key != QLatin1String("level") && level_.name.isNull())
            Fail(QStringLiteral("\"%1:\" comes before \"level:\"").arg(key));
        if (!level_.topics.isEmpty())
            Fail(QStringLiteral("\"%1:\" must come before the first topic").arg(key));
        if (!field.isNull())
            Fail(QStringLiteral("\"%1:\" is given twice").arg(key));
        if (required && value.isEmpty())
            Fail(QStringLiteral("\"%1:\" needs a value").arg(key));
        // An empty description is stored as empty but not null, so that giving the key again still
        // counts as a repeat.
        field = value.isNull() ? QStringLiteral("") : value;
    }

    int WholeNumber(const QString& key, const QString& value) const
    {
        bool ok = false;
        // The conversion also fails for numbers too large for an int, so these get the same
        // message as text, zero and negative values.
        const int number = value.toInt(&ok);
        if (!ok || number < 1)
            Fail(QStringLiteral("\"%1:\" needs a whole number of at least 1").arg(key));
        return number;
    }

    void OpenLevel(const QString& name)
    {
        // The name can be set only once and only before the first topic, so a second "level:" line
        // is refused and a file holds one level.
        SetLevelField(level_.name, QStringLiteral("level"), name, true);
        level_.line = int(index_ + 1);
        opened_ = {&level_.id, &level_.idLine};
    }

    // An id belongs to the item whose opening line comes right before it.
    void SetId(const QString& value)
    {
        // The pointers are null unless the key line before opened an item. They are cleared again
        // below, so a second "id:" for the same item fails here as well.
        if (!opened_.id)
            Fail(QStringLiteral(
                "\"id:\" must come right after the line that opens a level, topic, exam or "
                "question"));
        *opened_.id = WholeNumber(QStringLiteral("id"), value);
        *opened_.idLine = int(index_ + 1);
        opened_ = {};
    }

    void SetMixedSize(const QString& value)
    {
        const int size = WholeNumber(QStringLiteral("mixed-size"), value);
        if (!level_.topics.isEmpty())
            Fail(QStringLiteral("\"mixed-size:\" must come before the first topic"));
        level_.mixedSize = size;
    }

    void SetMixedIds(const QString& value)
    {
        if (!level_.topics.isEmpty())
            Fail(QStringLiteral("\"mixed-ids:\" must come before the first topic"));
        if (level_.mixedIdsLine != 0)
            Fail(QStringLiteral("\"mixed-ids:\" is given twice"));
        // Commas and white space separate alike, in any mixture: "1, 2  3" gives 1, 2 and 3. Empty
        // parts are dropped, so a trailing comma does no harm, but a value of commas alone leaves
        // no id and is refused.
        static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
        for (const QString& id : value.split(separators, Qt::SkipEmptyParts))
            level_.mixedIds.append(WholeNumber(QStringLiteral("mixed-ids"), id));
        if (level_.mixedIds.isEmpty())
            Fail(QStringLiteral("\"mixed-ids:\" needs at least one id"));
        // Kept apart from the list itself, because CourseIds may append to the list later and the
        // number written in the source would be lost.
        level_.mixedIdsGiven = level_.mixedIds.size();
        level_.mixedIdsLine = int(index_ + 1);
    }

    void OpenTopic(const QString& name)
    {
        if (level_.name.isNull())
            Fail(QStringLiteral("\"topic:\" comes before \"level:\""));
        if (name.isEmpty())
            Fail(QStringLiteral("\"topic:\" needs a name"));
        // Must run before the new topic is appended: it checks the last topic in the list, which
        // would otherwise be the new, still empty one.
        CloseTopic();
        CourseTopic& topic = level_.topics.emplace_back();
        topic.line = int(index_ + 1);
        topic.name = name;
        opened_ = {&topic.id, &topic.idLine};
    }

    // Gives the topic being filled, which is the last one, or fails on behalf of the key that
    // needs it.
    CourseTopic& Topic(const QString& key)
    {
        if (level_.topics.isEmpty())
            Fail(QStringLiteral("\"%1:\" comes before the first \"topic:\"").arg(key));
        return level_.topics.last();
    }

    void ReadTheory(const QString& value)
    {
        CourseTopic& topic = Topic(QStringLiteral("theory"));
        if (!topic.theory.isNull())
            Fail(QStringLiteral("the topic has theory twice"));
        if (!value.isEmpty())
            Fail(QStringLiteral("the theory goes on the lines after \"theory:\""));
        // Remembered so that a missing end line or an empty block is reported at the "theory:"
        // line and not where the reading stopped.
        const int start = index_;
        QStringList html;
        // Lines are taken as they are, so "#" and "key:" have no meaning inside the theory. On
        // return the position rests on the end line, and the loop in Read steps past it.
        for (++index_; index_ < lines_.size(); ++index_) {
            if (lines_[index_].trimmed() == kTheoryEnd) {
                // The lines are joined with LF whatever breaks the file uses, and white space
                // around the whole block is dropped while indentation inside it stays.
                topic.theory = html.join(QLatin1Char('\n')).trimmed();
                if (topic.theory.isEmpty())
                    Fail(QStringLiteral("the theory is empty"), start + 1);
                return;
            }
            html << lines_[index_];
        }
        Fail(QStringLiteral("the theory has no \"%1\" line").arg(kTheoryEnd), start + 1);
    }

    void OpenExam(const QString& name)
    {
        CourseTopic& topic = Topic(QStringLiteral("exam"));
        // The previous exam has to be checked while it is still the last one.
        CloseExam();
        // An unnamed exam is numbered by its place in the topic: after two exams it becomes "Exam
        // 3", whatever names those two have.
        const QString examName =
            name.isEmpty() ? QStringLiteral("Exam %1").arg(topic.exams.size() + 1) : name;
        CourseExam& exam = topic.exams.emplace_back();
        exam.line = int(index_ + 1);
        exam.name = examName;
        opened_ = {&exam.id, &exam.idLine};
    }

    void OpenExercise(const QString& question)
    {
        CourseTopic& topic = Topic(QStringLiteral("question"));
        if (topic.exams.isEmpty())
            Fail(QStringLiteral("\"question:\" comes before the topic's first \"exam:\""));
        if (question.isEmpty())
            Fail(QStringLiteral("\"question:\" needs a text"));
        // Checks the previous question before the new one takes its place at the end of the list.
        CloseExercise();
        CourseExercise& exercise = topic.exams.last().exercises.emplace_back();
        exercise.line = int(index_ + 1);
        exercise.question = question;
        opened_ = {&exercise.id, &exercise.idLine};
        exerciseOpen_ = true;
    }

    // The open flag guarantees that the last topic has an exam and that exam a question, so the
    // chain of last() calls is valid. After a new "exam:" or "topic:" the flag is off, and an
    // option or answer is refused until the next "question:".
    CourseExercise& Exercise(const QString& key)
    {
        if (!exerciseOpen_)
            Fail(QStringLiteral("\"%1:\" comes before a \"question:\"").arg(key));
        return level_.topics.last().exams.last().exercises.last();
    }

    // Empty values are refused, so a stored field is not null and the test for a repeat can rely
    // on that.
    void SetExerciseField(QString& field, const QString& key, const QString& value)
    {
        if (!field.isNull())
            Fail(QStringLiteral("\"%1:\" is given twice for this question").arg(key));
        if (value.isEmpty())
            Fail(QStringLiteral("\"%1:\" needs a text").arg(key));
        field = value;
    }

    void SetOption(int column, const QString& value)
    {
        // Column 0 gives "A": messages name the option in upper case even if the source wrote
        // "a:".
        const QString key(QChar(u'A' + column));
        SetExerciseField(Exercise(key).options[column], key, value);
    }

    void SetTwoOptionsByNature(const QString& value)
    {
        CourseExercise& exercise = Exercise(QStringLiteral("options"));
        if (exercise.twoOptionsByNature)
            Fail(QStringLiteral("\"options:\" is given twice for this question"));
        // Case and extra spacing are ignored, so "2  By Nature" is accepted too.
        if (value.simplified().compare(QLatin1String("2 by nature"), Qt::CaseInsensitive) != 0)
            Fail(QStringLiteral("\"options:\" takes only \"2 by nature\""));
        exercise.twoOptionsByNature = true;
    }

    void SetAnswer(const QString& value)
    {
        CourseExercise& exercise = Exercise(QStringLiteral("answer"));
        if (exercise.answer != 0)
            Fail(QStringLiteral("\"answer:\" is given twice for this question"));
        const QString letter = value.toUpper();
        if (letter.size() != 1 || letter[0] < QLatin1Char('A') || letter[0] > QLatin1Char('D'))
            Fail(QStringLiteral("\"answer:\" must be one of the letters A, B, C, D"));
        // Stored from 1, so "C" becomes 3 and 0 is left to mean that no answer was given. Whoever
        // indexes the options has to subtract 1.
        exercise.answer = letter[0].unicode() - 'A' + 1;
        // The answer may come before the option it names, so that is checked only on closing; the
        // line is kept for the message.
        answerLine_ = index_ + 1;
    }

    void CloseExercise()
    {
        // Clears the flag and leaves if no question was open. This lets the closing methods call
        // one another freely without checking a question twice.
        if (!std::exchange(exerciseOpen_, false))
            return;
        const CourseExercise& exercise = level_.topics.last().exams.last().exercises.last();
        // These checks wait until here because options and answer may come in any order after the
        // question.
        if (exercise.OptionCount() < 2)
            Fail(QStringLiteral("the question needs at least two options"), exercise.line);
        if (exercise.answer == 0)
            Fail(QStringLiteral("the question has no \"answer:\""), exercise.line);
        if (exercise.options[exercise.answer - 1].isNull())
            Fail(QStringLiteral("the answer names option %1, which the question does not have")
                     .arg(QChar(u'A' + exercise.answer - 1)),
                 answerLine_);
    }

    void CloseExam()
    {
        // The open question is finished first, so its own faults are reported before those of the
        // exam.
        CloseExercise();
        if (!level_.topics.isEmpty() && !level_.topics.last().exams.isEmpty() &&
            level_.topics.last().exams.last().exercises.isEmpty())
            Fail(QStringLiteral("the exam has no questions"),
                 level_.topics.last().exams.last().line);
    }

    // Does nothing before the first topic. Otherwise it closes the last exam, which in turn closes
    // its question, and then requires the topic to have an exam.
    void CloseTopic()
    {
        CloseExam();
        if (!level_.topics.isEmpty() && level_.topics.last().exams.isEmpty())
            Fail(QStringLiteral("the topic \"%1\" has no exams")
                     .arg(Quoted(level_.topics.last().name)),
                 level_.topics.last().line);
    }

    QString path_;
    QStringList lines_;
    CourseLevel level_;
    qsizetype index_ = 0;
    int answerLine_ = 0;
    bool exerciseOpen_ = false;
    // The id fields of the item opened on the key line before, while an "id:" may follow.
    struct
    {
        // Both point into the level being built. Appending to a list can move its items, so the
        // pointers are cleared on each key other than "id:" before anything is appended.
        int* id = nullptr;
        int* idLine = nullptr;
    } opened_;
};
} // namespace

CourseParser::SourceText CourseParser::ReadSource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CourseError(path, 0,
                          QStringLiteral("cannot read the file: %1").arg(file.errorString()));
    QByteArray bytes = file.readAll();
    SourceText source;
    // The mark is removed before decoding and remembered, so a rewritten file can get it back.
    source.byteOrderMark = bytes.startsWith("\xEF\xBB\xBF");
    if (source.byteOrderMark)
        bytes.remove(0, 3);
    source.text = QString::fromUtf8(bytes);
    if (source.text.toUtf8() != bytes)
        throw CourseError(path, 0, QStringLiteral("the file is not valid UTF-8"));
    const QStringList lines = Lines(source.text);
    for (qsizetype i = 0; i < lines.size(); ++i)
        CheckCharacters(path, int(i + 1), lines[i]);
    return source;
}

QStringList CourseParser::Lines(const QString& text)
{
    // CR LF has to come first among the alternatives, or each such break would count as two and
    // shift the line numbers. A break at the very end yields a last empty line, so joining the
    // lines restores it.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

// Items without an "id:" line leave here with id 0; ParseDirectory fills these in afterwards.
CourseLevel CourseParser::ParseLevel(const QString& filePath)
{
    return LevelReader(filePath, Lines(ReadText(filePath))).Read();
}

Course CourseParser::ParseDirectory(const QString& directory)
{
    const QDir dir(directory);
    if (!dir.exists())
        throw CourseError(directory, 0, QStringLiteral("no such folder"));
    Course course;
    // The name order decides the order of the levels, and with it the order in which new ids are
    // handed out.
    const QStringList files =
        dir.entryList({QStringLiteral("*.level")}, QDir::Files | QDir::Readable, QDir::Name);
    if (files.isEmpty())
        throw CourseError(directory, 0, QStringLiteral("the folder has no \"*.level\" files"));
    for (const QString& name : files)
        course.levels.append(ParseLevel(dir.filePath(name)));

    const QString framePath = dir.filePath(QStringLiteral("theory-frame.html"));
    if (QFileInfo::exists(framePath)) {
        const QString frame = ReadText(framePath);
        // The first marker splits the frame, and the marker itself goes into neither half. Without
        // a frame file both halves stay null.
        const qsizetype marker = frame.indexOf(FrameMarker());
        if (marker < 0)
            throw CourseError(framePath, 0,
                              QStringLiteral("the frame has no \"%1\" marker").arg(FrameMarker()));
        course.theoryBefore = frame.left(marker);
        course.theoryAfter = frame.mid(marker + FrameMarker().size());
    }
    // Needs all levels at once, because ids are unique across the whole course and new ones follow
    // the largest given anywhere.
    CourseIds::Assign(course);
    return course;
}
