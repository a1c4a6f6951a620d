/*
 * Turns a parsed course into an SQLite database file and returns how many items it wrote. Write
 * creates the tables and indexes, lets one Builder walk the levels down to their exercises, adds
 * the settings row, then stamps the result, all inside a single transaction. The Builder holds the
 * running counts and the salt that varies the prefix of each encoded text, so the order of its
 * calls shapes the output. The database grows under a temporary name and takes the target's name
 * only after its stamp has been read back from disk.
 */
#include "CourseWriter.h"

#include "CourseError.h"
#include "data/ContentEncoding.h"
#include "data/ContentStamp.h"
#include "data/RecordSql.h"

#include <QFile>
#include <QHash>
#include <SQLiteCpp/Transaction.h>

namespace {
// Every id column a content query filters by.
const std::pair<const char*, const char*> kIndexedColumns[] = {
    {"Table_Level", "LevelID"},       {"Table_Topic", "TopicID"},     {"Table_Topic", "LevelID"},
    {"Table_Exam", "TopicID"},        {"Table_Exam", "ExamID"},       {"Table_Mixed", "LevelID"},
    {"Table_Mixed", "MixedID"},       {"Table_Exercise", "ExamID"},   {"Table_Exercise", "MixedID"},
    {"Table_Exercise", "ExerciseID"}, {"Table_Settings", "SettingID"}};

template <class Record>
void CreateTable(SQLite::Database& db)
{
    db.exec(RecordSql::CreateTableStatement<Record>(QStringLiteral("text"), false).toStdString());
}

// Takes one exercise from each topic in turn, so every mixed test draws on the whole level.
QList<const CourseExercise*> RoundRobin(const CourseLevel& level)
{
    // One list per topic, its exams' exercises joined in source order. The pointers refer into the
    // level, which must stay alive and unchanged while they are in use.
    QList<QList<const CourseExercise*>> perTopic;
    for (const CourseTopic& topic : level.topics) {
        QList<const CourseExercise*> exercises;
        for (const CourseExam& exam : topic.exams)
            for (const CourseExercise& exercise : exam.exercises)
                exercises.append(&exercise);
        perTopic.append(exercises);
    }
    QList<const CourseExercise*> order;
    // Round n takes the n-th exercise of each topic that still has one. Topics holding a1 a2 a3
    // and b1 give a1 b1 a2 a3; the fourth round adds nothing and ends the loop. A level without
    // exercises returns an empty list in the first round.
    for (qsizetype round = 0;; ++round) {
        bool any = false;
        for (const auto& exercises : perTopic) {
            if (round < exercises.size()) {
                order.append(exercises[round]);
                any = true;
            }
        }
        if (!any)
            return order;
    }
}

class Builder
{
public:
    explicit Builder(SQLite::Database& db) : db_(db) {}

    void Level(const CourseLevel& level)
    {
        ++summary.levels;
        RecordSql::Insert(db_, Table_Level{level.id, Enc(level.name), 0, Enc(level.description),
                                           Enc(level.mixedName)});
        // The mixed tests are settled before any exercise is written, because each exercise row
        // carries the id of its mixed test.
        const QHash<const CourseExercise*, int> mixedOf = Mixed(level);
        for (const CourseTopic& topic : level.topics) {
            ++summary.topics;
            RecordSql::Insert(db_, Table_Topic{topic.id, Enc(topic.name), 0, level.id, level.name,
                                               Enc(topic.theory)});
            for (const CourseExam& exam : topic.exams) {
                ++summary.exams;
                RecordSql::Insert(db_, Table_Exam{exam.id, exam.name, 0, topic.id});
                // An exercise missing from the map gets mixed id 0, as happens throughout a level
                // whose mixed test count is zero.
                for (const CourseExercise& exercise : exam.exercises)
                    Exercise(exercise, exam.id, mixedOf.value(&exercise));
            }
        }
    }

    void Settings(const Course& course)
    {
        RecordSql::Insert(db_, Table_Settings{1, Enc(course.theoryBefore, true),
                                              Enc(course.theoryAfter, true),
                                              QStringLiteral("Text around the theory notes")});
    }

    CourseWriter::Summary summary;

private:
    // Each call uses up one salt, even for a null text, so adding, dropping or reordering calls
    // changes the prefixes of all later texts. With emptyForNull a null text is encoded like any
    // other instead of staying null.
    QString Enc(const QString& text, bool emptyForNull = false)
    {
        if (text.isNull() && emptyForNull)
            return CourseWriter::Encode(QStringLiteral(""), ++salt_);
        return CourseWriter::Encode(text, ++salt_);
    }

