/*
 * Copies a named room template into the play scene; a failed copy is logged and handed back as
 * null.
 */
#include "level/RoomCreate.h"

#include <spdlog/spdlog.h>

#include "platform/scene/scene.h"

namespace atelier {

GameObject* RoomCreate::Create(std::string_view templateName, Transform* parent) {
    GameObject* room = _loader.instantiate(templateName, _scene, parent);
    if (!room) spdlog::error("RoomCreate: there is no room template \"{}\"; no room is built", templateName);
    return room;
}

}  // namespace atelier
