#pragma once
// The one object that owns the battle that is running. The battle procedure calls InitBattle when the
// battle scene has been entered, Update every frame and ClearBattle when it leaves; in between every
// battle system reaches the battle through it: the main hero, the mode with its role group and enemy
// manager, the per-battle prop, effect, skill, random-event, star-skill and chest systems, the quality
// flags and the battle camera's placement. The folders below the battle reach the same object through
// their views of it: the fighters' BattleContext, the enemies' EnemyBattleContext and the hero skills'
// SkillBattleContext.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/base/SingletonBase.h"
#include "game/battle/BattleModeBase.h"
#include "game/data/BattleModeEnum.h"
#include "game/data/CameraPosType.h"
#include "game/scene_art/ISceneBattleMode.h"
#include "game/skills/SkillBattleContext.h"
#include "game/skills/VOGlobalSkillInfo.h"

namespace game {

class IBattleEnemyManager;
class IBattleRoleGroup;
class PlayerSystem;
class PropSystem;
class EffectSystem;
class RoleSkillManager;
struct BuffAttributeData;
class BattleRandEvent;
class StarSkill;
class BattleChestManager;

class BattleManager final : public SingletonBase<BattleManager>,
                            public SkillBattleContext,
                            public ISceneBattleMode {
public:
    BattleManager();
    ~BattleManager() override;

    BattleModeEnum SceneBattleMode() const override { return CurrentBattleMode(); }

    // ---- The battle's life (the battle procedure) ----
    // Starts a battle of the mode with the mode's logic (CreateBattleModeLogic; a mode with none runs
    // without a mode): the mode's data, the common data (the trees' "DistanceStartMove", the camera
    // placement), the mode's managers, the entity data pools and the six per-battle systems, the
    // joystick and the events, then the mode's phase chain. A battle still running is cleared first.
    void InitBattle(BattleModeEnum battleMode);
    // The same with the mode logic given (the logic CreateBattleModeLogic makes for the mode, or another).
    void InitBattle(BattleModeEnum battleMode, std::unique_ptr<BattleModeBase> logic);
    // Steps the mode; nothing without one.
    void Update(float deltaTime, float realDeltaTime);
    // Ends the battle: the joystick and the events off, the mode's phases, managers and data cleared,
    // the data pools, the battle's sound list, the experience and the skills emptied. Safe without one.
    void ClearBattle();
    // The logic of a mode: the chapter and the runaway battles; any other value gives none, as an unknown
    // value does.
    static std::unique_ptr<BattleModeBase> CreateBattleModeLogic(BattleModeEnum battleMode);

    // ---- Accessors ----
    IBattleRoleGroup* BattleRoleGroup() const override;
    IBattleEnemyManager* BattleEnemyManager() const override;
    bool IsBattleFinish() const override;
    // The scene of the scene-stuff manager's configuration.
    std::string SceneName() const;
    const SaveBaseConfigInfo* GetSceneCommonConfig() const override;
    // Where the scene-stuff manager last placed the squad's look-at point.
    engine::Vector3 GetMainRolePoint() const;
    // A mode runs, it is this one, and it has not finished.
    bool IsInBattle(BattleModeEnum battleMode) const;
    bool HasRole(int roleId) const;
    // The skill offer of a level-up, drawn by the skill pool (empty outside a battle with one).
    std::vector<VOGlobalSkillInfo> GetSkillByWeight();
    // The squad's skills now: its level skills (without the compound ones, whose row lists two or more
    // components, unless isGetCom), then its evolved skills, then its buff skills.
    std::vector<VOGlobalSkillInfo> GetRoleCurrentSkill(bool isGetCom) const;
    // The summed coefficients of the squad's buff skills, or null without a skill pool.
    BuffAttributeData* GetBuffMiddleware();
    // The mode logic (kept after ClearBattle until the next InitBattle).
    BattleModeBase* CurrentMode() const { return m_BattleModeBase.get(); }

    // ---- Music ----
    // true: the music of the first BATTLE_BGM_DICT entry whose list names the battle scene (nothing
    // when none does or its id is not above 0); false: stops the music.
    void PlayBgMusic(bool isPlay);
    // true: a music id drawn from BATTLE_BGM_BOSS, and the game sounds silenced; false: stops the music.
    void PlayBossWarBgMusic(bool isPlay);
    // The id PlayBgMusic(true) plays for a scene, or 0.
    static int BattleMusicIdOf(const std::string& sceneName);

    // ---- The enclosure fight ----
    // Begin: the battle clock held until further notice, and the enclosure placed around the main hero
    // once it has loaded (named "Enclosure"). End: the clock's hold released, the enclosure destroyed.
    void DealSpecialBattle(bool isBeginOrEnd);

    // ---- Joystick ----
    void OnInputMove(engine::Vector2 deltaPos);
    void OnInputMoveEnd();

    // ---- The per-battle systems (null outside a battle; the prop system is dropped at its end) ----
    PropSystem* GetPropSystem() const { return propSystem.get(); }
    EffectSystem* GetEffectSystem() const override { return effectSystem.get(); }
    RoleSkillManager* GetSkillManager() const override { return skillManager.get(); }
    BattleRandEvent* GetBattleRandEvent() const override { return battleRandEvent.get(); }
    StarSkill* GetStarSkill() const override { return starSkill.get(); }
    BattleChestManager* GetChestManager() const { return chestManager.get(); }
    ISquadSkills* SquadSkills() const override;
    IStarSkills* StarSkills() const override;

    // ---- What the squad, its skills and the enemies ask of the battle ----
    void CameraFollowMainRole() override;
    void CreatRobot() override;
    TargetableObject* SquadFacingTarget(const engine::Vector3& center, float range) override;
    TargetableObject* SquadContactTarget(const engine::Transform& squad, float range) override;
    void RemoveSkillCDIcon(int skillSignID) override;
    int KillEnemyNum() const override;
    // The battle form's skill offer has been refreshed once in this battle.
    bool isUpdateSkill = false;
    int GetAllSkillNum = 0;

    static constexpr const char* EnclosureName = "Enclosure";

private:
    void SubscribeInput();
    void UnsubscribeInput();

    std::unique_ptr<BattleModeBase> m_BattleModeBase;
    std::unique_ptr<PropSystem> propSystem;
    std::unique_ptr<EffectSystem> effectSystem;
    std::unique_ptr<RoleSkillManager> skillManager;
    std::unique_ptr<BattleRandEvent> battleRandEvent;
    std::unique_ptr<StarSkill> starSkill;
    std::unique_ptr<BattleChestManager> chestManager;
    uint64_t m_MoveHandler = 0;
    uint64_t m_MoveEndHandler = 0;
};

} // namespace game
