#pragma once

#include <QString>

// A free-form settings row; row 1 frames the theory page.
// Fields are the columns, in column order; strings may be null (NULL), which is not empty.
struct Table_Settings
{
    int SettingID = 0;
    QString SettingA;
    QString SettingB;
    QString SettingDescription;
};
