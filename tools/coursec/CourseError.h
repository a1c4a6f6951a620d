#pragma once

#include <QString>
#include <stdexcept>

// A fault in a course source, as "file:line: fault".
class CourseError : public std::runtime_error
{
public:
    CourseError(const QString& file, int line, const QString& fault)
        : std::runtime_error(Text(file, line, fault).toStdString())
    {
    }

    static QString Text(const QString& file, int line, const QString& fault)
    {
        return QStringLiteral("%1:%2: %3").arg(file, QString::number(line), fault);
    }
};
