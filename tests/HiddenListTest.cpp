#include "PracticeFixtures.h"

#include <gtest/gtest.h>

using namespace PracticeFixtures;

// A result list left scrolled to its end stays behind while the learner goes on. Placed at an end
// that its rows' estimated heights kept moving, the list and its place chased each other: the app
// froze and its memory grew without end, about one round in ten of this walk.
TEST(HiddenList, AResultListLeftAtItsEndNeverFreezesTheApp)
{
    for (int round = 0; round < 12; ++round) {
        AppHarness app(FixtureCourse::FromText({{"01.level", Course()}}));
        app.Boot();
        OpenTopic(app, 1);
        for (int exam = 0; exam < 2; ++exam) {
            app.Tap(ExamRow(app, exam));
            app.Advance(0.4);
            for (int i = 0; i < 10; ++i) {
                Answer(app, i % 2);
                Next(app);
            }
            ScrollResultsToEnd(app);
            app.Tap("buttonBack");
            app.Advance(0.3);
        }
        app.PressBack();
        app.Advance(0.5);
        EXPECT_TRUE(app.IsActive("topicScreen")) << round;
    }
}
