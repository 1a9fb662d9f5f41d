#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace atelier::content {

// The kinds of furniture the shop room can hold. Floor pieces stand on their slot with their back to the
// wall; wall pieces hang with their back on the slot; rugs lie flat on it.
enum class FurnitureKind {
    Sofa,
    Armchair,
    Pouf,
    FloorLamp,
    Plant,
    ClothesRack,
    Bookshelf,
    Dresser,
    StandingMirror,
    SideTable,
    Painting,
    WallMirror,
    WallShelf,
    WallClock,
    RoundRug,
    StripedRug,
};

// One piece of furniture: its template name ("Furniture_" + a name of its own), its kind and its colours.
struct FurnitureItem {
    std::string name;
    FurnitureKind kind;
    std::uint32_t main;
    std::uint32_t accent;
};

// Every piece the game builds, for the 3D models and the buy buttons' pictures alike.
const std::vector<FurnitureItem>& FurnitureCatalogue();
// The piece of that template name, or none.
const FurnitureItem* FindFurniture(std::string_view name);

// The buy buttons' picture of a piece: this prefix and its template name.
inline constexpr std::string_view kFurniturePicturePrefix = "FurnitureIcon_";

}  // namespace atelier::content
