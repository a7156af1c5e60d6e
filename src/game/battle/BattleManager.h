#pragma once
// The one object that owns the battle that is running. The battle procedure calls InitBattle when the
// battle scene has been entered, Update every frame and ClearBattle when it leaves; in between every
// battle system reaches the battle through it: the main hero, the mode with its role group and enemy
// manager, the per-battle prop, effect, skill, random-event, star-skill and chest systems, the quality
// flags and the battle camera's placement.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/base/SingletonBase.h"
#include "game/battle/BattleModeBase.h"
#include "game/data/BattleModeEnum.h"
#include "game/data/CameraPosType.h"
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

class BattleManager : public SingletonBase<BattleManager> {
public:
    BattleManager();
    ~BattleManager();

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
    // The logic of a mode: none of the six modes has its logic here yet, so every value gives none, as an
    // unknown value does.
    static std::unique_ptr<BattleModeBase> CreateBattleModeLogic(BattleModeEnum battleMode);

    // ---- Accessors ----
    // The role group's main role: null before the mode has a role group and before the squad is shown.
    PlayerSystem* GetMainRole() const;
    IBattleRoleGroup* BattleRoleGroup() const;
    IBattleEnemyManager* BattleEnemyManager() const;
    bool IsBattleFinish() const;
    // The scene of the scene-stuff manager's configuration.
    std::string SceneName() const;
    BattleModeEnum CurrentBattleMode() const { return m_CurrentBattleMode; }
    CameraPosType GetCameraPosType() const { return m_CameraPosType; }
    void SetCameraPosType(CameraPosType type) { m_CameraPosType = type; }
    // The common part of the running mode's scene configuration, or null (no mode).
    const SaveBaseConfigInfo* GetSceneCommonConfig() const;
    // Where the scene-stuff manager last placed the squad's look-at point.
    engine::Vector3 GetMainRolePoint() const;
    // A mode runs, it is this one, and it has not finished.
    bool IsInBattle(BattleModeEnum battleMode) const;
    // Between InitBattle and ClearBattle (with or without a mode).
    bool HasBattle() const { return m_HasBattle; }
    // The heroes of the current team.
    int GetRoleNumber() const;
    bool HasRole(int roleId) const;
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
    EffectSystem* GetEffectSystem() const { return effectSystem.get(); }
    RoleSkillManager* GetSkillManager() const { return skillManager.get(); }
    BattleRandEvent* GetBattleRandEvent() const { return battleRandEvent.get(); }
    StarSkill* GetStarSkill() const { return starSkill.get(); }
    BattleChestManager* GetChestManager() const { return chestManager.get(); }

    // Quality level above 1 / below 1, read when the battle starts.
    bool IsHighQuality() const { return m_IsHighQuality; }
    bool IsLowQuality() const { return m_IsLowQuality; }

    // Skill cooldowns are held (boss entrances and changes of state).
    bool CDISPause = false;
    // The battle form's skill offer has been refreshed once in this battle.
    bool isUpdateSkill = false;
    int GetAllSkillNum = 0;

    static constexpr const char* EnclosureName = "Enclosure";

private:
    void SubscribeInput();
    void UnsubscribeInput();

    std::unique_ptr<BattleModeBase> m_BattleModeBase;
    BattleModeEnum m_CurrentBattleMode = BattleModeEnum::CHAPTER;
    CameraPosType m_CameraPosType = CameraPosType::BACK;
    std::unique_ptr<PropSystem> propSystem;
    std::unique_ptr<EffectSystem> effectSystem;
    std::unique_ptr<RoleSkillManager> skillManager;
    std::unique_ptr<BattleRandEvent> battleRandEvent;
    std::unique_ptr<StarSkill> starSkill;
    std::unique_ptr<BattleChestManager> chestManager;
    bool m_IsHighQuality = false;
    bool m_IsLowQuality = false;
    bool m_HasBattle = false;
    uint64_t m_MoveHandler = 0;
    uint64_t m_MoveEndHandler = 0;
};

} // namespace game
