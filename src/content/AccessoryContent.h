#pragma once
#include "platform/resources/content_registry.h"

namespace atelier::content {

// The accessories of the makeup step, "Makeup_N", in the colours of their choice pictures:
//   head (numbers 1-12, built in the space of the model's head decorations point, over any hairdo):
//     1 bow, 2 sun hat, 3 crown, 4 flower wreath, 5 round glasses, 6 beret, 7 hairband with a star,
//     8 cat-ear headband, 9 daisy hairpin, 10 tiara, 11 heart sunglasses, 12 boater;
//   chest (1001-1006, built in the space of the model's chest point, lying on the dressed body):
//     1001 bead necklace, 1002 heart pendant, 1003 bow tie, 1004 flower brooch, 1005 neckerchief,
//     1006 choker with a star.
// Each is placed at its point with an identity local transform.
void registerAccessoryContent(ContentRegistry& registry);

}  // namespace atelier::content
