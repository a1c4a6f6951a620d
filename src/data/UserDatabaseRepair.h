#pragma once

#include <QString>
#include <optional>

class AppFiles;

// The learner's database is never used damaged, never deleted, and its damage never keeps the
// learner out. At start-up, before any connection to UserDB.db is open, the file is checked:
// SQLite's quick_check, and each user table that exists must have the columns the app makes.
// A file that fails is read table by table, row by row, skipping what cannot be read; the rows
// are written into a new database beside it, the damaged file is kept aside with its
// write-ahead log (DataService::KeepDamagedAside) and the new one takes its place.
//
//     if (const auto kept = UserDatabaseRepair(files).Run())
//         ... tell the learner kept->results and kept->favorites
class UserDatabaseRepair
{
public:
    // What a repair carried into the new database: results of exams and mixed tests,
    // favorites and answers.
    struct Kept
    {
        int results = 0;
        int favorites = 0;
        int answers = 0;
    };

    explicit UserDatabaseRepair(const AppFiles& files);

    // Nothing when the file is sound, missing or cannot be checked now (it is busy, say);
    // what was kept when it was repaired. Raises an error naming the file when the repair
    // itself cannot be written; the damaged file then stays where it is.
    std::optional<Kept> Run();

private:
    QString Problem() const;
    Kept WriteRescued(const QString& target) const;

    const AppFiles& files_;
    QString path_;
};
