#pragma once
#include <functional>
#include <future>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace atelier {

// The game's sounds by name. Content registers a builder per clip; a clip is built the first time it is
// asked for and kept. An unknown name gives none and is logged once. A clip may also have a builder of a
// silent copy of the same length, which is far cheaper: what only keeps time (the recorder of a headless
// run) asks for that one. A clip can be built ahead on a worker thread (builders must then be safe to call
// from one); asking for it before it is done waits for it.
class ClipLibrary {
  public:
    using Builder = std::function<AudioClip()>;

    ClipLibrary() = default;
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;
    // Waits for the clips being built ahead.
    ~ClipLibrary();

    // A later registration of the same name replaces the earlier one.
    void add(std::string name, Builder build, Builder buildSilent = {});
    bool contains(std::string_view name) const;
    // withSamples false: the silent copy will do (the clip itself when it is built already or has no
    // silent builder).
    AudioClipPtr find(std::string_view name, bool withSamples = true);
    std::vector<std::string> names() const;
    // Starts building the clip with its samples on a worker thread, unless it is built or being built
    // already. False for an unknown name.
    bool buildAhead(std::string_view name);

  private:
    struct Entry {
        Builder build;
        Builder buildSilent;
        AudioClipPtr built;
        AudioClipPtr builtSilent;
        std::future<AudioClip> ahead;  // being built on a worker thread
    };
    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> reportedUnknown_;
};

}  // namespace atelier
