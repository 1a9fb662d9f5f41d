#pragma once
#include <memory>
#include <string>

namespace atelier {

// A picture from the sprite atlas, looked up by name. The atlas owns sprites for the whole run;
// messages and panels hold them shared.
struct Sprite {
    std::string name;
};
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace atelier
