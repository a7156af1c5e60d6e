/*
 * Passes a scene name to the framework's scene component; true means the request was made, not
 * that loading finished.
 */
#include "game/debug/LoadExamples.h"

#include "framework/SceneComponent.h"
#include "game/core/GameEntry.h"

namespace game {

bool LoadExamples::LoadScene(const std::string& sceneAssetName) {
    fw::SceneComponent* scenes = GameEntry::Scene();
    if (scenes == nullptr) return false;
    scenes->LoadScene(sceneAssetName);
    return true;
}

} // namespace game
