#pragma once
#include <string>
#include <utility>

#include "platform/random/random_source.h"

namespace atelier {

// Turns the id of an unlockable object ("4_2_5", "7_3", ...) into the names of its pictures and of its tool
// model. Names are built from the id's numbers alone; whether an asset of that name exists is the loader's
// business. An id outside the tables (or not made of numbers) gives empty names.
class Module_IdConvertResName {
  public:
    explicit Module_IdConvertResName(RandomSource& random) : _random(random) {}

    // (picture name, shadow picture name).
    std::pair<std::string, std::string> M_GetSpriteName(const std::string& id) const;
    // The same for the id with its second number replaced by a random number from 1 to 9 (decoy pictures).
    std::pair<std::string, std::string> M_GetRandomSpriteName(const std::string& id) const;
    // The tool's 3D model (category 4 only).
    std::string M_GetModelName(const std::string& id) const;

  private:
    RandomSource& _random;
};

}  // namespace atelier
