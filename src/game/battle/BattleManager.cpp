#include "game/battle/BattleManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/EnumTraits.h"
#include "engine/core/Log.h"
#include "framework/DataNodeComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/data/GameConfigComponent.h"

namespace game {

namespace {
// Starting health of the squad until the battle data gives it the team's attributes.
constexpr int kShellSquadMaxHP = 1000;
} // namespace

void BattleManager::InitBattle(BattleModeEnum mode) {
    if (m_Logic) ClearBattle();
    m_Mode = mode;
    m_Logic = std::make_unique<BattleModeLogic>(mode);
    m_MainRole = std::make_unique<PlayerSystem>();
    m_MainRole->SetMaxHP(kShellSquadMaxHP);
    if (fw::DataNodeComponent* node = GameEntry::DataNode()) {
        if (auto scene = node->TryGetData<std::string>("NextSceneName")) m_BattleSceneName = *scene;
    }
    engine::Logger::Write(engine::LogLevel::Info, "Battle started: " + engine::EnumName(mode) + ".");
}

void BattleManager::Update(float deltaTime, float realDeltaTime) {
    if (m_Logic) m_Logic->Update(deltaTime, realDeltaTime);
}

void BattleManager::ClearBattle() {
    m_Logic.reset();
    m_MainRole.reset();
    SoundExtension::ClearSoundList();
}

IBattleEnemyManager* BattleManager::BattleEnemyManager() {
    return m_Logic ? &m_Logic->EnemyManager() : nullptr;
}

int BattleManager::BattleMusicIdOf(const std::string& sceneName) {
    GameConfigComponent* config = GameEntry::GameConfig();
    const GameConfigInfo* info = config ? config->GameConfigInfo() : nullptr;
    if (!info || sceneName.empty()) return 0;
    for (const auto& [musicId, scenes] : info->BATTLE_BGM_DICT) {
        if (std::find(scenes.begin(), scenes.end(), sceneName) != scenes.end())
            return musicId > 0 ? musicId : 0;
    }
    return 0;
}

void BattleManager::PlayBgMusic(bool isPlay) {
    fw::SoundComponent* sound = GameEntry::Sound();
    if (!sound) return;
    if (!isPlay) {
        SoundExtension::StopMusic(*sound);
        return;
    }
    int musicId = BattleMusicIdOf(m_BattleSceneName);
    if (musicId <= 0) return;
    try {
        SoundExtension::PlayMusic(*sound, musicId);
    } catch (const std::exception& e) {
        // A music id missing from the music table must not stop the battle from starting.
        engine::Logger::Write(engine::LogLevel::Error,
                              "Battle music " + std::to_string(musicId) + " cannot play: " + e.what());
    }
}

} // namespace game
