#include "Tour.h"

#include "AppDriver.h"
#include "data/Settings.h"
#include "engagement/SettingPopup.h"
#include "language/LanguageController.h"
#include "platform/AnsweringFileChooser.h"
#include "platform/PreferenceStore.h"
#include "platform/SystemDevice.h"
#include "shell/GameController.h"

#include <QDir>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <span>

namespace {
struct Step
{
    const char* file;
    const char* caption;
    std::function<void(AppDriver&, Application&)> action;
};

// Taps an option of the question on screen: the right one, or a wrong one.
void Answer(AppDriver& d, Application& app, bool right)
{
    const GameController& game = app.Game();
    const ExerciseEntity& exercise = game.myListExercise[game.currentExerciseIndex];
    for (int p = 0; p < exercise.options.size(); ++p) {
        if ((exercise.options[p].column == exercise.answer) == right) {
            d.Tap(d.Find("wrapButtonChoices_TestScreen").Child(p));
            d.Advance(0.4);
            return;
        }
    }
}

void Next(AppDriver& d)
{
    d.Tap("buttonNext");
    d.Advance(0.3);
}

// Answers the questions on screen until `until` of them are answered, every fourth one wrong
// (from the second on) unless `rightFrom` says from which on all are right.
void AnswerUntil(AppDriver& d, Application& app, int until, int rightFrom = 1 << 30)
{
    while (app.Game().currentExerciseIndex < until) {
        const int n = app.Game().currentExerciseIndex;
        Answer(d, app, n >= rightFrom || n % 4 != 1);
        Next(d);
    }
}

void FinishTest(AppDriver& d, Application& app, int rightFrom = 1 << 30)
{
    AnswerUntil(d, app, app.Game().tempCountExercise, rightFrom);
    d.Advance(2.0);
}

// The system clock moved back by some days, so that the tour's tests fall on days of their own.
class TourDevice : public SystemDevice
{
public:
    int daysAgo = 0;
    QDateTime LocalNow() const override { return SystemDevice::LocalNow().addDays(-daysAgo); }
};

TourDevice& Clock()
{
    static TourDevice device;
    return device;
}

void Back(AppDriver& d, int times)
{
    for (int i = 0; i < times; ++i) {
        d.Tap("buttonBack");
        d.Advance(0.3);
    }
}

// From the result screen back to the exam list.
void QuitResult(AppDriver& d)
{
    d.Tap("buttonBack");
    d.Advance(0.3);
}

// Takes exam `index` of the exam list on screen, `daysAgo` days back.
void TakeExam(AppDriver& d, Application& app, int index, int daysAgo, int rightFrom = 1 << 30)
{
    Clock().daysAgo = daysAgo;
    d.Tap(d.Find("wrapButtonExam").Child(index));
    d.Advance(0.4);
    FinishTest(d, app, rightFrom);
    QuitResult(d);
    Clock().daysAgo = 0;
}

const Step kSteps[] = {
    {"00-welcome.png", "The greeting of the day's first launch",
     [](AppDriver& d, Application&) { d.Advance(1.6); }},
    {"01-home.png", "Home: random test, favorites and the levels",
     [](AppDriver& d, Application&) { d.Advance(7.0); }},
    {"02-topics.png", "A level: its mixed tests and topics",
     [](AppDriver& d, Application&) { d.Tap(d.Find("wrapButtonLevel").Child(0)); }},
    {"03-search.png", "Searching all topics",
     [](AppDriver& d, Application&) { d.Type("searchInputField", "pre"); }},
    {"04-search-none.png", "A search without hits",
     [](AppDriver& d, Application&) { d.Type("searchInputField", "zebra"); }},
    {"05-question.png", "A question",
     [](AppDriver& d, Application&) {
         d.Tap("buttonSearch_TopicScreen");
         d.Tap(d.Find("wrapButtonTopic").Child(1));
         d.Advance(0.2);
         d.Tap(d.Find("wrapButtonExam").Child(0));
     }},
    {"06-right.png", "A right answer, with its explanation, bookmarked",
     [](AppDriver& d, Application& app) {
         Answer(d, app, true);
         d.Tap("buttonBookmark_TestScreen");
     }},
    {"07-wrong.png", "A wrong answer: the right option is marked too",
     [](AppDriver& d, Application& app) {
         // Bookmarked first, so that its notice has gone from the header by the picture.
         Next(d);
         d.Tap("buttonBookmark_TestScreen");
         d.Advance(1.2);
         Answer(d, app, false);
     }},
    {"08-result.png", "The result screen",
     [](AppDriver& d, Application& app) {
         Next(d);
         FinishTest(d, app);
     }},
    {"09-result-list.png", "Every question on the result screen",
     [](AppDriver& d, Application&) {
         d.Find("ScrollView_ResultScreenQuestion").SetNormalizedPosition(0, 0.6f);
         d.Advance(0.4);
     }},
    {"10-exam-list.png", "The exam list with the stored result",
     [](AppDriver& d, Application&) { d.Tap("buttonBack"); }},
    {"11-quick-off.png", "Quick results off: the choice is only recorded",
     [](AppDriver& d, Application& app) {
         app.Preferences().Set(Settings::QuickResult, 0);
         d.Tap(d.Find("wrapButtonExam").Child(1));
         Answer(d, app, false);
     }},
    {"12-mixed.png", "The mixed tests of a level, taken one after another",
     [](AppDriver& d, Application& app) {
         app.Preferences().Set(Settings::QuickResult, 1);
         d.Tap("buttonBack");
         d.Advance(0.2);
         d.Tap("buttonYes");
         d.Advance(0.2);
         d.Tap("buttonBack");
         d.Advance(0.2);
         d.Tap("buttonMixed_TopicScreen");
         d.Advance(0.2);
         d.Tap(d.Find("wrapButtonMixed").Child(0).FindChild("btnMixedItem"));
         FinishTest(d, app);
         d.Tap("buttonBack");
     }},
    {"13-theory.png", "The theory notes of every topic",
     [](AppDriver& d, Application&) {
         for (int i = 0; i < 2; ++i) {
             d.Tap("buttonBack");
             d.Advance(0.3);
         }
         d.Tap("buttonTheory_HomeScreen");
     }},
    {"14-theory-page.png", "A topic's theory page",
     [](AppDriver& d, Application&) { d.Tap(d.Find("wrapButtonTheory").Child(1)); }},
    {"14-theory-page-end.png", "The end of a theory page: a test on its topic",
     [](AppDriver& d, Application&) {
         d.Find("scroll_InAppBrowser").SetNormalizedPosition(0, 0);
         d.Advance(0.4);
     }},
    {"15-favorites.png", "The bookmarked questions",
     [](AppDriver& d, Application&) {
         d.Tap("buttonClose_InAppBrowser");
         d.Tap("buttonClose_TheoryPopup");
         d.Advance(0.4);
         d.Tap("buttonFavorites_HomeScreen");
     }},
    {"16-favorite.png", "A favorite in the viewer, its answer marked",
     [](AppDriver& d, Application&) { d.Tap(d.Find("wrapButtonFavorites").Child(0)); }},
    {"17-settings.png", "The settings", [](AppDriver& d, Application&) { d.Tap("buttonSetting"); }},
    {"18-rate.png", "Asking for a rating",
     [](AppDriver& d, Application&) {
         d.Tap("buttonRate_Setting");
         d.Tap("buttonSettingBackdrop");
         d.Tap(d.Find("starObject").Child(3));
     }},
};

// On the tour's own course: an exercise without option B, bookmarked on the test screen and
// opened in the viewer, which marks its answer C and letters the last option D; then a topic
// with a long name and a long question.
const Step kSkippedColumnSteps[] = {
    {"19-skipped-column.png",
     "A favorite without option B: its answer C is marked, D keeps its letter",
     [](AppDriver& d, Application& app) {
         d.Advance(7.0);
         d.Tap(d.Find("wrapButtonLevel").Child(0));
         d.Advance(0.2);
         d.Tap(d.Find("wrapButtonTopic").Child(1));
         d.Advance(0.2);
         d.Tap(d.Find("wrapButtonExam").Child(0));
         d.Advance(0.4);
         d.Tap("buttonBookmark_TestScreen");
         Answer(d, app, true);
         d.Tap("buttonBack");
         d.Advance(0.2);
         d.Tap("buttonYes");
         for (int i = 0; i < 2; ++i) {
             d.Advance(0.3);
             d.Tap("buttonBack");
         }
         d.Advance(0.4);
         d.Tap("buttonFavorites_HomeScreen");
         d.Advance(0.2);
         d.Tap(d.Find("wrapButtonFavorites").Child(0));
     }},
    {"20-long-name.png", "A topic name of 121 characters, read in full in the topic list",
     [](AppDriver& d, Application&) {
         for (int i = 0; i < 2; ++i) {
             d.Tap("buttonBack");
             d.Advance(0.4);
         }
         d.Tap(d.Find("wrapButtonLevel").Child(0));
     }},
    {"21-long-question.png",
     "A long question answered: the right option stays above the explanation",
     [](AppDriver& d, Application& app) {
         d.Tap(d.Find("wrapButtonTopic").Child(2));
         d.Advance(0.2);
         d.Tap(d.Find("wrapButtonExam").Child(0));
         d.Advance(0.4);
         Answer(d, app, true);
     }},
    {"22-tip.png", "A tip names an icon button under the pointer",
     [](AppDriver& d, Application&) { d.Hover(d.Find("buttonShare"), 0.8); }},
};

// The first screens again in another interface language.
const Step kLanguageSteps[] = {
    // Past the greeting, as in the first walk.
    {"01-home.png", "Home", [](AppDriver& d, Application&) { d.Advance(8.6); }},
    {"02-topics.png", "A level",
     [](AppDriver& d, Application&) { d.Tap(d.Find("wrapButtonLevel").Child(0)); }},
    {"06-right.png", "A right answer with its explanation",
     [](AppDriver& d, Application& app) {
         d.Tap(d.Find("wrapButtonTopic").Child(1));
         d.Advance(0.2);
         d.Tap(d.Find("wrapButtonExam").Child(0));
         d.Advance(0.4);
         Answer(d, app, true);
     }},
    {"08-result.png", "The result screen",
     [](AppDriver& d, Application& app) {
         Next(d);
         FinishTest(d, app);
     }},
    {"17-settings.png", "The settings, the interface language among them",
     [](AppDriver& d, Application&) {
         d.Tap("buttonQuit_Result");
         d.Advance(0.3);
         d.Tap("buttonSetting");
     }},
};

// What the kept answers give: tests on three days, the exam list offering the mistakes again,
// the mastery bars, the mistakes, the progress screen; then a test stopped half-way.
const Step kLearnerSteps[] = {
    {"23-retry-mistakes.png", "After a test with mistakes, the exam list offers them again",
     [](AppDriver& d, Application& app) {
         d.Advance(7.0);
         d.Tap(d.Find("wrapButtonLevel").Child(0));
         d.Advance(0.3);
         d.Tap(d.Find("wrapButtonTopic").Child(1));
         d.Advance(0.3);
         TakeExam(d, app, 0, 2);
     }},
    {"24-topic-mastery.png", "Each topic row shows how much of it is mastered",
     [](AppDriver& d, Application& app) {
         TakeExam(d, app, 1, 1, 6);
         TakeExam(d, app, 2, 0, 0);
         Back(d, 1);
     }},
    {"25-home-mastery.png", "Home: mastery bars on the levels, the mistakes and the progress",
     [](AppDriver& d, Application&) { Back(d, 1); }},
    {"26-mistakes.png", "The questions to learn again, by topic, with answer and explanation",
     [](AppDriver& d, Application&) {
         d.Tap("buttonMistakes_HomeScreen");
         d.Advance(0.3);
     }},
    {"27-progress.png", "Progress: scores by day, and each level mastered, seen, not yet seen",
     [](AppDriver& d, Application&) {
         Back(d, 1);
         d.Tap("buttonProgress_HomeScreen");
         d.Advance(0.3);
     }},
    {"28-stopped-test.png", "A test stopped at its fourth question: the app is closed here",
     [](AppDriver& d, Application& app) {
         Back(d, 1);
         d.Tap(d.Find("wrapButtonLevel").Child(0));
         d.Advance(0.3);
         d.Tap(d.Find("wrapButtonTopic").Child(2));
         d.Advance(0.3);
         d.Tap(d.Find("wrapButtonExam").Child(0));
         d.Advance(0.4);
         AnswerUntil(d, app, 3);
     }},
};

// The next launch on the same data folder.
const Step kResumeSteps[] = {
    {"29-resume-offer.png", "The next launch offers to continue the stopped test",
     [](AppDriver& d, Application&) { d.Advance(1.0); }},
    {"30-resumed.png", "Continued at its fourth question, with the answers so far",
     [](AppDriver& d, Application&) {
         d.Tap("buttonYes");
         d.Advance(0.4);
     }},
    {"31-export.png",
     "Export progress: one file with scores, favorites, answers and settings, "
     "and where it is",
     [](AppDriver& d, Application&) {
         d.Tap("buttonSetting");
         d.Tap("buttonExport_Setting");
     }},
};

// The other device: an empty data folder takes the exported file.
const Step kNewDeviceSteps[] = {
    {"32-import.png", "On another device, Import progress says what the file brings",
     [](AppDriver& d, Application&) {
         d.Advance(7.0);
         d.Tap("buttonSetting");
         d.Tap("buttonImport_Setting");
     }},
    {"33-imported.png", "The import names the file and what it brought",
     [](AppDriver& d, Application&) { d.Tap("buttonYes"); }},
    {"34-imported-progress.png", "The scores, mastery and mistakes came along",
     [](AppDriver& d, Application&) {
         d.Tap("buttonYes");
         d.Tap("buttonSettingBackdrop");
         d.Advance(0.4);
         d.Tap("buttonProgress_HomeScreen");
         d.Advance(0.3);
     }},
};
// The look a walk is seen in: the settings it starts with and what its file names end with.
struct Look
{
    int theme;
    int textSize;
    const char* suffix;
};
constexpr Look kDefaultLook{int(SettingPopup::Theme::Light), 100, ""};
constexpr Look kDarkLargeLook{int(SettingPopup::Theme::Dark), 150, "-dark-150"};

// The canvas is drawn at its own size and the picture scaled down after: the software renderer
// draws rounded shapes in pieces, and at a fractional scale their seams show as stray lines.
constexpr int kCanvasWidth = 1080;
constexpr int kCanvasHeight = 1920;
constexpr int kShotWidth = 450;

// A folder of its own inside `dataDir` for another walk; empty, for a fresh one, when it is.
QString SubFolder(const QString& dataDir, const char* name)
{
    return dataDir.isEmpty() ? dataDir : QDir(dataDir).filePath(QString::fromLatin1(name));
}

// Runs `steps` on a new app on the given course, in `dataDir` or a fresh folder when empty, in
// the interface language `language`; a language other than English names each picture
// ("01-home-ar.png"). A file the app asks for is `chooser`'s answer, with no dialog shown.
void Walk(const QString& outputDir, const QString& contentPath, const QString& dataDir,
          std::span<const Step> steps, const Look& look, FileChooser& chooser,
          const QString& language = QStringLiteral("en"))
{
    QTemporaryDir fresh;
    ApplicationOptions options;
    options.dataDir = dataDir.isEmpty() ? fresh.path() : dataDir;
    options.contentPath = contentPath;
    options.device = &Clock();
    options.fileChooser = &chooser;
    QDir().mkpath(options.dataDir);
    Application app(options);
    app.Preferences().Set(Settings::Theme, look.theme);
    app.Preferences().Set(Settings::TextSize, look.textSize);
    // Whatever the machine's own language.
    app.Preferences().Set(Settings::InterfaceLanguage, language);
    app.Load();
    app.Window()->resize(kCanvasWidth, kCanvasHeight);
    AppDriver driver(app);
    const QString suffix =
        language == QLatin1String("en") ? QString() : QLatin1Char('-') + language;
    for (const Step& step : steps) {
        step.action(driver, app);
        driver.Advance(0.6);
        QString file = QString::fromLatin1(step.file);
        file.insert(file.lastIndexOf(QLatin1Char('.')), QLatin1String(look.suffix) + suffix);
        const QString path = QDir(outputDir).filePath(file);
        if (!driver.SaveScreenshot(path, kShotWidth))
            throw std::runtime_error(("cannot write " + path).toStdString());
        std::printf("%s  %s\n", qPrintable(path), step.caption);
    }
}

// Every walk through the app in one look and language: the bundled course's in `dataDir`, the
// tour course's, and the learner's two launches with the other device that takes its progress.
// The learner's walks come in the default look only.
void WalkEveryScreen(const QString& outputDir, const QString& contentPath, const QString& dataDir,
                     const Look& look, FileChooser& chooser,
                     const QString& language = QStringLiteral("en"))
{
    // Each look keeps its results and settings in a folder of its own.
    const QString lookDir = *look.suffix ? SubFolder(dataDir, look.suffix + 1) : dataDir;
    Walk(outputDir, contentPath, lookDir, kSteps, look, chooser, language);
    Walk(outputDir, QStringLiteral(":/tour/Data.db"), SubFolder(lookDir, "tour-course"),
         kSkippedColumnSteps, look, chooser, language);
    if (*look.suffix)
        return;
    // A second launch on the first one's folder finds the test it stopped in.
    QTemporaryDir fresh;
    const QString learner = dataDir.isEmpty() ? fresh.path() : SubFolder(dataDir, "learner");
    Walk(outputDir, contentPath, learner, kLearnerSteps, look, chooser, language);
    Walk(outputDir, contentPath, learner, kResumeSteps, look, chooser, language);
    Walk(outputDir, contentPath, SubFolder(dataDir, "other-device"), kNewDeviceSteps, look, chooser,
         language);
}
} // namespace

int Tour::Run(const QString& outputDir, const QString& contentPath, const QString& dataDir)
{
    QDir().mkpath(outputDir);
    // Where the exported progress is kept for the other device.
    QTemporaryDir carried;
    AnsweringFileChooser chooser;
    chooser.AnswerWith(carried.filePath(QStringLiteral("practice-progress.json")));
    try {
        for (const Look& look : {kDefaultLook, kDarkLargeLook})
            WalkEveryScreen(outputDir, contentPath, dataDir, look, chooser);
        // Arabic is mirrored: every screen again, read from the right.
        WalkEveryScreen(outputDir, contentPath, SubFolder(dataDir, "ar"), kDefaultLook, chooser,
                        QStringLiteral("ar"));
        // Japanese and German are the widest and the tallest scripts.
        for (const char* language : {"ja", "de"})
            Walk(outputDir, contentPath, SubFolder(dataDir, language), kLanguageSteps, kDefaultLook,
                 chooser, QString::fromLatin1(language));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The tour stopped: %s\n", error.what());
        return 1;
    }
    return 0;
}
