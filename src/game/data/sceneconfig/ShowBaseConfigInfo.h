#pragma once
// The authoring twin of the common part of a scene configuration: it holds the scene objects
// themselves. SaveInfo turns it into the saved record by taking each object's name; LoadInfo looks each
// saved name up among the active objects of the open scene. OnRefresh previews the models the stage
// hides (with their "_Collider" and "_Obstacle" companions switched off) and ReSet brings them back.
#include <string>
#include <vector>

#include "game/data/CameraPosType.h"
#include "game/data/sceneconfig/BossWarInfo.h"
#include "game/data/sceneconfig/SaveBaseConfigInfo.h"
#include "game/data/sceneconfig/SceneObjectSlot.h"
#include "game/data/sceneconfig/ShowMonsterBornInfo.h"

namespace game {

class ShowBaseConfigInfo {
public:
    int sceneConfigId = 0;
    std::string sceneName;
    CameraPosType cameraPosType = CameraPosType::BACK;
    SceneObjectSlot guidPoint;
    WeatherInfo weatherInfo;
    bool isBossWar = false;
    BossWarInfo bossWarInfo;
    std::vector<SceneObjectSlot> playerBornObjList;
    int stageTriggerNum = 2;
    std::vector<SceneObjectSlot> stageTriggerList;
    std::vector<SceneObjectSlot> modeList;
    std::vector<ShowMonsterBornInfo> bornInfoList;
    std::vector<SceneObjectSlot> airDropPointObjList;
    // The models the preview currently hides.
    std::vector<SceneObjectSlot> tempModelList;

    ShowBaseConfigInfo() { Init(nullptr); }

    // Back to a fresh record; the scene name is the open scene's when one is given. The preview's
    // hidden models are kept, so ReSet can still bring them back.
    void Init(const AuthoringScene* scene);
    void LoadInfo(const SaveBaseConfigInfo& info, const AuthoringScene& scene);
    SaveBaseConfigInfo SaveInfo() const;

    void OnRefresh(const AuthoringScene& scene);
    void ReSet(const AuthoringScene& scene);
    void SetNodeObsOrCol(engine::GameObject& operatorObj, bool isActive, const AuthoringScene& scene);
    void SetObsOrCol(const std::string& name, bool isActive, const AuthoringScene& scene);
};

} // namespace game
