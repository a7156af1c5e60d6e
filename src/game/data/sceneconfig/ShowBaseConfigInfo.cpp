/*
 * Converts a stage's common settings between the saved record, which holds names, and the show
 * record, which holds scene objects, and previews the stage's hidden models in the open scene. The
 * preview works from two lists: modeList is what the stage wants hidden, tempModelList what
 * OnRefresh has hidden so far, and comparing them tells which models to show again. Loading looks
 * up active objects only, so call ReSet first if models hidden by the preview are to be found.
 */
#include "game/data/sceneconfig/ShowBaseConfigInfo.h"

#include <algorithm>

namespace game {

void ShowBaseConfigInfo::Init(const AuthoringScene* scene) {
    sceneConfigId = 0;
    sceneName = scene ? scene->ActiveSceneName() : std::string();
    isBossWar = false;
    guidPoint = SceneObjectSlot();
    cameraPosType = CameraPosType::BACK;
    stageTriggerNum = 2;
    bossWarInfo = BossWarInfo{};
    weatherInfo = WeatherInfo{};
    modeList.clear();
    stageTriggerList.clear();
    playerBornObjList.clear();
    bornInfoList.clear();
    airDropPointObjList.clear();
}

void ShowBaseConfigInfo::LoadInfo(const SaveBaseConfigInfo& info, const AuthoringScene& scene) {
    // Init empties bornInfoList, which the loop at the end appends to, so a second load does not
    // double the groups. The open scene's name that it sets is then replaced by the saved one.
    Init(&scene);
    stageTriggerNum = info.stageTriggerNum;
    isBossWar = info.isBossWar;
    sceneConfigId = info.SceneConfigId;
    sceneName = info.sceneName;
    cameraPosType = info.cameraPosType;
    guidPoint = SceneObjectSlot::Find(scene, info.guidPointName);
    bossWarInfo.LoadInfo(info.bossWarInfo, scene);
    // The look is copied, not shared: a look tried out on the show record afterwards must not change the
    // record it was loaded from.
    weatherInfo.LoadInfo(info.weatherInfo);
    SceneObjectSlot::Fill(playerBornObjList, scene, info.playerBornPosNameList);
    SceneObjectSlot::Fill(stageTriggerList, scene, info.triggerNameList);
    SceneObjectSlot::Fill(modeList, scene, info.modeNameList);
    SceneObjectSlot::Fill(airDropPointObjList, scene, info.airDropPointNameList);
    for (const auto& saved : info.bornInfoList) {
        ShowMonsterBornInfo group;
        group.LoadInfo(saved, scene);
        bornInfoList.push_back(std::move(group));
    }
}

SaveBaseConfigInfo ShowBaseConfigInfo::SaveInfo() const {
    SaveBaseConfigInfo info;
    info.SceneConfigId = sceneConfigId;
    info.sceneName = sceneName;
    info.cameraPosType = cameraPosType;
    info.stageTriggerNum = stageTriggerNum;
    info.isBossWar = isBossWar;
    info.guidPointName = guidPoint.Name();
    info.bossWarInfo = bossWarInfo.SaveInfo();
    // A copy, so later edits of the show record's look stay out of the saved record.
    info.weatherInfo = weatherInfo.SaveInfo();
    // Names skips empty slots, so a saved list can be shorter than the shown one: an object A, an
    // empty slot and a slot whose object B was not found are saved as A and B.
    info.playerBornPosNameList = SceneObjectSlot::Names(playerBornObjList);
    info.triggerNameList = SceneObjectSlot::Names(stageTriggerList);
    info.modeNameList = SceneObjectSlot::Names(modeList);
    info.airDropPointNameList = SceneObjectSlot::Names(airDropPointObjList);
    for (const auto& group : bornInfoList)
        info.bornInfoList.push_back(group.SaveInfo());
    return info;
}

// Listed models are hidden on each call but join tempModelList once, matched by object. If A and B
// were hidden before and modeList now holds B and C, then C joins, A is shown and dropped, and B
// and C remain.
void ShowBaseConfigInfo::OnRefresh(const AuthoringScene& scene) {
    for (const auto& model : modeList)
        if (model) SetNodeObsOrCol(*model.Object(), false, scene);
    for (const auto& model : modeList) {
        if (!model) continue;
        const bool known =
            std::any_of(tempModelList.begin(), tempModelList.end(),
                        [&](const SceneObjectSlot& s) { return s.Object() == model.Object(); });
        if (!known) tempModelList.push_back(model);
    }
    // Models taken out of the stage's list show again. Their companions' colliders and obstacles stay off
    // until ReSet, as the designers expect from the preview.
    std::erase_if(tempModelList, [&](const SceneObjectSlot& hidden) {
        // The match here is by name, not by object. An entry whose object no longer exists counts
        // as unlisted and is dropped without a SetActive call.
        const bool listed = std::any_of(modeList.begin(), modeList.end(), [&](const SceneObjectSlot& m) {
            return m && hidden && m.Object()->Name() == hidden.Object()->Name();
        });
        if (listed) return false;
        if (hidden) hidden.Object()->SetActive(true);
        return true;
    });
}

// Entries stay in tempModelList, so a second call repeats the same work; the next OnRefresh drops
// those no longer listed.
void ShowBaseConfigInfo::ReSet(const AuthoringScene& scene) {
    for (const auto& model : tempModelList) {
        if (!model) continue;
        model.Object()->SetActive(true);
        SetNodeObsOrCol(*model.Object(), true, scene);
    }
}

// Companions are switched for each mesh-bearing object in the tree, and for operatorObj by its own
// name even if it bears no mesh. The active flag is changed on operatorObj alone.
void ShowBaseConfigInfo::SetNodeObsOrCol(engine::GameObject& operatorObj, bool isActive,
                                         const AuthoringScene& scene) {
    for (engine::GameObject* go : AuthoringScene::Tree(operatorObj))
        if (scene.IsMeshBearing(*go)) SetObsOrCol(go->Name(), isActive, scene);
    SetObsOrCol(operatorObj.Name(), isActive, scene);
    operatorObj.SetActive(isActive);
}

// For a model named Wall the companions are Wall_Collider and Wall_Obstacle, looked up by name in
// the scene and not through the model. Either may be absent and is then skipped.
void ShowBaseConfigInfo::SetObsOrCol(const std::string& name, bool isActive, const AuthoringScene& scene) {
    if (engine::GameObject* collider = scene.FindAny(name + "_Collider"))
        scene.SetCollidersEnabled(*collider, isActive);
    if (engine::GameObject* obstacle = scene.FindAny(name + "_Obstacle"))
        scene.SetObstaclesEnabled(*obstacle, isActive);
}

} // namespace game
