#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/painting/paint_counters.h"
#include "platform/painting/paintable_surface.h"
#include "platform/scene/object_ref.h"

namespace atelier {

class ModelFacade;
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
// A held-tool kind's facade (its Cloths, Cloth and ChangeCounters) set to work on `pieces`: each made
// paintable on `layer` with a change counter, the first of them the main one. False when none could be.
template <class Facade>
bool WorkOnPieces(Facade& facade, const std::vector<Transform*>& pieces, int layer) {
    facade.ChangeCounters.clear();
    facade.Cloths.clear();
    facade.Cloth.reset();
    for (auto [piece, surface] : MakePiecesPaintable(pieces, layer)) {
        facade.ChangeCounters.push_back(surface->paintable()->addChangeCounter());
        facade.Cloths.emplace_back(piece);
    }
    if (facade.Cloths.empty()) return false;
    facade.Cloth = facade.Cloths.front();
    return true;
}

// The tool holder, put back at rest first (shown, unturned, full size, nothing else moving it: a swing of
// an earlier step that was cut off may have left it turned away from the camera), slides in from the side.
void SlideToolsIn(TweenManager& tweens, Transform& holder);

}  // namespace atelier
