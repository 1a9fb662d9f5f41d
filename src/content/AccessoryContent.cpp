/*
 * Registers one template per catalogue entry, named "Makeup_" plus its number, so entry 1001
 * becomes "Makeup_1001". Nothing is built at registration: when a template is run, it creates a
 * root object in the given scene and the entry's shape picks the builder that fills it.
 */
#include "content/AccessoryContent.h"

#include <string>

#include "content/AccessoryCatalogue.h"
#include "content/accessories/ChestAccessories.h"
#include "content/accessories/HeadAccessories.h"
#include "platform/resources/resources.h"

namespace atelier::content {

namespace {

// The accessory's pieces under `root`, in the colours of its picture in the choice row.
void buildAccessory(const Accessory& entry, Scene& scene, Transform& root) {
    using namespace accessory;
    const Swatch s = entry.colours();
    // There is no default case, so a new AccessoryShape needs its own case here; without one the
    // switch falls through to the end and the root stays empty.
    switch (entry.shape) {
        case AccessoryShape::Bow:
            return buildBow(scene, root, s);
        case AccessoryShape::SunHat:
            return buildSunHat(scene, root, s);
        case AccessoryShape::Crown:
            // The one builder that gets no swatch, as the crown's colour does not follow its
            // number.
            return buildCrown(scene, root);
        case AccessoryShape::FlowerWreath:
            return buildFlowerWreath(scene, root, s);
        case AccessoryShape::RoundGlasses:
            return buildRoundGlasses(scene, root, s);
        case AccessoryShape::Beret:
            return buildBeret(scene, root, s);
        case AccessoryShape::StarHairband:
            return buildStarHairband(scene, root, s);
        case AccessoryShape::CatEars:
            return buildCatEars(scene, root, s);
        case AccessoryShape::DaisyPin:
            return buildDaisyPin(scene, root, s);
        case AccessoryShape::Tiara:
            return buildTiara(scene, root, s);
        case AccessoryShape::HeartSunglasses:
            return buildHeartSunglasses(scene, root, s);
        case AccessoryShape::Boater:
            return buildBoater(scene, root, s);
        case AccessoryShape::BeadNecklace:
            return buildBeadNecklace(scene, root, s);
        case AccessoryShape::HeartPendant:
            return buildHeartPendant(scene, root, s);
        case AccessoryShape::BowTie:
            return buildBowTie(scene, root, s);
        case AccessoryShape::FlowerBrooch:
            return buildFlowerBrooch(scene, root, s);
        case AccessoryShape::Neckerchief:
            return buildNeckerchief(scene, root, s);
        case AccessoryShape::StarChoker:
            return buildStarChoker(scene, root, s);
    }
}

}  // namespace

void registerAccessoryContent(ContentRegistry& registry) {
    for (const Accessory& accessory : accessoryCatalogue()) {
        const std::string name = "Makeup_" + std::to_string(accessory.number);
        // Both values are captured by copy because the lambda outlives this loop pass, in which
        // name is a local. The explicit return type matters too: a deduced one would drop the
        // reference and return the object by value.
        registry.addTemplate(name, [name, accessory](Resources&, Scene& scene) -> GameObject& {
            GameObject& root = scene.createObject(name);
            buildAccessory(accessory, scene, root.transform());
            return root;
        });
    }
}

}  // namespace atelier::content
