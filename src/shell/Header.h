#pragma once

#include "Controller.h"
#include "KeptLabel.h"
#include "ScreenDeclaration.h"
#include "platform/InstanceSlot.h"
#include "platform/View.h"

#include <functional>
#include <vector>

// The bar above every screen. As a screen opens, the header shows the buttons its declaration
// asks for (back, theory, translate) and clears the subtitle; share and settings are always
// there. The theory and translate buttons act on the declaration of the screen on top.
//
// What the share button acts on is handed over by its owner in its creation step:
//
//     Header::header->SetShareTarget([this] { ShareGameButton(); });
class Header : public Controller
{
public:
    using TranslateTarget = ScreenDeclaration::TranslateTarget;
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

    void SetShareTarget(std::function<void()> share);
    // The header's own texts, for the texts service to keep in the current language: the app's
    // name in the title, and the names of the buttons that show only a picture.
    std::vector<KeptLabel> Labels();

    void ButtonBackClick();
    void ButtonTheoryClick();
    void ButtonTranslateClick();
    // Turns translate mode of screen `screenId` on or off.
    void SetTranslateMode(const QString& screenId, bool on);
    void ButtonShareClick();
    void ButtonSettingClick();

    View buttonBack, buttonTheory, buttonTranslate, buttonTranslateChoose, buttonShare,
        buttonSetting, iconButtonTranslate;
    // The title: the app's name, or the screen's context where a screen's loader names it.
    View txtName_Header;
    // The line under the title that says where the screen belongs (the topic of a test).
    View txtSubtitle_Header;
    // The shade around the open settings popup; a tap there closes it.
    View buttonSettingBackdrop;
    bool buttonSettingStatus = false;

private:
    void ShowButtons(const ScreenDeclaration::HeaderButtons& buttons);
    TranslateTarget TranslateTargetOfScreen(const QString& screenId) const;

    std::function<void()> share_;
};
