#include "Tour.h"

#include "AppDriver.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {
struct Step
{
    const char* file;
    const char* caption;
    std::function<void(AppDriver&)> action;
};

const Step kSteps[] = {
    {"01-home.png", "Home: random test, favorites and the levels", [](AppDriver&) {}},
    {"02-topics.png", "A level: its mixed tests and topics",
     [](AppDriver& d) { d.Tap(d.Find("wrapButtonLevel").Child(0)); }},
    {"03-search.png", "Searching all topics",
     [](AppDriver& d) { d.Type("searchInputField", "pre"); }},
    {"04-search-none.png", "A search without hits",
     [](AppDriver& d) { d.Type("searchInputField", "zebra"); }},
};
} // namespace

int Tour::Run(const QString& outputDir, const QString& contentPath)
{
    QTemporaryDir data;
    QDir().mkpath(outputDir);
    ApplicationOptions options;
    options.dataDir = data.path();
    options.contentPath = contentPath;
    Application app(options);
    try {
        app.Load();
        AppDriver driver(app);
        for (const Step& step : kSteps) {
            step.action(driver);
            driver.Advance(0.6);
            const QString path = QDir(outputDir).filePath(QString::fromLatin1(step.file));
            if (!driver.SaveScreenshot(path))
                throw std::runtime_error(("cannot write " + path).toStdString());
            std::printf("%s  %s\n", qPrintable(path), step.caption);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The tour stopped: %s\n", error.what());
        return 1;
    }
    return 0;
}
