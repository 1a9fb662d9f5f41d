#pragma once
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/disposable.h"
#include "platform/core/reactive_property.h"
#include "platform/store/key_value_store.h"

namespace atelier {

// Makes self-saving observable values on the key-value store. Each Create... call loads the key (or the
// default when it is missing or holds the wrong kind) into `property` and subscribes a writer that
// stores every value the property publishes under the same key. The first delivery writes the loaded or
// default value straight back, so after the first start every key exists in the store. The returned
// disposable is the writer; keep it as long as the property.
// The values an integer key can meaningfully hold; a saved value outside is brought to the nearest end
// on load, with a warning (a damaged or hand-edited save must not overflow the game's sums).
struct SavedIntRange {
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
};

class Module_PlayerPrefs {
  public:
    explicit Module_PlayerPrefs(IKeyValueStore& store);

    Disposable CreateIntReactiveProperty(ReactiveProperty<int>& property, std::string_view key,
                                         int defaultValue, SavedIntRange range = SavedIntRange{});
    // Stored as 1 (true) or 0 (false); reads true exactly when the stored integer is 1.
    Disposable CreateBoolReactiveProperty(ReactiveProperty<bool>& property, std::string_view key,
                                          bool defaultValue);
    Disposable CreateStringReactiveProperty(ReactiveProperty<std::string>& property, std::string_view key,
                                            std::string defaultValue);

    // Direct access for the rare write that must not go through an observable.
    int GetInt(std::string_view key, int defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    std::string GetString(std::string_view key, std::string defaultValue) const;
    void SetInt(std::string_view key, int value);
    void SetBool(std::string_view key, bool value);
    void SetString(std::string_view key, std::string_view value);

    // Holds every write from now on, instead of storing it, until CommitHeldWrites() stores them all in
    // one transaction: a run killed in between keeps none of them. Reads see the held values. False
    // (and nothing changes) when writes are already held; whoever holds them commits.
    bool HoldWrites();
    // Stores the held writes together and stops holding; false when the store refused them.
    bool CommitHeldWrites();
    bool HoldingWrites() const { return _held.has_value(); }

  private:
    std::optional<StoredValue> Read(std::string_view key) const;
    void Write(std::string_view key, StoredValue value);

    IKeyValueStore& _store;
    // The writes held since HoldWrites(), one per key, the latest value.
    std::optional<std::vector<StoredWrite>> _held;
};

}  // namespace atelier
