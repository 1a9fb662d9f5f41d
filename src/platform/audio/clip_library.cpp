#include "platform/audio/clip_library.h"

#include <spdlog/spdlog.h>

namespace atelier {

void ClipLibrary::add(std::string name, Builder build) {
    entries_[std::move(name)] = Entry{std::move(build), nullptr};
}

bool ClipLibrary::contains(std::string_view name) const {
    return entries_.find(name) != entries_.end();
}

AudioClipPtr ClipLibrary::find(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        if (reportedUnknown_.emplace(name).second)
            spdlog::warn("sound: unknown clip \"{}\"; nothing plays", name);
        return nullptr;
    }
    Entry& entry = it->second;
    if (!entry.built && entry.build) {
        auto clip = std::make_shared<AudioClip>(entry.build());
        clip->name = it->first;
        entry.built = std::move(clip);
    }
    return entry.built;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

}  // namespace atelier
