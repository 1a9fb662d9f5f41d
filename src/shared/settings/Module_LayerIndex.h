#pragma once
#include "platform/core/settings_fields.h"

namespace atelier {

// The layer numbers the stage puts its objects on. The settings asset gives them; the defaults are the
// shipped asset's numbers, so that a run on built-in settings still keeps its kinds of objects apart.
// Layer 5 is the UI's, 13 the pendant's target and 14 the razor blade's: the named layers stay off them.
struct Module_LayerIndex {
    int Background = 8;
    int Model = 9;
    int Cloth = 10;
    int HandleObj = 11;
    int BrushCloth = 12;
    int Line = 15;
    int Rope = 16;
    int EraseCloth = 17;
    int ColliderObj = 18;
    int IronCloth = 19;
    int Glue = 20;
};
ATELIER_SETTINGS_FIELDS(Module_LayerIndex, Background, Model, Cloth, HandleObj, BrushCloth, Line, Rope,
                        EraseCloth, ColliderObj, IronCloth, Glue)

}  // namespace atelier
