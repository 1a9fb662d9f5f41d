/*
 * Holds the fixed table of shop-room furniture and looks pieces up in it by template name. The
 * table is built once and then only read, and the lookup searches that same table, so both
 * functions hand out the very same items.
 */
#include "content/furniture/FurnitureCatalogue.h"

namespace atelier::content {

// The reference stays good until the program's static objects are destroyed, so callers may keep
// it without copying.
const std::vector<FurnitureItem>& FurnitureCatalogue() {
    using K = FurnitureKind;
    // Built on the first call, and the language makes that safe across threads. Fields are filled
    // by position: Sofa_Rose gets main 0xF59AB8 and accent 0xFFE7A3, and swapped colours would
    // still compile.
    static const std::vector<FurnitureItem> items = {
        // Seats
        {"Furniture_Sofa_Rose", K::Sofa, 0xF59AB8, 0xFFE7A3},
        {"Furniture_Sofa_Mint", K::Sofa, 0x8FD8C0, 0xFFFFFF},
        {"Furniture_Sofa_Velvet", K::Sofa, 0xB08BE8, 0xFFD36E},
        {"Furniture_Armchair_Sun", K::Armchair, 0xFFC864, 0xFF8FB1},
        {"Furniture_Armchair_Lilac", K::Armchair, 0xC3A6F2, 0xFFFFFF},
        {"Furniture_Pouf_Peach", K::Pouf, 0xFFB48A, 0xFFFFFF},
        {"Furniture_Pouf_Sky", K::Pouf, 0x8CC8FF, 0xFFE08A},
        // Light and green
        {"Furniture_FloorLamp_Cream", K::FloorLamp, 0xFFF1D0, 0xD9A66B},
        {"Furniture_FloorLamp_Gold", K::FloorLamp, 0xFFE2F0, 0xE8B64C},
        {"Furniture_Plant_Fern", K::Plant, 0x6CC46A, 0xF3A37A},
        {"Furniture_Plant_Palm", K::Plant, 0x4FB37C, 0xFFFFFF},
        // Clothes and storage
        {"Furniture_ClothesRack_Pastel", K::ClothesRack, 0xE8C08A, 0xFF8FB1},
        {"Furniture_ClothesRack_Gold", K::ClothesRack, 0xE8B64C, 0x7FC8F8},
        {"Furniture_Bookshelf_Oak", K::Bookshelf, 0xE2B684, 0x7FC8F8},
        {"Furniture_Bookshelf_White", K::Bookshelf, 0xFFFFFF, 0xFF9EC4},
        {"Furniture_Dresser_Cream", K::Dresser, 0xFFF4E4, 0xF6C453},
        {"Furniture_Dresser_Pink", K::Dresser, 0xFFC2D6, 0xFFFFFF},
        {"Furniture_StandingMirror_Gold", K::StandingMirror, 0xF6C453, 0xCFEAF7},
        {"Furniture_SideTable_Flowers", K::SideTable, 0xFFFFFF, 0xFF7FA8},
        // On the walls
        {"Furniture_Painting_Hills", K::Painting, 0xF6C453, 0x7ED9A4},
        {"Furniture_Painting_Sunset", K::Painting, 0xFFFFFF, 0xFF9E7A},
        {"Furniture_Painting_Sea", K::Painting, 0xB08BE8, 0x7FC8F8},
        {"Furniture_WallMirror_Round", K::WallMirror, 0xF6C453, 0xCFEAF7},
        {"Furniture_WallShelf_Trinkets", K::WallShelf, 0xE8C08A, 0xFF8FB1},
        {"Furniture_Painting_Garden", K::Painting, 0xFFFFFF, 0xFF9EC4},
        {"Furniture_WallClock_Mint", K::WallClock, 0x8FD8C0, 0xFFFFFF},
        {"Furniture_WallClock_Rose", K::WallClock, 0xFF9EC4, 0xFFFFFF},
        // Rugs
        {"Furniture_Rug_Heart", K::RoundRug, 0xFFB3C9, 0xFFFFFF},
        {"Furniture_Rug_Lilac", K::RoundRug, 0xCDB8F5, 0xFFF2A8},
        {"Furniture_Rug_Stripes", K::StripedRug, 0x8CC8FF, 0xFFFFFF},
        {"Furniture_Rug_Candy", K::StripedRug, 0xFF9EC4, 0xFFE7A3},
    };
    return items;
}

// Names must match exactly, case included; if two rows shared a name, the earlier would win.
const FurnitureItem* FindFurniture(std::string_view name) {
    // Bound by reference so that the address returned is the table's own element; a copy would
    // leave the pointer dangling.
    for (const FurnitureItem& item : FurnitureCatalogue())
        if (item.name == name) return &item;
    // Callers must check for null: "FurnitureIcon_Furniture_Sofa_Rose", with the picture prefix
    // still on, ends here.
    return nullptr;
}

}  // namespace atelier::content
