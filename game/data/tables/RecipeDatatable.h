/*
 * Holds the rows of the dish table. Read copies each column into the field of the same name, and
 * ModifyJson passes the JSON through FoldColumns for the columns that are lists.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/data/GetData.h"

namespace saltpaw {

/// A dish. Id 0 stands for an empty slot in the recipe screens.
struct RecipeDatatable final : BaseDatatable {
    void Read(const RowReader& cells) override {
        cells("nameKey", nameKey);
        cells("descriptionKey", descriptionKey);
        cells("iconName", iconName);
        cells("cookingTime", cookingTime);
        cells("eatingTime", eatingTime);
        cells("price", price);
        cells("tipValue", tipValue);
        cells("ingredients", ingredients);
        cells("ingredientsCount", ingredientsCount);
    }

    std::string ModifyJson(std::string json) const override {
        // Both vector fields are named here as well as in Read, so a new list column has to be
        // added in both places.
        return FoldColumns(json, {"ingredients", "ingredientsCount"});
    }

    std::string nameKey;
    std::string descriptionKey;
    std::string iconName;
    float cookingTime = 0;
    float eatingTime = 0;
    int price = 0;
    int tipValue = 0;
    std::vector<int> ingredients;  ///< Item ids, padded with 0.
    std::vector<int> ingredientsCount;
};

}  // namespace saltpaw
