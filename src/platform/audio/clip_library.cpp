/*
 * Stores a builder per clip name and keeps what it produces, so later requests share one clip.
 * buildAhead moves the work to a worker thread, and find collects that result or builds on the
 * spot. The worker only runs the builder; the entries themselves have no lock and are to be used
 * from one thread.
 */
#include "platform/audio/clip_library.h"

#include <spdlog/spdlog.h>

namespace atelier {

ClipLibrary::~ClipLibrary() {
    for (auto& [name, entry] : entries_)
        if (entry.ahead.valid()) entry.ahead.wait();
}

void ClipLibrary::add(std::string name, Builder build, Builder buildSilent) {
    Entry& entry = entries_[std::move(name)];
    if (entry.ahead.valid()) entry.ahead.wait();  // the old builder may still be running
    // Drops the clips built so far, so the next find uses the new builder; clips already handed
    // out live on through their shared pointers.
    entry = Entry{std::move(build), std::move(buildSilent), nullptr, nullptr, {}};
}

namespace {

AudioClipPtr named(AudioClip built, const std::string& name) {
    auto clip = std::make_shared<AudioClip>(std::move(built));
    clip->name = name;
    return clip;
}

}  // namespace

bool ClipLibrary::contains(std::string_view name) const {
    return entries_.find(name) != entries_.end();
}

AudioClipPtr ClipLibrary::find(std::string_view name, bool withSamples) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        // emplace reports true only for a name not seen before, which limits the warning to one
        // per name.
        if (reportedUnknown_.emplace(name).second)
            spdlog::warn("sound: unknown clip \"{}\"; nothing plays", name);
        return nullptr;
    }
    Entry& entry = it->second;
    // get waits if the worker is still busy and leaves the future invalid, so the result is taken
    // just once.
    if (entry.ahead.valid()) entry.built = named(entry.ahead.get(), it->first);
    if (!withSamples && !entry.built && entry.buildSilent) {
        if (!entry.builtSilent) entry.builtSilent = named(entry.buildSilent(), it->first);
        return entry.builtSilent;
    }
    if (!entry.built && entry.build) entry.built = named(entry.build(), it->first);
    return entry.built;
}

bool ClipLibrary::buildAhead(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return false;
    Entry& entry = it->second;
    if (!entry.built && !entry.ahead.valid() && entry.build)
        entry.ahead = std::async(std::launch::async, entry.build);
    return true;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

}  // namespace atelier
