#include "platform/ui/ui_layout_watch.h"

#include <bit>
#include <cstring>
#include <functional>
#include <string_view>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace atelier {

// Writes the values the layout reads of one element into a flat list of words.
class UILayoutSignature {
  public:
    explicit UILayoutSignature(std::vector<std::uint32_t>& out) : out_(out) {}

    void word(std::uint32_t w) { out_.push_back(w); }
    void flag(bool b) { word(b ? 1u : 0u); }
    void number(float f) { word(std::bit_cast<std::uint32_t>(f)); }
    void vec(glm::vec2 v) {
        number(v.x);
        number(v.y);
    }
    void pointer(const void* p) {
        const auto bits = reinterpret_cast<std::uintptr_t>(p);
        word(static_cast<std::uint32_t>(bits));
        word(static_cast<std::uint32_t>(static_cast<std::uint64_t>(bits) >> 32));
    }

    // The element's rectangle and place.
    void place(const Transform& t) {
        const auto* rect = t.gameObject().getComponent<RectTransform>();
        pointer(rect);
        if (!rect) return;
        vec(rect->anchorMin);
        vec(rect->anchorMax);
        vec(rect->pivot);
        vec(rect->sizeDelta);
        vec(rect->anchorOffset_);
        const Vector3 local = t.localPosition();
        number(local.x);
        number(local.y);
        number(local.z);
    }
    // And its ancestors' (their sizes make its own).
    void placeAndAncestors(const GameObject& object) {
        for (const Transform* t = &object.transform(); t; t = t->parent()) place(*t);
    }

    // What the element would like to be, asked as the layout asks it (a row, else a text, else a picture,
    // else its own size, which its place holds), and for a row each laid-out child with its place.
    void preferred(const GameObject& object) {
        if (const auto* group = object.getComponent<HorizontalLayoutGroup>(); group && group->enabled) {
            word(10);
            row(*group);
            return;
        }
        if (const auto* text = object.getComponent<Text>(); text && text->enabled) {
            word(11);
            word(static_cast<std::uint32_t>(text->fontSize));
            flag(text->wrap);
            number(text->lineSpacing);
            word(static_cast<std::uint32_t>(text->text.size()));
            pointer(reinterpret_cast<const void*>(std::hash<std::string_view>{}(text->text)));
            return;
        }
        if (const auto* image = object.getComponent<Image>(); image && image->enabled && image->sprite) {
            word(12);
            pointer(image->sprite.get());
            vec(image->preferredSize());
            return;
        }
        word(13);
    }

    void row(const HorizontalLayoutGroup& group) {
        vec({group.padding.x, group.padding.y});
        vec({group.padding.z, group.padding.w});
        number(group.spacing);
        word(static_cast<std::uint32_t>(group.childAlignment));
        word((group.childControlWidth ? 1u : 0u) | (group.childControlHeight ? 2u : 0u) |
             (group.childForceExpandWidth ? 4u : 0u) | (group.childForceExpandHeight ? 8u : 0u));
        const Transform& transform = group.gameObject().transform();
        word(static_cast<std::uint32_t>(transform.childCount()));
        for (std::size_t i = 0; i < transform.childCount(); ++i) {
            const GameObject& child = transform.child(i).gameObject();
            pointer(&child);
            if (!child.activeSelf() || child.isDestroyed()) continue;
            place(child.transform());  // its ancestors are the row's, signed with it
            preferred(child);
        }
    }

    void node(const GameObject& object) {
        pointer(&object);
        placeAndAncestors(object);
        if (const auto* fitter = object.getComponent<ContentSizeFitter>(); fitter && fitter->enabled) {
            word(1);
            word(static_cast<std::uint32_t>(fitter->horizontalFit));
            word(static_cast<std::uint32_t>(fitter->verticalFit));
            preferred(object);
        } else {
            word(0);
        }
        if (const auto* group = object.getComponent<HorizontalLayoutGroup>(); group && group->enabled) {
            word(1);
            row(*group);
        } else {
            word(0);
        }
        if (const auto* slider = object.getComponent<Slider>()) {
            number(slider->value());
            number(slider->minValue);
            number(slider->maxValue);
            for (const RectTransform* part : {slider->fillRect.get(), slider->handleRect.get()}) {
                pointer(part);
                if (part) placeAndAncestors(part->gameObject());
            }
        }
    }

  private:
    std::vector<std::uint32_t>& out_;
};

namespace {

bool laysOut(const GameObject& object) {
    return object.getComponent<RectTransform>() &&
           (object.getComponent<ContentSizeFitter>() || object.getComponent<HorizontalLayoutGroup>() ||
            object.getComponent<Slider>());
}

}  // namespace

void UILayoutWatch::collect(const GameObject& object) {
    // The layout's own walk: active branches only.
    if (!object.activeSelf()) return;
    const Transform& transform = object.transform();
    for (std::size_t i = 0; i < transform.childCount(); ++i) collect(transform.child(i).gameObject());
    if (laysOut(object)) nodes_.push_back(&object);
}

void UILayoutWatch::sign(std::vector<std::uint32_t>& out) const {
    out.clear();
    UILayoutSignature signature(out);
    for (const GameObject* node : nodes_) signature.node(*node);
}

bool UILayoutWatch::unchanged(const GameObject& root) {
    signedBefore_ = false;
    if (&root != root_ || root.scene().structureVersion() != structure_) return false;
    sign(before_);
    signedBefore_ = true;
    return settled_ && before_ == seen_;
}

void UILayoutWatch::record(const GameObject& root) {
    const bool sameNodes = &root == root_ && root.scene().structureVersion() == structure_;
    root_ = &root;
    structure_ = root.scene().structureVersion();
    if (!sameNodes) {
        nodes_.clear();
        collect(root);
    }
    sign(seen_);
    // Settled when this run changed nothing it reads: the next one would do exactly the same.
    settled_ = sameNodes && signedBefore_ && before_ == seen_;
    signedBefore_ = false;
}

void UILayoutWatch::reset() {
    root_ = nullptr;
    settled_ = false;
    signedBefore_ = false;
    nodes_.clear();
}

}  // namespace atelier
