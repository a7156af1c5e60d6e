/*
 * Builds, steps and tears down one battle at a time, with m_HasBattle telling whether one is
 * running. Start-up goes from mode and quality to data, managers, events and last the mode's
 * logic; teardown first cuts the events, then clears the mode, then the shared pools and systems.
 * The accessors mostly forward to the mode, a per-battle system or a shared manager, with null,
 * false or an empty list standing in for a missing mode or system. Music choice, the enclosure and
 * the hero's joystick flag are handled here directly.
 */
#include "game/battle/BattleManager.h"
#include "game/battle/BattleModeChapter.h"
#include "game/battle/BattleRoleGroupBase.h"
#include "game/battle/minigun/BattleModeMiniGun.h"
#include "game/battle/roadoftrial/BattleModeRoadOfTrial.h"
#include "game/battle/runaway/BattleModeRunaway.h"
#include "game/battle/spider/BattleModeSpider.h"
#include "game/battle/story/BattleModeStory.h"

#include <algorithm>
#include <exception>

#include "behavior/Globals.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/EnumTraits.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/spawn/BattleChestManager.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/campaign/SettingManager.h"
#include "game/core/AssetUtility.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/InputManager.h"
#include "game/core/ResourceExtension.h"
#include "game/core/SoundExtension.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/IBattleEnemyManager.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/BattleRandEvent.h"
#include "game/entity/BattleStopTimeCountRequestEventArgs.h"
#include "game/entity/EffectEntity.h"
#include "game/entity/IBattleRoleGroup.h"
#include "game/entity/PlayerSystem.h"
#include "game/heroes/NewRoleManager.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/StarSkill.h"

namespace game {

namespace {

// Null without the component, and otherwise whatever the component returns, so callers test the
// result before reading it.
const GameConfigInfo* Config() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config ? config->GameConfigInfo() : nullptr;
}

} // namespace

BattleManager::BattleManager() = default;
// Defined here, where the included headers complete the types: the unique_ptr members point to
// classes the header only declares, and deleting them needs the full definitions.
BattleManager::~BattleManager() = default;

// A value without a branch here gives null, which InitBattle accepts and logs.
std::unique_ptr<BattleModeBase> BattleManager::CreateBattleModeLogic(BattleModeEnum battleMode) {
    // The chapter mode receives a factory instead of a finished role group, so the group is made
    // only when that factory is called.
    if (battleMode == BattleModeEnum::CHAPTER)
        return std::make_unique<BattleModeChapter>([] { return std::make_unique<BattleRoleGroupChapter>(); });
    if (battleMode == BattleModeEnum::RUNAWAY) return std::make_unique<BattleModeRunaway>();
    if (battleMode == BattleModeEnum::STORY) return std::make_unique<BattleModeStory>();
    if (battleMode == BattleModeEnum::ROADOFTRIAL) return std::make_unique<BattleModeRoadOfTrial>();
    if (battleMode == BattleModeEnum::SPIDER) return std::make_unique<BattleModeSpider>();
    if (battleMode == BattleModeEnum::MINIGUN) return std::make_unique<BattleModeMiniGun>();
    return nullptr;
}

// ---------------------------------------------------------------- the battle's life

void BattleManager::InitBattle(BattleModeEnum battleMode) {
    // The new mode object is constructed before the other overload clears a running battle, so a
    // mode's constructor can run while the old battle is still up.
    InitBattle(battleMode, CreateBattleModeLogic(battleMode));
}

