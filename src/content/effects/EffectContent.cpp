#include "content/effects/EffectContent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/ContentArt.h"
#include "content/effects/WordsPop.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/ui_particle_graphic.h"
#include "platform/render/material.h"
#include "platform/render/shader_catalog.h"
#include "platform/render/texture.h"
#include "platform/resources/content_registry.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace atelier::content {
namespace {

constexpr const char* kSparkTexture = "Tex_Particle_Spark";
constexpr const char* kGlowTexture = "Tex_Particle_Glow";
constexpr const char* kSparkMaterial = "Mat_Particle_Spark";
constexpr const char* kCoinTexture = "Tex_Particle_Coin";
constexpr const char* kBillTexture = "Tex_Particle_Bill";
constexpr const char* kMoneyMaterial = "Mat_Particle_Coin";
constexpr const char* kBillMaterial = "Mat_Particle_Bill";

// A clamped, at first clear picture whose every pixel `shade` colours from where its centre lies: u and v run
// from -1 to 1 across the picture.
template <class Shade>
std::shared_ptr<Texture> paintedTexture(int width, int height, Shade shade) {
    auto texture = std::make_shared<Texture>(width, height, Color::clear());
    texture->wrapMode = WrapMode::Clamp;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / width * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / height * 2.0f - 1.0f;
            texture->setPixel(x, y, shade(u, v));
        }
    }
    return texture;
}

// White pictures (the particle's colour tints them) with soft alpha. Symmetric, so row order is moot.
std::shared_ptr<Texture> particleTexture(bool star) {
    return paintedTexture(64, 64, [star](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        float a = std::clamp(1.0f - r, 0.0f, 1.0f);
        a = a * a;  // a soft glow
        if (star) {
            // Four thin rays and a bright core: the twinkle of a sparkle.
            const float rays =
                std::max(std::clamp(1.0f - std::abs(u) * 14.0f, 0.0f, 1.0f) * (1.0f - std::abs(v)),
                         std::clamp(1.0f - std::abs(v) * 14.0f, 0.0f, 1.0f) * (1.0f - std::abs(u)));
            const float core = std::clamp(1.0f - r * 3.0f, 0.0f, 1.0f);
            a = std::clamp(rays + core + a * 0.35f, 0.0f, 1.0f);
        }
        return Color{1.0f, 1.0f, 1.0f, a};
    });
}

// A gold coin seen face on: a darker rim, a raised face and a bright glint at the upper left.
std::shared_ptr<Texture> coinTexture() {
    const Color rim = hex(0xC98A16);
    const Color face = hex(0xFFD24A);
    const Color glint = hex(0xFFF6C8);
    return paintedTexture(64, 64, [=](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        if (r > 0.95f) return Color::clear();
        Color c = r > 0.78f ? rim : face;
        // The stamped mark in the middle: a ring a shade darker than the face.
        if (r > 0.38f && r < 0.48f) c = lerp(face, rim, 0.6f);
        const float shine = std::clamp(
            1.0f - std::sqrt((u + 0.35f) * (u + 0.35f) + (v - 0.4f) * (v - 0.4f)) * 3.0f, 0.0f, 1.0f);
        c = lerp(c, glint, shine * 0.8f);
        c.a = std::clamp((0.95f - r) * 30.0f, 0.0f, 1.0f);  // a soft edge of a pixel or two
        return c;
    });
}

// A green bank note: a paler border, a darker band and an oval in the middle.
std::shared_ptr<Texture> billTexture() {
    const Color paper = hex(0x6FCF7F);
    const Color border = hex(0xC8F2C4);
    const Color ink = hex(0x2E8B57);
    return paintedTexture(64, 32, [=](float u, float v) {
        Color c = paper;
        if (std::abs(u) > 0.88f || std::abs(v) > 0.78f) c = border;
        const float oval = (u * u) / 0.12f + (v * v) / 0.3f;
        if (oval < 1.0f) c = oval > 0.7f ? ink : lerp(paper, border, 0.5f);
        if (std::abs(u) > 0.55f && std::abs(u) < 0.7f && std::abs(v) < 0.5f) c = ink;
        return c;
    });
}

