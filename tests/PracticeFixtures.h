#pragma once

#include "AppHarness.h"

#include <QString>

// Course sources shaped for the test-taking flows.
namespace PracticeFixtures {
// `count` exercises whose right answer is A ("right") and whose B is wrong.
inline QString Exercises(int count, const QString& tag = QStringLiteral("Q"))
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text +=
            QStringLiteral("question: %1 %2\nrequirement: Pick the right one.\nA: right\nB: wrong\n"
                           "answer: A\nexplanation: Because A is right.\n")
                .arg(tag)
                .arg(i);
    return text;
}

// One level; topic "Counts" with exams of 10, 10 and 7; topic "Columns" whose only exam has an
// exercise without option B (answer C, second on screen) and one without an explanation.
inline QString Course()
{
    return QStringLiteral("level: Level\ndescription: d\nmixed: Mixed\nmixed-size: 10\n"
                          "topic: Counts\nexam:\n") +
           Exercises(10, "E1") + QStringLiteral("exam:\n") + Exercises(10, "E2") +
           QStringLiteral("exam:\n") + Exercises(7, "E3") +
           QStringLiteral("topic: Columns\nexam:\n"
                          "question: Missing B\nA: first\nC: right\nD: last\nanswer: C\n"
                          "explanation: C is right.\n"
                          "question: No explanation\nA: yes\nB: no\nanswer: A\n");
}

// Boots on `course`, opens the level and its topic number `topic` (1-based), and waits for
// the exam list.
inline void OpenTopic(AppHarness& app, int topic)
{
    app.Tap(app.Find("wrapButtonLevel").Child(0));
    app.Advance(0.1);
    app.Tap(app.Find("wrapButtonTopic").Child(topic));
    app.Advance(0.1);
}

// From the home screen: the first level's mixed tests.
inline void OpenMixed(AppHarness& app)
{
    app.Tap(app.Find("wrapButtonLevel").Child(0));
    app.Advance(0.1);
    app.Tap("buttonMixed_TopicScreen");
    app.Advance(0.1);
}

inline View ExamRow(AppHarness& app, int index)
{
    return app.Find("wrapButtonExam").Child(index);
}
inline View Choice(AppHarness& app, int position)
{
    return app.Find("wrapButtonChoices_TestScreen").Child(position);
}
inline void Answer(AppHarness& app, int position)
{
    app.Tap(Choice(app, position));
    app.Frames(1);
}
// Scrolls the result page to its end.
inline void ScrollResultsToEnd(AppHarness& app)
{
    app.Find("ScrollView_ResultScreenQuestion").SetNormalizedPosition(0, 0);
    app.Advance(0.3);
}
// From the result screen of a topic's exam to the home screen.
inline void QuitResultToHome(AppHarness& app)
{
    app.Tap("buttonQuit_Result");
    app.Advance(0.2);
}
inline void Next(AppHarness& app)
{
    app.Tap("buttonNext");
    app.Advance(0.3);
}
} // namespace PracticeFixtures