void BattleManager::InitBattle(BattleModeEnum battleMode, std::unique_ptr<BattleModeBase> logic) {
    // Must come before m_BattleModeBase is replaced, because ClearBattle reaches the old mode's
    // events, managers and data through that pointer.
    if (m_HasBattle) ClearBattle();
    m_HasBattle = true;
    // 1. The mode.
    m_CurrentBattleMode = battleMode;
    // ClearBattle leaves the previous mode object in place; it is this assignment that destroys
    // it.
    m_BattleModeBase = std::move(logic);
    if (!m_BattleModeBase)
        fw::Log::Info("战斗模式 {0} has no battle logic: the battle runs without a mode.",
                      engine::EnumName(battleMode));
    // 2. Quality.
    const int quality = SettingManager::Instance().GetQualityLevel();
    // Level 1 sets neither flag: 2 and above count as high quality, 0 and below as low.
    m_IsHighQuality = quality > 1;
    m_IsLowQuality = quality < 1;
    isUpdateSkill = false;
    GetAllSkillNum = 0;
    CDISPause = false;
    // 3. Data.
    if (m_BattleModeBase) m_BattleModeBase->InitData();
    if (const GameConfigInfo* config = Config())
        bt::Globals::Current().Set("DistanceStartMove", config->BATTLE_FOLLOW_MAIN_ROLE_MOVE_DISTANCE);
    // Read after InitData, which loads the mode's scene configuration. Without one the camera
    // placement keeps its earlier value.
    if (const SaveBaseConfigInfo* scene = GetSceneCommonConfig()) m_CameraPosType = scene->cameraPosType;
    // 4. Managers.
    if (m_BattleModeBase) m_BattleModeBase->InitManager();
    BattleEntityDataPoolManager::Instance().Init();
    // Each assignment from here on also destroys the system left by the previous battle, if there
    // is one.
    propSystem = std::make_unique<PropSystem>();
    effectSystem = std::make_unique<EffectSystem>();
    skillManager = std::make_unique<RoleSkillManager>();
    battleRandEvent = std::make_unique<BattleRandEvent>();
    starSkill = std::make_unique<StarSkill>();
    chestManager = std::make_unique<BattleChestManager>();
    // 5. Events.
    SubscribeInput();
    // Handlers are attached before InitLogic starts the phases, so an event fired by the first
    // phase already reaches them.
    if (m_BattleModeBase) m_BattleModeBase->SubscribeEvents();
    // No null check is needed for these two, since both systems were made just above.
    skillManager->SubscribeEvents();
    propSystem->SubscribeEvents();
    // 6. Logic.
    if (m_BattleModeBase) m_BattleModeBase->InitLogic();
    fw::Log::Info("Battle started: " + engine::EnumName(battleMode) + ".");
}

void BattleManager::Update(float deltaTime, float realDeltaTime) {
    if (m_BattleModeBase) m_BattleModeBase->Update(deltaTime, realDeltaTime);
}

void BattleManager::ClearBattle() {
    if (!m_HasBattle) return;
    // Lowered before the teardown, so a nested call from one of the steps below returns at once.
    m_HasBattle = false;
    // 1. Events.
    UnsubscribeInput();
    if (m_BattleModeBase) m_BattleModeBase->UnsubscribeEvents();
    if (skillManager) skillManager->UnsubscribeEvents();
    if (propSystem) propSystem->UnsubscribeEvents();
    // 2. The mode.
    if (m_BattleModeBase) {
        // The phases go first, as they work with the managers and the data that the next two calls
        // clear.
        m_BattleModeBase->ClearLogic();
        m_BattleModeBase->ClearManager();
        m_BattleModeBase->ClearData();
    }
    // 3. The pools and the per-battle systems.
    BattleEntityDataPoolManager::Instance().Clear();
    SoundExtension::ClearSoundList();
    // ClearExp needs the system, so it comes before the reset. The other per-battle systems are
    // not reset here and stay allocated until the next InitBattle replaces them.
    if (propSystem) propSystem->ClearExp();
    propSystem.reset();
    if (skillManager) skillManager->ClearSkill();
    if (chestManager) chestManager->Clear();
}

// ---------------------------------------------------------------- accessors

IBattleRoleGroup* BattleManager::BattleRoleGroup() const {
    return m_BattleModeBase ? m_BattleModeBase->BattleRoleGroup() : nullptr;
}

