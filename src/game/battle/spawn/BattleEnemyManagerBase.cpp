/*
 * Keeps the battle's enemies in two lists of handles, those waiting to be activated and those
 * fighting, and runs their creation, activation, sight queries, removal and kill counts. Create
 * requests, born groups and automatic refresh all end in CreateSingleEnemy, which shows the
 * entity; AddEnemy files an enemy in a list, and Activate moves waiting ones to the fight.
 * Removing a fighter can start the next wave through CheckCreateEnemy. Sight queries share a grid
 * that is rebuilt when the frame, the phase or the active list's version changes, so code that
 * edits the active list must call ActiveListChanged. Init opens a battle, and Clear ends it.
 */
#include "game/battle/spawn/BattleEnemyManagerBase.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "engine/Engine.h"
#include "engine/FrameDriver.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/EntityComponent.h"
#include "framework/Log.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/sceneconfig/BattleEnemyClearByDirectionRequestEventArgs.h"
#include "game/enemy/BattleEnemyCreateRequestEventArgs.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

namespace {

const GameConfigInfo* Config() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config ? config->GameConfigInfo() : nullptr;
}

// Resolves the handles into a separate vector and leaves out those that no longer answer. Callers
// can therefore hide or kill enemies while looping, even if that changes the list the handles came
// from.
template <class T> std::vector<T*> Live(const std::vector<fw::EntityHandle<T>>& handles) {
    std::vector<T*> out;
    out.reserve(handles.size());
    for (const auto& handle : handles)
        if (T* live = handle.Get()) out.push_back(live);
    return out;
}

// The place of the live handle of the item's current show in the list, or the end. The item's own handle
// is resolved once and the list's handles compared with it by identity, so a long list costs no lookups.
template <class T>
typename std::vector<fw::EntityHandle<T>>::iterator FindLive(std::vector<fw::EntityHandle<T>>& handles,
                                                             T* item) {
    if (item == nullptr) return handles.end();
    const fw::EntityHandle<T> own(item);
    if (!own.IsAlive()) return handles.end();
    return std::find_if(handles.begin(), handles.end(), [&](const auto& h) { return h.SameShow(own); });
}

template <class T> bool Contains(std::vector<fw::EntityHandle<T>>& handles, T* item) {
    return FindLive(handles, item) != handles.end();
}

// An enemy without data is tallied under monster id 0.
int MonsterIdOf(const Enemy& enemy) {
    return enemy.GetEnemyData() ? enemy.GetEnemyData()->MonsterId() : 0;
}

bool IsValidTarget(const Enemy& enemy) {
    // The flags first: the health is read only for an enemy they let through.
    return !enemy.IsDeaded() && enemy.IsCanHurt && enemy.IsCanSelected && !enemy.IsInAir && !enemy.IsDead();
}

// Squared distances are enough for comparing and sorting and spare a square root; a radius must be
// squared before it is compared with this.
float SqrDistance(const Enemy& enemy, const engine::Vector3& center) {
    return (enemy.CachedTransform().Position() - center).SqrMagnitude();
}

} // namespace

BattleEnemyManagerBase::BattleEnemyManagerBase() = default;

BattleEnemyManagerBase::~BattleEnemyManagerBase() {
    // The handlers are bound to this object, so they have to be gone before it is.
    UnsubscribeEvents();
    StopOwnRoutines();
}

void BattleEnemyManagerBase::StartOn(engine::Behaviour& host, engine::Routine routine) {
    // Drops entries whose host no longer exists, so the list does not keep growing with dead hosts
    // over a battle.
    std::erase_if(m_Routines, [](const auto& r) { return !r.first; });
    engine::RoutineHandle handle = host.StartRoutine(std::move(routine));
    // An empty handle is not kept, as there would be nothing to stop later.
    if (handle) m_Routines.emplace_back(engine::Ref<engine::Behaviour>(&host), handle);
}

void BattleEnemyManagerBase::StopOwnRoutines() {
    // The routines run on hosts that outlive the manager and work on its lists.
    for (auto& [host, handle] : m_Routines)
        if (engine::Behaviour* live = host.Get()) live->StopRoutine(handle);
    m_Routines.clear();
}

// ---------------------------------------------------------------- life cycle

void BattleEnemyManagerBase::Init() {
    // Forgets the enemies of an earlier battle without hiding them; hiding is the work of Clear.
    // The configured born group names are left in place, so InitConfigBornPoint may run before
    // this.
    m_FightTime = 0;
    m_IsCurWaveRefreshComplete = false;
    m_IsAllRefreshComplete = false;
    m_AllEnemyCreatePoint.Clear();
    m_CreateEnemyList.clear();
    m_ActivedEnemyList.clear();
    m_TempBornList.clear();
    m_UsableList.clear();
    m_Enemytypes.clear();
    m_KillEnemyNums.Clear();
    m_Tallies = EnemyTallies{};
    m_SizePoints.clear();
    m_RT_EDBPs.clear();
    m_4vertexs.clear();
    // Marks the sight grid as out of date even though the list is merely emptied.
    ActiveListChanged();
    ReadBornGroups();
    if (const GameConfigInfo* config = Config()) {
        const std::string& scene = BattleManager::Instance().SceneName();
        const auto& standOut = config->STANDOUT_SCENES;
        // The flag makes NaturalEnemyData give its enemies the stand-out entrance instead of the
        // climb-out one.
        if (std::find(standOut.begin(), standOut.end(), scene) != standOut.end()) m_IsStandOut = true;
    }
    SubscribeEvents();
}

