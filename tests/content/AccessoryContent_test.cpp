// The makeup step's accessories: each builds, sits at its point on the model (on the hair or the dressed
// chest, not inside the head or body) and shows on the dressed model. Set ATELIER_SCREENSHOT_DIR to keep
// the pictures for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "components/ModelPoint.h"
#include "components/ModelView.h"
#include "content/GameContent.h"
#include "content/ModelBody.h"
#include "platform/headless/headless_display.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/light.h"
#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/resources/log_capture.h"
#include "platform/resources/resources.h"

namespace atelier {
namespace {

std::vector<int> accessoryNumbers() {
    std::vector<int> numbers;
    for (int n = 1; n <= 12; ++n) numbers.push_back(n);
    for (int n = 1001; n <= 1006; ++n) numbers.push_back(n);
    return numbers;
}

bool isHead(int number) {
    return number < 1000;
}

// Every vertex the accessory draws, in the space of its root.
std::vector<Vector3> vertices(GameObject& accessory) {
    std::vector<Vector3> out;
    const glm::mat4 toRoot = glm::inverse(accessory.transform().localToWorldMatrix());
    for (Renderer* renderer : accessory.getComponentsInChildren<Renderer>()) {
        const auto mesh = renderer->drawMesh();
        const glm::mat4 m = toRoot * renderer->drawMatrix();
        for (const Vector3& p : mesh->positions) out.push_back(Vector3(m * glm::vec4(p, 1.0f)));
    }
    return out;
}

// The skull in the head decorations point's space (the face point shares it) and the nude torso in the
// body's space: an accessory that sits right keeps out of both.
bool insideSkull(Vector3 p) {
    const Vector3 d = (p - Vector3(0.0f, 0.1f, 0.005f)) / Vector3(0.092f, 0.108f, 0.098f);
    return glm::dot(d, d) < 1.0f;
}

bool insideTorso(Vector3 body) {
    static const std::vector<content::Section> rings = content::torsoSections();
    for (std::size_t i = 1; i < rings.size(); ++i) {
        if (body.y < rings[i - 1].y || body.y > rings[i].y) continue;
        const auto& a = rings[i - 1];
        const auto& b = rings[i];
        const float t = (body.y - a.y) / (b.y - a.y);
        const float rx = a.rx + (b.rx - a.rx) * t, rz = a.rz + (b.rz - a.rz) * t;
        const float cz = a.cz + (b.cz - a.cz) * t;
        const float x = body.x / rx, z = (body.z - cz) / rz;
        return x * x + z * z < 1.0f;
    }
    return false;
}

TEST(AccessoryContent, EveryAccessoryBuildsAndSitsOnItsPoint) {
    testing::LogCapture log;
    Resources resources(GameContent());
    // Where the chest point stands on the body (spine 2 at 1.2, the point 0.12 up and 0.06 forward).
    const Vector3 chestPoint{0.0f, 1.32f, 0.06f};
    for (int number : accessoryNumbers()) {
        const std::string name = "Makeup_" + std::to_string(number);
        GameObject* accessory = resources.loadTemplate(name);
        ASSERT_NE(accessory, nullptr) << name;
        EXPECT_TRUE(accessory->transform().localPosition() == Vector3(0.0f)) << name;
        const auto renderers = accessory->getComponentsInChildren<Renderer>();
        ASSERT_FALSE(renderers.empty()) << name;
        for (Renderer* renderer : renderers) {
            const auto mesh = renderer->drawMesh();
            ASSERT_NE(mesh, nullptr) << name;
            EXPECT_EQ(mesh->validate(), "") << name << "/" << renderer->gameObject().name();
            EXPECT_FALSE(mesh->indices.empty()) << name << "/" << renderer->gameObject().name();
            for (const auto& material : renderer->sharedMaterials()) EXPECT_NE(material, nullptr) << name;
        }
        const std::vector<Vector3> points = vertices(*accessory);
        int inside = 0;
        Vector3 lo(1e9f), hi(-1e9f);
        for (const Vector3& p : points) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
            inside += isHead(number) ? insideSkull(p) : insideTorso(p + chestPoint);
        }
        // Within reach of the point: a head accessory round the head, a chest one round the neck and bust.
        const Vector3 reachLo =
            isHead(number) ? Vector3(-0.25f, -0.02f, -0.25f) : Vector3(-0.16f, -0.12f, -0.16f);
        const Vector3 reachHi = isHead(number) ? Vector3(0.25f, 0.34f, 0.25f) : Vector3(0.16f, 0.1f, 0.1f);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(lo, reachLo)) && glm::all(glm::lessThanEqual(hi, reachHi)))
            << name << " spans (" << lo.x << ", " << lo.y << ", " << lo.z << ") to (" << hi.x << ", " << hi.y
            << ", " << hi.z << ")";
        EXPECT_LT(inside, static_cast<int>(points.size()) / 50)
            << name << ": " << inside << " of " << points.size() << " corners inside the "
            << (isHead(number) ? "skull" : "torso");
    }
    EXPECT_EQ(log.count("unknown"), 0);
    EXPECT_EQ(resources.loadTemplate("Makeup_13"), nullptr) << "nothing beyond the catalogue";
}

// The hair cap every hairdo shares, in the head decorations point's space.
float gapToHair(Vector3 p) {
    const Vector3 centre{0.0f, 0.106f, -0.002f}, radii{0.101f, 0.117f, 0.107f};
    const float f = glm::length((p - centre) / radii);
    return glm::length(p - centre) * (1.0f - 1.0f / f);  // metres off the cap along the ray from its centre
}

