/*
 * Sizes and arranges a UI tree from its leaves upwards. For each active object, visit first
 * handles the children, then fits the object to its content, arranges its row and places its
 * slider parts. Sizes are asked through preferredSizeOf, which for a row calls groupPreferred and,
 * through childSize, preferredSizeOf again for each child, so nested rows are measured to any
 * depth. Measuring changes nothing; arranging writes only to the direct children.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace atelier {
namespace {

// Calls f on the rectangle of each child the row lays out (active, not being destroyed), in order.
template <class F>
void forLaidOutChildren(const GameObject& object, F&& f) {
    const Transform& transform = object.transform();
    for (std::size_t i = 0; i < transform.childCount(); ++i) {
        GameObject& child = transform.child(i).gameObject();
        if (!child.activeSelf() || child.isDestroyed()) continue;
        if (auto* rect = child.getComponent<RectTransform>()) f(*rect);
    }
}

// On an axis the group does not control, the child's present size counts, so that measuring agrees
// with what arrange will leave in place.
glm::vec2 childSize(const HorizontalLayoutGroup& group, const RectTransform& child) {
    const glm::vec2 preferred = preferredSizeOf(child.gameObject());
    const glm::vec2 current = child.size();
    return {group.childControlWidth ? preferred.x : current.x,
            group.childControlHeight ? preferred.y : current.y};
}

// The padding holds left, right, top and bottom in x, y, z and w. Widths add up while the tallest
// child sets the height: children 100, 50 and 50 wide with spacing 10 and side paddings of 5 need
// 200 + 20 + 10 = 230.
glm::vec2 groupPreferred(const HorizontalLayoutGroup& group) {
    glm::vec2 size{group.padding.x + group.padding.y, 0.0f};
    std::size_t count = 0;
    forLaidOutChildren(group.gameObject(), [&](const RectTransform& child) {
        const glm::vec2 s = childSize(group, child);
        size.x += s.x;
        size.y = std::max(size.y, s.y);
        ++count;
    });
    if (count > 1) size.x += group.spacing * static_cast<float>(count - 1);
    size.y += group.padding.z + group.padding.w;
    return size;
}

void arrange(const HorizontalLayoutGroup& group, const RectTransform& rect) {
    // Kept from call to call so that a steady frame allocates nothing; a row never arranges another
    // row from in here, so one pair of lists is enough.
    static thread_local std::vector<RectTransform*> children;
    static thread_local std::vector<glm::vec2> sizes;
    children.clear();
    sizes.clear();
    forLaidOutChildren(group.gameObject(), [](RectTransform& child) { children.push_back(&child); });
    // Beyond having nothing to do, this keeps size() - 1 below from wrapping round at zero.
    if (children.empty()) return;
    const UIRect area = rect.rect();
    const float innerW = area.size.x - group.padding.x - group.padding.y;
    const float innerH = area.size.y - group.padding.z - group.padding.w;
    float total = group.spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        sizes.push_back(childSize(group, *child));
        total += sizes.back().x;
    }
    // Spare width goes to the children evenly when they are meant to expand.
    float extraEach = 0.0f;
    if (group.childForceExpandWidth && innerW > total) {
        extraEach = (innerW - total) / static_cast<float>(children.size());
        // With the spare width handed out the row fills the area, so the start offset below
        // becomes zero. An inner width of 300 and a total of 240 give three children 20 more each.
        total = innerW;
    }
    const int anchor = static_cast<int>(group.childAlignment);
    // The alignment counts row by row, three to a row: 5 is column 2 of row 1, which gives alignX
    // 1 and alignY 0.5.
    const float alignX = (anchor % 3) * 0.5f;
    const float alignY = (anchor / 3) * 0.5f;  // 0 upper, 0.5 middle, 1 lower
    // A row too wide for its area makes the difference negative and sticks out according to its
    // alignment: 260 in 200, centred, starts 30 left of the inner edge.
    float x = group.padding.x + (innerW - total) * alignX;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        glm::vec2 size = sizes[i];
        const float slot = size.x + extraEach;
        if (group.childControlWidth) size.x = slot;
        if (group.childControlHeight && group.childForceExpandHeight) size.y = innerH;
        // Matters only when the group does not control widths: the child keeps its size and is
        // aligned within its wider slot. Otherwise size and slot are equal and left is x.
        const float left = x + (slot - size.x) * alignX;
        const float top = group.padding.z + (innerH - size.y) * alignY;
        // Pin each child to the top-left corner of the row, as a row places its items.
        child.anchorMin = child.anchorMax = {0.0f, 1.0f};
        child.sizeDelta = size;
        // The anchored position is that of the pivot, and y points up, so the distance from the
        // top is negated. A 100 by 40 child with a centred pivot at left 10 and top 5 gets (60,
        // -25).
        child.setAnchoredPosition({left + child.pivot.x * size.x, -(top + (1.0f - child.pivot.y) * size.y)});
        x += slot + group.spacing;
    }
}

void visit(GameObject& object) {
    if (!object.activeSelf()) return;
    const Transform& transform = object.transform();
    // Children come first because the fitting and arranging below read their sizes.
    for (std::size_t i = 0; i < transform.childCount(); ++i) visit(transform.child(i).gameObject());
    auto* rect = object.getComponent<RectTransform>();
    if (!rect) return;
    if (const auto* fitter = object.getComponent<ContentSizeFitter>(); fitter && fitter->enabled) {
        // Both sizes are taken before either is applied, so a wrapped text's height still belongs
        // to its old width here; the second pass measures it at the new one.
        const glm::vec2 preferred = preferredSizeOf(object);
        if (fitter->horizontalFit == ContentSizeFitter::FitMode::PreferredSize)
            rect->setSizeWithCurrentAnchors(0, preferred.x);
        if (fitter->verticalFit == ContentSizeFitter::FitMode::PreferredSize)
            rect->setSizeWithCurrentAnchors(1, preferred.y);
    }
    // After the fitter, since arrange divides up the rectangle's final size.
    if (const auto* group = object.getComponent<HorizontalLayoutGroup>(); group && group->enabled)
        arrange(*group, *rect);
    if (const auto* slider = object.getComponent<Slider>()) slider->updateVisuals();
}

}  // namespace

// The first enabled source wins: row, then text, then image. An image without a drawable sprite
// has no size of its own and falls through to the rectangle's present size.
glm::vec2 preferredSizeOf(const GameObject& object) {
    if (const auto* group = object.getComponent<HorizontalLayoutGroup>(); group && group->enabled)
        return groupPreferred(*group);
    if (const auto* text = object.getComponent<Text>(); text && text->enabled)
        return {text->preferredWidth(), text->preferredHeight()};
    if (const auto* image = object.getComponent<Image>();
        image && image->enabled && image->sprite && !image->sprite->empty())
        return image->preferredSize();
    if (const auto* rect = object.getComponent<RectTransform>()) return rect->size();
    return {0.0f, 0.0f};
}

void layoutUiTree(GameObject& root) {
    // Twice, so that a row sized by its parent's layout arranges its own children in the same frame.
    visit(root);
    visit(root);
}

}  // namespace atelier
