#pragma once

#include "data/Table_Exercise.h"
#include "platform/InstanceSlot.h"
#include "platform/View.h"
#include "shell/Controller.h"
#include "shell/ScreenId.h"

#include <QString>

// The questions the learner got wrong and has not yet answered right twice in a row since,
// grouped by topic in course order, each with its right answer, how far it is from learnt and
// its explanation; and the tests made of them, from this screen or from a topic's exam list.
class MistakesScreen : public Controller
{
public:
    // The test kind of a test made of mistakes, as the answers and passes store it.
    static constexpr int TestSize = 10;

    static MistakesScreen* mistakesScreen;
    InstanceSlot<MistakesScreen> slot_{mistakesScreen, this};

    const char* Name() const override { return "MistakesScreen"; }
    const char* Part() const override { return ScreenId::Mistakes; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnViewsCreated(const char* part) override;

    void OnLoadMistakesScreen();
    void ButtonPractiseMistakes();
    // Opens a test of the first TestSize mistakes (of topic `topicID` only, unless it is -1)
    // from the progress last read; a test that cannot be made is told in an alert.
    static void StartMistakesTest(int topicID);
    // Opens a test of exercises `ids`, in that order; one that cannot be made is told in an
    // alert.
    static void StartTest(const QList<int>& ids);

    View wrapMistakes, templateMistakeTopic, templateMistakeItem, txtMistakesCount,
        buttonPractiseMistakes, wrapPractiseMistakes, emptyText, txtEmptyMistakes, scrollMistakes;
    View txtPractiseMistakes;

private:
    // Rows are made a page at a time, the next as the learner scrolls near the end, so a long
    // list opens as fast as a short one and reads only the exercises it shows.
    static constexpr int PageSize = 40;

    void ShowNextPage();
    void ShowNextPageNearTheEnd();
    void AddMistake(const Table_Exercise& exercise);
    static void RefuseTest(const QString& why);

    // The mistakes to show, grouped by topic in course order, and how many of them have rows.
    QList<int> listed_;
    int shown_ = 0;
    int shownTopic_ = 0;
};
