#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace atelier {

class Module_DataSave;

// The player's collection as the store shows it: the earned ids of each of the five categories, in the
// order earned, from the saved category lists. The store's tabs follow the categories' order.
class StoreFacade {
  public:
    // Tab order: tools, paint colours, brush textures, pearls, nail textures.
    static constexpr int kCategoryCount = 5;
    // The first part of the ids of each category, in tab order.
    static constexpr std::array<std::string_view, kCategoryCount> kCategoryOfTab = {"4", "5", "6", "7", "8"};

    explicit StoreFacade(const Module_DataSave& dataSave) : _dataSave(dataSave) {}

    std::vector<std::string> M_IDListOfTools() const;
    std::vector<std::string> M_IDListOfPaintColor() const;
    std::vector<std::string> M_IDListOfBrushTexture() const;
    std::vector<std::string> M_IDListOfPearl() const;
    std::vector<std::string> M_IDListOfNailTexture() const;
    // The list of a tab (0..4); empty for any other index.
    std::vector<std::string> M_IDListOf(int categoryIndex) const;

    // The tab of an id by its first part: "4" is 0 ... "8" is 4; -1 for an id of no store category.
    static int M_CategoryIndexOf(std::string_view id);

  private:
    const Module_DataSave& _dataSave;
};

}  // namespace atelier
