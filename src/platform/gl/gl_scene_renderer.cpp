#include "platform/gl/gl_scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <utility>

#include <epoxy/gl.h>

#include "platform/gl/gl_error.h"
#include "platform/gl/gl_mesh_cache.h"
#include "platform/gl/gl_pass_timer.h"
#include "platform/gl/gl_render_target.h"
#include "platform/gl/gl_shadow_map.h"
#include "platform/gl/gl_still_view.h"
#include "platform/gl/gl_texture_cache.h"
#include "platform/gl/gl_toon_shader.h"
#include "platform/render/fingerprint.h"
#include "platform/render/light_column.h"
#include "platform/render/view_culling.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace atelier {
namespace {

void drawSubMesh(const DrawItem& item) {
    const SubMesh sub = item.object->mesh->subMesh(item.subMesh);
    if (sub.indexCount == 0) return;
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::size_t>(sub.indexStart) * sizeof(std::uint32_t)));
}

// The same, timed as a part of the frame when the pass timer is on.
void drawSubMesh(const DrawItem& item, GlPass pass) {
    const GlPassScope timed(pass);
    drawSubMesh(item);
}

// The largest view distance of a mesh's box placed by `model`: no point of the mesh lies farther.
float farthestViewDistance(const glm::mat4& worldToCamera, const glm::mat4& model, const Bounds& box) {
    const glm::mat4 toView = worldToCamera * model;
    float farthest = -std::numeric_limits<float>::infinity();
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 p((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                          (corner & 4) ? box.max.z : box.min.z, 1.0f);
        farthest = std::max(farthest, (toView * p).z);
    }
    return farthest;
}

// Outline hulls stand out of an object's box by a few pixels: keep what is this near the view's sides.
constexpr float kOutlineCullMargin = 0.08f;
// Objects handed on to the driver at a time: a software rasteriser shades what was handed on with its own
// threads while this one goes on preparing the rest, rather than starting only at the end of the frame.
constexpr int kDrawsPerFlush = 8;
// The same for the light's depth picture, whose draws are cheaper to shade and so handed on more often.
constexpr int kCastersPerFlush = 4;
// A little short of where the fade starts, so rounding in the shader never meets a skipped fade.
constexpr float kFadeMargin = 0.999f;

}  // namespace

GlSceneRenderer::GlSceneRenderer()
    : shader_(std::make_unique<GlToonShader>()),
      meshes_(std::make_unique<GlMeshCache>()),
      textures_(std::make_unique<GlTextureCache>()),
      shadowMap_(std::make_unique<GlShadowMap>()) {
    const char* flat = std::getenv("ATELIER_FLAT_SHADING");
    flat_ = flat && *flat && std::string_view(flat) != "0";
    shader_->setFlat(flat_);
    const char* still = std::getenv("ATELIER_STILL_VIEW");
    keepStill_ = !(still && std::string_view(still) == "0");
}

GlSceneRenderer::~GlSceneRenderer() = default;

void GlSceneRenderer::abandon() {
    shader_->abandon();
    meshes_->abandon();
    textures_->abandon();
    shadowMap_->abandon();
    for (auto& [id, entry] : targets_) entry.target->abandon();
    for (auto& [camera, entry] : stillViews_) entry.view->abandon();
}

