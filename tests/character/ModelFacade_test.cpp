/*
 * Checks how the facade's slots follow characters that are built, retired and destroyed. Building
 * fills the slot named by m_Target, and Event_Res_DisuseModelView moves a view from its slot to
 * slot 1. The slots refer to characters without keeping them alive, so a retired view stays on the
 * stage and a destroyed one reads as null.
 */
#include "character/ModelFacade.h"

#include <gtest/gtest.h>

#include "character_test_support.h"

namespace atelier {
namespace {

TEST(ModelFacadeTest, SlotsStartEmptyAndRetiringMovesAViewToTheLeavingSlot) {
    testing::CharacterRig rig;
    for (int slot = 0; slot < ModelFacade::kSlotCount; ++slot) EXPECT_EQ(rig.facade.View(slot), nullptr);
    ModelIndex model;
    model.m_ClothIndex = 5;
    ModelView* current = rig.build(model);
    ModelIndex salesman;
    salesman.m_ClothIndex = 3005;
    salesman.m_Target = 2;
    ModelView* seller = rig.build(salesman);
    ASSERT_NE(current, nullptr);
    ASSERT_NE(seller, nullptr);

    rig.engine.bus().publish(Event_Res_DisuseModelView{0});
    EXPECT_EQ(rig.facade.View(0), nullptr);
    EXPECT_EQ(rig.facade.View(1), current);
    EXPECT_EQ(rig.facade.View(2), seller);

    // The salesman leaves too: he takes the leaving slot; the model is still on the stage.
    rig.engine.bus().publish(Event_Res_DisuseModelView{2});
    // Slot 1 still held current, and the seller's arrival overwrites that reference without
    // removing the object.
    EXPECT_EQ(rig.facade.View(1), seller);
    EXPECT_EQ(rig.facade.View(2), nullptr);
    rig.frames(1);
    EXPECT_EQ(rig.charactersPoint->childCount(), 2u);

    // Slots that do not exist change nothing.
    for (int bad : {-1, 4, 100}) rig.engine.bus().publish(Event_Res_DisuseModelView{bad});
    EXPECT_EQ(rig.facade.View(1), seller);
    // Reading a slot out of range gives null, just as an empty one does.
    EXPECT_EQ(rig.facade.View(5), nullptr);
}

TEST(ModelFacadeTest, ADestroyedCharacterReadsAsAnEmptySlot) {
    testing::CharacterRig rig;
    ModelIndex model;
    ModelView* view = rig.build(model);
    ASSERT_NE(view, nullptr);
    rig.engine.scene().destroy(view->gameObject());
    rig.frames(1);
    EXPECT_EQ(rig.facade.View(0), nullptr);
}

}  // namespace
}  // namespace atelier
