#pragma once
// Runs the battle of the current battle mode: made when the battle procedure starts, stepped every
// frame, cleared when the battle procedure ends.
// Shell: one logic object per mode with its enemy list, and the squad shown from a placeholder team; the
// modes' phase chains, the role group, the battle data and the battle managers come with the battle.
#include <memory>
#include <string>

#include "framework/entity/EntityHandle.h"
#include "game/base/SingletonBase.h"
#include "game/battle/BattleModeLogic.h"
#include "game/data/BattleModeEnum.h"
#include "game/entity/PlayerSystem.h"

namespace game {

class IBattleEnemyManager;

class BattleManager : public SingletonBase<BattleManager> {
public:
    // Records the mode and the quality flags, makes the mode's logic, starts the entity data pools and the
    // effects, asks for the squad entity and marks a battle running. A battle still running is cleared
    // first. The squad is the main role once its entity has been shown (a frame or two later).
    void InitBattle(BattleModeEnum mode);
    // Steps the current mode, when there is one.
    void Update(float deltaTime, float realDeltaTime);
    // Ends the battle: drops the mode's logic, hides the squad, clears the effects, the entity data pools
    // and the battle's sound list. Safe without a battle.
    void ClearBattle();
    // true: plays the music of the game configuration's battle-music map whose scene list holds the
    // battle scene's name (nothing when none does, or the id is not positive); false: stops the music.
    void PlayBgMusic(bool isPlay);

    // The hero squad of the current battle once its entity is shown; null outside a battle.
    PlayerSystem* GetMainRole() { return m_Logic ? m_MainRole.Get() : nullptr; }
    // The squad entity makes itself the main role whenever it is shown.
    void SetMainRole(PlayerSystem* role) { m_MainRole = fw::EntityHandle<PlayerSystem>(role); }
    // The heroes the squad carries (one placeholder hero until the role group builds the team).
    int GetRoleNumber() const { return 1; }
    // Quality level above 1 / below 1, read when the battle starts.
    bool IsHighQuality() const { return m_IsHighQuality; }
    bool IsLowQuality() const { return m_IsLowQuality; }
    // The current mode's enemy manager; null outside a battle.
    IBattleEnemyManager* BattleEnemyManager();
    bool IsInBattle() const { return m_Logic != nullptr; }
    // The mode of the running battle (of the last one after it is cleared).
    BattleModeEnum CurrentMode() const { return m_Mode; }
    // The running mode's logic; null outside a battle.
    BattleModeLogic* CurrentLogic() { return m_Logic.get(); }

    // The scene whose music PlayBgMusic chooses. InitBattle takes it from the data node
    // ("NextSceneName", written by the menu when it starts the battle).
    const std::string& BattleSceneName() const { return m_BattleSceneName; }
    void SetBattleSceneName(std::string sceneName) { m_BattleSceneName = std::move(sceneName); }

    // The id PlayBgMusic(true) plays for a scene: the first entry of the game configuration's map whose
    // list holds the scene, when that id is above 0; otherwise 0 (no music).
    static int BattleMusicIdOf(const std::string& sceneName);

private:
    BattleModeEnum m_Mode = BattleModeEnum::CHAPTER;
    std::unique_ptr<BattleModeLogic> m_Logic;
    fw::EntityHandle<PlayerSystem> m_MainRole;
    bool m_IsHighQuality = false;
    bool m_IsLowQuality = false;
    std::string m_BattleSceneName;
};

} // namespace game
