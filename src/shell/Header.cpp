#include "Header.h"

#include "GameController.h"
#include "UIScreenController.h"

#include <QStringList>
#include <stdexcept>

Header* Header::header = nullptr;

namespace {
// The screens whose translate halves the header names.
const char* const kTranslateScreens[] = {UIScreenController::TestScreenId,
                                         UIScreenController::ViewFavoritesScreenId};
} // namespace

std::vector<ViewWiring::Binding> Header::ViewBindings()
{
    return {{"buttonBack", &buttonBack},
            {"buttonTheory", &buttonTheory},
            {"buttonTranslate", &buttonTranslate},
            {"buttonTranslateChoose", &buttonTranslateChoose},
            {"buttonShare", &buttonShare},
            {"buttonSetting", &buttonSetting},
            {"iconButtonTranslate", &iconButtonTranslate},
            {"txtSubtitle_Header", &txtSubtitle_Header},
            {"buttonSettingBackdrop", &buttonSettingBackdrop, "settingPopup"}};
}

void Header::OnCreate()
{
    HideAllButtonHeader();
    buttonBack.OnTap([this] { ButtonBackClick(); });
    buttonTheory.OnTap([this] { ButtonTheoryClick(); });
    buttonTranslate.OnTap([this] { ButtonTranslateClick(); });
    buttonShare.OnTap([this] { ButtonShareClick(); });
    buttonSetting.OnTap([this] { ButtonSettingClick(); });
    UIScreenController::uIScreenController->RegisterBackKeyPopup(
        UIScreenController::BackKeyPopup::Setting, [this] { return buttonSettingStatus; },
        [this] { ButtonSettingClick(); });
}

void Header::OnViewsCreated(const char* /*part*/)
{
    // The settings popup's backdrop, made with the popup, closes it as the button does.
    buttonSettingBackdrop.OnTap([this] { ButtonSettingClick(); });
}

void Header::OnStart()
{
    QStringList missing;
    if (!share_)
        missing << QStringLiteral("the share action");
    for (const char* screen : kTranslateScreens) {
        if (!translateTargets_.contains(QLatin1String(screen)))
            missing << QStringLiteral("the translate target of \"%1\"").arg(screen);
    }
    if (!missing.isEmpty())
        throw std::runtime_error(QStringLiteral("The header was not given %1")
                                     .arg(missing.join(QStringLiteral(", ")))
                                     .toStdString());
}

void Header::SetTranslateTarget(const QString& screenId, TranslateTarget target)
{
    translateTargets_.insert(screenId, std::move(target));
}

void Header::SetShareTarget(std::function<void()> share)
{
    share_ = std::move(share);
}

void Header::SetTheoryTarget(const QString& screenId, std::function<void()> open)
{
    theoryTargets_.insert(screenId, std::move(open));
}

void Header::HideAllButtonHeader()
{
    for (View* button : {&buttonBack, &buttonTheory, &buttonTranslate, &buttonTranslateChoose})
        button->SetActive(false);
    // Every loader calls this first, so only a screen that names its context keeps a subtitle.
    txtSubtitle_Header.SetText(QStringLiteral(""));
}

void Header::ButtonBackClick()
{
    UIScreenController::uIScreenController->ShowBackScreen();
}

void Header::ButtonTheoryClick()
{
    const auto target =
        theoryTargets_.constFind(UIScreenController::uIScreenController->TopScreen());
    if (target != theoryTargets_.constEnd())
        (*target)();
    else
        GameController::gameController->ShowTheoryTopic(
            GameController::gameController->tempTopicID);
}

void Header::ButtonTranslateClick()
{
    const QString top = UIScreenController::uIScreenController->TopScreen();
    const auto target = translateTargets_.constFind(top);
    if (target != translateTargets_.constEnd())
        SetTranslateMode(top, !target->isOn());
}

void Header::ButtonTranslateON_TestScreen()
{
    SetTranslateMode(UIScreenController::TestScreenId, true);
}

void Header::ButtonTranslateOFF_TestScreen()
{
    SetTranslateMode(UIScreenController::TestScreenId, false);
}

void Header::ButtonTranslateON_ViewFavoritesScreen()
{
    SetTranslateMode(UIScreenController::ViewFavoritesScreenId, true);
}

void Header::ButtonTranslateOFF_ViewFavoritesScreen()
{
    SetTranslateMode(UIScreenController::ViewFavoritesScreenId, false);
}

void Header::SetTranslateMode(const QString& screenId, bool on)
{
    TranslateTarget target = translateTargets_.value(screenId);
    if (!target.isOn)
        throw std::logic_error(
            QStringLiteral("No translate target for \"%1\"").arg(screenId).toStdString());
    on ? target.showButtons() : target.hideButtons();
    // Translate mode dims the page behind the question so the translate buttons stand out.
    buttonTranslateChoose.SetActive(on);
    target.background.SetActive(on);
    target.viewport.SetColor(on ? Rgba::FromBytes(255, 255, 255, 10)
                                : Rgba::FromBytes(255, 255, 255));
}

void Header::ButtonShareClick()
{
    share_();
}

void Header::ButtonSettingClick()
{
    GameController::gameController->settingPopup.SetActive(!buttonSettingStatus);
    buttonSettingStatus = !buttonSettingStatus;
}
