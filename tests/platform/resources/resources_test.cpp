/*
 * Checks that named assets are built on first request, kept, and handed out again, and that a
 * request that cannot be met gives null and one log line instead of an exception. The assets come
 * from a small in-memory registry whose builders add to a counter, so a test can tell a rebuild
 * from a repeated hand-out. Templates are built into a scene held by Resources and copied from
 * there into a play scene. The log is captured where the number of reports matters.
 */
#include "platform/resources/resources.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/render/renderer.h"
#include "platform/resources/log_capture.h"
#include "platform/resources/resource_loader.h"

namespace atelier {
namespace {

using testing::LogCapture;

// A registry with a box template whose material is another asset, and a few broken entries.
std::shared_ptr<ContentRegistry> makeRegistry(int* builds) {
    // The builders keep the bare pointer and run only when an asset is asked for, so the counter
    // has to outlive the Resources that holds this registry.
    auto registry = std::make_shared<ContentRegistry>();
    registry->addMaterial("Mat_Red", [builds](Resources&) {
        ++*builds;
        auto material = std::make_shared<Material>();
        material->setColor(Color{1, 0, 0, 1});
        return material;
    });
    registry->addTemplate("Box", [builds](Resources& resources, Scene& templates) -> GameObject& {
        ++*builds;
        // This name does not last: the loaded root carries the asset's name, \"Box\".
        GameObject& root = templates.createObject("anything");
        GameObject& child = templates.createObject("Lid", &root.transform());
        child.transform().setLocalPosition({0, 1, 0});
        // Asks for another asset in the middle of a build, so the first load of the box raises the
        // counter by 2.
        child.addComponent<MeshRenderer>(std::make_shared<Mesh>("lid"), resources.loadMaterial("Mat_Red"));
        return root;
    });
    registry->addTemplate("Broken", [](Resources&, Scene& templates) -> GameObject& {
        templates.createObject("half built");
        throw std::runtime_error("no lid");
    });
    registry->addTemplate("Ouroboros", [builds](Resources& resources, Scene& templates) -> GameObject& {
        GameObject& root = templates.createObject("loop");
        // Adding 100 keeps this apart from the steps of 1 elsewhere: a total of exactly 100 means
        // the inner request gave null, and did so once.
        if (resources.loadTemplate("Ouroboros") == nullptr) *builds += 100;
        return root;
    });
    registry->addText("Greeting", [](Resources&) { return std::string("你好"); });
    return registry;
}

TEST(Resources, BuildsAnAssetOnceAndHandsOutTheSameOne) {
    int builds = 0;
    Resources resources(makeRegistry(&builds));
    GameObject* box = resources.loadTemplate("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name(), "Box");
    EXPECT_EQ(resources.loadTemplate("Box"), box);
    EXPECT_EQ(builds, 2);  // the template and its material, once each
    EXPECT_EQ(resources.loadMaterial("Mat_Red"), resources.loadMaterial("Mat_Red"));
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(*resources.loadText("Greeting"), "你好");
}

TEST(Resources, InstantiatedCopiesAreLiveAndShareTheMaterial) {
    int builds = 0;
    Resources resources(makeRegistry(&builds));
    Scene play;
    GameObject& parent = play.createObject("Parent");
    parent.transform().setLocalPosition({5, 0, 0});
    GameObject* copy = resources.instantiate("Box", play, &parent.transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(&copy->scene(), &play);
    EXPECT_TRUE(copy->activeInHierarchy());
    Transform* lid = copy->transform().find("Lid");
    ASSERT_NE(lid, nullptr);
    // The parent's (5, 0, 0) plus the lid's local (0, 1, 0) gives (5, 1, 0), which shows that the
    // copy really hangs under the parent.
    EXPECT_FLOAT_EQ(lid->position().x, 5.0f);
    EXPECT_FLOAT_EQ(lid->position().y, 1.0f);
    EXPECT_EQ(lid->gameObject().getComponent<MeshRenderer>()->sharedMaterial(),
              resources.loadMaterial("Mat_Red"));
    EXPECT_EQ(resources.instantiate("Nope", play), nullptr);
}

TEST(Resources, UnknownNamesGiveNoneAndAreLoggedOncePerKind) {
    LogCapture log;
    int builds = 0;
    Resources resources(makeRegistry(&builds));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(resources.loadTemplate("Room_99"), nullptr);
        EXPECT_EQ(resources.loadMaterial("Room_99"), nullptr);
        EXPECT_EQ(resources.loadTexture("Box"), nullptr);  // a template name is not a texture
        EXPECT_EQ(resources.loadMesh("Collider_Nothing"), nullptr);
        EXPECT_EQ(resources.loadSpriteAtlas("UI"), nullptr);
        EXPECT_EQ(resources.loadText("Nope"), nullptr);
    }
    EXPECT_EQ(log.count("'Room_99'"), 2);  // once as a template, once as a material
    EXPECT_EQ(log.count("texture 'Box': unknown asset"), 1);
    // Three passes make 18 failing requests, but only 6 different pairs of kind and name, and each
    // pair is logged once.
    EXPECT_EQ(log.count("unknown asset"), 6);
    EXPECT_TRUE(resources.wasReported(AssetKind::Template, "Room_99"));
    // The failed texture request for \"Box\" is noted under its own kind and leaves the template
    // of that name unmarked.
    EXPECT_FALSE(resources.wasReported(AssetKind::Template, "Box"));
}

TEST(Resources, NamesThatLookLikePathsAreJustUnknownNames) {
    LogCapture log;
    int builds = 0;
    Resources resources(makeRegistry(&builds));
    // Names are matched exactly, with no trimming or path resolution. Had \"Box/../Box\" or
    // \"Box\\n\" been taken for \"Box\", the counter would not be 0 at the end.
    for (const char* name : {"/etc/passwd", "../data/GameConfig.json", "Box/../Box", "", "Box\n"}) {
        EXPECT_EQ(resources.loadTemplate(name), nullptr) << name;
        EXPECT_EQ(resources.loadText(name), nullptr) << name;
    }
    EXPECT_EQ(builds, 0);
}

TEST(Resources, ABrokenBuilderIsReportedOnceAndLeavesNothingBehind) {
    LogCapture log;
    int builds = 0;
    Resources resources(makeRegistry(&builds));
    const std::size_t before = resources.templates().size();
    EXPECT_EQ(resources.loadTemplate("Broken"), nullptr);
    EXPECT_EQ(resources.loadTemplate("Broken"), nullptr);
    // The builder creates an object before it throws, so an equal size means that this object was
    // removed again.
    EXPECT_EQ(resources.templates().size(), before);
    EXPECT_EQ(log.count("'Broken': could not be built: no lid"), 1);

    // An asset that asks for itself while being built gets none instead of recursing forever.
    EXPECT_NE(resources.loadTemplate("Ouroboros"), nullptr);
    EXPECT_EQ(builds, 100);
    EXPECT_EQ(log.count("'Ouroboros': the asset needs itself"), 1);
}

TEST(ResourceLoader, LoadsUntilReleased) {
    LogCapture log;
    int builds = 0;
    Resources resources(makeRegistry(&builds));
    ResourceLoader loader(resources);
    EXPECT_NE(loader.loadTemplate("Box"), nullptr);
    loader.release();
    EXPECT_TRUE(loader.isReleased());
    // The box is still built and held by Resources; it is the loader that stops handing it out.
    EXPECT_EQ(loader.loadTemplate("Box"), nullptr);
    EXPECT_EQ(loader.loadMaterial("Mat_Red"), nullptr);
    EXPECT_EQ(log.count("unknown asset"), 0);  // releasing is not an error
}

}  // namespace
}  // namespace atelier
