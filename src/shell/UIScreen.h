#pragma once

#include "platform/View.h"

#include <QString>

// A screen view registered with the navigator under its id.
struct UIScreen
{
    QString id;
    View view;
};
