/*
 * Turns deaths and skill requests into pickups on the ground, and keeps the battle's experience
 * and level. The drop methods choose what falls, the Create methods build the data and show the
 * entity, and a collected ball comes back through AddExp, which runs UpLevel along the curve that
 * InitExp loaded. Two registries follow the pickups: propList holds entity ids, entered when a
 * PropData is made, and propDic holds spawn points by type, entered by CreatePickup. A collected
 * pickup takes itself out of both, while RemoveAllProp empties them at once.
 */
#include "game/battle/spawn/PropSystem.h"

#include <algorithm>

#include "engine/Random.h"
#include "framework/EntityComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/PickupCoefficients.h"
#include "game/battle/spawn/PickupEntities.h"
#include "game/battle/spawn/PropData.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/GameConfigComponent.h"
#include "game/enemy/IBattleEnemyManager.h"
#include "game/entity/EntityExtension.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/SkillExpDropRequestEventArgs.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

namespace {

const GameConfigInfo* Config() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config ? config->GameConfigInfo() : nullptr;
}

template <class Logic, class Data> void ShowProp(std::shared_ptr<Data> data) {
    EntityExtension::Show<Logic>(EntityShow::ShowPropEntity, std::move(data));
}

} // namespace

PropSystem::PropSystem()
    : propDic(std::make_shared<engine::OrderedMap<DropItemTypeEnum, std::vector<engine::Vector3>>>()) {
    // A new battle starts with the balls' own pickup range, whatever a pull of the last one left.
    PropBase::Exp_TriggerDistance = PropBase::kDefaultExpTriggerDistance;
}

// The handler is bound to this object, so it has to be taken off the event before the object goes.
PropSystem::~PropSystem() {
    UnsubscribeEvents();
}

void PropSystem::SubscribeEvents() {
    // Keeps the handler registered once however often this is called, and tells UnsubscribeEvents
    // whether there is anything to remove.
    if (m_Subscribed) return;
    SubscribeGameEvent(SkillExpDropRequestEventArgs::EventId(),
                       fw::EventHandler::Of(this, &PropSystem::OnSkillExpDrop));
    m_Subscribed = true;
}

void PropSystem::UnsubscribeEvents() {
    if (!m_Subscribed) return;
    UnsubscribeGameEvent(SkillExpDropRequestEventArgs::EventId(),
                         fw::EventHandler::Of(this, &PropSystem::OnSkillExpDrop));
    m_Subscribed = false;
}

void PropSystem::OnSkillExpDrop(void*, const fw::GameEventArgs& e) {
    const auto& drop = static_cast<const SkillExpDropRequestEventArgs&>(e);
    // Each ball makes its own chance roll in CreateExpEntity, so Count is the most that can
    // appear, not a promised number.
    for (int i = 0; i < drop.Count; ++i)
        CreateExpEntity(drop.Position);
}

// ---------------------------------------------------------------- experience

void PropSystem::InitExp() {
    allExpData = DataTableUtility::GetAllExpData();
    m_HasCurve = true;
    nowExp = 0;
    nowlevel = 1;
    // The first row holds the need of level 1. An empty table gives maxlevel 0, and UpLevel then
    // never reads a row.
    maxExp = allExpData.empty() ? 0 : allExpData.front()->MaxExp();
    maxlevel = static_cast<int>(allExpData.size());
}

void PropSystem::ClearExp() {
    nowExp = 0;
    nowlevel = 1;
    allExpData.clear();
    m_HasCurve = false;
}

void PropSystem::AddExp(int exp) {
    nowExp += exp;
    UpLevel();
    RoleSkillController_1019Max03::CDDown();
}