void BattleEnemyManagerBase::Clear() {
    // Events and routines stop first, so that neither can add enemies to the lists while they are
    // being emptied.
    UnsubscribeEvents();
    StopOwnRoutines();
    m_FightTime = 0;
    m_IsCurWaveRefreshComplete = false;
    m_IsAllRefreshComplete = false;
    // Loops over a copy of live enemies, since hiding one may lead back into these lists.
    for (Enemy* enemy : Live(m_CreateEnemyList))
        enemy->HideSelf(true);
    for (Enemy* enemy : Live(m_ActivedEnemyList))
        enemy->HideSelf(true);
    m_CreateEnemyList.clear();
    m_ActivedEnemyList.clear();
    ActiveListChanged();
    // The corners and the rectangle ring go; the ellipse ring stays on the camera and is found again
    // by name when the view is measured anew.
    for (auto& point : m_SizePoints)
        if (engine::Transform* t = point.Get()) engine::Object::Destroy(&t->GetGameObject());
    for (auto& point : m_RT_EDBPs)
        if (engine::Transform* t = point.Get()) engine::Object::Destroy(&t->GetGameObject());
    m_AllEnemyCreatePoint.Clear();
    m_TempBornList.clear();
    m_UsableList.clear();
    m_Enemytypes.clear();
    m_KillEnemyNums.Clear();
    m_Tallies = EnemyTallies{};
    m_SizePoints.clear();
    m_4vertexs.clear();
    m_RT_EDBPs.clear();
    m_BornPointNameList.clear();
}

GameEventSubscriptions::HandlerList BattleEnemyManagerBase::EventHandlers() {
    return {
        {BattleEnemyCreateRequestEventArgs::EventId(),
         fw::EventHandler::Of(this, &BattleEnemyManagerBase::OnEnemyCreateRequest)},
        {BattleEnemyDeadResponseEventArgs::EventId(),
         fw::EventHandler::Of(this, &BattleEnemyManagerBase::OnEnemyDead)},
        {BattleEnemyClearByDirectionRequestEventArgs::EventId(),
         fw::EventHandler::Of(this, &BattleEnemyManagerBase::OnClearByDirectionRequest)},
        {UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &BattleEnemyManagerBase::OnUINotify)},
    };
}

void BattleEnemyManagerBase::SubscribeEvents() {
    // The handlers are kept exactly as registered, so the same set can be removed later. Calling
    // this again without UnsubscribeEvents replaces the record while the first registrations
    // remain.
    m_Subscribed = EventHandlers();
    for (const auto& [id, handler] : m_Subscribed)
        SubscribeGameEvent(id, handler);
}

void BattleEnemyManagerBase::UnsubscribeEvents() {
    for (const auto& [id, handler] : m_Subscribed)
        UnsubscribeGameEvent(id, handler);
    // Emptying the record lets the destructor call this after Clear without removing a handler
    // twice.
    m_Subscribed.clear();
}

void BattleEnemyManagerBase::ReadBornGroups() {
    engine::Engine* engine = engine::Engine::Current();
    // Only an active root is found. Without it no group is read, and CreateEnemyByGroup later
    // reports each group name as missing.
    engine::GameObject* root = engine ? engine->GetWorld().FindActive(BORN_POS_ROOT) : nullptr;
    if (root == nullptr) {
        fw::Log::Error(std::string("场景中节点") + BORN_POS_ROOT + "找不到或被关闭!   ***或检查" +
                       BORN_POS_ROOT + "是否有空格 ");
        return;
    }
    // The scene tree has two levels below the root: each child is a group known by its name, and
    // its children are the points. If two groups share a name, the later one replaces the earlier.
    for (engine::Transform* group : root->GetTransform().Children()) {
        std::vector<engine::Ref<engine::Transform>> points;
        for (engine::Transform* point : group->Children())
            points.emplace_back(point);
        m_AllEnemyCreatePoint[group->GetGameObject().Name()] = std::move(points);
    }
}

void BattleEnemyManagerBase::InitConfigBornPoint(const std::vector<SaveMonsterBornInfo>& bornInfoList) {
    // Adds to the names already held; Clear empties them.
    for (const SaveMonsterBornInfo& info : bornInfoList)
        m_BornPointNameList.push_back(info.bornGroupName);
}

// ---------------------------------------------------------------- the lists

std::vector<Enemy*> BattleEnemyManagerBase::CreatedEnemies() const {
    return Live(m_CreateEnemyList);
}

std::vector<Enemy*> BattleEnemyManagerBase::ActiveEnemies() const {
    return Live(m_ActivedEnemyList);
}

size_t BattleEnemyManagerBase::ActiveEnemyCount() const {
    // Counts in place instead of building the vector of ActiveEnemies. Handles that stopped
    // answering may still sit in the list, so its size is not the number of fighters.
    return static_cast<size_t>(std::count_if(m_ActivedEnemyList.begin(), m_ActivedEnemyList.end(),
                                             [](const auto& h) { return h.IsAlive(); }));
}

