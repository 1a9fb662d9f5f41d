#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace atelier {

// What a key holds: a 32-bit integer or a string.
using StoredValue = std::variant<std::int32_t, std::string>;

// One value to store under one key, as part of a write of several keys at once.
struct StoredWrite {
    std::string key;
    StoredValue value;
};

// The persistent key-value store the saved data lives in. Keys are case-sensitive strings. A write is
// kept when the call returns (no save-on-quit); a write that fails is logged and reported as false.
class IKeyValueStore {
  public:
    virtual ~IKeyValueStore() = default;

    // The value under `key`, or none when the key is missing (or its stored row cannot be read).
    virtual std::optional<StoredValue> get(std::string_view key) const = 0;
    virtual bool setInt(std::string_view key, std::int32_t value) = 0;
    virtual bool setString(std::string_view key, std::string_view value) = 0;
    // Stores every value in one transaction: afterwards, even after the process is killed mid-way, the
    // store holds all of them or none. False (and nothing changed) when the write fails.
    virtual bool setAll(std::span<const StoredWrite> writes) = 0;

    bool has(std::string_view key) const { return get(key).has_value(); }
};

}  // namespace atelier
