#include "content/CoinJarContent.h"

#include <array>
#include <cmath>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "content/ContentArt.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"
#include "platform/resources/content_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_mesh_graphic.h"

namespace atelier::content {
namespace {

constexpr float kCoinJarRadius = 0.019f;
constexpr float kCoinJarHeight = 0.036f;

glm::mat4 jarPartAt(Vector3 at, Vector3 eulerDegrees = {0, 0, 0}) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
    m = glm::rotate(m, glm::radians(eulerDegrees.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(eulerDegrees.x), {1, 0, 0});
    return glm::rotate(m, glm::radians(eulerDegrees.z), {0, 0, 1});
}

void addJarPart(Mesh& into, std::shared_ptr<Mesh> part, Color color, const glm::mat4& at) {
    meshes::paint(*part, color);
    into.append(*part, at);
}

// The coins inside: a heap in the lower half, each coin tilted its own way, in two golds.
void addJarCoins(Mesh& jar) {
    struct Coin {
        Vector3 at;
        Vector3 tilt;
    };
    static constexpr std::array<Coin, 14> kCoins{{
        {{-0.009f, -0.0155f, 0.004f}, {8, 0, 12}},    {{0.006f, -0.0155f, -0.006f}, {-10, 30, 4}},
        {{0.010f, -0.0150f, 0.007f}, {14, 60, -8}},   {{-0.002f, -0.0140f, -0.010f}, {-6, 10, 18}},
        {{-0.011f, -0.0120f, -0.004f}, {30, 45, 10}}, {{0.001f, -0.0120f, 0.010f}, {-25, 80, 0}},
        {{0.012f, -0.0110f, -0.002f}, {10, 20, 35}},  {{-0.004f, -0.0100f, 0.002f}, {40, 15, -20}},
        {{0.005f, -0.0090f, 0.003f}, {-35, 70, 15}},  {{-0.010f, -0.0070f, 0.006f}, {20, 5, 40}},
        {{0.009f, -0.0070f, -0.008f}, {-15, 50, -30}}, {{-0.001f, -0.0050f, -0.004f}, {60, 0, 10}},
        {{0.004f, -0.0030f, 0.008f}, {-50, 35, 20}},  {{-0.007f, -0.0025f, -0.009f}, {25, 65, -45}},
    }};
    for (std::size_t i = 0; i < kCoins.size(); ++i) {
        const Color gold = i % 3 == 0 ? hex(0xF5B72E) : hex(0xFFD54F);
        addJarPart(jar, meshes::cylinder(0.0058f, 0.0014f, 14), gold, jarPartAt(kCoins[i].at, kCoins[i].tilt));
    }
}

std::shared_ptr<Mesh> jarMesh() {
    auto jar = std::make_shared<Mesh>("CoinJar");
    // The floor of the jar and the coins on it, seen through the glass.
    addJarPart(*jar, meshes::cylinder(kCoinJarRadius * 0.95f, 0.002f, 24), hex(0xBFE6F5), jarPartAt({0, -kCoinJarHeight * 0.5f, 0}));
    addJarCoins(*jar);
    // The glass, clear enough to show the coins, with a rim at the neck.
    addJarPart(*jar, meshes::cone(kCoinJarRadius, kCoinJarRadius * 0.92f, kCoinJarHeight, 24), hex(0xCDEFFF, 0.42f), glm::mat4(1.0f));
    addJarPart(*jar, meshes::torus(kCoinJarRadius * 0.9f, 0.0016f, 24, 6), hex(0xE8F8FF, 0.8f),
        jarPartAt({0, kCoinJarHeight * 0.5f - 0.001f, 0}));
    // The lid: a pink band and a lighter cap with the coin slot.
    addJarPart(*jar, meshes::cylinder(kCoinJarRadius * 0.94f, 0.0055f, 24), hex(0xFF8CB4), jarPartAt({0, kCoinJarHeight * 0.5f + 0.0025f, 0}));
    addJarPart(*jar, meshes::cylinder(kCoinJarRadius * 0.8f, 0.0025f, 24), hex(0xFFC2D8), jarPartAt({0, kCoinJarHeight * 0.5f + 0.0062f, 0}));
    addJarPart(*jar, meshes::box({0.011f, 0.0008f, 0.0025f}), hex(0x7A3A58), jarPartAt({0, kCoinJarHeight * 0.5f + 0.0076f, 0}));
    // A gold coin halfway into the slot.
    addJarPart(*jar, meshes::cylinder(0.0055f, 0.0013f, 16), hex(0xFFD54F), jarPartAt({0, kCoinJarHeight * 0.5f + 0.011f, 0}, {90, 0, 0}));
    return jar;
}

GameObject& buildCoinJar(Resources&, Scene& templates) {
    GameObject& root = templates.createObject("CoinJar");
    root.addComponent<RectTransform>().sizeDelta = {0.0f, 0.0f};
    GameObject& model = templates.createObject("Jar", &root.transform());
    model.addComponent<RectTransform>().sizeDelta = {0.0f, 0.0f};
    // Its colours are the mesh's own, lit like the stage's props; both sides of the glass show.
    static const std::shared_ptr<Mesh> mesh = jarMesh();
    auto look = toon(Color::white(), propLook());
    look->setFloat("_Cull", 0.0f);
    model.addComponent<MeshRenderer>(mesh, std::move(look));
    model.addComponent<UIMeshGraphic>();
    UIMeshGraphic::TakeOver(model);
    return root;
}

}  // namespace

void registerCoinJarContent(ContentRegistry& registry) {
    registry.addTemplate("CoinJar", buildCoinJar);
}

}  // namespace atelier::content