// The renderer of a part of an accessory, by name.
Renderer* part(GameObject& accessory, const std::string& name) {
    for (Renderer* renderer : accessory.getComponentsInChildren<Renderer>())
        if (renderer->gameObject().name() == name) return renderer;
    return nullptr;
}

TEST(AccessoryContent, TheCrownTheWreathAndTheBeretRestOnTheHairAllRound) {
    // The part of each that goes round the head touches the hair in every direction, seen from any side
    // (none sunk deep into it either). The hats wider than her head rest on their crowns instead.
    const struct {
        int number;
        const char* rim;
    } rings[] = {{3, "Band"}, {4, "Vine"}, {6, "Band"}};
    Resources resources(GameContent());
    for (const auto& ring : rings) {
        const std::string name = "Makeup_" + std::to_string(ring.number);
        SCOPED_TRACE(name);
        GameObject* accessory = resources.loadTemplate(name);
        ASSERT_NE(accessory, nullptr);
        Renderer* rim = part(*accessory, ring.rim);
        ASSERT_NE(rim, nullptr);
        const glm::mat4 toRoot =
            glm::inverse(accessory->transform().localToWorldMatrix()) * rim->drawMatrix();
        constexpr int kSectors = 12;
        std::vector<float> closest(kSectors, 1e9f);
        float deepest = 1e9f;
        for (const Vector3& v : rim->drawMesh()->positions) {
            const Vector3 p(toRoot * glm::vec4(v, 1.0f));
            const float a = std::atan2(p.x, p.z) + 3.14159265f;
            const int sector = std::min(kSectors - 1, static_cast<int>(a / 6.2831853f * kSectors));
            closest[static_cast<std::size_t>(sector)] =
                std::min(closest[static_cast<std::size_t>(sector)], gapToHair(p));
            deepest = std::min(deepest, gapToHair(p));
        }
        for (int i = 0; i < kSectors; ++i)
            EXPECT_LT(closest[static_cast<std::size_t>(i)], 0.008f)
                << "sector " << i << " (0 at the back) stands off";
        EXPECT_GT(deepest, -0.012f) << "sunk into the hair";
    }
}

// The dressed model facing the cameras, as the stage shows her.
struct DressedModel {
    explicit DressedModel(Resources& resources, Scene& scene, int hair, int garment) {
        GameObject* root = resources.instantiate("Avatar_Root", scene);
        root->transform().setEulerAngles({0, 180, 0});
        view = root->getComponent<ModelView>();
        GameObject* body = resources.instantiate("Female_Model_Old_1", scene, view->m_NudePoint.get());
        point = body->getComponent<ModelPoint>();
        resources.instantiate("Female_Head_1", scene, point->M_FacePoint());
        resources.instantiate("Hair_" + std::to_string(hair), scene, point->M_HeadDecorationsPoint());
        resources.instantiate("Clothes_Finish_" + std::to_string(garment), scene, view->m_ClothPoint.get());
    }
    ModelView* view = nullptr;
    ModelPoint* point = nullptr;
};

int changedPixels(const PixelImage& a, const PixelImage& b) {
    int changed = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4)
        if (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                std::abs(a.rgba[i + 2] - b.rgba[i + 2]) >
            24)
            ++changed;
    return changed;
}

TEST(AccessoryContent, EachAccessoryShowsOnTheDressedModel) {
    constexpr glm::ivec2 kSize{360, 640};
    Screen::setSize(kSize);
    Resources resources(GameContent());
    HeadlessDisplay display(kSize);
    const char* keep = std::getenv("ATELIER_SCREENSHOT_DIR");
    const std::vector<int> numbers = accessoryNumbers();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int number = numbers[i];
        Scene scene;
        GameObject& light = scene.createObject("Light");
        light.transform().setEulerAngles({34.0f, -13.0f, 0.0f});
        light.addComponent<Light>();
        // Hairdos and garments change from one accessory to the next, so that each meets several.
        DressedModel model(resources, scene, 1 + static_cast<int>(i) % 9, 1 + static_cast<int>(i) % 12);
        Transform* place =
            isHead(number) ? model.point->M_HeadDecorationsPoint() : model.point->M_ChestPoint();
        GameObject* accessory = resources.instantiate("Makeup_" + std::to_string(number), scene, place);
        ASSERT_NE(accessory, nullptr) << number;

        const Vector3 target = place->position() + Vector3(0, isHead(number) ? 0.13f : -0.03f, 0);
        GameObject& cameraObject = scene.createObject("Camera");
        auto& camera = cameraObject.addComponent<Camera>();
        camera.fieldOfView = 22.0f;
        camera.nearClipPlane = 0.05f;
        camera.farClipPlane = 20.0f;
        camera.backgroundColor = Color::fromBytes(246, 238, 244);
        const auto shoot = [&](Vector3 from) {
            cameraObject.transform().setPosition(target + from);
            cameraObject.transform().lookAt(target);
            display.drawFrame(&scene, camera.backgroundColor, DrawList{});
            return display.readPixels();
        };
        const PixelImage front = shoot({0.0f, 0.08f, -1.6f});
        if (keep) {
            writePng(std::string(keep) + "/makeup_" + std::to_string(number) + "_front.png", front);
            writePng(std::string(keep) + "/makeup_" + std::to_string(number) + "_side.png",
                     shoot({-1.0f, 0.35f, -1.2f}));
        }
        accessory->setActive(false);
        const PixelImage bare = shoot({0.0f, 0.08f, -1.6f});
        // Seen from the front the accessory covers a fair patch of the close-up.
        EXPECT_GT(changedPixels(front, bare), 400) << number;
    }
}

}  // namespace
}  // namespace atelier
