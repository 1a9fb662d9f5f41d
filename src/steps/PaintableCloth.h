#pragma once
#include <utility>
#include <vector>

namespace atelier {

class ModelFacade;
class PaintableSurface;
class Transform;
class TweenManager;

// The first garment piece of the model in slot 0 (the one the painting steps work on), or none.
Transform* FirstClothPiece(ModelFacade& models);
// Every garment piece of that model the painting steps work on, the main one first (none without a model).
std::vector<Transform*> ClothPieces(ModelFacade& models);
// Puts the piece on `layer` and makes its texture paintable (once; a second call reuses it), with a mesh
// collider that follows its pose for the painter's rays. None when the piece has nothing to paint.
PaintableSurface* MakePaintable(Transform& piece, int layer, int textureSize = 512);
// Makes every piece paintable on `layer` (those with nothing to paint are left out), the main (first) one
// at the usual texture size and each other one at the size that gives it as many texels per square metre
// of cloth, so every piece counts in the painted share by its surface.
std::vector<std::pair<Transform*, PaintableSurface*>> MakePiecesPaintable(const std::vector<Transform*>& pieces,
                                                                          int layer);
// The tool holder, put back at rest first (shown, unturned, full size, nothing else moving it: a swing of
// an earlier step that was cut off may have left it turned away from the camera), slides in from the side.
void SlideToolsIn(TweenManager& tweens, Transform& holder);

}  // namespace atelier
