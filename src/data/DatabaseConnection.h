#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

// One open connection to a database file, with the statements prepared on it. The data service
// keeps one per file for as long as the app's files are in use, so a query or a write pays for
// neither an open nor a prepare after its first time.
//
//     DatabaseConnection::Prepared query = connection.Prepare("select ... where ExamID = ?");
//     query->bind(1, id);
//     while (query->executeStep()) ...
class DatabaseConnection
{
public:
    // A kept statement lent for one use: it comes reset and unbound, and is reset again when the
    // use ends, so no read stays open on the connection once an operation has returned.
    class Prepared
    {
    public:
        explicit Prepared(SQLite::Statement& statement);
        ~Prepared();
        Prepared(const Prepared&) = delete;
        Prepared& operator=(const Prepared&) = delete;
        SQLite::Statement& operator*() const { return statement_; }
        SQLite::Statement* operator->() const { return &statement_; }

    private:
        SQLite::Statement& statement_;
    };

    // Opens the file read-write, creating it when missing.
    explicit DatabaseConnection(const std::string& path);

    SQLite::Database& Database() { return database_; }
    // The statement of this text, prepared on its first use and kept. Only texts that bind their
    // values are kept; there are as many as the data service has queries.
    Prepared Prepare(const std::string& sql);

    // Changes with every write to the learner's mastery rows through this connection, and
    // differs from that of every other connection of the run, so whoever keeps what it read of
    // them knows whether it still holds.
    std::uint64_t MasteryRevision() const { return masteryRevision_; }
    void NoteMasteryWrite() { masteryRevision_ = ++lastMasteryRevision_; }

private:
    static inline std::atomic<std::uint64_t> lastMasteryRevision_ = 0;

    SQLite::Database database_;
    std::uint64_t masteryRevision_ = ++lastMasteryRevision_;
    // Declared after the database: the statements are finalized before it closes.
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> statements_;
};
