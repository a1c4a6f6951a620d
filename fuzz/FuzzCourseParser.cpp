// A level file of any bytes: the compiler reads it as a course folder and either builds the
// course or refuses it with a CourseError.
#include "CourseError.h"
#include "CourseParser.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    QFile level(folder.filePath(QStringLiteral("01.level")));
    if (!level.open(QIODevice::WriteOnly | QIODevice::Truncate))
        __builtin_trap();
    level.write(reinterpret_cast<const char*>(data), qint64(size));
    level.close();
    try {
        CourseParser::ParseDirectory(folder.path());
    } catch (const CourseError&) {
    }
    return 0;
}
