#include <QGuiApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// One offscreen Qt application for the whole test binary, in a fixed time zone.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("TZ", "UTC");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("practice-tests"));
    return RUN_ALL_TESTS();
}