void PropSystem::UpLevel() {
    if (nowlevel < maxlevel && nowExp >= maxExp) {
        // Levels count from 1 and rows from 0, so the row at nowlevel, read before the increment,
        // is the next level's. With rows 10, 20, 40 and 35 experience at level 1: 35 - 10 = 25 at
        // level 2, 25 - 20 = 5 at level 3, where the loop ends with maxExp 40.
        while (nowExp >= maxExp && nowlevel < maxlevel) {
            nowExp -= maxExp;
            maxExp = allExpData[static_cast<size_t>(nowlevel)]->MaxExp();
            nowlevel += 1;
        }
    }
    // Fired without a level gained too, because any experience added changes the percentage shown.
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::UpdateRoleExpPercentage, {}));
}

float PropSystem::GetExpRatio() const {
    if (maxExp <= 0) return 0.f;
    return static_cast<float>(nowExp) / static_cast<float>(maxExp) * 100.f;
}

// ---------------------------------------------------------------- pickups

void PropSystem::InitExpBall() {
    IBattleEnemyManager* enemies = BattleManager::Instance().BattleEnemyManager();
    if (enemies == nullptr) return;
    const std::vector<engine::Vector3> candidates = enemies->InPlayerRangPosList();
    // The integer Range leaves out its upper bound, as pick relies on for its index, so this gives
    // 6 to 13 balls of kind 0 and 2 to 5 of kind 1. Both counts are drawn before the empty check,
    // so the random sequence advances by two draws even when there is no candidate.
    const int kind0 = engine::Random::Range(6, 14);
    const int kind1 = engine::Random::Range(2, 6);
    if (candidates.empty()) return;
    const auto pick = [&]() -> const engine::Vector3& {
        return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    };
    for (int i = 0; i < kind0; ++i)
        CreateExpEntity(pick(), 0);
    for (int i = 0; i < kind1; ++i)
        CreateExpEntity(pick(), 1);
}

// The rolls are independent, so one death can leave a ball, a magnet, a health ball and a bomb
// together.
void PropSystem::DropProp(const engine::Vector3& position) {
    CreateExpEntity(position);
    const GameConfigInfo* config = Config();
    if (config == nullptr) return;
    if (CommonUtility::GetRandomBy10000(config->MagnetProbability)) CreateExpMagnetEntity(position);
    if (CommonUtility::GetRandomBy10000(config->HpBallProbability)) CreateHpBallEntity(position);
    if (CommonUtility::GetRandomBy10000(config->BoomProbability)) CreateBoomEntity(position);
}

void PropSystem::DropPropByEnemyType(EnemyType enemyType, const engine::Vector3& position, bool isBox) {
    if (enemyType == EnemyType::ELITE_PLUSE) {
        CreateExpMagnetEntity(position);
        CreateHpBallEntity(position);
        if (isBox) CreateBoxEntity(position);
    } else if (enemyType == EnemyType::ELITE) {
        CreateHpBallEntity(position);
        if (isBox) CreateBoxEntity(position);
    }
}

// Drops the pickup without a chance roll. Null, the type of an experience ball, falls to the
// default and drops nothing.
void PropSystem::DropPropById(DropItemTypeEnum type, const engine::Vector3& position) {
    switch (type) {
    case DropItemTypeEnum::吸铁石:
        CreateExpMagnetEntity(position);
        break;
    case DropItemTypeEnum::医疗包:
        CreateHpBallEntity(position);
        break;
    case DropItemTypeEnum::炸弹:
        CreateBoomEntity(position);
        break;
    case DropItemTypeEnum::宝箱:
        CreateBoxEntity(position);
        break;
    default:
        break;
    }
}

void PropSystem::CreateExpEntity(const engine::Vector3& position) {
    const GameConfigInfo* config = Config();
    if (config == nullptr) return;
    const float chance = config->ExpBallFall * PickupCoefficient(PickupCoefficientKind::ExperienceDrop);
    if (!CommonUtility::IsPercentTrigger(chance)) return;
    // The index drawn serves twice: it picks the ball's worth from ExpBallAddExp and the asset of
    // its kind.
    CreateExpEntity(position, CommonUtility::GetRandomIndexByWeight(config->ExpBallWeight));
}

