#pragma once

class SearchField;

// The theory panel as the screens that open it see it; the theory feature implements it.
class TheoryPanel
{
public:
    // Slides the panel in, filling its list the first time, or slides it away.
    virtual void ShowOrHide() = 0;
    // The panel's search box, which the theory search fills.
    virtual SearchField& Search() = 0;

protected:
    ~TheoryPanel() = default;
};
