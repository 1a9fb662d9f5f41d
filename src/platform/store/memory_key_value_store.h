#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "platform/store/key_value_store.h"

namespace atelier {

// A store that keeps nothing past its own life: tests, and runs with `--save :memory:`. It counts its
// writes so that tests can tell "wrote the same value again" from "did not write"; a write of several
// keys at once counts as one write and one transaction.
class MemoryKeyValueStore : public IKeyValueStore {
  public:
    std::optional<StoredValue> get(std::string_view key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    bool setInt(std::string_view key, std::int32_t value) override {
        ++writes_;
        values_.insert_or_assign(std::string(key), StoredValue{value});
        return true;
    }
    bool setString(std::string_view key, std::string_view value) override {
        ++writes_;
        values_.insert_or_assign(std::string(key), StoredValue{std::string(value)});
        return true;
    }

    bool setAll(std::span<const StoredWrite> writes) override {
        ++writes_;
        ++transactions_;
        for (const StoredWrite& write : writes) values_.insert_or_assign(write.key, write.value);
        return true;
    }

    std::size_t transactionCount() const { return transactions_; }
    std::size_t writeCount() const { return writes_; }
    std::size_t size() const { return values_.size(); }
    const std::map<std::string, StoredValue, std::less<>>& values() const { return values_; }

  private:
    std::map<std::string, StoredValue, std::less<>> values_;
    std::size_t writes_ = 0;
    std::size_t transactions_ = 0;
};

}  // namespace atelier
