#include "game/battle/BattleManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/EnumTraits.h"
#include "engine/core/Log.h"
#include "framework/DataNodeComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/data/GameConfigComponent.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/RoleData.h"
#include "game/entity/VOAttributeInfo.h"
#include "game/menu/SettingManager.h"

namespace game {

namespace {

// The squad's attributes until the role group gives it the team's: 1000 HP, one attack a second.
constexpr float kShellSquadMaxHP = 1000.f;

std::shared_ptr<RoleData> ShellSquadData() {
    VOAttributeInfo attributes;
    for (AttributeTypeEnum type : engine::EnumValues<AttributeTypeEnum>())
        if (static_cast<int>(type) < 100) attributes.SetFloatValue(type, 0.f);
    attributes.SetFloatValue(AttributeTypeEnum::MAX_HP, kShellSquadMaxHP);
    attributes.SetFloatValue(AttributeTypeEnum::HP, kShellSquadMaxHP);
    attributes.SetFloatValue(AttributeTypeEnum::ATTACK_SPEED, 1.f);
    auto data = std::make_shared<RoleData>();
    data->Attributes().Init(attributes);
    data->AssetName = PlayerSystem::SquadAssetName;
    data->CreateType = 1;
    data->IsActive = true;
    data->ShapeFactor = 1.f;
    return data;
}

} // namespace

void BattleManager::InitBattle(BattleModeEnum mode) {
    if (m_Logic) ClearBattle();
    m_Mode = mode;
    const int quality = SettingManager::Instance().GetQualityLevel();
    m_IsHighQuality = quality > 1;
    m_IsLowQuality = quality < 1;
    m_Logic = std::make_unique<BattleModeLogic>(mode);
    BattleEntityDataPoolManager::Instance().Init();
    EffectManager::Instance().Init();
    m_MainRole.Reset();
    EntityExtension::ShowRole(ShellSquadData());
    if (fw::DataNodeComponent* node = GameEntry::DataNode()) {
        if (auto scene = node->TryGetData<std::string>("NextSceneName")) m_BattleSceneName = *scene;
    }
    engine::Logger::Write(engine::LogLevel::Info, "Battle started: " + engine::EnumName(mode) + ".");
}

void BattleManager::Update(float deltaTime, float realDeltaTime) {
    if (m_Logic) m_Logic->Update(deltaTime, realDeltaTime);
}

void BattleManager::ClearBattle() {
    if (m_Logic) m_Logic->EnemyManager().ClearAllActiveEnemy();
    m_Logic.reset();
    if (PlayerSystem* role = m_MainRole.Get()) EntityExtension::HideEntity(role);
    m_MainRole.Reset();
    EffectManager::Instance().Clear();
    BattleEntityDataPoolManager::Instance().Clear();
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
