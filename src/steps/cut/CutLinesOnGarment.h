#pragma once

namespace atelier {

class ModelView;
class TimeLineObjIndex;

// Lays the avatar timeline's dashed lines on the model's garment as it is posed: each line group goes
// under the garment bone that carries the cloth where the line runs (found from the garment's skin
// weights), placed by that bone's bind pose, so the dashes move with the cloth instead of sinking into it.
void LayLinesOnGarment(TimeLineObjIndex& avatar, ModelView& model);

}  // namespace atelier
