#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace atelier {

// A 64-bit digest built up from values (FNV-1a over their bytes), for telling cheaply whether what a frame
// draws is the same as before. Equal inputs give equal digests; different ones almost surely differ.
class Fingerprint {
  public:
    void addBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= bytes[i];
            value_ *= 0x100000001b3ull;
        }
    }
    template <typename T>
    void add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        addBytes(&value, sizeof(T));
    }
    void add(std::string_view text) {
        add(text.size());
        addBytes(text.data(), text.size());
    }
    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace atelier
