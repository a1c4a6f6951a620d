#pragma once

#include "platform/InstanceSlot.h"
#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"
#include "shell/SlidingPanel.h"

#include <QList>
#include <utility>

// The levels random tests draw from. The random-test card starts a test with the remembered
// choice at once; its levels button opens this sheet, where the learner ticks levels (one at
// least stays ticked) and starts a test with them, which remembers the choice. Closing the sheet
// any other way keeps the choice as it was.
class RandomLevelsPopup : public Controller
{
public:
    explicit RandomLevelsPopup(FrameLoop& loop);

    static RandomLevelsPopup* randomLevelsPopup;
    InstanceSlot<RandomLevelsPopup> slot_{randomLevelsPopup, this};

    const char* Name() const override { return "RandomLevelsPopup"; }
    const char* Part() const override { return "randomLevelsPopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnViewsCreated(const char* part) override;

    void ShowRandomLevelsPopup();
    void HideRandomLevelsPopup();
    void ClickRandomLevelItem(int levelID);
    void ButtonStartRandomLevels();
    // The card's levels button and description tell the remembered choice.
    void UpdateRandomLevelsButton();

    // Frame: the popup's host and the card's levels button with its caption.
    View randomLevelsPopupView, buttonRandomLevels, txtRandomLevels;
    View wrapRandomLevelsContent, dimmedBackground, backdrop, txtTitle, txtHint, wrapListLevel,
        templateItemRandomLevel, buttonStart, txtStart, iconChecked, iconUnchecked;
    View txtRandomTestDescription;
    bool randomLevelsPopupShowStatus = false;
    // The levels ticked while the sheet is open.
    QList<int> listLevelIDChecked;
    RoutineOwner routines;

private:
    SlidingPanel Sliding();
    void BuildRows();
    void ShowCheck(const View& row, bool checked);

    // Each row of the sheet with its level.
    QList<std::pair<int, View>> rows_;
};
