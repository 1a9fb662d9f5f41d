/*
 * Turns typed values into the ordered JSON of a trace line, choosing the conversion for each type
 * at compile time. The macros at the end generate describe functions that pass each listed member
 * to TraceFields::field, which drops reference-like types and hands the rest to toJson. toJson
 * calls itself for optionals and maps, and goes back through describe for nested records, so one
 * call on an outer record walks the whole tree. A type that fits no branch stops the build.
 */
#pragma once
#include <charconv>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/for_each.h"

namespace atelier {

// A float written the way a person would read it back: 0.3f becomes 0.3, not 0.30000001192092896.
inline double readableFloat(float value) {
    // to_chars without a precision gives the shortest text that reads back to the same float, and
    // 32 characters are ample for that. Parsing the text as a double then yields the double
    // nearest to the short decimal.
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    double out = 0;
    std::from_chars(text, result.ptr, out);
    return out;
}

// Declared ahead because Describable names it before the class is defined.
class TraceFields;

// Met when an enumName overload exists for the enum; toJson then writes the name rather than the
// number.
template <class T>
concept HasEnumName = std::is_enum_v<T> && requires(T v) {
    { enumName(v) } -> std::convertible_to<std::string_view>;
};

// Met by a record with a describe overload, normally generated by ATELIER_DESCRIBE in the record's
// own namespace, where argument-dependent lookup finds it.
template <class T>
concept Describable = requires(const T& v, TraceFields& out) {
    describe(v, out);
};

// Things a trace leaves out: callbacks, pictures, scene objects and other references.
template <class T>
concept OmittedFromTrace = std::is_pointer_v<T> || requires {
    typename T::element_type;
} || requires {
    typename T::result_type;
} || requires(const T& v) {
    v.isTraceOmitted();
};

// Builds the JSON object of one trace line, field by field, in declaration order.
class TraceFields {
  public:
    explicit TraceFields(nlohmann::ordered_json& target) : target_(target) {}

    template <class V>
    void field(const char* name, const V& value) {
        // An omitted member leaves no key at all, unlike an empty optional, which is written as
        // null. The test applies to the member's own type, not to what an optional or map holds.
        if constexpr (OmittedFromTrace<V>) {
            return;
        } else {
            target_[name] = toJson(value);
        }
    }

    template <class V>
    static nlohmann::ordered_json toJson(const V& value) {
        if constexpr (std::is_same_v<V, bool>) {
            return value;
        } else if constexpr (std::is_same_v<V, float>) {
            return readableFloat(value);
        } else if constexpr (std::is_arithmetic_v<V>) {
            return value;
        } else if constexpr (HasEnumName<V>) {
            std::string_view name = enumName(value);
            // An enum value without a name falls back to its number, so it still shows in the
            // trace.
            if (name.empty()) return static_cast<long long>(value);
            return std::string(name);
        } else if constexpr (std::is_enum_v<V>) {
            return static_cast<long long>(value);
        } else if constexpr (std::is_convertible_v<V, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<V, glm::vec3>) {
            return nlohmann::ordered_json::array(
                {readableFloat(value.x), readableFloat(value.y), readableFloat(value.z)});
        } else if constexpr (requires {
                                 typename V::value_type;
                                 value.has_value();
                             }) {
            if (!value.has_value()) return nullptr;
            return toJson(*value);
        } else if constexpr (requires {
                                 typename V::key_type;
                                 typename V::mapped_type;
                             }) {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            // Keys must convert explicitly to std::string; entries follow the map's own iteration
            // order.
            for (const auto& [k, v] : value) object[std::string(k)] = toJson(v);
            return object;
        } else if constexpr (Describable<V>) {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            TraceFields nested(object);
            describe(value, nested);
            return object;
        } else {
            // The condition depends on V, so it fails only when this branch is instantiated for an
            // actual type.
            static_assert(sizeof(V) == 0, "no trace form for this field type");
        }
    }

  private:
    // Held by reference: the JSON object must outlive this writer.
    nlohmann::ordered_json& target_;
};

}  // namespace atelier

// Relies on the names out and record, which are the parameters of the generated describe function.
#define ATELIER_TRACE_FIELD_(member) out.field(#member, record.member);

// Describes a plain record for the trace, listing its fields in declaration order.
#define ATELIER_DESCRIBE(Type, ...)                                                       \
    [[maybe_unused]] inline void describe([[maybe_unused]] const Type& record,            \
                                          [[maybe_unused]] ::atelier::TraceFields& out) { \
        ATELIER_FOR_EACH(ATELIER_TRACE_FIELD_, __VA_ARGS__)                               \
    }

// Gives a bus message its name in the trace and lists its fields, in the two functions the bus looks for
// (see NamedMessage in platform/core/event_bus.h):
//   ATELIER_MESSAGE(Event_CameraChange, _CameraType, _Time)
#define ATELIER_MESSAGE(Type, ...)                                                                        \
    [[maybe_unused]] constexpr std::string_view messageName(const Type*) {                                \
        return #Type;                                                                                     \
    }                                                                                                     \
    ATELIER_DESCRIBE(Type __VA_OPT__(, ) __VA_ARGS__)                                                     \
    [[maybe_unused]] inline void writeMessageFields(const Type& record, nlohmann::ordered_json& fields) { \
        ::atelier::TraceFields out(fields);                                                               \
        describe(record, out);                                                                            \
    }