bool BattleEnemyManagerBase::HasActiveEnemies(size_t count) const {
    size_t live = 0;
    // Stops at the handle that completes the count. Asking for 0 is true even with an empty list.
    for (const auto& handle : m_ActivedEnemyList)
        if (handle.IsAlive() && ++live >= count) return true;
    return count == 0;
}

int BattleEnemyManagerBase::GetActivatedEnemyNumber() {
    return static_cast<int>(ActiveEnemyCount());
}

// Files a shown enemy by how it was made. A trigger enemy is born at once and joins the fight; any
// other, including one without data, waits in the create list until Activate reaches it. The
// tallies go up on each call, while the lists take an enemy once per show.
bool BattleEnemyManagerBase::AddEnemy(Enemy* enemy) {
    if (enemy == nullptr) {
        fw::Log::Warning("添加的怪物是无效的");
        return false;
    }
    const std::shared_ptr<EnemyData>& data = enemy->GetEnemyData();
    const bool byTrigger = data && data->m_BeCreateType == EnemyBeCreateType::TRIGGER;
    ++m_Tallies.created[MonsterIdOf(*enemy)];
    if (data && !data->ClassName.empty()) ++m_Tallies.classes[data->ClassName];
    if (byTrigger) ++m_Tallies.activated[MonsterIdOf(*enemy)];
    if (!byTrigger) {
        if (!Contains(m_CreateEnemyList, enemy)) m_CreateEnemyList.emplace_back(enemy);
    } else {
        enemy->EnemyToBeBorn();
        if (!Contains(m_ActivedEnemyList, enemy)) m_ActivedEnemyList.emplace_back(enemy);
        ActiveListChanged();
    }
    return true;
}

// Takes a fighter out of the active list; a waiting enemy is not touched. An enemy of type OTHER
// is removed as well, yet the answer is false and no wave check follows, so false does not prove
// that the list is unchanged.
bool BattleEnemyManagerBase::RemoveEnemy(Enemy* enemy) {
    if (enemy == nullptr) return false;
    auto it = FindLive(m_ActivedEnemyList, enemy);
    if (it == m_ActivedEnemyList.end()) return false;
    m_ActivedEnemyList.erase(it);
    ActiveListChanged();
    if (enemy->GetEnemyType() == EnemyType::OTHER) return false;
    // Runs after the erase, so the enemy just removed no longer counts toward the minimum.
    CheckCreateEnemy(enemy->Id());
    return true;
}

// Resolves the id through the entity system and hands over to the overload above. If that finds no
// enemy, the active list is searched by the id in the enemy data.
bool BattleEnemyManagerBase::RemoveEnemy(int enemyEntityId) {
    if (fw::EntityComponent* entities = GameEntry::Entity()) {
        if (fw::Entity* entity = entities->GetEntity(enemyEntityId))
            if (auto* enemy = dynamic_cast<Enemy*>(entity->Logic())) return RemoveEnemy(enemy);
    }
    const size_t before = m_ActivedEnemyList.size();
    std::erase_if(m_ActivedEnemyList, [&](const auto& h) {
        Enemy* enemy = h.Get();
        return enemy != nullptr && enemy->GetEnemyData() && enemy->GetEnemyData()->Id() == enemyEntityId;
    });
    if (m_ActivedEnemyList.size() == before) return false;
    ActiveListChanged();
    CheckCreateEnemy(enemyEntityId);
    return true;
}

Enemy* BattleEnemyManagerBase::FindActive(int enemyEntityId) const {
    if (fw::EntityComponent* entities = GameEntry::Entity()) {
        // The entity system answers first and the active list is not consulted for it, so an enemy
        // still waiting can be returned too.
        if (fw::Entity* entity = entities->GetEntity(enemyEntityId))
            if (auto* enemy = dynamic_cast<Enemy*>(entity->Logic())) return enemy;
    }
    for (Enemy* enemy : ActiveEnemies())
        if (enemy->GetEnemyData() && enemy->GetEnemyData()->Id() == enemyEntityId) return enemy;
    return nullptr;
}

std::vector<Enemy*> BattleEnemyManagerBase::GetAllEnemy() {
    // Waiting enemies come first, then the fighters, each group in its list's order.
    std::vector<Enemy*> all = CreatedEnemies();
    for (Enemy* enemy : ActiveEnemies())
        all.push_back(enemy);
    return all;
}

// ---------------------------------------------------------------- creating

void BattleEnemyManagerBase::CreateSingleEnemy(std::shared_ptr<EnemyData> enemyData) {
    if (!enemyData) return;
    // This type ignores its given position and appears at the first point found around the squad
    // within the 15 unit request. Without a point it keeps its position, and the warning is logged
    // if the main role exists.
    if (enemyData->m_EnemyType == EnemyType::ELITE_PLUSE) {
        const std::vector<engine::Vector3> near = GetRoleRoundPoints(15.f);
        if (!near.empty())
            enemyData->Position = near.front();
        else if (BattleManager::Instance().GetMainRole() != nullptr)
            fw::Log::Warning("精英怪找不到主角附近的可行走点，保持原位置：" + enemyData->ClassName);
    }
    // A reference into the data object, valid as long as enemyData still holds it; the move into
    // ShowClass therefore has to stay last.
    const std::string& className = enemyData->ClassName;
    auto cached = m_Enemytypes.find(className);
    // The result is cached even when it is null, so a bad class name is looked up once, while the
    // error is logged for each monster that uses it.
    if (cached == m_Enemytypes.end())
        cached = m_Enemytypes.emplace(className, EntityExtension::FindLogicClass(className)).first;
    if (cached->second == nullptr) {
        // A monster row naming a class the game does not have shows nothing: the error names both.
        fw::Log::Error("找不到怪物的逻辑类：GameMain." + className + "（怪物 " +
                       std::to_string(enemyData->MonsterId()) + "）");
        return;
    }
    EntityExtension::ShowClass(EntityShow::ShowEnemy, *cached->second, std::move(enemyData));
}

