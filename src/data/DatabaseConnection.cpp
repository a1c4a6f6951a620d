#include "DatabaseConnection.h"

DatabaseConnection::Prepared::Prepared(SQLite::Statement& statement) : statement_(statement)
{
    // The last use may have ended in an error, which a reset reports again: it is not this use's.
    statement_.tryReset();
    statement_.clearBindings();
}

DatabaseConnection::Prepared::~Prepared()
{
    statement_.tryReset();
}

DatabaseConnection::DatabaseConnection(const std::string& path)
    : database_(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
{
}

DatabaseConnection::Prepared DatabaseConnection::Prepare(const std::string& sql)
{
    std::unique_ptr<SQLite::Statement>& statement = statements_[sql];
    if (!statement)
        statement = std::make_unique<SQLite::Statement>(database_, sql);
    return Prepared(*statement);
}
