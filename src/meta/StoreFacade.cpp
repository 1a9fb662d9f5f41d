/*
 * Reads the unlocked ids of the store's categories from the save. Each category has its own saved
 * text, which is split anew on each call, so a result is a snapshot that does not follow later
 * unlocks. M_IDListOf selects a category by index, and M_CategoryIndexOf finds that index from an
 * id.
 */
#include "meta/StoreFacade.h"

#include "save/IdList.h"
#include "save/Module_DataSave.h"

namespace atelier {

std::vector<std::string> StoreFacade::M_IDListOfTools() const {
    return IdList::Split(_dataSave.M_ListOfUnlockObjOfTools.value());
}

std::vector<std::string> StoreFacade::M_IDListOfPaintColor() const {
    return IdList::Split(_dataSave.M_ListOfUnlockObjOfPaintColor.value());
}

std::vector<std::string> StoreFacade::M_IDListOfBrushTexture() const {
    return IdList::Split(_dataSave.M_ListOfUnlockObjOfBrushTexture.value());
}

std::vector<std::string> StoreFacade::M_IDListOfPearl() const {
    return IdList::Split(_dataSave.M_ListOfUnlockObjOfPearl.value());
}

std::vector<std::string> StoreFacade::M_IDListOfNailTexture() const {
    return IdList::Split(_dataSave.M_ListOfUnlockObjOfNailTexture.value());
}

// The case numbers must follow the order of kCategoryOfTab. An index outside 0 to 4, such as the
// -1 of M_CategoryIndexOf, gives an empty list.
std::vector<std::string> StoreFacade::M_IDListOf(int categoryIndex) const {
    switch (categoryIndex) {
        case 0:
            return M_IDListOfTools();
        case 1:
            return M_IDListOfPaintColor();
        case 2:
            return M_IDListOfBrushTexture();
        case 3:
            return M_IDListOfPearl();
        case 4:
            return M_IDListOfNailTexture();
        default:
            return {};
    }
}

int StoreFacade::M_CategoryIndexOf(std::string_view id) {
    // Without a "_" find returns npos, and substr then takes the whole id.
    const std::string_view first = id.substr(0, id.find('_'));
    for (int i = 0; i < kCategoryCount; ++i)
        if (first == kCategoryOfTab[static_cast<std::size_t>(i)]) return i;
    return -1;
}

}  // namespace atelier
