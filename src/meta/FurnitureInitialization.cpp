/*
 * Passes the three saved slot lists through one padding helper and writes the results back, so
 * that readers running afterwards find an entry for each slot.
 */
#include "meta/FurnitureInitialization.h"

#include "save/Module_DataSave.h"
#include "save/SlotList.h"

namespace atelier {

void FurnitureInitialization::Initialize() {
    auto repair = [](ReactiveProperty<std::string>& list, int slots) {
        list = SlotList::PadTo(list.value(), static_cast<std::size_t>(slots));
    };
    repair(_dataSave.M_ListOfFurnitureShowOfLeft, m_locationCountOfLeft);
    repair(_dataSave.M_ListOfFurnitureShowOfMiddle, m_locationCountOfMiddle);
    repair(_dataSave.M_ListOfFurnitureShowOfRight, m_locationCountOfRight);
}

}  // namespace atelier