IBattleEnemyManager* BattleManager::BattleEnemyManager() const {
    return m_BattleModeBase ? m_BattleModeBase->BattleEnemyManager() : nullptr;
}

bool BattleManager::IsBattleFinish() const {
    return m_BattleModeBase ? m_BattleModeBase->IsBattleFinish() : false;
}

std::string BattleManager::SceneName() const {
    return BattleSceneStuffManager::Instance().SceneName();
}

const SaveBaseConfigInfo* BattleManager::GetSceneCommonConfig() const {
    return m_BattleModeBase ? m_BattleModeBase->GetSceneCommonConfig() : nullptr;
}

engine::Vector3 BattleManager::GetMainRolePoint() const {
    return BattleSceneStuffManager::Instance().MainRolePoint();
}

bool BattleManager::IsInBattle(BattleModeEnum battleMode) const {
    // m_CurrentBattleMode keeps its value after ClearBattle, so it cannot answer alone; the
    // finished flag rules out a battle that has ended.
    return m_BattleModeBase && m_CurrentBattleMode == battleMode && !m_BattleModeBase->IsBattleFinish();
}

bool BattleManager::HasRole(int roleId) const {
    IBattleRoleGroup* group = BattleRoleGroup();
    return group && group->HasRole(roleId);
}

std::vector<VOGlobalSkillInfo> BattleManager::GetSkillByWeight() {
    return skillManager ? skillManager->PickSkill() : std::vector<VOGlobalSkillInfo>{};
}

// Builds the list in three passes, and the fourth constructor argument records which one: 0 for
// level skills, 1 for evolved skills, 2 for buff skills. Null controllers and rows are left out,
// so the list can be shorter than the dictionaries together.
std::vector<VOGlobalSkillInfo> BattleManager::GetRoleCurrentSkill(bool isGetCom) const {
    std::vector<VOGlobalSkillInfo> skills;
    if (!skillManager) return skills;
    for (const auto& [sign, controller] : skillManager->m_SkillDict) {
        const DRNewSkillPPF* row = controller ? controller->skillData : nullptr;
        if (row == nullptr) continue;
        // A row with two components is listed only when isGetCom is true; a row with one or none
        // passes either way.
        if (isGetCom || row->CompoundID().size() <= 1)
            skills.emplace_back(row->Id(), row->SkillSignID(), row->SkillLevel(), 0, row->BestValue());
    }
    for (const auto& [id, controller] : skillManager->m_MaxSkillDic) {
        const DRNewMaxSkillPPF* row = controller ? controller->maxSkilldata : nullptr;
        if (row == nullptr) continue;
        // Evolved skills are listed under the dictionary's key, not an id read from the row, and
        // with level 0.
        skills.emplace_back(id, row->SkillSignID(), 0, 1, row->BestValue());
    }
    for (const auto& [sign, row] : skillManager->m_GlobalBuffDic) {
        if (row == nullptr) continue;
        skills.emplace_back(row->Id(), row->SkillSignID(), row->SkillLevel(), 2, row->BestValue());
    }
    return skills;
}

// The pointer leads into the skill manager itself, so it must not be kept past the next
// InitBattle, which replaces that manager.
BuffAttributeData* BattleManager::GetBuffMiddleware() {
    return skillManager ? &skillManager->m_tempBuffData : nullptr;
}

// ---------------------------------------------------------------- the views below

ISquadSkills* BattleManager::SquadSkills() const {
    return skillManager.get();
}

IStarSkills* BattleManager::StarSkills() const {
    return starSkill.get();
}

void BattleManager::CameraFollowMainRole() {
    BattleSceneStuffManager::Instance().CameraFollowMainRole();
}

void BattleManager::CreatRobot() {
    if (propSystem) propSystem->CreatRobot();
}

