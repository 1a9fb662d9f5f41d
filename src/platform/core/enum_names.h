#pragma once
#include <string_view>

#include "platform/core/for_each.h"

// Declares enumName(value) for an enumeration, so that traces and logs can print members by name.
// Use at namespace scope, next to the enumeration:   ATELIER_ENUM_NAMES(GameStateChange, InitLoadingScene,
// ...) An unknown value yields an empty name.
#define ATELIER_ENUM_NAME_CASE_(member) \
    case EnumType_::member:             \
        return #member;
#define ATELIER_ENUM_NAMES(Type, ...)                                             \
    [[maybe_unused]] inline std::string_view enumName(Type value) {               \
        using EnumType_ = Type;                                                   \
        switch (value) { ATELIER_FOR_EACH(ATELIER_ENUM_NAME_CASE_, __VA_ARGS__) } \
        return {};                                                                \
    }
