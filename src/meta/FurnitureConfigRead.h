#pragma once
#include "meta/FurnitureConfig.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

// The shop room's item lists for the rest of the game. The game reads and checks the document before the
// first scene (a bad one never gets this far); Initialize takes the lists in.
class FurnitureConfigRead : public IInitializable {
  public:
    explicit FurnitureConfigRead(const FurnitureConfig& document) : _document(document) {}

    void Initialize() override;

    const FurnitureConfig::Items& M_ListOfFurnitureOfLeft() const { return _config.m_ListOfFurnitureOfLeft; }
    const FurnitureConfig::Items& M_ListOfFurnitureOfMiddle() const {
        return _config.m_ListOfFurnitureOfMiddle;
    }
    const FurnitureConfig::Items& M_ListOfFurnitureOfRight() const {
        return _config.m_ListOfFurnitureOfRight;
    }
    const FurnitureConfig::Items& M_ListOf(FurnitureLocation location) const { return _config.Of(location); }

  private:
    const FurnitureConfig& _document;
    FurnitureConfig _config;
};

}  // namespace atelier
