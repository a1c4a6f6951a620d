#pragma once

#include "Controller.h"
#include "platform/InstanceSlot.h"
#include "platform/View.h"

#include <QHash>
#include <functional>

// The bar above every screen. Each screen's loader hides the back, theory and translate buttons
// and shows the ones it needs; share and settings are always there.
//
// What the translate and share buttons act on is handed over by its owner in its creation step:
//
//     Header::header->SetTranslateTarget(UIScreenController::TestScreenId,
//                                        Header::TranslateTargetOf(*this));
//     Header::header->SetShareTarget([this] { ShareGameButton(); });
class Header : public Controller
{
public:
    // A screen that shows a question: its translate-mode flag, its translate buttons, and the
    // page that translate mode dims.
    struct TranslateTarget
    {
        std::function<bool()> isOn;
        std::function<void()> showButtons, hideButtons;
        View background, viewport;
    };
    // The target of a screen carrying the fields and routines both question screens share.
    template <class Screen>
    static TranslateTarget TranslateTargetOf(Screen& screen)
    {
        return {[&screen] { return screen.buttonTranslateStatus; },
                [&screen] { screen.ShowAllButtonTranslate(); },
                [&screen] { screen.HideAllButtonTranslate(); }, screen.bodyBackground,
                screen.bodyViewport};
    }

    static Header* header;
    InstanceSlot<Header> slot_{header, this};

    const char* Name() const override { return "Header"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnViewsCreated(const char* part) override;
    void OnStart() override;

    // The translate button acts on the target of the screen on top of the navigator's stack.
    void SetTranslateTarget(const QString& screenId, TranslateTarget target);
    void SetShareTarget(std::function<void()> share);
    // What the theory button opens on screen `screenId`; elsewhere, the current topic's notes.
    void SetTheoryTarget(const QString& screenId, std::function<void()> open);

    void HideAllButtonHeader();
    void ButtonBackClick();
    void ButtonTheoryClick();
    void ButtonTranslateClick();
    void ButtonTranslateON_TestScreen();
    void ButtonTranslateOFF_TestScreen();
    void ButtonTranslateON_ViewFavoritesScreen();
    void ButtonTranslateOFF_ViewFavoritesScreen();
    void ButtonShareClick();
    void ButtonSettingClick();

    View buttonBack, buttonTheory, buttonTranslate, buttonTranslateChoose, buttonShare,
        buttonSetting, iconButtonTranslate;
    // The line under the title that says where the screen belongs (the topic of a test).
    View txtSubtitle_Header;
    // The shade around the open settings popup; a tap there closes it.
    View buttonSettingBackdrop;
    bool buttonSettingStatus = false;

private:
    void SetTranslateMode(const QString& screenId, bool on);

    QHash<QString, TranslateTarget> translateTargets_;
    QHash<QString, std::function<void()>> theoryTargets_;
    std::function<void()> share_;
};
