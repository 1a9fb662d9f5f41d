#pragma once
#include "platform/core/settings_fields.h"

namespace atelier {

// Starting and reward amounts.
struct Module_DataReadOnly {
    int InitialCoin = 100;  // coins of a new player
};
ATELIER_SETTINGS_FIELDS(Module_DataReadOnly, InitialCoin)

}  // namespace atelier
