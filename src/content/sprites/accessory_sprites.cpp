// The accessory pictures of the makeup choice row, "Makeup_N": each shows the very accessory the model puts
// on (AccessoryContent), in its colours, so that the player knows from the card what she will wear.
#include "content/AccessoryCatalogue.h"
#include "content/sprites/accessory_sprite_parts.h"
#include "content/sprites/chest_accessory_sprites.h"
#include "content/sprites/head_accessory_sprites.h"
#include "content/sprites/ui_sprites.h"

namespace atelier::content {
namespace {

using namespace accessory_picture;
constexpr int kSize = 160;

// A number the game has no accessory for: a wrapped gift, so the card still looks finished.
void gift(SpritePainter& p, const Swatch& s) {
    const Shape box = roundRect({32, 66}, {128, 140}, 10);
    drop(p, box);
    p.fillOutlined(box, body(s, 66, 140), s.deep, 4);
    p.fillOutlined(roundRect({26, 52}, {134, 74}, 8), Paint(s.light), s.deep, 4);
    p.fill(roundRect({72, 56}, {88, 136}, 0), kGold.fill);
    ribbonBow(p, {80, 50}, 0.4f, kGold, false);
}

void draw(SpritePainter& p, AccessoryShape shape, const Swatch& s) {
    switch (shape) {
        case AccessoryShape::Bow:
            return bow(p, s);
        case AccessoryShape::SunHat:
            return sunHat(p, s);
        case AccessoryShape::Crown:
            return crown(p);
        case AccessoryShape::FlowerWreath:
            return flowerWreath(p, s);
        case AccessoryShape::RoundGlasses:
            return roundGlasses(p, s);
        case AccessoryShape::Beret:
            return beret(p, s);
        case AccessoryShape::StarHairband:
            return starHairband(p, s);
        case AccessoryShape::CatEars:
            return catEars(p, s);
        case AccessoryShape::DaisyPin:
            return daisyPin(p, s);
        case AccessoryShape::Tiara:
            return tiara(p, s);
        case AccessoryShape::HeartSunglasses:
            return heartSunglasses(p, s);
        case AccessoryShape::Boater:
            return boater(p, s);
        case AccessoryShape::BeadNecklace:
            return beadNecklace(p, s);
        case AccessoryShape::HeartPendant:
            return heartPendant(p, s);
        case AccessoryShape::BowTie:
            return bowTie(p, s);
        case AccessoryShape::FlowerBrooch:
            return flowerBrooch(p, s);
        case AccessoryShape::Neckerchief:
            return neckerchief(p, s);
        case AccessoryShape::StarChoker:
            return starChoker(p, s);
    }
}

}  // namespace

SpritePicture AccessoryPicture(int number) {
    SpritePainter p(kSize, kSize);
    if (const Accessory* accessory = findAccessory(number))
        draw(p, accessory->shape, accessory->colours());
    else
        gift(p, paletteSwatch(number));
    return p.finish();
}

}  // namespace atelier::content