void BattleEnemyManagerBase::CreateEnemyByBornPos(const std::shared_ptr<EnemyData>& enemyData,
                                                  const engine::Vector3& bornPos) {
    // The passed data serves as a template for a whole group, so each enemy gets its own object
    // from the pool, with its own id and position, and the shared settings are copied over.
    std::shared_ptr<EnemyData> data =
        BattleEntityDataPoolManager::Instance().GetData<EnemyData>(enemyData->TypeId);
    data->Name = enemyData->Name;
    data->AssetName = enemyData->AssetName;
    data->Rotation = enemyData->Rotation;
    data->Scale = enemyData->Scale;
    data->m_BronType = enemyData->m_BronType;
    data->m_EnemyType = enemyData->m_EnemyType;
    data->RallyPointName = enemyData->RallyPointName;
    data->RallyType = enemyData->RallyType;
    data->Height = enemyData->Height;
    data->m_BeCreateType = enemyData->m_BeCreateType;
    data->Position = bornPos;
    // Alternates two sounds by the parity of the entity id: id 14 gets 1, id 15 gets 2.
    if (data->m_EnemyType == EnemyType::NORMAL) data->SoundType = data->Id() % 2 == 0 ? 1 : 2;
    // Comes after the copied entrance type on purpose, as a point higher than 1 overrides it.
    if (bornPos.y > 1.f) data->m_BronType = EnemyBronType::STANDOUT;
    CreateSingleEnemy(std::move(data));
}

// Starts a routine that spreads the group over several frames and returns at once. The result is
// the number asked for, not the number already shown; an unknown group gives 0.
int BattleEnemyManagerBase::CreateEnemyByGroup(const std::string& bornGroupName, int enemyNumber,
                                               std::shared_ptr<EnemyData> enemyData) {
    const auto* group = m_AllEnemyCreatePoint.Find(bornGroupName);
    if (group == nullptr) {
        fw::Log::Error("不存在这个出生点：" + bornGroupName);
        return 0;
    }
    // Positions are copied out now, so the routine does not depend on the scene's transforms in
    // later frames.
    std::vector<engine::Vector3> points;
    for (const auto& point : *group)
        if (engine::Transform* t = point.Get()) points.push_back(t->Position());
    if (CoroutineManager* host = CoroutineManager::Instance())
        StartOn(*host, CreateAtGroup(std::move(points), enemyNumber, std::move(enemyData)));
    return enemyNumber;
}

engine::Routine BattleEnemyManagerBase::CreateAtGroup(std::vector<engine::Vector3> points, int enemyNumber,
                                                      std::shared_ptr<EnemyData> enemyData) {
    // The parameters are taken by value because the routine goes on after its caller has returned.
    const int n = static_cast<int>(points.size());
    if (n == 0 || !enemyData) co_return;
    // Five enemies on three points may share points; three enemies on five points each get their
    // own.
    const bool repeats = n < enemyNumber;
    std::vector<bool> used(static_cast<size_t>(n), false);
    for (int created = 0; created < enemyNumber;) {
        const int index = engine::Random::Range(0, n);
        if (!repeats && used[static_cast<size_t>(index)]) {
            // Drawing a used point costs a frame and creates nothing, so a nearly full group takes
            // longer to finish.
            co_await engine::NextFrame{};
            continue;
        }
        used[static_cast<size_t>(index)] = true;
        CreateEnemyByBornPos(enemyData, points[static_cast<size_t>(index)]);
        ++created;
        co_await engine::NextFrame{};
    }
}

void BattleEnemyManagerBase::CreateEnemyByAuto(std::shared_ptr<EnemyData> enemyData) {
    if (!enemyData) return;
    engine::Vector3 at = GetViewRoundRandomPoint();
    // The zero vector stands for no point found around the view, so the second search takes over.
    // A point exactly at the origin is treated the same way.
    if (at == engine::Vector3()) at = GetAutoCreatePoint(*enemyData);
    enemyData->Position = at;
    CreateSingleEnemy(std::move(enemyData));
}

void BattleEnemyManagerBase::CreateEnemyByAutoWithBornList(
    std::shared_ptr<EnemyData> enemyData, const std::vector<engine::Vector3>& bornPointList) {
    if (!enemyData || bornPointList.empty()) return;
    enemyData->Position =
        bornPointList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bornPointList.size())))];
    CreateSingleEnemy(std::move(enemyData));
}

// Prepares pool data for the automatic refresh, all but the position, which the caller must set
// before the enemy is shown.
std::shared_ptr<EnemyData> BattleEnemyManagerBase::NaturalEnemyData(int typeId, float difficultRota) const {
    std::shared_ptr<EnemyData> data = BattleEntityDataPoolManager::Instance().GetData<EnemyData>(typeId);
    data->DifficultRota(difficultRota);
    data->Rotation = engine::Quaternion::Identity();
    data->Scale = engine::Vector3(1.f, 1.f, 1.f);
    if (data->m_EnemyType == EnemyType::NORMAL) data->SoundType = data->Id() % 2 == 0 ? 1 : 2;
    data->m_BronType = m_IsStandOut ? EnemyBronType::STANDOUT : EnemyBronType::CLIMBOUT;
    return data;
}

