#pragma once

#include <QString>

// A pair of texts from the language pack; for a reminder, its title and its text.
struct ItemListData
{
    ItemListData(QString name, QString value)
        : itemName(std::move(name)), itemValue(std::move(value))
    {
    }
    QString itemName;
    QString itemValue;
};
