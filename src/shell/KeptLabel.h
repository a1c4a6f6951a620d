#pragma once

#include "platform/View.h"

// A label a screen or popup keeps in the current language: the view and the key of its text.
struct KeptLabel
{
    enum Fill
    {
        Text,
        UpperCase,
        // A button's or field's name (View::SetLabel), for one that shows only a picture.
        ControlName
    };
    View* view;
    const char* key;
    Fill fill = Text;
};
