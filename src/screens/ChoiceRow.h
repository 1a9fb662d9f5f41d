#pragma once
#include <vector>

#include "level/PlayProcessStates.h"
#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"

namespace atelier {

class EventBus;
class GameObject;
class LevelFacade;
class RandomSource;
class RectTransform;
class ResourceLoader;
class Scene;
class SpriteAtlas;
class Transform;

// What the playing screen hands a step's choice row when it dresses the row's buttons.
struct ChoiceRowContext {
    Ref<RectTransform> row;         // the row; its first n children are the step's buttons
    const std::vector<int>& needs;  // one button per need, in order
    Scene& scene;
    EventBus& bus;
    RandomSource& random;
    SpriteAtlas& atlas;
    ResourceLoader& loader;
    const LevelFacade& levelFacade;
    const char* panelName;  // for the log
};

// A step's row of choices on the playing screen (colours, patterns, accessories): how its buttons look.
class IChoiceRowPresenter {
  public:
    virtual ~IChoiceRowPresenter() = default;
    // Dresses the buttons the screen copied for the needs; it may take frames, and stops when the row goes.
    // `context` outlives the routine (the screen keeps it while it waits).
    virtual Routine Present(const ChoiceRowContext& context) const = 0;
    // Whether it reshapes the buttons beyond a picture, so that the next row starts again from a clean copy.
    virtual bool ReshapesButtons() const { return false; }
    // Whether its buttons keep their own frames when one is chosen (rather than the selected frame).
    virtual bool DrawsOwnFrames() const { return false; }
};

// The choice rows of the step kinds that have one.
class IChoiceRowPresenters {
  public:
    virtual ~IChoiceRowPresenters() = default;
    virtual const IChoiceRowPresenter* ChoiceRowOf(PlayProcessStates kind) const = 0;
};

// The frame child ("Frame") of a choice button's image, or none.
class Image;
Image* ChoiceFrameOf(Transform& button);

// Rows of buttons copied from their first child. Leaves only the first child, destroying the others one a
// frame (destroyed objects leave at the end of the frame); stops when the row goes.
Routine TrimChoiceRow(Scene& scene, Ref<RectTransform> row);
// Shows the first child when there are any choices and copies it until the row has `count` buttons.
void FillChoiceRow(Scene& scene, Transform& row, int count);

}  // namespace atelier