// Reads a whole cell as a decimal number or reports nothing. "12" gives 12; "12a", an empty cell
// and a column beyond the row give no value, so callers can tell a missing number from a real 0.
std::optional<int> BattleEnemyManagerBase::IntCell(const std::vector<std::string>& row, size_t column) {
    if (column >= row.size()) return std::nullopt;
    const std::string& text = row[column];
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end == nullptr || *end != '\0') return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> BattleEnemyManagerBase::FloatCell(const std::vector<std::string>& row, size_t column) {
    if (column >= row.size()) return std::nullopt;
    const std::string& text = row[column];
    // After the parse, end marks the first character not used; anything but the end of the text
    // there rejects the cell, so "1.5x" gives no value.
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (text.empty() || end == nullptr || *end != '\0') return std::nullopt;
    return value;
}

std::shared_ptr<EnemyData> BattleEnemyManagerBase::TriggerEnemyData(int typeId,
                                                                    const MonsterBornRelatedInfo& born) {
    std::shared_ptr<EnemyData> data = BattleEntityDataPoolManager::Instance().GetData<EnemyData>(typeId);
    data->Rotation = engine::Quaternion::Identity();
    data->Scale = engine::Vector3(1.f, 1.f, 1.f);
    // This mark sends the enemy straight into the fight in AddEnemy instead of the waiting list.
    data->m_BeCreateType = EnemyBeCreateType::TRIGGER;
    data->m_BronType = born.bornType;
    data->RallyType = born.rallyType;
    data->RallyPointName = born.rallyPointName;
    return data;
}

engine::Routine BattleEnemyManagerBase::CreateAutoEnemyList(int enemyNum,
                                                            std::vector<std::vector<int>> natualRefreshLib,
                                                            float waitTime, int bornPointNum,
                                                            float difficultRota) {
    // A copy: the list is reused by the next ask.
    const std::vector<engine::Vector3> points = GetAutoEnemyBornPointList(bornPointNum);
    for (int i = 0; i < enemyNum; ++i) {
        // Tested on each round, because the battle can end while the routine waits between two
        // enemies.
        if (BattleManager::Instance().IsBattleFinish()) co_return;
        const int typeId = CommonUtility::GetWeightID(natualRefreshLib);
        // A drawn id of 0 uses up its turn without an enemy and without the wait, so fewer than
        // enemyNum may appear.
        if (typeId == 0) continue;
        std::shared_ptr<EnemyData> data = NaturalEnemyData(typeId, difficultRota);
        // The points are fetched once for the whole batch. Without any, each enemy looks for its
        // own place.
        if (points.empty())
            CreateEnemyByAuto(std::move(data));
        else
            CreateEnemyByAutoWithBornList(std::move(data), points);
        co_await engine::WaitSeconds{waitTime};
    }
}

void BattleEnemyManagerBase::OnEnemyCreateRequest(void*, const fw::GameEventArgs& e) {
    const auto& request = static_cast<const BattleEnemyCreateRequestEventArgs&>(e);
    // The request's own data object is shown: it is shared, never copied.
    if (!request.EnemyData) return;
    // The automatic path overwrites the position in the request; the other keeps it, apart from
    // the elite case in CreateSingleEnemy.
    if (request.IsAutoCreate)
        CreateEnemyByAuto(request.EnemyData);
    else
        CreateSingleEnemy(request.EnemyData);
}

void BattleEnemyManagerBase::OnClearByDirectionRequest(void*, const fw::GameEventArgs& e) {
    const auto& request = static_cast<const BattleEnemyClearByDirectionRequestEventArgs&>(e);
    ClearEnemyByDirection(request.StartPoint, request.ClearDirection, request.ClearType);
}

// ---------------------------------------------------------------- timed waves and activation

engine::Routine BattleEnemyManagerBase::DoCreateEnemyByFightTime() {
    // This body ends at once and creates no enemy.
    co_return;
}

void BattleEnemyManagerBase::StartCreateEnemyByFightTime() {
    CoroutineManager* manager = CoroutineManager::Instance();
    CoroutineMono* host = manager ? manager->BattleAutoCreateEnemyCoroutine() : nullptr;
    if (host == nullptr) return;
    // One wave routine at a time: whatever runs on this host is stopped before the new one starts,
    // so a wave started early replaces the one in progress.
    host->StopAllRoutines();
    if (host->IsActiveAndEnabled()) StartOn(*host, DoCreateEnemyByFightTime());
}

void BattleEnemyManagerBase::StopCreateEnemyByFightTime() {
    CoroutineManager* manager = CoroutineManager::Instance();
    if (CoroutineMono* host = manager ? manager->BattleAutoCreateEnemyCoroutine() : nullptr)
        host->StopAllRoutines();
}

