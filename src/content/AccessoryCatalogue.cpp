/*
 * Keeps the fixed table that ties accessory numbers to a shape and a wearing place, and answers
 * lookups from it. Both functions expose the table itself, so the results stay valid for the whole
 * run.
 */
#include "content/AccessoryCatalogue.h"

#include <algorithm>
#include <iterator>

namespace atelier::content {

namespace {

using enum AccessoryShape;
constexpr AccessoryPlace kHead = AccessoryPlace::Head;
constexpr AccessoryPlace kChest = AccessoryPlace::Chest;

constexpr Accessory kCatalogue[] = {
    {1, Bow, kHead},
    {2, SunHat, kHead},
    {3, Crown, kHead},  // gold whatever its number
    {4, FlowerWreath, kHead},
    {5, RoundGlasses, kHead},
    {6, Beret, kHead},
    {7, StarHairband, kHead},
    {8, CatEars, kHead},
    {9, DaisyPin, kHead},
    {10, Tiara, kHead},
    {11, HeartSunglasses, kHead},
    {12, Boater, kHead},
    {1001, BeadNecklace, kChest},
    {1002, HeartPendant, kChest},
    {1003, BowTie, kChest},
    {1004, FlowerBrooch, kChest},
    {1005, Neckerchief, kChest},
    {1006, StarChoker, kChest},
};

}  // namespace

std::span<const Accessory> accessoryCatalogue() {
    return kCatalogue;
}

// Scans by number because the numbers are not table positions: 1001 sits at index 12. A number in
// the gap, such as 13, gives null.
const Accessory* findAccessory(int number) {
    const auto* found =
        std::find_if(std::begin(kCatalogue), std::end(kCatalogue),
                     [number](const Accessory& accessory) { return accessory.number == number; });
    return found == std::end(kCatalogue) ? nullptr : found;
}

}  // namespace atelier::content
