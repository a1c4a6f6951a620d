#pragma once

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
        itemCategoryNameSearch = this;
    }
    ~ItemCategoryNameSearch()
    {
        if (itemCategoryNameSearch == this)
            itemCategoryNameSearch = nullptr;
    }

    static inline ItemCategoryNameSearch* itemCategoryNameSearch = nullptr;

    View txtCategoryName;
};
