#pragma once

#include <QString>
#include <stdexcept>

// A database file that cannot be provided or opened; the message names the file. A failed
// system call keeps its errno, so that what the learner is told need not be guessed.
class DataError : public std::runtime_error
{
public:
    explicit DataError(const QString& message, int systemError = 0)
        : std::runtime_error(message.toStdString()), systemError_(systemError)
    {
    }
    // The errno of the failed step, 0 when none is known.
    int SystemError() const { return systemError_; }

private:
    int systemError_;
};
