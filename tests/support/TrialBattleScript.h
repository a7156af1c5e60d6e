#pragma once
// A road-of-trial battle played by script, for the trial land's and the talents' tests: a squad hero that
// records the talent operations asked of it (keeping real hit points), and the calls the trial battle
// makes on the trial land and the talents in their order: the start (with the resume), each layer's
// snapshot, talent and monster group, a cleared layer, the finish and the leaving.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/activities/TrialLandManager.h"
#include "game/battle/RoleTalentManager.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/entity/RoleBase.h"
#include "game/entity/RoleData.h"
#include "support/CombatHarness.h"

namespace game::trialtest {

// A hero that records the talent operations it is asked for instead of changing its attributes.
class RecordingRole : public RoleBase {
public:
    struct Call {
        std::string op;
        float percent = 0.f;
        bool operator==(const Call&) const = default;
    };

    void Use(int roleId, float hp) {
        auto data = combattest::DataWith<RoleData>(combattest::Stats(hp));
        data->TypeId = roleId;
        m_RoleData = data;
        m_Data = data;
    }
    // Takes hit points away (a hit).
    void Lose(int hp) { m_Data->ConsumeHP(hp); }
    void AddHPPercent(float percent) override { calls.push_back({"AddHPPercent", percent}); }
    void AddMaxHpPercent(float percent) override { calls.push_back({"AddMaxHpPercent", percent}); }
    void AddRoleDefPercent(float percent) override { calls.push_back({"AddRoleDefPercent", percent}); }
    void AddRoleCritRate(float percent) override { calls.push_back({"AddRoleCritRate", percent}); }
    void PermanentReduceRoleSkillCd(float percent) override {
        calls.push_back({"PermanentReduceRoleSkillCd", percent});
    }

    std::vector<Call> calls;
};

// The trial battle's calls in the order the mode and its phases make them.
struct TrialBattleScript {
    TrialLandManager& trial = TrialLandManager::Instance();
    RoleTalentManager& talents = RoleTalentManager::Instance();
    RecordingRole* hero = nullptr;
    // The gold of the layer being fought (the chosen group's reward).
    int layerGold = 0;

    // Mode start and preload: a fresh challenge on the difficulty's first layer, a pending resume on
    // its layer with the saved talents taken again and the main hero's saved hit points.
    void Start() {
        trial.ReSetLayer(true);
        if (!trial.IsReConnectBattle()) return;
        talents.DealReconnectTalent(trial.GetTalentInfos());
        for (const auto& role : trial.GeBattleRoleInfos())
            if (role && hero != nullptr && role->RoleId == hero->RoleId() && hero->CurHp() > role->RoleHp)
                hero->Lose(hero->CurHp() - role->RoleHp);
    }
    // Before a layer: the snapshot, the talent when the layer offers one, then the monster group.
    void BeforeLayer(std::optional<int> talentId, int group) {
        trial.UpdateTalentAndRoleInfo(true);
        const DRBattleBaseRoadOfTrial* layer = trial.GetCurrentTrialInfo();
        if (layer != nullptr && layer->PushTowertalent() > 0 && talentId) talents.AddTalent(*talentId);
        const auto groups = trial.GetVOTrialLandMonsterSelelctInfo();
        layerGold = groups.at(static_cast<size_t>(group)).Reward.Num;
    }
    bool AtTopLayer() const {
        const auto rows = DataTableUtility::GetTrialLandLibByDiff(trial.GetDBData()->CurrentDiff);
        return !rows.empty() && rows.back()->PushTowerlayers() == trial.GetCurrentLayer();
    }
    // Every target enemy of the layer is dead: below the top the tower moves on; the top ends the
    // battle with success. Returns whether the battle goes on.
    bool ClearLayer() {
        if (AtTopLayer()) {
            trial.UpdateCheckReConnect(false, false);
            talents.ClearTalent();
            trial.SetPass();
            Finish(true);
            return false;
        }
        trial.UpdateTalentAndRoleInfo(false);
        trial.UpdateDbData(1, layerGold, true);
        return true;
    }
    // The squad fell.
    void Lose() {
        trial.UpdateCheckReConnect(false, false);
        talents.ClearTalent();
        Finish(false);
    }
    // The finish phase and form: the challenge's gold shown and cleared, the challenge counted; the
    // gold shown is returned.
    std::optional<VOUIItemInfo> shownReward;
    void Finish(bool won) {
        shownReward = trial.GetRewardInfo();
        trial.FinishReward();
        trial.UpdateChalleng(true);
        if (!won) trial.UpdateCheckReConnect(false, true);
        Leave();
    }
    void Leave() {
        trial.UpdateCheckReConnect(false, true);
        talents.ClearTalent();
    }
};

} // namespace game::trialtest
