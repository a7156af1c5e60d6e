/*
 * Turns five configured asset paths into loaded trees and hands out new instances of them. Load
 * copies the paths from JSON, InitTrees fills the slot paired with each path, and
 * CreateNewExternalBehaviorByBattleMode reads only the slots. The paths must therefore be set
 * before InitTrees runs, and a path changed later has no effect until it runs again.
 */
#include "game/core/BehaviorTreeControllerComponent.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"
#include "engine/core/EnumTraits.h"
#include "framework/Log.h"
#include "game/core/CustomComponentOrder.h"

namespace game {

BehaviorTreeControllerComponent::BehaviorTreeControllerComponent() {
    // The text must match the class name in the order table; with its 21 rows, an unmatched name
    // would get priority 22.
    SetFrameworkPriority(CustomComponentOrder::Of("BehaviorTreeControllerComponent"));
}

void BehaviorTreeControllerComponent::Load(const nlohmann::json& fields) {
    FrameworkComponent::Load(fields);
    if (!fields.is_object()) return;
    for (auto [name, field] : {std::pair{"externalNormalBehaviorTree", &externalNormalBehaviorTree},
                               std::pair{"ChapterExternalBehavior", &ChapterExternalBehavior},
                               std::pair{"MiniGunExternalBehavior", &MiniGunExternalBehavior},
                               std::pair{"RunAwayExternalBehavior", &RunAwayExternalBehavior},
                               std::pair{"RoadOfTrialExternalBehavior", &RoadOfTrialExternalBehavior}}) {
        auto it = fields.find(name);
        // A missing or null field keeps the member's current value, so loading again does not
        // clear a path.
        if (it == fields.end() || it->is_null()) continue;
        // Fields earlier in the list are already stored when this throws.
        if (!it->is_string())
            throw std::runtime_error(std::string("'") + name + "' must be a tree path (text)");
        *field = it->get<std::string>();
    }
}

void BehaviorTreeControllerComponent::InitTrees(bt::TreeLibrary& library) {
    for (auto [path, slot] : {std::pair{&externalNormalBehaviorTree, &externalTree},
                              std::pair{&ChapterExternalBehavior, &chapterExternalTree},
                              std::pair{&MiniGunExternalBehavior, &miniGunExternalTree},
                              std::pair{&RunAwayExternalBehavior, &runAwayExternalTree},
                              std::pair{&RoadOfTrialExternalBehavior, &roadOfTrialExternalTree}}) {
        // Emptied first, so a rerun with an empty path or a failed load does not keep the old
        // tree.
        slot->reset();
        if (path->empty()) continue;
        // Caught per tree, so one content error does not stop the remaining trees from loading.
        try {
            *slot = library.Load(*path);
        } catch (const engine::ContentError& e) {
            fw::Log::Error("{0}", e.what());
        }
    }
}

std::unique_ptr<bt::TreeInstance>
BehaviorTreeControllerComponent::CreateNewExternalBehaviorByBattleMode(BattleModeEnum battleMode) const {
    const bt::TreeAsset* picked = nullptr;
    switch (battleMode) {
    case BattleModeEnum::CHAPTER:
        picked = chapterExternalTree.get();
        break;
    case BattleModeEnum::MINIGUN:
        picked = miniGunExternalTree.get();
        break;
    case BattleModeEnum::RUNAWAY:
        picked = runAwayExternalTree.get();
        break;
    case BattleModeEnum::ROADOFTRIAL:
        picked = roadOfTrialExternalTree.get();
        break;
    default:
        picked = externalTree.get();
        break;
    }
    // A listed mode with an empty slot ends here; it does not fall back to the normal tree.
    if (picked == nullptr) {
        fw::Log::Error("{0}模式没有小怪行为树", engine::EnumName(battleMode));
        return nullptr;
    }
    return picked->Instantiate(nullptr);
}

} // namespace game
