#include "PracticeFixtures.h"
#include "platform/PreferenceStore.h"

#include <QAccessible>
#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>

using namespace PracticeFixtures;

namespace {
// From the exam list: the topic's first exam with the first `right` answers right, one test a
// day from 14 March on, then back to the exam list.
void TakeExamOnTheNextDay(AppHarness& app, int right)
{
    app.Tap(ExamRow(app, 0));
    app.Advance(0.2);
    const int total = app.Text("TextCountNumber").section('/', 1).toInt();
    for (int i = 0; i < total; ++i) {
        Answer(app, i < right ? 0 : 1);
        Next(app);
    }
    app.PressBack();
    app.Advance(0.2);
    app.Device().now = app.Device().now.addDays(1);
}

void OpenProgress(AppHarness& app)
{
    while (!app.IsActive("mainScreen")) {
        app.PressBack();
        app.Advance(0.2);
    }
    app.Tap("buttonProgress_HomeScreen");
    app.Advance(0.3);
}

// The texts of the made items named `name` that show.
QStringList ShownTexts(AppHarness& app, const QString& name)
{
    QStringList texts;
    for (const View& item : app.MadeItems(name)) {
        if (item.IsShownOnScreen() && !item.Text().isEmpty())
            texts << item.Text();
    }
    return texts;
}

QRectF Bounds(const View& view)
{
    const auto* item = qobject_cast<const QQuickItem*>(view.Object());
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Where the days under the chart are written, in reading order.
QList<QRectF> WrittenDays(AppHarness& app)
{
    QList<QRectF> written;
    for (const View& day : QList<View>{app.Find("txtChartFirstDay")} +
                               app.MadeItems("txtChartDay") +
                               QList<View>{app.Find("txtChartLastDay")}) {
        if (day.IsShownOnScreen() && !day.Text().isEmpty())
            written << Bounds(day);
    }
    return written;
}
} // namespace

// Each day is a point reading its share of right answers, its day below it while there is room
// and the first and the last always; a long history reads its latest, highest and lowest share.
// One day is a bar. The goal line marks the pass mark, and the last seven days' share stands
// beside the goal over the chart. A screen reader hears the chart in words.
TEST(ProgressChart, EachDayReadsItsShareOverTheGoalLineAndTheWeekBesideIt)
{
    struct Case
    {
        const char* what;
        QList<int> rightOfTen; // one test a day
        QStringList values;
        QStringList days; // each day written, first to last, when all are
        const char* lastDay;
        const char* week;
        const char* spoken;
    };
    const Case cases[] = {
        {"one day",
         {8},
         {"80%"},
         {"14 Mar"},
         "",
         "Last 7 days: 80% right, goal 70%",
         "Right answers by day: 14 Mar 80%"},
        {"three days",
         {8, 6, 10},
         {"80%", "60%", "100%"},
         {"14 Mar", "15 Mar", "16 Mar"},
         "16 Mar",
         "Last 7 days: 80% right, goal 70%",
         "Right answers by day: 14 Mar 80%, 15 Mar 60%, 16 Mar 100%"},
        // The last seven days hold 49 of 70 right.
        {"ten days",
         {5, 3, 9, 10, 7, 6, 8, 4, 9, 5},
         {"30%", "100%", "50%"},
         {},
         "23 Mar",
         "Last 7 days: 70% right, goal 70%",
         "Right answers by day: 14 Mar 50%, 15 Mar 30%, 16 Mar 90%, 17 Mar 100%, 18 Mar 70%, "
         "19 Mar 60%, 20 Mar 80%, 21 Mar 40%, 22 Mar 90%, 23 Mar 50%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
        app.Boot();
        app.Advance(8.0);
        OpenTopic(app, 1);
        for (int right : c.rightOfTen)
            TakeExamOnTheNextDay(app, right);
        // Today is the day of the last test.
        app.Device().now = app.Device().now.addDays(-1);
        OpenProgress(app);

        EXPECT_EQ(ShownTexts(app, "txtChartValue"), c.values);
        EXPECT_EQ(app.Text("txtChartFirstDay"), "14 Mar");
        EXPECT_EQ(app.Text("txtChartLastDay"), c.lastDay);
        if (!c.days.isEmpty()) {
            QStringList days = QStringList{app.Text("txtChartFirstDay")} +
                               ShownTexts(app, "txtChartDay") + QStringList{c.lastDay};
            days.removeAll(QString());
            EXPECT_EQ(days, c.days);
        }
        EXPECT_EQ(app.Find("barChartDay").IsShownOnScreen(), c.rightOfTen.size() == 1);
        EXPECT_TRUE(app.Find("txtChartGoal").IsShownOnScreen());
        EXPECT_EQ(app.Text("txtChartGoal"), "Goal 70%");
        EXPECT_EQ(app.Text("txtChartWeek"), c.week);
        QAccessible::setActive(true);
        QAccessibleInterface* chart =
            QAccessible::queryAccessibleInterface(app.Find("chartScores").Object());
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->text(QAccessible::Name), c.spoken);
        QAccessible::setActive(false);
    }
}

// The goal line lies where a day of 70 % right is drawn, a better day above it.
TEST(ProgressChart, TheGoalLineIsWhereAShareOfSeventyPercentIsDrawn)
{
    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
    app.Boot();
    app.Advance(8.0);
    OpenTopic(app, 1);
    TakeExamOnTheNextDay(app, 7);
    TakeExamOnTheNextDay(app, 10);
    OpenProgress(app);
    const QList<View> dots = app.MadeItems("dotChartDay");
    ASSERT_EQ(dots.size(), 2);
    EXPECT_DOUBLE_EQ(Bounds(dots[0]).center().y(), Bounds(app.Find("lineChartGoal")).center().y());
    EXPECT_LT(Bounds(dots[1]).center().y(), Bounds(app.Find("lineChartGoal")).center().y());
    // Eight days on, the week holds no test.
    app.Device().now = app.Device().now.addDays(8);
    OpenProgress(app);
    EXPECT_EQ(app.Text("txtChartWeek"), "No test finished in the last 7 days");
}

// However wide the days' names and the text, the days written under the chart never touch,
// from the first to the last, read from the right where the language is.
TEST(ProgressChart, TheDaysWrittenNeverTouch)
{
    struct Case
    {
        const char* locale;
        int textSize;
        int days;
    };
    for (const Case& c : {Case{"en_US", 100, 10}, Case{"de_DE", 150, 10}, Case{"de_DE", 150, 40},
                          Case{"ar_EG", 150, 7}}) {
        SCOPED_TRACE(QStringLiteral("%1 at %2 %, %3 days")
                         .arg(c.locale)
                         .arg(c.textSize)
                         .arg(c.days)
                         .toStdString());
        AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
        app.Device().locale = QString::fromLatin1(c.locale);
        app.Boot();
        app.App().Preferences().SetInt("settingTextSize", c.textSize);
        app.Boot();
        app.Advance(8.0);
        OpenTopic(app, 1);
        for (int day = 0; day < c.days; ++day)
            TakeExamOnTheNextDay(app, day % 11);
        OpenProgress(app);
        QList<QRectF> written = WrittenDays(app);
        ASSERT_GE(written.size(), 2);
        if (QLatin1String(c.locale) == QLatin1String("ar_EG"))
            std::reverse(written.begin(), written.end());
        for (qsizetype i = 1; i < written.size(); ++i)
            EXPECT_LT(written[i - 1].right(), written[i].left()) << "day " << i;
    }
}
