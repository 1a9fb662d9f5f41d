#pragma once

namespace atelier {

class ModelFacade;
class PaintableSurface;
class Transform;
class TweenManager;

// The first garment piece of the model in slot 0 (the one the painting steps work on), or none.
Transform* FirstClothPiece(ModelFacade& models);
// Puts the piece on `layer` and makes its texture paintable (once; a second call reuses it), with a mesh
// collider that follows its pose for the painter's rays. None when the piece has nothing to paint.
PaintableSurface* MakePaintable(Transform& piece, int layer);
// The tool holder, put back at rest first (shown, unturned, full size, nothing else moving it: a swing of
// an earlier step that was cut off may have left it turned away from the camera), slides in from the side.
void SlideToolsIn(TweenManager& tweens, Transform& holder);

}  // namespace atelier
