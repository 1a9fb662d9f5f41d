#pragma once
#include <optional>

#include "platform/math/color.h"
#include "platform/resources/content_registry.h"

namespace atelier::content {

// How a finished garment of the catalogue looks at a glance, for the pictures of it: its cut and colours.
struct GarmentSketch {
    enum class Kind { Dress, TopAndSkirt, TopAndTrousers };
    Kind kind = Kind::Dress;
    Color top;     // the dress, or the top
    Color accent;  // its trim
    Color bottom;  // the skirt or the trousers (the dress's own colour for a dress)
};
// None for a number the catalogue does not have.
std::optional<GarmentSketch> SketchOfGarment(int number);

// The garments "Clothes_Initial_N" (plain cloth, not yet made up) and "Clothes_Finish_N" (printed and
// trimmed) for the catalogue's numbers, and the salesman's suit 3005, which comes with its own body.
// Every garment carries a skeleton with the body's bone names and a ModelClass: the pieces the steps work
// on first (separate meshes, each with its own clean texture layout), then the trims.
void registerGarmentContent(ContentRegistry& registry);

}  // namespace atelier::content
