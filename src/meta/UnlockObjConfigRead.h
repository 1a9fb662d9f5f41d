#pragma once
#include <map>

#include "meta/UnlockObjConfig.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

// The three object queues for the rest of the game. The game reads and checks the documents before the
// first scene (a bad one never gets this far); Initialize takes them in, progress bar first, then
// models-take, then one-of-three. The unlock facade reads the queues' sizes in its own start-up.
class UnlockObjConfigRead : public IInitializable {
  public:
    using TransformQueue = std::map<int, UnlockObjConfig::SingleUnlockObjWithTransform>;
    using PictureQueue = std::map<int, UnlockObjConfig::SingleUnlockObjWithOutTransform>;

    explicit UnlockObjConfigRead(const UnlockObjDocuments& documents) : _documents(documents) {}

    void Initialize() override;

    const TransformQueue& M_ListOfSingleUnlockObjsWithProgressBar() const { return _progressBar; }
    const TransformQueue& M_ListOfSingleUnlockObjsWithModelsTake() const { return _modelsTake; }
    const PictureQueue& M_ListOfSingleUnlockObjsWith1Of3() const { return _oneOf3; }

  private:
    const UnlockObjDocuments& _documents;
    TransformQueue _progressBar;
    TransformQueue _modelsTake;
    PictureQueue _oneOf3;
};

}  // namespace atelier
