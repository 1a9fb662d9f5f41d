// The accessory catalogue both the model's pieces and the choice pictures are drawn from: every accessory
// is worn where the makeup step puts it, and no two numbers share a shape (their cards would look alike).
#include "content/AccessoryCatalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "steps/makeup/PlayProcessState_Makeup.h"

namespace atelier::content {
namespace {

TEST(AccessoryCatalogue, EachAccessoryIsWornWhereTheMakeupStepPutsItAndHasAShapeOfItsOwn) {
    std::set<int> numbers;
    std::set<AccessoryShape> shapes;
    for (const Accessory& accessory : accessoryCatalogue()) {
        SCOPED_TRACE(accessory.number);
        EXPECT_TRUE(numbers.insert(accessory.number).second) << "listed twice";
        EXPECT_TRUE(shapes.insert(accessory.shape).second) << "shape shared with another number";
        EXPECT_GT(accessory.number, 0);
        EXPECT_LT(accessory.number, PlayProcessState_Makeup::kFirstUnplacedNumber)
            << "has no place on the model";
        const bool chest = accessory.number >= PlayProcessState_Makeup::kFirstChestNumber;
        EXPECT_EQ(accessory.place, chest ? AccessoryPlace::Chest : AccessoryPlace::Head);
        EXPECT_EQ(findAccessory(accessory.number), &accessory);
    }
    EXPECT_EQ(shapes.size(), static_cast<std::size_t>(AccessoryShape::StarChoker) + 1)
        << "a shape nobody wears";
}

TEST(AccessoryCatalogue, NumbersWithoutAnAccessoryFindNone) {
    for (int number : {0, -1, 13, 999, 1000, 1007, 2001, 3005})
        EXPECT_EQ(findAccessory(number), nullptr) << number;
}

}  // namespace
}  // namespace atelier::content
