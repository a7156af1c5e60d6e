/*
 * Turns a show kind and a data object into one ShowEntity call on the entity manager. Show and
 * ShowByClassName both lead to ShowClass, which resolves the route and asset path and passes them
 * to ShowInGroup; ShowSceneEntity enters there directly. ShowInGroup is where shows are refused
 * and where skill entities are announced to the tally. Hiding works from an entity or from a bare
 * id, and only the first form offers the data object back to the pool.
 */
#include "game/entity/EntityExtension.h"

#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "game/core/AssetUtility.h"
#include "game/core/GameEntry.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/EnemySkillEntityTally.h"
#include "game/entity/GameEffect.h"
#include "game/entity/GameEntity.h"
#include "game/entity/MiniGun.h"
#include "game/entity/PlayerSystem.h"

namespace game {

int EntityExtension::s_SerialId = 0;

namespace {

// This table and the EntityShow enum expand from the same list, so an enumerator's value is its
// row index: ShowRole is 0 and gives "Player" at 90, ShowMiniGunEntity is 1 and gives "Player" at
// 70. Both must keep coming from that one list, or Route would return another kind's row.
constexpr EntityShowRoute kRoutes[] = {
#define GAME_ENTITY_SHOW_ROUTE(Name, Kind, Group, Priority) {EntityAssetKind::Kind, Group, Priority},
    GAME_ENTITY_SHOWS(GAME_ENTITY_SHOW_ROUTE)
#undef GAME_ENTITY_SHOW_ROUTE
};

} // namespace

int EntityExtension::GenerateSerialId() {
    return --s_SerialId;
}

void EntityExtension::ResetSerialId() {
    // Ids handed out earlier come round again after this, so entities still alive under them would
    // share an id with new ones.
    s_SerialId = 0;
}

const EntityShowRoute& EntityExtension::Route(EntityShow show) {
    return kRoutes[static_cast<size_t>(show)];
}

bool EntityExtension::IsSkillEntityShow(EntityShow show) {
    // The group does not decide this: ShowSkillRange, ShowSupperBombEntity and ShowGameResidue
    // also go into "Skill" but are not counted. A new show kind falls to the default until it is
    // listed here.
    switch (show) {
    case EntityShow::ShowSkillRaySweeping:
    case EntityShow::ShowSkillRay:
    case EntityShow::ShowSkillGhost:
    case EntityShow::ShowSkillQuicksand:
    case EntityShow::ShowSkillWhirlwind:
    case EntityShow::ShowSpecialFiremanFlyingAxe:
    case EntityShow::ShowSingleSKill:
        return true;
    default:
        return false;
    }
}

std::string EntityExtension::AssetPath(EntityAssetKind kind, std::string_view assetName) {
    switch (kind) {
    case EntityAssetKind::Effect:
        return AssetUtility::GetEffectAsset(assetName);
    case EntityAssetKind::Residue:
        return AssetUtility::GetResidueAsset(assetName);
    case EntityAssetKind::Entity:
        break;
    }
    return AssetUtility::GetEntityAsset(assetName);
}

void EntityExtension::ShowInGroup(const fw::EntityLogicClass& logicClass,
                                  std::shared_ptr<SceneEntityData> data, const std::string& assetPath,
                                  const std::string& group, int priority, bool skillEntity) {
    if (!data) {
        fw::Log::Error("EntityExtension: a show without a data object is refused ({0}).", assetPath);
        return;
    }
    fw::EntityComponent* entities = GameEntry::Entity();
    if (entities == nullptr) {
        fw::Log::Error("EntityExtension: there is no entity manager to show {0}.", assetPath);
        return;
    }
    // Read before the call below, because that call moves data away and the order in which
    // arguments are evaluated is not fixed.
    const int id = data->Id();
    // Announced only after both refusals, so a refused show leaves no id waiting, and before the
    // request, because Shown counts only ids already expected.
    if (skillEntity) EnemySkillEntityTally::Expect(id);
    entities->ShowEntity(id, logicClass, assetPath, group, priority, EntityUserData(std::move(data)));
}

void EntityExtension::ShowClass(EntityShow show, const fw::EntityLogicClass& logicClass,
                                std::shared_ptr<SceneEntityData> data, std::string_view assetName) {
    const EntityShowRoute& route = Route(show);
    // Copies the name out before data is moved on the next line. Null data is tolerated here and
    // yields the given name, possibly empty; ShowInGroup then logs and refuses the show.
    std::string asset = assetName.empty() && data ? data->AssetName : std::string(assetName);
    ShowInGroup(logicClass, std::move(data), AssetPath(route.assetKind, asset), route.group, route.priority,
                IsSkillEntityShow(show));
}

const fw::EntityLogicClass* EntityExtension::FindLogicClass(std::string_view name) {
    fw::FrameworkEntry* entry = fw::FrameworkEntry::Current();
    const fw::EntityLogicRegistry* registry = entry != nullptr ? entry->EntityLogicClasses() : nullptr;
    // Without a running framework or a registry the name counts as unknown, and ShowByClassName
    // goes on with its placeholder class.
    if (registry == nullptr) return nullptr;
    if (const fw::EntityLogicClass* found = registry->Find("GameMain." + std::string(name))) return found;
    return registry->Find(name);
}

void EntityExtension::ShowByClassName(EntityShow show, std::string_view className,
                                      std::shared_ptr<SceneEntityData> data) {
    if (const fw::EntityLogicClass* logicClass = FindLogicClass(className)) {
        ShowClass(show, *logicClass, std::move(data));
        return;
    }
    // The framework refuses a show without a logic class: its show-failure event names the class.
    fw::EntityLogicClass missing{std::string(className), nullptr, typeid(void)};
    ShowClass(show, missing, std::move(data));
}

void EntityExtension::ShowRole(std::shared_ptr<RoleData> data) {
    Show<PlayerSystem>(EntityShow::ShowRole, std::move(data));
}

void EntityExtension::ShowMiniGunEntity(std::shared_ptr<MiniGunData> data) {
    Show<MiniGun>(EntityShow::ShowMiniGunEntity, std::move(data));
}

void EntityExtension::ShowGuardCarEntity(std::shared_ptr<BattleStoryGuardCarEntityData> data) {
    Show<BattleStoryGuardCarEntity>(EntityShow::ShowGuardCarEntity, std::move(data));
}

void EntityExtension::ShowGameEffect(std::shared_ptr<GameEffectData> data) {
    Show<GameEffect>(EntityShow::ShowGameEffect, std::move(data));
}

void EntityExtension::HideEntity(GameEntity* entity) {
    if (entity == nullptr) return;
    // Only a SceneEntity has a data object to offer back; other game entities fail the cast and
    // are just hidden.
    if (auto* scene = dynamic_cast<SceneEntity*>(entity))
        BattleEntityDataPoolManager::Instance().RecycleData<SceneEntityData>(scene->GetSceneEntityData());
    fw::EntityComponent* entities = GameEntry::Entity();
    const int id = entity->Id();
    if (entities != nullptr && entity->Available() && entities->HasEntity(id)) entities->HideEntity(id);
}

// Works from the id alone and does not offer the data object for recycling, as HideEntity does.
bool EntityExtension::HideGameEntity(int entityId) {
    fw::EntityComponent* entities = GameEntry::Entity();
    if (entities == nullptr || !entities->HasEntity(entityId)) return false;
    entities->HideEntity(entityId);
    return true;
}

void EntityExtension::AttachEntity(GameEntity& child, GameEntity& parent,
                                   engine::Transform* parentTransform) {
    // Without an entity manager the request is dropped silently, whereas a show logs an error.
    if (fw::EntityComponent* entities = GameEntry::Entity())
        entities->AttachEntity(child.Id(), parent.Id(), parentTransform);
}

} // namespace game
