#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_listener.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace atelier::testing {

// Writes what its object hears, one line per callback: "enter other", "stay other", "collide other", ...
class PhysicsRecorder : public ComponentOf<PhysicsRecorder>, public PhysicsListener {
  public:
    std::vector<std::string>* log = nullptr;
    // Called on trigger enter, for callbacks that act on what they meet.
    std::function<void(Collider&)> onEnter;

    void onTriggerEnter(Collider& other) override {
        write("enter", other.gameObject().name());
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(Collider& other) override { write("stay", other.gameObject().name()); }
    void onTriggerExit(Collider& other) override { write("exit", other.gameObject().name()); }
    void onCollisionEnter(const Collision& c) override { write("collide", c.gameObject->name()); }
    void onCollisionExit(const Collision& c) override { write("part", c.gameObject->name()); }
    void onJointBreak(float force) override { write("break", std::to_string(static_cast<int>(force))); }

  private:
    void write(const char* what, const std::string& other) {
        if (log) log->push_back(gameObject().name() + " " + what + " " + other);
    }
};

// A scene with its physics, stepped the way the engine does it: one fixed step, then end-of-frame release.
class PhysicsTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.step(kFrame);
            scene.flushDestroyed();
        }
    }

    GameObject& box(const std::string& name, Vector3 at, Vector3 size = Vector3(1.0f), int layer = 0) {
        GameObject& object = scene.createObject(name);
        object.setLayer(layer);
        object.transform().setPosition(at);
        object.addComponent<BoxCollider>().size = size;
        return object;
    }

    GameObject& ball(const std::string& name, Vector3 at, float radius = 0.5f) {
        GameObject& object = scene.createObject(name);
        object.transform().setPosition(at);
        object.addComponent<SphereCollider>().radius = radius;
        return object;
    }

    PhysicsRecorder& record(GameObject& object) {
        auto& recorder = object.addComponent<PhysicsRecorder>();
        recorder.log = &log;
        return recorder;
    }

    // A unit quad in the object's x-y plane, corners at (±0.5, ±0.5, 0), texture coordinates 0..1 across.
    static std::shared_ptr<Mesh> quad() {
        auto mesh = std::make_shared<Mesh>("quad");
        mesh->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
        mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        mesh->indices = {0, 1, 2, 0, 2, 3};
        return mesh;
    }

    Scene scene;
    PhysicsWorld world{scene};
    std::vector<std::string> log;
};

}  // namespace atelier::testing