void BattleEnemyManagerBase::CheckCreateEnemy(int enemyEntityId) {
    (void)enemyEntityId;
    const GameConfigInfo* config = Config();
    // Without a config the minimum is 0, which no count can fall below, so no early wave starts.
    const int minimum = config ? config->BATTLE_ENEMY_MIN_LIMIT : 0;
    // The next wave starts early when the current one has been fully created and too few fighters
    // are left. With a minimum of 10, a count of 9 passes this test and 10 does not; both further
    // conditions must agree as well.
    if (m_IsCurWaveRefreshComplete && GetActivatedEnemyNumber() < minimum &&
        IsNeedActiveEnemyLessLimitCreateEnemy() && IsFightTimesLessConfigTimes()) {
        fw::Log::Warning("当场上小怪低于指定数量，立即创建下一波怪!");
        StartCreateEnemyByFightTime();
    }
}

void BattleEnemyManagerBase::ActivationEnemy(int number) {
    if (m_CreateEnemyList.empty() || IsEnemyNumMax()) return;
    int num = 0;
    // IsSCanActive can veto the activation and can also set num. A num of 1 or more replaces the
    // asked number: with number 5, a num of 8 activates up to 8, while 0 leaves 5.
    if (!IsSCanActive(num)) return;
    CoroutineManager* manager = CoroutineManager::Instance();
    CoroutineMono* host = manager ? manager->BattleEnemyActivationCoroutineMgr() : nullptr;
    if (host == nullptr) return;
    // A new call cuts off an activation still running; the enemies it had not reached stay in the
    // waiting list.
    host->StopAllRoutines();
    StartOn(*host, Activate(num < 1 ? number : num));
}

engine::Routine BattleEnemyManagerBase::Activate(int num) {
    // The number of rounds is fixed here, but the list is tested again in each round, since it can
    // shrink while the routine waits for a frame.
    const int k = std::min(num, static_cast<int>(m_CreateEnemyList.size()));
    for (int i = 0; i < k; ++i) {
        if (!m_CreateEnemyList.empty()) {
            Enemy* enemy = m_CreateEnemyList.front().Get();
            // An enemy that is gone or not visible is taken off the waiting list below without
            // joining the fight, and it uses up one of the k rounds.
            if (enemy != nullptr && enemy->Visible()) {
                const EnemyType type = enemy->GetEnemyType();
                // These three types are moved to a fresh place as they join; other types are born
                // where they stand. A zero vector means no place was found and leaves the enemy in
                // position.
                if (type == EnemyType::NORMAL || type == EnemyType::SPECIAL || type == EnemyType::ELITE) {
                    const int showPos = enemy->GetEnemyData() ? enemy->GetEnemyData()->ShowPosType : 0;
                    const engine::Vector3 at = GetActivePos(showPos);
                    if (at != engine::Vector3()) enemy->CachedTransform().SetPosition(at);
                }
                enemy->EnemyToBeBorn();
                // Trigger enemies are tallied in AddEnemy and do not pass through the waiting
                // list, so neither kind is counted twice.
                ++m_Tallies.activated[MonsterIdOf(*enemy)];
                if (!Contains(m_ActivedEnemyList, enemy)) m_ActivedEnemyList.emplace_back(enemy);
                ActiveListChanged();
            }
            m_CreateEnemyList.erase(m_CreateEnemyList.begin());
        }
        // Spreads the work over frames: the first enemy alone, then five per frame. Twelve enemies
        // go as 1, 5, 5 and 1.
        if (i % 5 == 0) co_await engine::NextFrame{};
    }
}

void BattleEnemyManagerBase::OnUpdate(float deltaTime, float realDeltaTime) {
    (void)realDeltaTime;
    if (deltaTime <= 0.f) return; // paused
    UpdateEnemyOutCameraPos();
}

// ---------------------------------------------------------------- queries

void BattleEnemyManagerBase::ClearAllActiveEnemy() {
    // Works on a copy of the live fighters, because a death may remove enemies from the active
    // list.
    for (Enemy* enemy : ActiveEnemies())
        enemy->EnemyDie();
}

// Returns the grid over the active list, rebuilding it if the frame, the phase or the list version
// differs from the last build. Within one phase an enemy's later movement is not seen, which is
// the price for sharing one build among many queries.
const EnemySightIndex& BattleEnemyManagerBase::SightIndex() {
    engine::Engine* engine = engine::Engine::Current();
    const int frame = engine ? engine->Frames().FrameCount() : -1;
    const int phase = engine ? engine->Frames().CurrentPhase() : -1;
    // Between frames (tools and tests placing enemies by hand) every query sees the places as they are.
    const bool fresh = phase >= 0 && frame == m_IndexedFrame && phase == m_IndexedPhase &&
                       m_IndexedVersion == m_ActiveVersion;
    if (fresh) return m_SightIndex;
    // The four arrays run parallel to the active list, so position i means the same enemy in each,
    // and the indices the grid returns lead back to that list.
    const size_t n = m_ActivedEnemyList.size();
    m_SightEnemies.resize(n);
    m_SightPositions.resize(n);
    m_SightPresent.resize(n);
    m_SightTransforms.resize(n);
    // One pass in three stages a few enemies apart: the object behind the handle, then its show state
    // and its transform, then the position. Each stage asks for the memory of the next one ahead, so the
    // reads of neighbouring enemies overlap instead of waiting one after another, and each arrives just
    // before it is read.
    constexpr size_t kAhead = 8;
    const auto takeObject = [&](size_t i) {
        // Taken without a check and used here merely to request memory; the next stage decides
        // whether the object still belongs to this handle.
        Enemy* enemy = m_ActivedEnemyList[i].Unchecked();
        m_SightEnemies[i] = enemy;
        if (enemy != nullptr) enemy->PrefetchShowState();
    };
    const auto takeTransform = [&](size_t i) {
        Enemy* enemy = m_SightEnemies[i];
        const bool live = m_ActivedEnemyList[i].IsShowOf(enemy);
        m_SightPresent[i] = live;
        const engine::Transform* t = live ? &enemy->CachedTransform() : nullptr;
        m_SightTransforms[i] = t;
        if (t != nullptr) t->PrefetchPosition();
    };
    // Runs 16 rounds past the end so the later stages can catch up. With 3 enemies, objects are
    // taken in rounds 0 to 2, transforms in 8 to 10 and positions in 16 to 18.
    for (size_t i = 0; i < n + 2 * kAhead; ++i) {
        if (i < n) takeObject(i);
        if (i >= kAhead && i - kAhead < n) takeTransform(i - kAhead);
        if (i >= 2 * kAhead)
            if (const engine::Transform* t = m_SightTransforms[i - 2 * kAhead])
                m_SightPositions[i - 2 * kAhead] = t->Position();
    }
    m_SightIndex.Build(m_SightPositions, m_SightPresent);
    m_IndexedFrame = frame;
    m_IndexedPhase = phase;
    m_IndexedVersion = m_ActiveVersion;
    return m_SightIndex;
}

