/*
 * Writes the ids that parsing assigned back into the level files, so they stay fixed in later
 * runs. For each level it derives line edits from the parsed data, then reads the file again and
 * applies them. Edits refer to line numbers of the file as it was parsed, so it must not change in
 * between.
 */
#include "CourseSourceIds.h"

#include "CourseError.h"
#include "CourseParser.h"

#include <QMap>
#include <QSaveFile>
#include <QStringList>

namespace {
// Lines to add after a line of a level file, and whole lines to put in place of others.
struct Edits
{
    // Keys in both maps are line numbers counted from 1, and several lines added after the same
    // one keep the order they were added in.
    QMap<int, QStringList> after;
    QMap<int, QString> replace;
    int count = 0;

    void IdIfMissing(int id, int idLine, int line)
    {
        // A line number of 0 marks an id that the source did not give.
        if (idLine != 0)
            return;
        after[line] << QStringLiteral("id: %1").arg(id);
        ++count;
    }
};

Edits EditsFor(const CourseLevel& level)
{
    Edits edits;
    // Goes before the mixed ids: if "level:" is the whole head, both are added after the same
    // line, and "id:" must directly follow it.
    edits.IdIfMissing(level.id, level.idLine, level.line);
    QStringList mixedIds;
    for (int id : level.mixedIds)
        mixedIds << QString::number(id);
    const QString mixedLine = QStringLiteral("mixed-ids: ") + mixedIds.join(QStringLiteral(", "));
    if (level.mixedIdsLine == 0) {
        edits.after[level.headEndLine] << mixedLine;
        ++edits.count;
    } else if (level.mixedIds.size() > level.mixedIdsGiven) {
        // The list grew beyond the source's own: with "1, 2" given and 7 assigned, the line
        // becomes "mixed-ids: 1, 2, 7".
        edits.replace[level.mixedIdsLine] = mixedLine;
        ++edits.count;
    }
    for (const CourseTopic& topic : level.topics) {
        edits.IdIfMissing(topic.id, topic.idLine, topic.line);
        for (const CourseExam& exam : topic.exams) {
            edits.IdIfMissing(exam.id, exam.idLine, exam.line);
            for (const CourseExercise& exercise : exam.exercises)
                edits.IdIfMissing(exercise.id, exercise.idLine, exercise.line);
        }
    }
    return edits;
}

// The line break a file uses, so lines written into it match the others.
QString LineBreakOf(const QString& text)
{
    const qsizetype cr = text.indexOf(QLatin1Char('\r'));
    if (cr < 0)
        return QStringLiteral("\n");
    // The first CR decides; if LF follows it, the file counts as CR LF.
    return text.mid(cr, 2) == QLatin1String("\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\r");
}

void Rewrite(const QString& path, const Edits& edits)
{
    const CourseParser::SourceText source = CourseParser::ReadSource(path);
    const QStringList lines = CourseParser::Lines(source.text);
    QStringList out;
    for (int i = 0; i < lines.size(); ++i) {
        out << edits.replace.value(i + 1, lines[i]);
        // For a line without additions this is an empty list, which adds nothing.
        out << edits.after.value(i + 1);
    }
    // Writes to a temporary file that replaces the real one on commit, so a failed write leaves
    // the source as it was.
    QSaveFile file(path);
    const QString text = (source.byteOrderMark ? QStringLiteral("\uFEFF") : QString()) +
                         out.join(LineBreakOf(source.text));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw CourseError(path, 0,
                          QStringLiteral("cannot write the file: %1").arg(file.errorString()));
}
} // namespace

int CourseSourceIds::WriteMissing(const QString& directory)
{
    // The whole course is read and its ids checked before any file changes.
    const Course course = CourseParser::ParseDirectory(directory);
    int written = 0;
    for (const CourseLevel& level : course.levels) {
        const Edits edits = EditsFor(level);
        if (edits.count > 0)
            Rewrite(level.file, edits);
        written += edits.count;
    }
    return written;
}
