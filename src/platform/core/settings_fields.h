#pragma once
// Lists the fields of a settings record for the settings asset reader (GameSettingsRead), so that
// the asset can override any field by its name. Write the list beside the record, in declaration
// order, and add a new field to it when the record grows:
//     ATELIER_SETTINGS_FIELDS(PlayProcessState_CutSettings, StartPos_Scissors, CutSpeed, ...)
// Field types the reader knows: int, float, glm::vec3 ([x, y, z]), glm::quat ([x, y, z, w]),
// AnimationCurve (a list of keys) and other records that have their own list.
#include "platform/core/for_each.h"

#define ATELIER_SETTINGS_FIELD_(member) visit(#member, record.member);

#define ATELIER_SETTINGS_FIELDS(Type, ...)                                                    \
    template <class Visit>                                                                    \
    void visitSettingsFields([[maybe_unused]] Type& record, [[maybe_unused]] Visit&& visit) { \
        ATELIER_FOR_EACH(ATELIER_SETTINGS_FIELD_, __VA_ARGS__)                                \
    }
