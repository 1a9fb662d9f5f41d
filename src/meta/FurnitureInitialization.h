#pragma once
#include "platform/engine/lifecycle.h"

namespace atelier {

class Module_DataSave;

// Repairs the saved slot lists at start-up: every location's list gets at least its four slots, an empty
// one four empty slots; a longer list stays as it is (the extra entries stand for no slot and are ignored).
class FurnitureInitialization : public IInitializable {
  public:
    static constexpr int m_locationCountOfLeft = 4;
    static constexpr int m_locationCountOfMiddle = 4;
    static constexpr int m_locationCountOfRight = 4;

    explicit FurnitureInitialization(Module_DataSave& dataSave) : _dataSave(dataSave) {}

    void Initialize() override;

  private:
    Module_DataSave& _dataSave;
};

}  // namespace atelier