// Calls fn for each live fighter within sight of the center, through the grid or, with
// m_UseSightIndex off, by a plain walk. In both ways fn must not change the active list, and it
// must not start another sight query, because the grid path reuses member buffers that a nested
// query would overwrite.
template <class F>
void BattleEnemyManagerBase::ForEachInSight(const engine::Vector3& center, float sight, bool readsHealth,
                                            F&& fn) {
    if (m_ActivedEnemyList.empty()) return;
    const float limit = sight * sight;
    if (!m_UseSightIndex) {
        // Strictly less than: with a sight of 5 the limit is 25, and an enemy exactly 5 away is
        // not reported by this walk.
        for (const auto& handle : m_ActivedEnemyList)
            if (Enemy* enemy = handle.Get(); enemy != nullptr && SqrDistance(*enemy, center) < limit)
                fn(enemy);
        return;
    }
    // The grid measures the places it was built from in this phase, in the active list's order; an
    // enemy hidden since answers no more. The live ones are taken first, their health asked for ahead
    // when the test reads it, then each is handed on (the callers only read).
    SightIndex().Within(center, sight, m_SightCandidates);
    m_SightLive.clear();
    for (int index : m_SightCandidates)
        if (Enemy* enemy = m_ActivedEnemyList[static_cast<size_t>(index)].Get()) {
            m_SightLive.push_back(enemy);
            if (readsHealth) enemy->PrefetchHealth();
        }
    for (Enemy* enemy : m_SightLive)
        fn(enemy);
}

std::vector<Enemy*> BattleEnemyManagerBase::GetEnemyBySight(const engine::Vector3& center, float sight) {
    std::vector<Enemy*> found;
    if (!m_ActivedEnemyList.empty()) found.reserve(50);
    // Takes any live fighter in range, whether or not it can be hurt or selected;
    // GetValidEnemyBySight adds those tests.
    ForEachInSight(center, sight, false, [&](Enemy* enemy) { found.push_back(enemy); });
    return found;
}

std::vector<Enemy*> BattleEnemyManagerBase::GetValidEnemyBySight(const engine::Vector3& center, float sight) {
    std::vector<Enemy*> found;
    found.reserve(std::min<size_t>(50, m_ActivedEnemyList.size()));
    // Passing true asks for the health ahead of time, since IsValidTarget reads it last.
    ForEachInSight(center, sight, true, [&](Enemy* enemy) {
        if (IsValidTarget(*enemy)) found.push_back(enemy);
    });
    return found;
}

int BattleEnemyManagerBase::GetValidEnemyBySightCount(const engine::Vector3& center, float sight) {
    int count = 0;
    // Applies the same test as GetValidEnemyBySight but builds no result vector.
    ForEachInSight(center, sight, true, [&](Enemy* enemy) { count += IsValidTarget(*enemy) ? 1 : 0; });
    return count;
}

bool BattleEnemyManagerBase::IsFindActiveEnemyBySight(const engine::Vector3& center, float sight) {
    bool found = false;
    // The walk cannot be cut short, so once an active enemy is found the flag just skips further
    // tests.
    ForEachInSight(center, sight, false, [&](Enemy* enemy) { found = found || enemy->IsActive(); });
    return found;
}

// Unlike the other sight queries, this one asks the physics world by layer instead of the active
// list, so it needs colliders and returns game objects. Without a physics world the result is
// empty.
std::vector<engine::GameObject*>
BattleEnemyManagerBase::GetValidEnemyBySight(const engine::Transform& centerObj, float sight) {
    std::vector<engine::GameObject*> found;
    found.reserve(5);
    engine::Physics* physics = engine::Physics::Current();
    if (physics == nullptr) return found;
    // The caller takes at most five: the query fills a buffer of five.
    std::array<engine::Collider*, 5> buffer{};
    const int n = physics->OverlapSphere(centerObj.Position(), sight, buffer,
                                         engine::Layers::Mask("Enemy", "Elite", "Boss"));
    for (int i = 0; i < n; ++i)
        if (buffer[static_cast<size_t>(i)] != nullptr) {
            engine::GameObject& object = buffer[static_cast<size_t>(i)]->GetGameObject();
            // Inactive objects are sorted out after the buffer is filled, so they take up places
            // and the result can be shorter than five.
            if (object.ActiveSelf()) found.push_back(&object);
        }
    return found;
}

