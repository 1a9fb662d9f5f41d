#pragma once
#include "platform/resources/content_registry.h"
#include "platform/scene/scene.h"

namespace atelier::content {

// The rooms of the levels, "Room_1" to "Room_5", each with its RoomView kind and anchor points, built in the
// game room's space (the model stands at the origin facing -z, cameras look from -z):
//   1 the model's studio (EmptyRoom), 2 the jeweller's table (MakeNecklaceRoom), 3 the puzzle desk
//   (PuzzleRoom), 4 the nail bar (DyeNailsRoom, the hand at x = -1.21 where the nail photo is taken),
//   5 the grooming spa for the fur steps (EmptyRoom).
// Also "Furniture_Base": the shop's three furniture places (Left, Middle, Right) of four slots each.
void registerRoomContent(ContentRegistry& registry);

// The shop where the model waits between levels, built under `parent` (her feet at its origin).
void buildShop(Scene& scene, Transform& parent);

}  // namespace atelier::content