void GlSceneRenderer::sweep() {
    meshes_->sweep();
    textures_->sweep();
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.texture.expired()) {
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

const GlRenderTarget& GlSceneRenderer::targetFor(const std::shared_ptr<RenderTexture>& texture) {
    TargetEntry& entry = targets_[texture->id()];
    if (!entry.target) {
        entry.texture = texture;
        entry.target = std::make_unique<GlRenderTarget>(texture->size());
    }
    return *entry.target;
}

bool GlSceneRenderer::drawScene(Scene& scene, const GlRenderTarget& screen,
                                const std::function<void()>& clearScreen) {
    sweep();
    shadowMap_->sizeForView(screen.size().y);
    const SceneSnapshot snapshot = collectScene(scene);
    ++frame_;
    if (keepStill_) still_.update(snapshot);
    pendingClear_ = clearScreen;
    struct ForgetClear {  // a failure never leaves a clear behind for a later camera
        std::function<void()>& clear;
        ~ForgetClear() { clear = {}; }
    } forget{pendingClear_};
    bool onScreen = false;
    for (Camera* camera : snapshot.cameras) {
        if (camera->targetTexture) {
            drawWith(snapshot, *camera, targetFor(camera->targetTexture), false);
        } else {
            drawWith(snapshot, *camera, screen, keepStill_);
            onScreen = true;
        }
    }
    std::erase_if(stillViews_, [&](const auto& entry) { return entry.second.frame != frame_; });
    if (pendingClear_) {
        screen.bind();
        std::exchange(pendingClear_, {})();
    }
    return onScreen;
}

void GlSceneRenderer::drawCamera(Camera& camera, const GlRenderTarget& screen) {
    sweep();
    shadowMap_->sizeForView(screen.size().y);
    const SceneSnapshot snapshot = collectScene(camera.gameObject().scene());
    drawWith(snapshot, camera, camera.targetTexture ? targetFor(camera.targetTexture) : screen, false);
}

std::optional<PixelImage> GlSceneRenderer::readRenderTexture(const RenderTexture& texture) {
    auto it = targets_.find(texture.id());
    if (it == targets_.end() || !it->second.target) return std::nullopt;
    return it->second.target->readPixels();
}

std::vector<DrawItem> GlSceneRenderer::visible(std::vector<DrawItem> items, const glm::mat4& viewProjection,
                                               float margin) {
    std::erase_if(items, [&](const DrawItem& item) {
        return outsideClipVolume(viewProjection, item.object->model, meshes_->bounds(item.object->mesh), margin);
    });
    return items;
}

void GlSceneRenderer::drawShadowCasters(const std::vector<DrawItem>& casters, int part) {
    const GlPassScope timed(GlPass::Shadow);
    if (part == 2) {
        shadowMap_->resumeCasters();
    } else {
        shadowMap_->beginCasters();
    }
    shader_->beginShadowPass(shadowMap_->lightViewProjection());
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // thin cloth casts from both sides
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    int drawn = 0;
    for (const DrawItem& item : casters) {
        if (part != 0 && still_.isStill(*item.object) != (part == 1)) continue;
        if (++drawn % kCastersPerFlush == 0) glFlush();
        meshes_->bind(item.object->mesh);
        shader_->setShadowModel(item.object->model);
        drawSubMesh(item);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlSceneRenderer::clearFor(const Camera& camera, const glm::ivec4& rect, const GlRenderTarget& target,
                               bool ownClear) {
    if (pendingClear_ && !camera.targetTexture) {
        // The screen's own clear is needed only where this camera leaves something of it.
        const bool whole = camera.clearFlags == CameraClearFlags::SolidColor &&
                           rect == glm::ivec4(0, 0, target.size().x, target.size().y);
        const std::function<void()> clear = std::exchange(pendingClear_, {});
        if (!whole) {
            const GlPassScope timed(GlPass::Clear);
            clear();
            glEnable(GL_SCISSOR_TEST);
            glDepthMask(GL_TRUE);
        }
    }
    if (!ownClear) return;
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const GlPassScope timed(GlPass::Clear);
        const Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        const GlPassScope timed(GlPass::Clear);
        glClearDepth(1.0);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

void GlSceneRenderer::drawItem(const DrawItem& item, const ToonFrameUniforms& frame) {
    const Renderer& renderer = *item.object->renderer;
    const MaterialProperties& overrides = renderer.propertyOverrides();
    meshes_->bind(item.object->mesh);
    // Shadows fade out over the last part of their distance; what lies wholly nearer skips the fade.
    const bool inShadowFade =
        frame.shadows && farthestViewDistance(frame.worldToCamera, item.object->model,
                                              meshes_->bounds(item.object->mesh)) >=
                             frame.shadowDistance * GlToonShader::kShadowFadeStart * kFadeMargin;
    shader_->setModel(item.object->model, inShadowFade);
    if (shader_->opaque(*item.material, overrides)) {
        // An opaque object first, its hull after and pushed a little deeper: the hull's back faces lose
        // every tie with the object's own front, and inside the silhouette the depth test drops them
        // before they are shaded, so only the band outside the edge costs anything.
        shader_->applyMaterial(*item.material, overrides, renderer.receiveShadows, false, *textures_);
        drawSubMesh(item, GlPass::Opaque);
        if (shader_->applyMaterial(*item.material, overrides, renderer.receiveShadows, true, *textures_)) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(1.0f, 4.0f);
            drawSubMesh(item, GlPass::Outline);
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
    } else {
        // A see-through object blends over its hull, so the hull goes first.
        if (shader_->applyMaterial(*item.material, overrides, renderer.receiveShadows, true, *textures_))
            drawSubMesh(item, GlPass::SeeThrough);
        shader_->applyMaterial(*item.material, overrides, renderer.receiveShadows, false, *textures_);
        drawSubMesh(item, GlPass::SeeThrough);
    }
}

namespace {

// Everything besides the still objects themselves that their pixels depend on.
std::uint64_t stillViewDigest(std::uint64_t stillObjects, const ToonFrameUniforms& frame, const Camera& camera,
                              const glm::ivec4& rect, const GlRenderTarget& target, const GlShadowMap& map,
                              bool flat) {
    Fingerprint f;
    f.add(stillObjects);
    f.add(frame.viewProjection);
    f.add(frame.cameraPosition);
    f.add(frame.towardLight);
    f.add(frame.lightColor);
    f.add(frame.hasLight);
    f.add(frame.shadows);
    f.add(frame.worldToShadow);
    f.add(frame.shadowStrength);
    f.add(frame.shadowTexel);
    f.add(frame.shadowBiasTexels);
    f.add(frame.shadowSoftness);
    f.add(frame.shadowDistance);
    f.add(frame.shadowMapSize);
    f.add(frame.worldToCamera);
    f.add(frame.viewportSize);
    f.add(camera.backgroundColor.r);
    f.add(camera.backgroundColor.g);
    f.add(camera.backgroundColor.b);
    f.add(camera.cullingMask);
    f.add(rect);
    f.add(target.size());
    f.add(target.framebuffer());
    f.add(map.drawnRect());
    f.add(flat);
    return f.value();
}

}  // namespace

void GlSceneRenderer::drawWith(const SceneSnapshot& snapshot, const Camera& camera,
                               const GlRenderTarget& target, bool keepStill) {
    takeGlErrors();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // our meshes wind clockwise seen from the front
    glDisable(GL_SCISSOR_TEST);

    // The camera's rectangle of what it really draws into (the view's size for screen cameras).
    const glm::ivec4 r =
        camera.pixelRectIn(camera.targetTexture ? camera.targetTexture->size() : target.size());
    const float aspect = static_cast<float>(r.z) / static_cast<float>(r.w);

    const Light* light = snapshot.light;
    const bool shadows = light && !flat_ && shadowMap_->fit(*light, camera, aspect);

    ToonFrameUniforms frame;
    frame.viewProjection = camera.projectionMatrix(aspect) * camera.worldToCameraMatrix();
    frame.cameraPosition = camera.transform().position();
    frame.worldToCamera = camera.worldToCameraMatrix();
    frame.viewportSize = {static_cast<float>(r.z), static_cast<float>(r.w)};
    if (light) {
        frame.hasLight = true;
        frame.towardLight = -glm::normalize(light->transform().forward());
        frame.lightColor = Vector3(light->color.r, light->color.g, light->color.b) * light->intensity;
    }
    if (shadows) {
        frame.shadows = true;
        frame.worldToShadow = shadowMap_->worldToShadow();
        frame.shadowStrength = std::clamp(light->shadowStrength, 0.0f, 1.0f);
        frame.shadowTexel = shadowMap_->texelWorldSize();
        frame.shadowBiasTexels = light->shadowBias;
        frame.shadowSoftness = light->shadows == LightShadows::Soft ? 1.0f : 0.0f;
        frame.shadowDistance = shadowMap_->distance();
        frame.shadowMapSize = shadowMap_->size();
    }
    const std::vector<DrawItem> items =
        visible(drawItemsFor(snapshot, camera), frame.viewProjection, kOutlineCullMargin);
    const std::vector<DrawItem> casters =
        shadows ? visible(shadowCastersFor(snapshot, camera), shadowMap_->lightViewProjection(), 0.0f)
                : std::vector<DrawItem>{};

    // A still opaque object's pixels can be kept from frame to frame (worked out once per item).
    std::vector<bool> kept(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        kept[i] = still_.isStill(*items[i].object) &&
                  shader_->opaque(*items[i].material, items[i].object->renderer->propertyOverrides());
    GlStillView::Use use = GlStillView::Use::None;
    GlStillView* stillView = nullptr;
    std::uint64_t stillDigest = 0;
    if (keepStill && camera.clearFlags == CameraClearFlags::SolidColor) {
        StillViewEntry& entry = stillViews_[&camera];
        if (!entry.view) entry.view = std::make_unique<GlStillView>();
        entry.frame = frame_;
        stillView = entry.view.get();
        stillDigest = stillViewDigest(still_.digest(), frame, camera, r, target, *shadowMap_, flat_);
        use = stillView->next(stillDigest);
        if (use != GlStillView::Use::None && std::find(kept.begin(), kept.end(), true) == kept.end()) {
            stillView->drop();
            use = GlStillView::Use::None;
        }
    }

    // The light's depth picture first; the kept picture, when it is made, sees only the still casters,
    // and their part of the depth picture is kept with it for the frames that restore it.
    if (shadows && use == GlStillView::Use::Restore) {
        {
            const GlPassScope timed(GlPass::Shadow);
            stillView->restoreCasters(*shadowMap_);
        }
        drawShadowCasters(casters, 2);
    } else if (shadows) {
        drawShadowCasters(casters, use == GlStillView::Use::Make ? 1 : 0);
    }
    if (use == GlStillView::Use::Make) {
        // Before the depth picture is bound for reading: these make textures of their own.
        if (shadows) stillView->keepCasters(*shadowMap_);
        const Color c = camera.backgroundColor;
        stillView->beginMaking(target.size(), r, {c.r, c.g, c.b, 1.0f});
    }
    if (shadows) shadowMap_->bindForSampling(GlToonShader::kShadowUnit);
    shader_->beginFrame(frame);
    if (use == GlStillView::Use::Make) {
        int drawn = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!kept[i]) continue;
            if (++drawn % kDrawsPerFlush == 0) glFlush();
            drawItem(items[i], frame);
        }
        stillView->made(stillDigest);
        if (shadows) drawShadowCasters(casters, 2);
    }
    if (!camera.targetTexture && onScreenShadowsQueued_) {
        glFlush();
        std::exchange(onScreenShadowsQueued_, {})();
    }

    target.bind();
    glViewport(r.x, r.y, r.z, r.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.z, r.w);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const bool restore = use != GlStillView::Use::None;
    clearFor(camera, r, target, !restore);
    if (restore) {
        const GlPassScope timed(GlPass::Clear);
        stillView->restoreInto(target, r);
        glEnable(GL_SCISSOR_TEST);
        glScissor(r.x, r.y, r.z, r.w);
    }

    // Where the moving casters stand in the light's picture, widened by how far a pixel's reads reach:
    // outside it the still objects' shadows are those of the kept picture.
    LightRect moving = kNoLightRect;
    if (restore && shadows) {
        for (const DrawItem& item : casters)
            if (!still_.isStill(*item.object))
                moving = united(moving, lightRectOf(meshes_->bounds(item.object->mesh), item.object->model,
                                                    shadowMap_->lightViewProjection()));
        if (!isEmpty(moving)) {
            const float reach = 2.0f * static_cast<float>(shadowMap_->readReachTexels()) /
                                static_cast<float>(shadowMap_->size());
            moving += LightRect(-reach, -reach, reach, reach);
        }
    }

    // The still objects are redrawn, all of them in their order, over one rectangle that holds every part
    // of them a moving caster's shadow may reach: so where two of them meet at the same depth the one
    // drawn last still wins, as when everything is drawn anew.
    const RectInt view{r.x, r.y, r.z, r.w};
    RectInt redraw{r.x, r.y, 0, 0};
    if (!isEmpty(moving)) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const RenderObject& object = *items[i].object;
            if (!kept[i] || !object.renderer->receiveShadows) continue;
            redraw = redraw.united(screenRectInLightColumn(meshes_->bounds(object.mesh), object.model, moving,
                                                           shadowMap_->lightViewProjection(),
                                                           frame.viewProjection, view));
        }
    }
    // How far an outline hull may stand out of its object's box.
    const int hullX = static_cast<int>(std::ceil(static_cast<float>(r.z) * kOutlineCullMargin * 0.5f));
    const int hullY = static_cast<int>(std::ceil(static_cast<float>(r.w) * kOutlineCullMargin * 0.5f));

    int drawn = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (restore && kept[i]) {
            if (redraw.empty()) continue;
            // Left out where not even its outline hull reaches the rectangle.
            const RectInt box =
                screenRectOf(meshes_->bounds(item.object->mesh), item.object->model, frame.viewProjection, view);
            const RectInt reach{box.x - hullX, box.y - hullY, box.width + 2 * hullX, box.height + 2 * hullY};
            if (redraw.intersected(reach).empty()) continue;
            if (++drawn % kDrawsPerFlush == 0) glFlush();
            glScissor(redraw.x, redraw.y, redraw.width, redraw.height);
            drawItem(item, frame);
            glScissor(r.x, r.y, r.z, r.w);
            continue;
        }
        if (++drawn % kDrawsPerFlush == 0) glFlush();
        drawItem(item, frame);
    }
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    target.bind();  // the caller goes on drawing over the full target
    checkGl("drawing a camera");
}

}  // namespace atelier

