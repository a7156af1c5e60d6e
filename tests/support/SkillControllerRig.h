#pragma once
// A skill controller on the rows of a test skill (sign 926, level row 926001, evolution 9261 "Max01",
// four effect sources) in a started battle with the battle form's icons, a fire point, and every show
// the controllers ask for recorded, whatever the bullets then do.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/NormalEnemy.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/SkillBulletShow.h"
#include "game/skills/controllers/RoleSkillControllerBase.h"
#include "support/HeroHarness.h"

namespace game::skilltest {

inline constexpr int kLevelRow = 926001;
inline constexpr int kEvolutionRow = 9261;
inline constexpr const char* kEffects = "101005,101005,101005,101005";

struct Shot {
    std::string className;
    int number = 0;
    engine::Vector3 point;
    TargetableObject* target = nullptr;
    engine::Transform* parent = nullptr;
    bool evolution = false;
    // What a flight shares with its waiting blast.
    std::shared_ptr<bool> blastDone;
};

struct ControllerRig {
    explicit ControllerRig(tabletest::Cells level, tabletest::Cells evolution = {},
                           float frameStep = 1.f / 60.f)
        : h(frameStep) {
        level["SkillSignID"] = "926";
        level["SkillLevel"] = "1";
        level["SkillEffectSourcesID"] = kEffects;
        level["SkillCD"] = "100";
        h.tables.Add<DRNewSkillPPF>(kLevelRow, level);
        evolution["SkillSignID"] = "926";
        evolution["SkillSignName"] = "Max01";
        evolution["SkillEffectSourcesID"] = kEffects;
        evolution["EffectCD"] = "100";
        h.tables.Add<DRNewMaxSkillPPF>(kEvolutionRow, evolution);
        mode = &h.StartBattle();
        BattleUIManager::Instance().Init();
        fire = &h.engine.GetWorld().CreateObject("FirePos").GetTransform();
    }
    ~ControllerRig() { BattleUIManager::Instance().Clear(); }

    // The controller with the rows (the evolution's when evolved), its volley drawn, the fire point set.
    void SetUp(RoleSkillControllerBase& c, bool evolved) {
        c.skillData = DataTableUtility::GetNewSkillByID(kLevelRow);
        c.maxSkilldata = evolved ? DataTableUtility::GetNewSkillEffectByID(kEvolutionRow) : nullptr;
        c.isMaxSkill = evolved;
        c.maxCD = 100.f;
        c.GetMaxBulletCount();
        c.firePos = fire;
    }
    // One frame of the controller with a volley under way.
    void Burst(RoleSkillControllerBase& c) {
        c.isShoot = true;
        c.OnUpdate(Squad());
    }
    engine::Transform& Squad() { return BattleManager::Instance().GetMainRole()->CachedTransform(); }
    NormalEnemy* AddEnemy(const engine::Vector3& at, EnemyType type = EnemyType::NORMAL) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(100000.f));
        data->Position = at;
        data->m_EnemyType = type;
        NormalEnemy* enemy = h.AddEnemy<NormalEnemy>(*mode, data);
        if (enemy != nullptr) combattest::OnLayer(enemy->CachedTransform(), Constant::Layer::EnemyLayerId());
        return enemy;
    }
    std::vector<int> Numbers() const {
        std::vector<int> out;
        for (const Shot& s : shots)
            out.push_back(s.number);
        return out;
    }

    herotest::HeroHarness h;
    battletest::TestMode* mode = nullptr;
    engine::Transform* fire = nullptr;
    std::vector<Shot> shots;
    SkillBulletShowProbe probe{[this](std::string_view name, const SkillBulletDataLevel& record) {
        shots.push_back({std::string(name), record.SkillNum, record.TargetPos, record.Target.Get(),
                         record.Parent.Get(), record.maxSkillData != nullptr, record.BlastDone});
    }};
};

} // namespace game::skilltest
