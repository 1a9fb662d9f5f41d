#pragma once
#include "platform/trace/trace_fields.h"

namespace atelier {

// What to assemble for a character: the variant number of each interchangeable part and the model-view
// slot that receives it. The garment number's sign picks its state: positive is the unfinished garment,
// zero or negative the finished one.
struct ModelIndex {
    int m_KindIndex = 1;      // body variant
    int m_HeadIndex = 1;      // head variant
    int m_BodySkinIndex = 1;  // body skin material
    int m_FaceSkinIndex = 1;  // face skin material
    int m_HairIndex = 1;      // hairdo
    int m_EyesIndex = 1;      // eye material
    int m_ClothIndex = 1;     // garment number, signed by state
    int m_Target = 0;         // model-view slot: 0 current model, 1 leaving, 2 salesman, 3 kept aside

    bool operator==(const ModelIndex&) const = default;
};
ATELIER_DESCRIBE(ModelIndex, m_KindIndex, m_HeadIndex, m_BodySkinIndex, m_FaceSkinIndex, m_HairIndex,
                 m_EyesIndex, m_ClothIndex, m_Target)

}  // namespace atelier