    QHash<const CourseExercise*, int> Mixed(const CourseLevel& level)
    {
        QHash<const CourseExercise*, int> mixedOf;
        const QList<const CourseExercise*> order = RoundRobin(level);
        const qsizetype size = level.mixedSize;
        const qsizetype tests = level.MixedTestCount();
        for (qsizetype t = 0; t < tests; ++t) {
            ++summary.mixedTests;
            // The level must already hold an id for every mixed test it counts.
            const int mixedId = level.mixedIds[t];
            RecordSql::Insert(
                db_, Table_Mixed{mixedId, QStringLiteral("Mixed test %1").arg(t + 1), 0, level.id});
            // The last test runs to the end of the list and so takes the remainder. With size 10,
            // 25 exercises and two tests, the first gets positions 0 to 9 and the second 10 to 24.
            const qsizetype end = t + 1 == tests ? order.size() : (t + 1) * size;
            for (qsizetype i = t * size; i < end; ++i)
                mixedOf.insert(order[i], mixedId);
        }
        return mixedOf;
    }

    void Exercise(const CourseExercise& exercise, int examId, int mixedId)
    {
        Table_Exercise row;
        ++summary.exercises;
        row.ExerciseID = exercise.id;
        row.ExerciseQuestion = Enc(exercise.question);
        row.ExerciseImage = Enc(exercise.image);
        row.ExerciseOption1 = Enc(exercise.options[0]);
        row.ExerciseOption2 = Enc(exercise.options[1]);
        row.ExerciseOption3 = Enc(exercise.options[2]);
        row.ExerciseOption4 = Enc(exercise.options[3]);
        row.ExerciseAnswer = exercise.answer;
        row.ExerciseRequirement = Enc(exercise.requirement);
        row.ExerciseExplanation = Enc(exercise.explanation);
        row.ExamID = examId;
        row.MixedID = mixedId;
        RecordSql::Insert(db_, row);
    }

    SQLite::Database& db_;
    int salt_ = 0;
};

// Marks the course as compiled, with the identity of its content (ContentStamp).
void Stamp(SQLite::Database& db)
{
    db.exec(QStringLiteral("PRAGMA application_id = %1")
                .arg(ContentStamp::CompiledCourse)
                .toStdString());
    // The hash is computed from the database itself, so every row has to be in place by now.
    db.exec(QStringLiteral("PRAGMA user_version = %1")
                .arg(ContentStamp::ContentHash(db))
                .toStdString());
}

bool IsStamped(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) &&
           ContentStamp::IsCompiled(file.read(ContentStamp::HeaderSize));
}
} // namespace

QString CourseWriter::Encode(const QString& text, int salt)
{
    if (text.isNull())
        return QString();
    // A fixed pseudo-random prefix keeps builds reproducible.
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString prefix;
    // The state depends on the salt alone, and unsigned arithmetic wraps by definition, so the
    // same salt gives the same prefix on every run.
    unsigned state = 2166136261u ^ unsigned(salt);
    for (int i = 0; i < ContentEncoding::PrefixLength; ++i) {
        state = state * 16777619u + 0x9e3779b9u;
        // The higher bits are used because the low bits of such a generator repeat after short
        // cycles. Subtracting 1 keeps the string's terminating zero out of the choice.
        prefix += QLatin1Char(alphabet[(state >> 16) % (sizeof(alphabet) - 1)]);
    }
    return prefix + ContentEncoding::DefaultEncode(text);
}

CourseWriter::Summary CourseWriter::Write(const Course& course, const QString& outputPath)
{
    const QString temporary = outputPath + QStringLiteral(".part");
    // A file left by an interrupted run would otherwise be opened with its old contents.
    QFile::remove(temporary);
    Summary summary;
    try {
        SQLite::Database db(temporary.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Rolls back on destruction unless commit was reached, so an exception leaves no
        // half-written content committed.
        SQLite::Transaction transaction(db);
        CreateTable<Table_Level>(db);
        CreateTable<Table_Topic>(db);
        CreateTable<Table_Exam>(db);
        CreateTable<Table_Mixed>(db);
        CreateTable<Table_Exercise>(db);
        CreateTable<Table_Settings>(db);
        for (const auto& [table, column] : kIndexedColumns)
            db.exec(QStringLiteral("create index \"%1_%2\" on \"%1\"(\"%2\")")
                        .arg(QLatin1String(table), QLatin1String(column))
                        .toStdString());
        Builder builder(db);
        for (const CourseLevel& level : course.levels)
            builder.Level(level);
        builder.Settings(course);
        Stamp(db);
        transaction.commit();
        summary = builder.summary;
    } catch (const SQLite::Exception& error) {
        // The connection was closed while the exception left the try block, so the file is no
        // longer held open here.
        QFile::remove(temporary);
        throw CourseError(outputPath, 0, QString::fromUtf8(error.what()));
    }
    // The stamp is trusted only in a file written in one transaction; a second one would make
    // every start-up compare the course in full.
    if (!IsStamped(temporary)) {
        QFile::remove(temporary);
        throw CourseError(outputPath, 0, QStringLiteral("the database was not written at once"));
    }
    // QFile::rename does not overwrite an existing file, so the old database has to go first.
    QFile::remove(outputPath);
    if (!QFile::rename(temporary, outputPath)) {
        QFile::remove(temporary);
        throw CourseError(outputPath, 0, QStringLiteral("cannot move the database into place"));
    }
    return summary;
}
