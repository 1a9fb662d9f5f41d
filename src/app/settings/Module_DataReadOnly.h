#pragma once

namespace atelier {

// Starting and reward amounts.
struct Module_DataReadOnly {
    int InitialCoin = 100;  // coins of a new player
};

}  // namespace atelier
