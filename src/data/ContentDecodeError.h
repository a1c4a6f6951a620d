#pragma once

#include <QString>
#include <stdexcept>

// A stored content text that is not nine characters followed by valid Base64.
class ContentDecodeError : public std::runtime_error
{
public:
    explicit ContentDecodeError(const QString& message) : std::runtime_error(message.toStdString())
    {
    }
};
