#pragma once
// The enemies' external behaviour trees by battle mode: one for the chapter, mini-gun, runaway and
// road-of-trial modes each and one for every other mode, named by asset path on the start scene
// ("externalNormalBehaviorTree", "ChapterExternalBehavior", "MiniGunExternalBehavior",
// "RunAwayExternalBehavior", "RoadOfTrialExternalBehavior"). The trees are loaded once, when the
// component is given its tree library; a mode's copy is made on request. The enemies take their trees
// from their own configuration, so nothing in the battle asks for these.
#include <array>
#include <memory>
#include <string>

#include "behavior/TreeAsset.h"
#include "framework/FrameworkComponent.h"
#include "game/data/BattleModeEnum.h"

namespace game {

class BehaviorTreeControllerComponent : public fw::FrameworkComponent {
public:
    BehaviorTreeControllerComponent();

    // Loads the five trees in their order (normal, chapter, mini-gun, runaway, road of trial); a path
    // left empty leaves its slot empty, a tree that does not load logs its error and stays empty.
    void InitTrees(bt::TreeLibrary& library);
    // A new copy of the mode's tree; null with the error "<mode>模式没有小怪行为树" when it has none.
    std::unique_ptr<bt::TreeInstance> CreateNewExternalBehaviorByBattleMode(BattleModeEnum battleMode) const;

    void Load(const nlohmann::json& fields) override;

    std::string externalNormalBehaviorTree;
    std::string ChapterExternalBehavior;
    std::string MiniGunExternalBehavior;
    std::string RunAwayExternalBehavior;
    std::string RoadOfTrialExternalBehavior;

    std::shared_ptr<const bt::TreeAsset> externalTree;
    std::shared_ptr<const bt::TreeAsset> chapterExternalTree;
    std::shared_ptr<const bt::TreeAsset> miniGunExternalTree;
    std::shared_ptr<const bt::TreeAsset> runAwayExternalTree;
    std::shared_ptr<const bt::TreeAsset> roadOfTrialExternalTree;
};

} // namespace game
