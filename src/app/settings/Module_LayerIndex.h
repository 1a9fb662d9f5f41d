#pragma once

namespace atelier {

// The layer numbers the stage puts its objects on. The numbers come from the settings asset.
struct Module_LayerIndex {
    int Background = 0;
    int Model = 0;
    int Cloth = 0;
    int HandleObj = 0;
    int BrushCloth = 0;
    int Line = 0;
    int Rope = 0;
    int EraseCloth = 0;
    int ColliderObj = 0;
    int IronCloth = 0;
    int Glue = 0;
};

}  // namespace atelier