void PropSystem::CreateExpEntity(const engine::Vector3& position, int index) {
    const GameConfigInfo* config = Config();
    const std::vector<int> noExp;
    const std::vector<int>& adds = config ? config->ExpBallAddExp : noExp;
    // The content check holds the two lists to one length of at least 2; a ball past them is worth 0.
    const int exp =
        index >= 0 && index < static_cast<int>(adds.size()) ? adds[static_cast<size_t>(index)] : 0;
    auto data = std::make_shared<ExpData>(exp, index);
    data->Position = {position.x + engine::Random::Range(-0.5f, 0.5f), 0.5f,
                      position.z + engine::Random::Range(-0.5f, 0.5f)};
    ShowProp<ExpEntity>(std::move(data));
}

namespace {

template <class Logic, class Data> void CreatePickup(PropSystem& props, const engine::Vector3& position) {
    auto data = std::make_shared<Data>();
    data->Position = PropData::GetRandomPos(position, 3.f, 4.f);
    // Copied out before the move below leaves data empty. The registry must hold exactly this
    // point, since RemovePropPos later looks for an equal one.
    const engine::Vector3 at = data->Position;
    const DropItemTypeEnum type = data->typeEnum;
    ShowProp<Logic>(std::move(data));
    props.AddPropPos(type, at);
}

} // namespace

void PropSystem::CreateExpMagnetEntity(const engine::Vector3& position) {
    CreatePickup<ExpMagnet, ExpMagnetData>(*this, position);
}

void PropSystem::CreateHpBallEntity(const engine::Vector3& position) {
    CreatePickup<HpBall, HpBallData>(*this, position);
}

void PropSystem::CreateBoomEntity(const engine::Vector3& position) {
    CreatePickup<BoomMagnet, BoomData>(*this, position);
}

void PropSystem::CreateBoxEntity(const engine::Vector3& position) {
    CreatePickup<BoxMagnet, BoxData>(*this, position);
}

void PropSystem::CreatRobot() {
    // RobotData is not a PropData and enters no id, so RemoveAllProp leaves the robot shown.
    EntityExtension::Show<RobotMagnet>(EntityShow::ShowPropEntity, std::make_shared<RobotData>());
}

// ---------------------------------------------------------------- registries

void PropSystem::RemoveProp(int id) {
    auto it = std::find(propList.begin(), propList.end(), id);
    if (it != propList.end()) propList.erase(it);
}

void PropSystem::AddPropPos(DropItemTypeEnum type, const engine::Vector3& position) {
    (*propDic)[type].push_back(position);
}

void PropSystem::RemovePropPos(DropItemTypeEnum type, const engine::Vector3& position) {
    // Find rather than the index operator, so asking about a type that never dropped adds no empty
    // list.
    std::vector<engine::Vector3>* list = propDic->Find(type);
    if (list == nullptr) return;
    auto it = std::find(list->begin(), list->end(), position);
    if (it != list->end()) list->erase(it);
}

void PropSystem::RemoveAllProp() {
    // Nothing called from this loop may change propList. The pickups give up their ids in
    // HideRewardEntity, the collection step, and not in OnHide, so hiding them here neither edits
    // the list nor counts them as collected.
    for (int id : propList)
        EntityExtension::HideGameEntity(id);
    propList.clear();
    propDic->Clear();
}

// Counts spawn points, not ids, so experience balls and bomb blasts, which are only in propList,
// are left out.
int PropSystem::PropCount() const {
    int n = 0;
    for (const auto& [type, points] : *propDic)
        n += static_cast<int>(points.size());
    return n;
}

void PropSystem::CountCollected(DropItemTypeEnum type) {
    switch (type) {
    case DropItemTypeEnum::Null:
        ++m_Collected.exp;
        break;
    case DropItemTypeEnum::吸铁石:
        ++m_Collected.magnet;
        break;
    case DropItemTypeEnum::医疗包:
        ++m_Collected.hp;
        break;
    case DropItemTypeEnum::炸弹:
        ++m_Collected.bomb;
        break;
    case DropItemTypeEnum::宝箱:
        ++m_Collected.box;
        break;
    }
}

} // namespace game
