/*
 * Reads and writes typed values by key, with an optional buffer in front of the store. The getters
 * go through Read and the setters through Write, so _held alone decides whether a call meets the
 * buffer or the store. The Create methods build on these: load with the getter, set the property,
 * then subscribe a writer that calls the setter. A write made while holding, direct or through a
 * property, joins the same batch.
 */
#include "save/Module_PlayerPrefs.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace atelier {
namespace {

const char* kindName(const StoredValue& value) {
    return std::holds_alternative<std::int32_t>(value) ? "an integer" : "a string";
}

std::string describe(const StoredValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    return "\"" + std::get<std::string>(value) + "\"";
}

// A value of the wrong kind reads as the default; the log keeps what was there, since the first
// delivery writes the default over it.
void logWrongKind(std::string_view key, const StoredValue& found, std::string_view expected,
                  std::string_view defaultText) {
    spdlog::warn("saved value \"{}\" holds {} ({}) where {} belongs; using the default {}", key,
                 kindName(found), describe(found), expected, defaultText);
}

// The held write of `key`, or the end of the list.
template <typename Writes>
auto findWrite(Writes& writes, std::string_view key) {
    // A template so that Read, which is const, gets a const iterator and Write gets one it can
    // assign through.
    return std::find_if(writes.begin(), writes.end(),
                        [key](const StoredWrite& write) { return write.key == key; });
}

}  // namespace

Module_PlayerPrefs::Module_PlayerPrefs(IKeyValueStore& store) : _store(store) {}

int Module_PlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
    const auto stored = Read(key);
    if (!stored) return defaultValue;
    if (const auto* number = std::get_if<std::int32_t>(&*stored)) return *number;
    logWrongKind(key, *stored, "an integer", std::to_string(defaultValue));
    return defaultValue;
}

bool Module_PlayerPrefs::GetBool(std::string_view key, bool defaultValue) const {
    const auto stored = Read(key);
    if (!stored) return defaultValue;
    // An integer other than 1 is false, so a stored 2 gives false with no warning.
    if (const auto* number = std::get_if<std::int32_t>(&*stored)) return *number == 1;
    logWrongKind(key, *stored, "an integer (1 or 0)", defaultValue ? "1" : "0");
    return defaultValue;
}

std::string Module_PlayerPrefs::GetString(std::string_view key, std::string defaultValue) const {
    auto stored = Read(key);
    if (!stored) return defaultValue;
    if (auto* text = std::get_if<std::string>(&*stored)) return std::move(*text);
    logWrongKind(key, *stored, "a string", "\"" + defaultValue + "\"");
    return defaultValue;
}

void Module_PlayerPrefs::SetInt(std::string_view key, int value) {
    Write(key, StoredValue{value});
}

void Module_PlayerPrefs::SetBool(std::string_view key, bool value) {
    Write(key, StoredValue{value ? 1 : 0});
}

void Module_PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Write(key, StoredValue{std::string(value)});
}

std::optional<StoredValue> Module_PlayerPrefs::Read(std::string_view key) const {
    // Held values come first, or a read after a held write would return the older stored value.
    if (_held) {
        const auto it = findWrite(*_held, key);
        if (it != _held->end()) return it->value;
    }
    return _store.get(key);
}

void Module_PlayerPrefs::Write(std::string_view key, StoredValue value) {
    if (!_held) {
        if (const auto* number = std::get_if<std::int32_t>(&value))
            _store.setInt(key, *number);
        else
            _store.setString(key, std::get<std::string>(value));
        return;
    }
    // A key written twice keeps its first place in the list and takes the newer value: Coin set to
    // 10 and then 20 commits just 20.
    const auto it = findWrite(*_held, key);
    if (it != _held->end())
        it->value = std::move(value);
    else
        _held->push_back({std::string(key), std::move(value)});
}

bool Module_PlayerPrefs::HoldWrites() {
    if (_held) return false;
    _held.emplace();
    return true;
}

bool Module_PlayerPrefs::CommitHeldWrites() {
    if (!_held) return true;
    // Holding ends before the store is asked, so even after a refusal later writes go straight to
    // the store and the held ones are gone. An empty batch succeeds without calling the store.
    std::vector<StoredWrite> writes = std::move(*_held);
    _held.reset();
    return writes.empty() || _store.setAll(writes);
}

Disposable Module_PlayerPrefs::CreateIntReactiveProperty(ReactiveProperty<int>& property,
                                                         std::string_view key, int defaultValue,
                                                         SavedIntRange range) {
    const int loaded = GetInt(key, defaultValue);
    // With the range 1 to 100000 a saved 0 becomes 1. The default is clamped as well, and min must
    // not exceed max, which std::clamp requires.
    const int kept = std::clamp(loaded, range.min, range.max);
    if (kept != loaded)
        spdlog::warn("saved value \"{}\" is {}, outside {} to {}; using {}", key, loaded, range.min,
                     range.max, kept);
    // Set before subscribing, so the first value the writer stores is the loaded one and not what
    // the property held before.
    property.set(kept);
    // The writer owns a copy of the key, since the view may end with this call, but holds a bare
    // this: the object must outlive the subscription.
    return property.subscribe([this, key = std::string(key)](const int& value) { SetInt(key, value); });
}

Disposable Module_PlayerPrefs::CreateBoolReactiveProperty(ReactiveProperty<bool>& property,
                                                          std::string_view key, bool defaultValue) {
    property.set(GetBool(key, defaultValue));
    return property.subscribe([this, key = std::string(key)](const bool& value) { SetBool(key, value); });
}

Disposable Module_PlayerPrefs::CreateStringReactiveProperty(ReactiveProperty<std::string>& property,
                                                            std::string_view key, std::string defaultValue) {
    property.set(GetString(key, std::move(defaultValue)));
    return property.subscribe(
        [this, key = std::string(key)](const std::string& value) { SetString(key, value); });
}

}  // namespace atelier
