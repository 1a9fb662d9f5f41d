#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/object_ref.h"
#include "platform/scene/scene.h"

namespace atelier::testing {

using EventLog = std::vector<std::string>;

// Writes its life to a log the test owns: "attach a", "update a", "destroy a".
class Recorder : public ComponentOf<Recorder> {
  public:
    Recorder(EventLog& log, std::string name) : tag(std::move(name)), log_(&log) {}

    void onAttach() override { log_->push_back("attach " + tag); }
    void onDestroy() override {
        log_->push_back("destroy " + tag);
        if (whenDestroyed) whenDestroyed(*this);
    }
    bool wantsUpdate() const override { return true; }
    void onUpdate() override {
        log_->push_back("update " + tag);
        if (whenUpdated) whenUpdated(*this);
    }

    std::string tag;
    std::function<void(Recorder&)> whenUpdated;
    std::function<void(Recorder&)> whenDestroyed;

  private:
    EventLog* log_;
};

// Holds references the way gameplay components do, to check how copies remap them.
class Linker : public ComponentOf<Linker> {
  public:
    void remapReferences(const ObjectRemap& remap) override {
        remap.remap(target);
        remap.remap(targetTransform);
        remap.remap(recorder);
        remap.remap(outside);
        rawTransform = remap.remapPointer(rawTransform);
    }
    void onAttach() override {
        // Runs after remapping, so a copy already sees its own tree here.
        attachedWithTarget = target.get();
    }

    int counter = 0;
    ObjectRef target;
    Ref<Transform> targetTransform;
    Ref<Recorder> recorder;
    ObjectRef outside;
    Transform* rawTransform = nullptr;
    GameObject* attachedWithTarget = nullptr;
};

}  // namespace atelier::testing
