#include "CourseIds.h"

#include "CourseError.h"

#include <QFileInfo>
#include <QHash>

namespace {
// The ids of one kind of item: those the source gives, then new ones after the largest.
class IdKind
{
public:
    explicit IdKind(QString kind) : kind_(std::move(kind)) {}

    void Claim(int id, const QString& file, int line)
    {
        const auto used = used_.constFind(id);
        if (used != used_.cend())
            throw CourseError(file, line,
                              QStringLiteral("%1 id %2 is already used at %3")
                                  .arg(kind_, QString::number(id), used.value()));
        // Every level file sits in the course folder: its name tells where.
        used_.insert(id, QStringLiteral("%1:%2").arg(QFileInfo(file).fileName()).arg(line));
        largest_ = std::max(largest_, id);
    }

    int Next() { return ++largest_; }

private:
    QString kind_;
    QHash<int, QString> used_;
    int largest_ = 0;
};

// Calls step(kind, id, idLine, file) for every level, topic, exam and question in source order.
template <class Step>
void EachItem(Course& course, IdKind (&kinds)[4], const Step& step)
{
    for (CourseLevel& level : course.levels) {
        step(kinds[0], level.id, level.idLine, level.file);
        for (CourseTopic& topic : level.topics) {
            step(kinds[1], topic.id, topic.idLine, level.file);
            for (CourseExam& exam : topic.exams) {
                step(kinds[2], exam.id, exam.idLine, level.file);
                for (CourseExercise& exercise : exam.exercises)
                    step(kinds[3], exercise.id, exercise.idLine, level.file);
            }
        }
    }
}
} // namespace

void CourseIds::Assign(Course& course)
{
    IdKind kinds[4] = {IdKind(QStringLiteral("level")), IdKind(QStringLiteral("topic")),
                       IdKind(QStringLiteral("exam")), IdKind(QStringLiteral("question"))};
    IdKind mixed(QStringLiteral("mixed test"));
    // Every given id is claimed before any new one is handed out.
    EachItem(course, kinds, [](IdKind& kind, int& id, int idLine, const QString& file) {
        if (idLine != 0)
            kind.Claim(id, file, idLine);
    });
    for (const CourseLevel& level : course.levels)
        for (int id : level.mixedIds)
            mixed.Claim(id, level.file, level.mixedIdsLine);
    EachItem(course, kinds, [](IdKind& kind, int& id, int idLine, const QString&) {
        if (idLine == 0)
            id = kind.Next();
    });
    for (CourseLevel& level : course.levels)
        while (level.mixedIds.size() < level.MixedTestCount())
            level.mixedIds.append(mixed.Next());
}
