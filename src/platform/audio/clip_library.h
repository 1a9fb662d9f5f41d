#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace atelier {

// The game's sounds by name. Content registers a builder per clip; a clip is built the first time it is
// asked for and kept. An unknown name gives none and is logged once.
class ClipLibrary {
  public:
    using Builder = std::function<AudioClip()>;

    // A later registration of the same name replaces the earlier one.
    void add(std::string name, Builder build);
    bool contains(std::string_view name) const;
    AudioClipPtr find(std::string_view name);
    std::vector<std::string> names() const;

  private:
    struct Entry {
        Builder build;
        AudioClipPtr built;
    };
    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> reportedUnknown_;
};

}  // namespace atelier