// How a particle meets what is behind it: added to it (sparks brighten and never hide), or blended over it
// (solid things such as money).
enum class ParticleBlend { Add, Over };

// An unlit particle material on a picture, seen from both sides and writing no depth.
std::shared_ptr<Material> particleMaterial(Resources& resources, const char* picture, ParticleBlend blend) {
    const bool additive = blend == ParticleBlend::Add;
    auto material = std::make_shared<Material>("Unlit");
    material->setMainTexture(resources.loadTexture(picture));
    material->setInt("_SrcBlend", 5);
    material->setInt("_DstBlend", additive ? 1 : 10);
    material->setInt("_ZWrite", 0);
    material->setInt("_Cull", 0);
    if (!additive) material->enableKeyword("_ALPHABLEND_ON");
    material->setRenderQueue(kRenderQueueTransparent);
    return material;
}

std::shared_ptr<const CpuTexture> uiPicture(Resources& resources, const char* name) {
    std::shared_ptr<Texture> texture = resources.loadTexture(name);
    return texture ? toCpuTexture(*texture) : nullptr;
}

GameObject& uiNode(Scene& templates, const std::string& name, Transform* parent) {
    GameObject& object = templates.createObject(name, parent);
    object.addComponent<RectTransform>().sizeDelta = {0.0f, 0.0f};
    return object;
}

// A screen particle system (drawn with the UI) under `parent`.
ParticleSystem& uiParticles(Scene& templates, const std::string& name, Transform& parent,
                            std::shared_ptr<const CpuTexture> picture) {
    GameObject& object = uiNode(templates, name, &parent);
    object.addComponent<UIParticleGraphic>().texture = std::move(picture);
    auto& ps = object.addComponent<ParticleSystem>();
    ps.flatZ = true;
    ps.looping = false;
    ps.rateOverTime = 0.0f;
    return ps;
}

// A world particle system under `parent`, drawn with `material` and casting no shadows.
ParticleSystem& worldParticles(Resources& resources, Scene& templates, const std::string& name,
                               Transform& parent, const char* material) {
    GameObject& object = templates.createObject(name, &parent);
    auto& ps = object.addComponent<ParticleSystem>();
    ps.setSharedMaterial(resources.loadMaterial(material));
    ps.castShadows = false;
    ps.receiveShadows = false;
    return ps;
}

Color gold() {
    return hex(0xFFE37A);
}
Color pink() {
    return hex(0xFF7EB8);
}

// A soft glow behind an effect: one puff that swells as it fades.
struct Glow {
    float lifetime;
    float size;
    Color colour;
    float growIn;
    float endSizeScale;
    float fadeStart;
};

ParticleSystem& glowPuff(Resources& resources, Scene& templates, const std::string& name, Transform& parent,
                         const Glow& glow) {
    auto& ps = uiParticles(templates, name, parent, uiPicture(resources, kGlowTexture));
    ps.bursts = {{0.0f, 1}};
    ps.startLifetime = {glow.lifetime, glow.lifetime};
    ps.startSpeed = {0.0f, 0.0f};
    ps.startSize = {glow.size, glow.size};
    ps.startColor = glow.colour;
    ps.startColorAlt = glow.colour;
    ps.growIn = glow.growIn;
    ps.endSizeScale = glow.endSizeScale;
    ps.fadeStart = glow.fadeStart;
    return ps;
}

// Endless golden glints twinkling round something: how many a second, how far out, how fast and how big.
struct Glints {
    float rate;
    float radius;
    ParticleRange speed;
    ParticleRange size;
};

void glintsAround(ParticleSystem& ps, const Glints& glints) {
    ps.looping = true;
    ps.duration = 1.0f;
    ps.rateOverTime = glints.rate;
    ps.shapeRadius = glints.radius;
    ps.startSpeed = glints.speed;
    ps.startLifetime = {0.4f, 0.8f};
    ps.startSize = glints.size;
    ps.startColor = gold();
    ps.startColorAlt = Color::white();
    ps.growIn = 0.3f;
    ps.fadeStart = 0.4f;
    ps.maxParticles = 20;
}

