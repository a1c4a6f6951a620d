/*
 * Hands the row's View to ViewWiring together with the address of the label member; members are
 * constructed before the constructor body, so binding there is not overwritten.
 */
#pragma once

#include "platform/InstanceSlot.h"
#include "platform/View.h"
#include "platform/ViewWiring.h"

// The level header above a group of search hits.
class ItemCategoryNameSearch
{
public:
    explicit ItemCategoryNameSearch(View item)
    {
        ViewWiring::Bind(item, QStringLiteral("ItemCategoryNameSearch"),
                         {{"txtCategoryName", &txtCategoryName}});
    }

    static inline ItemCategoryNameSearch* itemCategoryNameSearch = nullptr;
    InstanceSlot<ItemCategoryNameSearch> slot_{itemCategoryNameSearch, this};

    View txtCategoryName;
};
