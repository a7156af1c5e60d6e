#pragma once
// Runs the battle of the current battle mode: made when the battle procedure starts, stepped every
// frame, cleared when the battle procedure ends.
// Shell: one logic object per mode with its enemy list and the squad; the modes' phase chains, the
// battle data and the battle managers come with the battle.
#include <memory>
#include <string>

#include "game/base/SingletonBase.h"
#include "game/battle/BattleModeLogic.h"
#include "game/battle/PlayerSystem.h"
#include "game/data/BattleModeEnum.h"

namespace game {

class IBattleEnemyManager;

class BattleManager : public SingletonBase<BattleManager> {
public:
    // Records the mode, makes the mode's logic and the squad and marks a battle running. A battle still
    // running is cleared first.
    void InitBattle(BattleModeEnum mode);
    // Steps the current mode, when there is one.
    void Update(float deltaTime, float realDeltaTime);
    // Ends the battle: drops the mode's logic and the squad and clears the battle's sound list. Safe
    // without a battle.
    void ClearBattle();
    // true: plays the music of the game configuration's battle-music map whose scene list holds the
    // battle scene's name (nothing when none does, or the id is not positive); false: stops the music.
    void PlayBgMusic(bool isPlay);

    // The hero squad of the current battle; null outside a battle.
    PlayerSystem* GetMainRole() { return m_MainRole.get(); }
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
    std::unique_ptr<PlayerSystem> m_MainRole;
    std::string m_BattleSceneName;
};

} // namespace game
