#include "platform/scene/scene.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/scene/object_ref.h"

namespace atelier {

namespace {

void collectPostOrder(GameObject& object, std::vector<GameObject*>& out) {
    Transform& transform = object.transform();
    for (std::size_t i = 0; i < transform.childCount(); ++i)
        collectPostOrder(transform.child(i).gameObject(), out);
    out.push_back(&object);
}

GameObject* findActive(const std::vector<Transform*>& level, std::string_view name) {
    for (const Transform* transform : level) {
        GameObject& object = transform->gameObject();
        if (!object.activeSelf()) continue;  // an inactive object hides its whole subtree
        if (object.name() == name) return &object;
        std::vector<Transform*> children;
        for (std::size_t i = 0; i < transform->childCount(); ++i) children.push_back(&transform->child(i));
        if (GameObject* found = findActive(children, name)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::~Scene() {
    // onDestroy may create or destroy objects; a few rounds settle any sane teardown.
    for (int round = 0; round < 16 && !objects_.empty(); ++round) {
        for (Transform* root : roots_) root->owner_->destroyRequested_ = true;
        destroyPending_ = true;
        flushDestroyed();
    }
    updateList_.clear();
    roots_.clear();
    objects_.clear();
    listed_.clear();
}

void Scene::list(Component& component) {
    componentsChanged();
    if (!component.listedByScene()) return;
    const ComponentKind kind = component.componentKind();
    if (listed_.size() <= kind) listed_.resize(kind + 1);
    listed_[kind].push_back(&component);
}

void Scene::unlist(const Component& component) {
    componentsChanged();
    const ComponentKind kind = component.componentKind();
    if (!component.listedByScene() || listed_.size() <= kind) return;
    auto& items = listed_[kind];
    items.erase(std::remove(items.begin(), items.end(), &component), items.end());
}

const std::vector<Component*>& Scene::listFor(ComponentKind kind) const {
    static const std::vector<Component*> none;
    return kind < listed_.size() ? listed_[kind] : none;
}

void Scene::componentsChanged() {
    ++structureVersion_;
    updateListStale_ = true;
    // The list holds its objects alive: let go of them now, so that what is released is freed when it
    // always was. While the list is being walked it is let go of once the walk is over.
    if (!updating_) updateList_.clear();
}

void Scene::requireOwned(const GameObject& object, const char* what) const {
    if (object.scene_ != this)
        throw std::invalid_argument(std::string("Scene::") + what + ": '" + object.name() +
                                    "' belongs to another scene");
}

GameObject& Scene::makeObject(std::string name) {
    objects_.push_back(std::shared_ptr<GameObject>(new GameObject(*this, std::move(name), nextId_++)));
    componentsChanged();
    return *objects_.back();
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
    if (parent) requireOwned(parent->gameObject(), "createObject");
    GameObject& object = makeObject(std::move(name));
    object.transform_.attachTo(parent);
    return object;
}

GameObject& Scene::copyTree(const GameObject& original, ObjectRemap& remap,
                            std::vector<GameObject*>& copiesInOrder) {
    GameObject& copy = makeObject(original.name_);
    copiesInOrder.push_back(&copy);
    copy.layer_ = original.layer_;
    copy.active_ = original.active_;
    hierarchyChanged();
    copy.transform_.localPosition_ = original.transform_.localPosition_;
    copy.transform_.localRotation_ = original.transform_.localRotation_;
    copy.transform_.localScale_ = original.transform_.localScale_;
    remap.add(original, copy);
    for (const auto& component : original.components_) {
        if (component->destroyRequested_) continue;  // leaving at the end of this frame anyway
        std::shared_ptr<Component> clone = component->clone();
        if (!clone)
            throw std::logic_error("Scene::instantiate: a component of '" + original.name_ +
                                   "' cloned to null");
        clone->owner_ = &copy;
        clone->self_ = clone;
        remap.add(*component, *clone);
        list(*clone);
        copy.components_.push_back(std::move(clone));
    }
    for (const Transform* child : original.transform_.children_) {
        if (child->owner_->destroyRequested_) continue;
        GameObject& childCopy = copyTree(*child->owner_, remap, copiesInOrder);
        childCopy.transform_.attachTo(&copy.transform_);
    }
    return copy;
}

GameObject& Scene::instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    if (parent) requireOwned(parent->gameObject(), "instantiate");
    const Transform& source = original.transform_;
    const Vector3 worldPosition = source.position();
    const Quaternion worldRotation = source.rotation();
    const glm::mat4 worldMatrix = source.localToWorldMatrix();

    ObjectRemap remap;
    std::vector<GameObject*> copies;
    try {
        copyTree(original, remap, copies);
    } catch (...) {
        // Nothing of a half-built copy has run a callback yet: drop it quietly.
        const std::set<const GameObject*> partial(copies.begin(), copies.end());
        for (const GameObject* object : copies)
            for (const auto& component : object->components_) unlist(*component);
        std::erase_if(objects_, [&partial](const auto& object) { return partial.count(object.get()) > 0; });
        throw;
    }
    GameObject& copy = *copies.front();
    copy.transform_.attachTo(parent);
    const bool keepLocal = (parent && !worldPositionStays) || (!parent && !source.parent());
    if (!keepLocal) copy.transform_.applyWorldPose(worldPosition, worldRotation, worldMatrix);

    for (GameObject* object : copies)
        for (const auto& component : std::vector(object->components_)) component->remapReferences(remap);
    for (GameObject* object : copies)
        for (const auto& component : std::vector(object->components_)) component->onAttach();
    return copy;
}

void Scene::destroy(GameObject& object) {
    requireOwned(object, "destroy");
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyPending_ = true;
    ++structureVersion_;
}

void Scene::destroyChildren(Transform& transform) {
    requireOwned(transform.gameObject(), "destroyChildren");
    for (Transform* child : std::vector(transform.children_)) destroy(*child->owner_);
}

void Scene::flushDestroyed() {
    if (flushing_) return;  // asked again from an onDestroy: the running flush picks up the new requests
    flushing_ = true;
    while (destroyPending_) {
        destroyPending_ = false;
        try {
            releaseOnce();
        } catch (...) {
            flushing_ = false;
            throw;
        }
    }
    flushing_ = false;
}

bool Scene::releaseOnce() {
    // Holding every object here keeps the ones released below alive until this pass is over, so callbacks
    // that run later in the pass never see freed memory.
    const std::vector<std::shared_ptr<GameObject>> alive = objects_;

    for (const auto& object : alive) {
        if (object->released_ || object->isDestroyed()) continue;  // those go with their object
        bool any = false;
        for (const auto& component : std::vector(object->components_)) {
            if (!component->destroyRequested_ || component->destroyCalled_) continue;
            component->destroyCalled_ = true;
            component->onDestroy();
            any = true;
        }
        if (any)
            std::erase_if(object->components_, [this](const auto& c) {
                const bool gone = c->destroyRequested_ && c->destroyCalled_;
                if (gone) unlist(*c);
                return gone;
            });
    }

    bool releasedAny = false;
    for (const auto& top : alive) {
        const bool isTop = top->destroyRequested_ && !top->released_ &&
                           !(top->transform_.parent_ && top->transform_.parent_->owner_->isDestroyed());
        if (!isTop) continue;
        // onDestroy children before parents; repeat for anything an onDestroy added to the dying subtree.
        std::vector<GameObject*> subtree;
        bool ranAny = true;
        while (ranAny) {
            ranAny = false;
            subtree.clear();
            collectPostOrder(*top, subtree);
            for (GameObject* object : subtree) {
                if (object->destroyCalled_) continue;
                object->destroyCalled_ = true;
                ranAny = true;
                for (const auto& component : std::vector(object->components_)) {
                    if (component->destroyCalled_) continue;
                    component->destroyCalled_ = true;
                    component->onDestroy();
                }
            }
        }
        top->transform_.detachFromParent();
        for (GameObject* object : subtree) object->released_ = true;
        releasedAny = true;
    }
    if (releasedAny)
        std::erase_if(objects_, [this](const auto& object) {
            if (!object->released_) return false;
            for (const auto& component : object->components_) unlist(*component);
            return true;
        });
    return releasedAny;
}

void Scene::refreshUpdateList() {
    updateList_.clear();
    for (const auto& object : objects_)
        for (const auto& component : object->components_) updateList_.push_back({object, component});
    updateListStale_ = false;
}

void Scene::updateComponents() {
    // Snapshot first: objects and components added by an onUpdate start next frame. The snapshot is kept
    // while nothing is added or released.
    if (updateListStale_) refreshUpdateList();
    updating_ = true;
    try {
        for (const UpdateEntry& entry : updateList_) {
            GameObject* object = entry.object.get();
            Component* component = entry.component.get();
            if (object->released_ || component->owner_ != object) continue;
            // Checked at call time: an earlier update this frame may have disabled or destroyed it.
            if (!component->enabled || component->destroyRequested_ || !component->wantsUpdate()) continue;
            if (object->isDestroyed() || !object->activeInHierarchy()) continue;
            component->onUpdate();
        }
    } catch (...) {
        updating_ = false;
        if (updateListStale_) updateList_.clear();
        throw;
    }
    updating_ = false;
    if (updateListStale_) updateList_.clear();
}

namespace {

// Sibling indices from the root down to the object; the root's is its place among the scene's roots.
std::vector<std::size_t> hierarchyPath(const GameObject& object) {
    std::vector<std::size_t> path;
    for (const Transform* t = &object.transform(); t; t = t->parent()) path.push_back(t->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

bool Scene::comesBefore(const GameObject& a, const GameObject& b) {
    if (&a == &b) return false;
    // A prefix (an ancestor) sorts first, as a depth-first walk visits it first.
    return hierarchyPath(a) < hierarchyPath(b);
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> result;
    result.reserve(roots_.size());
    for (Transform* root : roots_) result.push_back(root->owner_);
    return result;
}

GameObject* Scene::find(std::string_view name) const {
    return findActive(roots_, name);
}

}  // namespace atelier