TargetableObject* BattleManager::SquadFacingTarget(const engine::Vector3& center, float range) {
    // No distance is compared here: the pick is whichever enemy SkillUtility puts first in its
    // list.
    std::vector<Enemy*>& near = SkillUtility::GetSphereEnemy(center, range, true);
    return near.empty() ? nullptr : near.front();
}

TargetableObject* BattleManager::SquadContactTarget(const engine::Transform& squad, float range) {
    // MonsterLayerMask limits the search. With several hits the first in the list is taken, and
    // with none the result is null.
    std::vector<TargetableObject*>& touching =
        SkillUtility::GetSphereObj(squad, engine::Vector3(), range, Constant::Layer::MonsterLayerMask());
    return touching.empty() ? nullptr : touching.front();
}

void BattleManager::RemoveSkillCDIcon(int skillSignID) {
    BattleUIManager::Instance().RemoveSkillCDIcon(skillSignID);
}

int BattleManager::KillEnemyNum() const {
    return BattleUIManager::Instance().KillEnemyNum;
}

// ---------------------------------------------------------------- music

int BattleManager::BattleMusicIdOf(const std::string& sceneName) {
    const GameConfigInfo* info = Config();
    if (!info || sceneName.empty()) return 0;
    for (const auto& [musicId, scenes] : info->BATTLE_BGM_DICT) {
        // The first entry that lists the scene decides: if its id is -1 the result is 0, and later
        // entries with the same scene are not tried.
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
    const SaveBaseConfigInfo* scene = GetSceneCommonConfig();
    const int musicId = scene ? BattleMusicIdOf(scene->sceneName) : 0;
    // 0 covers a missing configuration, a scene no entry lists and an entry without a usable id;
    // music already playing is then left alone.
    if (musicId <= 0) return;
    try {
        SoundExtension::PlayMusic(*sound, musicId);
    } catch (const std::exception& e) {
        // A music id missing from the music table must not stop the battle from starting.
        fw::Log::Error("Battle music " + std::to_string(musicId) + " cannot play: " + e.what());
    }
}

void BattleManager::PlayBossWarBgMusic(bool isPlay) {
    fw::SoundComponent* sound = GameEntry::Sound();
    if (!sound) return;
    if (!isPlay) {
        SoundExtension::StopMusic(*sound);
        return;
    }
    const GameConfigInfo* info = Config();
    // The draw below needs at least one id, because an empty list would leave no valid index.
    if (!info || info->BATTLE_BGM_BOSS.empty()) {
        fw::Log::Error("BATTLE_BGM_BOSS names no music.");
        return;
    }
    const auto& ids = info->BATTLE_BGM_BOSS;
    // With three ids the call is Range(0, 3), and the index stays within 0 to 2 only as long as
    // the integer form leaves out its upper bound.
    const int musicId = ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
    try {
        SoundExtension::PlayMusic(*sound, musicId);
    } catch (const std::exception& e) {
        fw::Log::Error("Boss music " + std::to_string(musicId) + " cannot play: " + e.what());
    }
    // Reached after a failed play too, since the exception has been caught and logged above.
    SettingManager::Instance().SetGameSoundActive(false);
}

// ---------------------------------------------------------------- the enclosure fight

void BattleManager::DealSpecialBattle(bool isBeginOrEnd) {
    // Fired before anything else, so the request goes out even when the resource component is
    // missing or the prefab fails to load. Begin and end send the same event and differ only in
    // the flag.
    FireGameEvent(this, BattleStopTimeCountRequestEventArgs::Create(-1.f, isBeginOrEnd));
    engine::Engine* engine = engine::Engine::Current();
    if (!isBeginOrEnd) {
        if (engine)
            if (engine::GameObject* enclosure = engine->GetWorld().FindActive(EnclosureName))
                engine::Object::Destroy(enclosure);
        return;
    }
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (!resource) return;
    ResourceExtension::LoadPrefab(
        *resource, AssetUtility::GetEnclosureAsset(),
        [](std::shared_ptr<const fw::Asset> asset) {
            // The load may complete after this method has returned, so the engine and the hero are
            // looked up again here instead of being captured.
            engine::Engine* current = engine::Engine::Current();
            PlayerSystem* hero = BattleManager::Instance().GetMainRole();
            if (!current || !asset || !asset->Prefab()) return;
            engine::GameObject& enclosure = current->GetWorld().Instantiate(asset->Prefab()->root);
            // Without a hero the enclosure keeps the placement it was instantiated with, and is
            // still named below.
            if (hero != nullptr) {
                const engine::Vector3 at = hero->CachedTransform().Position();
                // The hero's height is dropped: a hero at (4, 1.5, 7) puts the enclosure at (4, 0,
                // 7).
                enclosure.GetTransform().SetPosition(engine::Vector3(at.x, 0.f, at.z));
                // The squad's move direction: where its body faces (its motion comes with the squad).
                engine::Vector3 forward = hero->CachedTransform().Forward();
                forward.y = 0.f;
                // A forward of (0.6, 0.8, 0) flattens to (0.6, 0, 0), squared length 0.36, and
                // becomes (1, 0, 0). One that points almost straight up or down leaves next to
                // nothing to normalise, so the enclosure's rotation is then not changed.
                if (forward.SqrMagnitude() > 1e-10f)
                    enclosure.GetTransform().SetForward(forward.Normalized());
            }
            // No pointer to the enclosure is kept; the end of the fight finds it again by this
            // name alone.
            enclosure.SetName(EnclosureName);
        },
        [](const std::string& assetName) {
            // The fight goes on without its walls; the clock is held all the same.
            fw::Log::Warning("The enclosure '{0}' could not be loaded.", assetName);
        });
}

// ---------------------------------------------------------------- joystick

void BattleManager::SubscribeInput() {
    InputManager* input = InputManager::Instance();
    if (!input) return;
    // The returned ids are kept because UnsubscribeInput needs them to remove exactly these two
    // handlers.
    m_MoveHandler =
        input->OnMove().Add([](engine::Vector2 axis) { BattleManager::Instance().OnInputMove(axis); });
    m_MoveEndHandler = input->OnMoveEnd().Add([] { BattleManager::Instance().OnInputMoveEnd(); });
}

void BattleManager::UnsubscribeInput() {
    if (InputManager* input = InputManager::Instance()) {
        // An id of 0 means not subscribed. Both ids are zeroed below even without an input
        // manager, so a repeated call removes nothing twice.
        if (m_MoveHandler) input->OnMove().Remove(m_MoveHandler);
        if (m_MoveEndHandler) input->OnMoveEnd().Remove(m_MoveEndHandler);
    }
    m_MoveHandler = 0;
    m_MoveEndHandler = 0;
}

void BattleManager::OnInputMove(engine::Vector2 deltaPos) {
    (void)deltaPos;
    PlayerSystem* hero = GetMainRole();
    InputManager* input = InputManager::Instance();
    // NoArrowMode blocks the flag only when there is an input manager to report it; without one
    // the flag is still set.
    if (hero == nullptr || (input && input->InputMode() == InputManager::NoArrowMode)) return;
    hero->IsInputMove = true;
}

void BattleManager::OnInputMoveEnd() {
    PlayerSystem* hero = GetMainRole();
    InputManager* input = InputManager::Instance();
    // In NoArrowMode the flag is left as it is, so a squad already marked as moving stays marked.
    if (hero == nullptr || (input && input->InputMode() == InputManager::NoArrowMode)) return;
    engine::Input* pointer = engine::Input::Current();
    // A finger still on the screen keeps the squad moving.
    const bool held = pointer && (pointer->PointerHeld(0) || pointer->TouchCount() > 0);
    // Without a current pointer source held is false, and the flag is lowered.
    if (!held) hero->IsInputMove = false;
}

} // namespace game
