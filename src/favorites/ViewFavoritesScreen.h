#pragma once

#include "platform/View.h"
#include "shell/Controller.h"

// One favorite at a time, with its answer marked.
class ViewFavoritesScreen : public Controller
{
public:
    ViewFavoritesScreen();
    ~ViewFavoritesScreen() override;

    static ViewFavoritesScreen* viewFavoritesScreen;

    const char* Name() const override { return "ViewFavoritesScreen"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;

    void OnLoadViewFavoritesScreen();
    void ShowAllButtonTranslate();
    void HideAllButtonTranslate();

    View bodyBackground, bodyViewport;
    bool buttonTranslateStatus = false;
};
