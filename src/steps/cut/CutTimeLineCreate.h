#pragma once
#include "platform/resources/resource_loader.h"
#include "platform/scene/object_ref.h"
#include "steps/cut/TimeLineObjIndex.h"

namespace atelier {

class LevelFacade;
class ModelFacade;
class Resources;
class Scene;
class TimeLineFacade;

// Level construction's timeline branch: creates the cutting pair of the level's garment where the model
// stands, gives the camera timeline its free scissors, and at the end of the cut rebuilds the model in
// the cut garment. The model itself wears the uncut garment while it is cut, so the avatar timeline
// carries only the dashed lines, laid on that garment.
class CutTimeLineCreate {
  public:
    static constexpr const char* kAvatarPrefix = "Clothes_TimeLine_Avatar_";
    static constexpr const char* kCameraPrefix = "Clothes_TimeLine_Camera_";
    static constexpr const char* kScissors = "Scissor_1";

    struct Services {
        TimeLineObjIndex::Services timeLine;
        Scene& scene;
        Resources& resources;
    };
    CutTimeLineCreate(const Services& services, TimeLineFacade& facade, LevelFacade& levelFacade,
                      ModelFacade& modelFacade)
        : _services(services),
          _facade(facade),
          _levelFacade(levelFacade),
          _modelFacade(modelFacade),
          _loader(services.resources) {}

    // Loads and creates both timelines of the level's garment; false (logged) when they cannot be made.
    bool CreateCutTimeLine(Transform* controlObjs);
    // Called by the camera timeline as it is set up: the free scissors under the tool holder.
    void EndCreateCutTimeLine(TimeLineObjIndex& camera);
    // The model is rebuilt wearing the cut garment, in the same place, and poses.
    void TimeLineDestroy();

  private:
    TimeLineObjIndex* CreateOne(const std::string& name);
    // The avatar's lines go on the model's garment as it moves.
    void DressAvatar();

    Services _services;
    TimeLineFacade& _facade;
    LevelFacade& _levelFacade;
    ModelFacade& _modelFacade;
    ResourceLoader _loader;
    Ref<Transform> _controlObjs;
    Ref<Transform> _pairParent;
};

}  // namespace atelier
