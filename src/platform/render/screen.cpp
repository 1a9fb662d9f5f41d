/*
 * Holds the one process-wide view size, which setSize() replaces only when both sides are
 * positive.
 */
#include "platform/render/screen.h"

namespace atelier {
namespace {

glm::ivec2& current() {
    static glm::ivec2 size{720, 1280};
    return size;
}

}  // namespace

glm::ivec2 Screen::size() {
    return current();
}

void Screen::setSize(glm::ivec2 size) {
    if (size.x > 0 && size.y > 0) current() = size;
}

}  // namespace atelier
