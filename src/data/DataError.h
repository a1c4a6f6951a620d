#pragma once

#include <QString>
#include <stdexcept>

// A database file that cannot be provided or opened; the message names the file.
class DataError : public std::runtime_error
{
public:
    explicit DataError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
