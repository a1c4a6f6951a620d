#pragma once

#include <QString>
#include <stdexcept>

// A fault in a course source, as "file:line: fault".
class CourseError : public std::runtime_error
{
public:
    CourseError(const QString& file, int line, const QString& fault)
        : std::runtime_error(
              QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(fault).toStdString())
    {
    }
};