// One layer of the praise words' lettering: the same text, moved by `offset` canvas units.
void wordsLayer(Scene& templates, GameObject& parent, const char* words, Color colour, glm::vec2 offset) {
    GameObject& layer = templates.createObject("Layer", &parent.transform());
    auto& rect = layer.addComponent<RectTransform>();
    rect.sizeDelta = {600.0f, 180.0f};
    layer.transform().setLocalPosition({offset.x, offset.y, 0.0f});
    auto& text = layer.addComponent<Text>();
    text.text = words;
    text.fontSize = 108;
    text.color = colour;
    text.wrap = false;
    text.raycastTarget = false;
}

// `count` layers round a ring of `radius` about `centre`: a stroke of that width round the letters.
void wordsRing(Scene& templates, GameObject& parent, const char* words, Color colour, glm::vec2 centre,
               float radius, int count) {
    for (int i = 0; i < count; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        wordsLayer(templates, parent, words, colour, centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
}

// Praise words with a ring of sparkles: chunky lettering in the words' colour with a light top edge, a white
// outline inside a deep one, and a soft drop shadow, drawn back to front as stacked layers of the same text.
// Units: the panel shows the effect at scale 1000 (1 = 1000 px).
void buildWords(Resources& resources, Scene& templates, GameObject& root, const char* words, Color face,
                Color deep) {
    root.addComponent<RectTransform>().sizeDelta = {0.0f, 0.0f};
    root.addComponent<WordsPop>();
    GameObject& label = templates.createObject("Words", &root.transform());
    label.addComponent<RectTransform>().sizeDelta = {600.0f, 180.0f};
    label.addComponent<CanvasGroup>();
    wordsRing(templates, label, words, deep.withAlpha(0.12f), {2.0f, -12.0f}, 8.0f, 8);  // the shadow
    wordsRing(templates, label, words, deep, {0.0f, 0.0f}, 9.5f, 16);
    wordsRing(templates, label, words, Color::white(), {0.0f, 0.0f}, 5.5f, 12);
    const Color light = Color::lerp(face, Color::white(), 0.55f);
    for (glm::vec2 bold : {glm::vec2(0, 0), glm::vec2(1.3f, 0), glm::vec2(-1.3f, 0)}) {
        wordsLayer(templates, label, words, light, bold + glm::vec2(0, 2.5f));
        wordsLayer(templates, label, words, face, bold + glm::vec2(0, -0.8f));
    }

    auto& sparks = uiParticles(templates, "Sparkles", root.transform(), uiPicture(resources, kSparkTexture));
    sparks.bursts = {{0.0f, 18}, {0.25f, 8}};
    sparks.duration = 0.5f;
    sparks.shapeRadius = 0.18f;
    sparks.startSpeed = {0.08f, 0.22f};
    sparks.startLifetime = {0.5f, 1.0f};
    sparks.startSize = {0.03f, 0.07f};
    sparks.spinSpeed = {-90.0f, 90.0f};
    sparks.startColor = gold();
    sparks.startColorAlt = Color::white();
    sparks.gravity = 0.05f;
    sparks.growIn = 0.15f;
    sparks.fadeStart = 0.5f;
}

// The level-success burst: a bright flash, confetti in three colour pairs and lingering twinkles. Kept by
// the stage for the whole run and played again at every success. Units: shown at scale 400.
GameObject& buildSuccess(Resources& resources, Scene& templates) {
    GameObject& root = uiNode(templates, "Effect_Success_UI", nullptr);
    glowPuff(resources, templates, "Flash", root.transform(),
             {.lifetime = 0.7f,
              .size = 1.4f,
              .colour = Color{1.0f, 0.95f, 0.75f, 0.9f},
              .growIn = 0.25f,
              .endSizeScale = 1.8f,
              .fadeStart = 0.2f});

    const std::array<std::pair<Color, Color>, 3> confettiColours{
        {{pink(), hex(0xFFB3D1)}, {hex(0x7FD8FF), hex(0xB59CFF)}, {gold(), hex(0x9BF0B0)}}};
    for (std::size_t i = 0; i < confettiColours.size(); ++i) {
        auto& confetti = uiParticles(templates, "Confetti_" + std::to_string(i + 1), root.transform(),
                                     i == 2 ? uiPicture(resources, kSparkTexture) : nullptr);
        confetti.bursts = {{0.0f, 30}, {0.15f, 14}};
        confetti.duration = 0.3f;
        confetti.direction = {0.0f, 1.0f, 0.0f};
        confetti.coneAngle = 80.0f;
        confetti.shapeRadius = 0.1f;
        confetti.startSpeed = {1.4f, 2.6f};
        confetti.startLifetime = {1.2f, 1.9f};
        confetti.startSize = i == 2 ? ParticleRange{0.08f, 0.14f} : ParticleRange{0.035f, 0.06f};
        confetti.startRotation = {0.0f, 360.0f};
        confetti.spinSpeed = {-360.0f, 360.0f};
        confetti.startColor = confettiColours[i].first;
        confetti.startColorAlt = confettiColours[i].second;
        confetti.gravity = 3.2f;
        confetti.drag = 1.6f;
        confetti.fadeStart = 0.7f;
        confetti.maxParticles = 120;
        confetti.randomSeed = 0;
    }

    auto& twinkles =
        uiParticles(templates, "Twinkles", root.transform(), uiPicture(resources, kSparkTexture));
    twinkles.duration = 1.2f;
    twinkles.rateOverTime = 26.0f;
    twinkles.shapeRadius = 0.75f;
    twinkles.startSpeed = {0.0f, 0.06f};
    twinkles.startLifetime = {0.4f, 0.8f};
    twinkles.startSize = {0.06f, 0.14f};
    twinkles.startColor = Color::white();
    twinkles.startColorAlt = gold();
    twinkles.growIn = 0.3f;
    twinkles.fadeStart = 0.4f;
    return root;
}

// The unlock sparkle over a newly won item: a soft glow, a ring of stars and a few rising twinkles.
// Units: shown at scale 400. The effects service removes it after 2 s.
GameObject& buildUnlock(Resources& resources, Scene& templates) {
    GameObject& root = uiNode(templates, "Effect_Unlock", nullptr);
    glowPuff(resources, templates, "Glow", root.transform(),
             {.lifetime = 1.0f,
              .size = 0.9f,
              .colour = Color{1.0f, 0.92f, 0.6f, 0.85f},
              .growIn = 0.2f,
              .endSizeScale = 1.4f,
              .fadeStart = 0.3f});

    auto& ring = uiParticles(templates, "Ring", root.transform(), uiPicture(resources, kSparkTexture));
    ring.bursts = {{0.0f, 16}};
    ring.shapeRadius = 0.05f;
    ring.startSpeed = {0.5f, 0.7f};
    ring.drag = 2.2f;
    ring.startLifetime = {0.7f, 1.1f};
    ring.startSize = {0.1f, 0.18f};
    ring.spinSpeed = {-120.0f, 120.0f};
    ring.startColor = Color::white();
    ring.startColorAlt = gold();
    ring.fadeStart = 0.45f;

    auto& rising = uiParticles(templates, "Rising", root.transform(), uiPicture(resources, kSparkTexture));
    rising.duration = 0.8f;
    rising.rateOverTime = 18.0f;
    rising.shapeRadius = 0.35f;
    rising.direction = {0.0f, 1.0f, 0.0f};
    rising.coneAngle = 25.0f;
    rising.startSpeed = {0.2f, 0.45f};
    rising.startLifetime = {0.5f, 0.9f};
    rising.startSize = {0.05f, 0.1f};
    rising.startColor = pink();
    rising.startColorAlt = Color::white();
    rising.growIn = 0.2f;
    return root;
}

// The coins that spring from the big-level reward's jar: gold coins tossed up that tumble and fall back,
// and a few glints. Endless while the screen shows. Units: shown at scale 500.
GameObject& buildCoinEffect(Resources& resources, Scene& templates) {
    GameObject& root = uiNode(templates, "Effect_CoinEffect", nullptr);
    auto& coins = uiParticles(templates, "Coins", root.transform(), uiPicture(resources, kCoinTexture));
    coins.looping = true;
    coins.duration = 1.0f;
    coins.rateOverTime = 9.0f;
    coins.shapeRadius = 0.12f;
    coins.direction = {0.0f, 1.0f, 0.0f};
    coins.coneAngle = 40.0f;
    coins.startSpeed = {0.9f, 1.4f};
    coins.startLifetime = {0.9f, 1.3f};
    coins.startSize = {0.07f, 0.11f};
    coins.startRotation = {0.0f, 360.0f};
    coins.spinSpeed = {-200.0f, 200.0f};
    coins.startColor = Color::white();
    coins.startColorAlt = hex(0xFFF3C4);
    coins.gravity = 2.4f;
    coins.growIn = 0.1f;
    coins.fadeStart = 0.7f;
    coins.maxParticles = 40;

    glintsAround(uiParticles(templates, "Glints", root.transform(), uiPicture(resources, kSparkTexture)),
                 {.rate = 10.0f, .radius = 0.45f, .speed = {0.0f, 0.05f}, .size = {0.05f, 0.1f}});
    return root;
}

// Sparks shed by the blades while they cut, in the world. The cutting step starts and stops them, so
// they wait to be played. Sizes in metres.
GameObject& buildScissor(Resources& resources, Scene& templates) {
    GameObject& root = templates.createObject("Effect_Scissor");
    auto& ps = worldParticles(resources, templates, "Sparks", root.transform(), kSparkMaterial);
    ps.playOnAwake = false;
    ps.looping = true;
    ps.duration = 1.0f;
    ps.rateOverTime = 45.0f;
    ps.shapeRadius = 0.01f;
    ps.startSpeed = {0.15f, 0.45f};
    ps.startLifetime = {0.25f, 0.5f};
    ps.startSize = {0.015f, 0.04f};
    ps.startRotation = {0.0f, 90.0f};
    ps.startColor = Color::white();
    ps.startColorAlt = hex(0xA8E4FF);
    ps.gravity = 0.8f;
    ps.drag = 1.0f;
    ps.fadeStart = 0.4f;
    ps.maxParticles = 80;
    return root;
}

// The money that rains round a VIP model while her level is offered. It rides on her effect point (about her
// waist) and walks in with her, so it is endless and starts by itself. Sizes in metres.
GameObject& buildVipMoney(Resources& resources, Scene& templates) {
    GameObject& root = templates.createObject("Effect_VipMoney");
    auto falling = [&](const char* name, const char* material, ParticleRange size,
                       float rate) -> ParticleSystem& {
        auto& ps = worldParticles(resources, templates, name, root.transform(), material);
        // From just above her head.
        ps.gameObject().transform().setLocalPosition({0.0f, 1.05f, 0.0f});
        ps.looping = true;
        ps.duration = 2.0f;
        ps.rateOverTime = rate;
        ps.shapeRadius = 0.55f;
        ps.direction = {0.0f, -1.0f, 0.0f};
        ps.coneAngle = 35.0f;
        ps.startSpeed = {0.05f, 0.25f};
        ps.startLifetime = {1.6f, 2.2f};
        ps.startSize = size;
        ps.startRotation = {0.0f, 360.0f};
        ps.spinSpeed = {-240.0f, 240.0f};
        ps.startColor = Color::white();
        ps.startColorAlt = hex(0xFFF3C4);
        ps.gravity = 1.1f;
        ps.drag = 0.5f;
        ps.growIn = 0.1f;
        ps.fadeStart = 0.75f;
        ps.maxParticles = 60;
        return ps;
    };
    falling("Coins", kMoneyMaterial, {0.05f, 0.08f}, 12.0f);
    falling("Bills", kBillMaterial, {0.08f, 0.12f}, 4.0f);

    // A few glints round her.
    glintsAround(worldParticles(resources, templates, "Glints", root.transform(), kSparkMaterial),
                 {.rate = 8.0f, .radius = 0.6f, .speed = {0.0f, 0.08f}, .size = {0.04f, 0.09f}});
    return root;
}

// The sparkle round a piece of furniture as it grows into the shop room: a burst of gold and white stars
// that rise and fade, and a few slow glints. Sizes in metres; the builder removes it after 2 s.
GameObject& buildUpgrade(Resources& resources, Scene& templates) {
    GameObject& root = templates.createObject("Effect_Upgrade");
    auto& burst = worldParticles(resources, templates, "Burst", root.transform(), kSparkMaterial);
    burst.looping = false;
    burst.duration = 0.5f;
    burst.bursts = {{0.0f, 28}};
    burst.rateOverTime = 0.0f;
    burst.shapeRadius = 0.35f;
    burst.direction = {0.0f, 1.0f, 0.0f};
    burst.coneAngle = 60.0f;
    burst.startSpeed = {0.4f, 1.0f};
    burst.startLifetime = {0.6f, 1.1f};
    burst.startSize = {0.05f, 0.12f};
    burst.startRotation = {0.0f, 360.0f};
    burst.spinSpeed = {-180.0f, 180.0f};
    burst.startColor = gold();
    burst.startColorAlt = Color::white();
    burst.gravity = -0.2f;
    burst.drag = 1.6f;
    burst.fadeStart = 0.5f;
    burst.maxParticles = 40;

    auto& glints = worldParticles(resources, templates, "Glints", root.transform(), kSparkMaterial);
    glints.looping = false;
    glints.duration = 1.0f;
    glints.rateOverTime = 14.0f;
    glints.shapeRadius = 0.45f;
    glints.startSpeed = {0.0f, 0.15f};
    glints.startLifetime = {0.4f, 0.8f};
    glints.startSize = {0.04f, 0.08f};
    glints.startColor = pink();
    glints.startColorAlt = Color::white();
    glints.growIn = 0.3f;
    glints.fadeStart = 0.4f;
    glints.maxParticles = 20;
    return root;
}

}  // namespace

void registerEffectContent(ContentRegistry& registry) {
    registry.addTexture(kSparkTexture, [](Resources&) { return particleTexture(true); });
    registry.addTexture(kGlowTexture, [](Resources&) { return particleTexture(false); });
    registry.addMaterial(kSparkMaterial, [](Resources& resources) {
        return particleMaterial(resources, kSparkTexture, ParticleBlend::Add);
    });

    registry.addTexture(kCoinTexture, [](Resources&) { return coinTexture(); });
    registry.addTexture(kBillTexture, [](Resources&) { return billTexture(); });
    for (auto [name, picture] :
         {std::pair{kMoneyMaterial, kCoinTexture}, std::pair{kBillMaterial, kBillTexture}}) {
        registry.addMaterial(name, [picture](Resources& resources) {
            return particleMaterial(resources, picture, ParticleBlend::Over);
        });
    }

    struct Words {
        const char* name;
        const char* text;
        Color face;
        Color deep;
    };
    static const std::array<Words, 3> kWords{{
        {"Effect_Text_1", "太棒了！", hex(0xFF5FA2), hex(0xB0185E)},
        {"Effect_Text_2", "好漂亮！", hex(0xFFAE2E), hex(0xC0500A)},
        {"Effect_Text_3", "完美！", hex(0x9C6BFF), hex(0x4F25B0)},
    }};
    for (const Words& words : kWords) {
        registry.addTemplate(words.name, [words](Resources& resources, Scene& templates) -> GameObject& {
            GameObject& root = templates.createObject(words.name);
            buildWords(resources, templates, root, words.text, words.face, words.deep);
            return root;
        });
    }
    registry.addTemplate("Effect_Success_UI", buildSuccess);
    registry.addTemplate("Effect_Unlock", buildUnlock);
    registry.addTemplate("Effect_Scissor", buildScissor);
    registry.addTemplate("Effect_VipMoney", buildVipMoney);
    registry.addTemplate("Effect_CoinEffect", buildCoinEffect);
    registry.addTemplate("Effect_Upgrade", buildUpgrade);
}

}  // namespace atelier::content