std::vector<Enemy*> BattleEnemyManagerBase::GetEnemyList(const engine::Vector3& startPoint,
                                                         int direction) const {
    std::vector<Enemy*> selected;
    for (Enemy* enemy : ActiveEnemies()) {
        const engine::Vector3 p = enemy->CachedTransform().Position();
        // Directions 0 and 1 take the larger and smaller z side, 2 and 3 the smaller and larger x
        // side, with the line itself included. From z = 10, direction 0 takes an enemy at 10 or 12
        // but not one at 9. Any other direction selects nobody.
        const bool take = (direction == 0 && p.z >= startPoint.z) ||
                          (direction == 1 && p.z <= startPoint.z) ||
                          (direction == 2 && p.x <= startPoint.x) || (direction == 3 && p.x >= startPoint.x);
        if (take) selected.push_back(enemy);
    }
    return selected;
}

void BattleEnemyManagerBase::ClearEnemyByDirection(const engine::Vector3& startPoint, int direction,
                                                   int clearType) {
    for (Enemy* enemy : GetEnemyList(startPoint, direction)) {
        // Id and type are read before the enemy is hidden or killed, since they may not hold
        // afterwards.
        const int id = enemy->Id();
        const bool counts = enemy->GetEnemyType() != EnemyType::OTHER;
        if (clearType == 1)
            enemy->HideSelf(true);
        else
            enemy->EnemyDie();
        // A hidden enemy's handle no longer answers: it leaves the list by its object.
        const size_t before = m_ActivedEnemyList.size();
        std::erase_if(m_ActivedEnemyList, [&](const auto& h) { return h.Unchecked() == enemy; });
        // If the enemy has already left the list while being hidden or killed, nothing is erased
        // here and the wave check is not repeated.
        if (m_ActivedEnemyList.size() == before) continue;
        ActiveListChanged();
        if (counts) CheckCreateEnemy(id);
    }
}

bool BattleEnemyManagerBase::IsNeedCreateInOutSight() const {
    return BattleSceneStuffManager::Instance().IsNeedOutSightCreateEnemyScene();
}

engine::OrderedMap<int, engine::Vector3>
BattleEnemyManagerBase::GetEnemyPoints(const std::vector<EnemyType>& enemyTypes) {
    engine::OrderedMap<int, engine::Vector3> points;
    if (enemyTypes.empty()) {
        fw::Log::Error("获取怪物的位置中所需怪物类型不正确！");
        return points;
    }
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    if (squad == nullptr) return points;
    std::vector<Enemy*> matching;
    for (Enemy* enemy : ActiveEnemies())
        if (std::find(enemyTypes.begin(), enemyTypes.end(), enemy->GetEnemyType()) != enemyTypes.end())
            matching.push_back(enemy);
    const engine::Vector3 center = squad->CachedTransform().Position();
    // Nearest to the squad first; enemies at equal distance keep their order in the active list.
    std::stable_sort(matching.begin(), matching.end(), [&](const Enemy* a, const Enemy* b) {
        return SqrDistance(*a, center) < SqrDistance(*b, center);
    });
    // Looks at the three nearest at most. One with id 0 is skipped but still uses its place, so
    // the map can hold fewer than three even when more enemies match.
    for (size_t i = 0; i < matching.size() && i < 3; ++i)
        if (matching[i]->Id() != 0) points[matching[i]->Id()] = matching[i]->CachedTransform().Position();
    return points;
}

// ---------------------------------------------------------------- kills

void BattleEnemyManagerBase::OnEnemyDead(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& dead = static_cast<const BattleEnemyDeadResponseEventArgs&>(e);
    Enemy* enemy = FindActive(dead.EnemyEntityId);
    if (enemy == nullptr) return;
    const std::shared_ptr<EnemyData>& data = enemy->GetEnemyData();
    // Enemies made as NPCs count neither in the kill numbers nor in the tallies.
    if (data && data->m_BeCreateType == EnemyBeCreateType::NPC) return;
    m_KillEnemyNums[enemy->GetEnemyType()] += 1;
    ++m_Tallies.killed[MonsterIdOf(*enemy)];
}

void BattleEnemyManagerBase::NotifyKillEnemyCount() {
    // Before the first counted kill there is nothing to report, so no event is fired. The numbers
    // sent are totals since Init, as sending does not reset them.
    if (m_KillEnemyNums.Size() == 0) return;
    FireGameEvent(this, StatisticsEnemyEvent::Create(m_KillEnemyNums, {}));
}

void BattleEnemyManagerBase::OnUINotify(void*, const fw::GameEventArgs& e) {
    const auto& notify = static_cast<const UINotifyEventArgs&>(e);
    // Other UI notifications arrive here as well and are ignored; this one asks for the kill
    // numbers.
    if (notify.NotifyType == UINotifyType::StatisticsForKills) NotifyKillEnemyCount();
}

} // namespace game
