#pragma once
#include <span>

#include "content/sprites/sprite_palette.h"
#include "platform/math/color.h"

namespace atelier::content {

// The shapes the makeup step's accessories take; the model's piece and its choice picture each draw one.
enum class AccessoryShape {
    Bow,
    SunHat,
    Crown,
    FlowerWreath,
    RoundGlasses,
    Beret,
    StarHairband,
    CatEars,
    DaisyPin,
    Tiara,
    HeartSunglasses,
    Boater,
    BeadNecklace,
    HeartPendant,
    BowTie,
    FlowerBrooch,
    Neckerchief,
    StarChoker,
};

// Where on the model an accessory is worn: the head decorations point (over any hairdo) or the chest
// point (lying on the dressed body).
enum class AccessoryPlace { Head, Chest };

// One accessory "Makeup_N" of the makeup step.
struct Accessory {
    int number;
    AccessoryShape shape;
    AccessoryPlace place;

    // The colours the model wears it in and its picture shows: the palette's swatch for the number.
    Swatch colours() const { return paletteSwatch(number); }
};

// Every accessory the game has, head (1-12) then chest (1001-1006), by number.
std::span<const Accessory> accessoryCatalogue();

// The accessory of a number; none for a number the game has no accessory for.
const Accessory* findAccessory(int number);

// The fixed colours that do not follow the number, the same on the model and in the picture.
inline constexpr Color kAccessoryGold = Color::fromBytes(244, 195, 79);
inline constexpr Color kAccessorySilver = Color::fromBytes(226, 227, 238);
inline constexpr Color kAccessoryPearl = Color::fromBytes(255, 253, 248);
inline constexpr Color kAccessoryGemRed = Color::fromBytes(232, 71, 95);
inline constexpr Color kAccessoryGemBlue = Color::fromBytes(76, 142, 240);
inline constexpr Color kAccessoryGemGreen = Color::fromBytes(76, 195, 138);
inline constexpr Color kAccessoryEarPink = Color::fromBytes(255, 196, 210);       // inside the cat ears
inline constexpr Color kAccessoryBlossomPink = Color::fromBytes(255, 194, 214);   // the wreath's flowers
inline constexpr Color kAccessoryBoaterFlower = Color::fromBytes(255, 157, 186);  // the boater's flower

}  // namespace atelier::content
