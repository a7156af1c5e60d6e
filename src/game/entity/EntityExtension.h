#pragma once
// The one place the game asks the entity manager to show and hide battle entities. Each show kind fixes
// how the data object's asset name becomes an asset path, the entity group and the load priority; the
// data object's Id becomes the entity id, and the data object goes along as the user data. A show
// completes in a later frame; callers that need to know subscribe to the framework's shown event. It
// also hands out the entity ids (GenerateSerialId).
#include <memory>
#include <string>
#include <string_view>

#include "framework/EntityComponent.h"
#include "game/entity/GameEntityData.h"

namespace fw {
class EntityComponent;
class Entity;
} // namespace fw
namespace engine {
class Transform;
}

namespace game {

class GameEntity;
class RoleData;
class MiniGunData;
class BattleStoryGuardCarEntityData;
class GameEffectData;

// Where an asset name is looked for.
enum class EntityAssetKind {
    Entity,  // the entity folder
    Effect,  // the effect folder
    Residue, // the entity folder's Skill/Residue
};

// Every show kind: X(name, asset kind, group, priority). The named show operations route through these.
#define GAME_ENTITY_SHOWS(X)                                                                                 \
    X(ShowRole, Entity, "Player", 90)                                                                        \
    X(ShowMiniGunEntity, Entity, "Player", 70)                                                               \
    X(ShowEnemy, Entity, "Enemy", 80)                                                                        \
    X(ShowWeapon, Entity, "Weapon", 90)                                                                      \
    X(ShowBulletEntity, Effect, "Bullet", 80)                                                                \
    X(ShowSkillRange, Entity, "Skill", 80)                                                                   \
    X(ShowSkillRaySweeping, Entity, "Skill", 70)                                                             \
    X(ShowSkillRay, Entity, "Skill", 70)                                                                     \
    X(ShowSkillGhost, Entity, "Skill", 70)                                                                   \
    X(ShowSkillQuicksand, Entity, "Skill", 70)                                                               \
    X(ShowSkillWhirlwind, Entity, "Skill", 70)                                                               \
    X(ShowSpecialFiremanFlyingAxe, Effect, "Skill", 80)                                                      \
    X(ShowSingleSKill, Entity, "Skill", 70)                                                                  \
    X(ShowSupperBombEntity, Entity, "Skill", 70)                                                             \
    X(ShowGameResidue, Residue, "Skill", 80)                                                                 \
    X(ShowGameEffect, Effect, "Effect", 80)                                                                  \
    X(ShowEffEntity, Effect, "Effect", 80)                                                                   \
    X(ShowUIEffect, Effect, "UIEffect", 80)                                                                  \
    X(ShowUIEntity, Effect, "UIEffect", 80)                                                                  \
    X(ShowAirDropHelicopter, Entity, "Drop", 70)                                                             \
    X(ShowAirDropLine, Entity, "Drop", 70)                                                                   \
    X(ShowAirDropParachute, Entity, "Drop", 70)                                                              \
    X(ShowAirDropProps, Entity, "Drop", 70)                                                                  \
    X(ShowAirDropBox, Entity, "Drop", 70)                                                                    \
    X(ShowPropEntity, Effect, "Drop", 70)                                                                    \
    X(ShowSpiderCocoon, Entity, "Drop", 70)                                                                  \
    X(ShowTrap, Entity, "Drop", 70)                                                                          \
    X(ShowBattleItem, Entity, "Drop", 70)                                                                    \
    X(ShowRoleComposeParachute, Entity, "Drop", 70)                                                          \
    X(ShowRoleComposeEntity, Entity, "Drop", 70)                                                             \
    X(ShowGuardCarEntity, Entity, "Drop", 70)                                                                \
    X(ShowSearchCollectionEntity, Entity, "Drop", 70)                                                        \
    X(ShowBattleRewardEntity, Entity, "Drop", 70)                                                            \
    X(ShowBattleSpecialRewardEntity, Entity, "Drop", 70)                                                     \
    X(ShowBattleSpecialRewardItemEntity, Entity, "Drop", 70)                                                 \
    X(ShowSupperFrozenEntity, Entity, "Drop", 70)

enum class EntityShow {
#define GAME_ENTITY_SHOW_ENUM(Name, Kind, Group, Priority) Name,
    GAME_ENTITY_SHOWS(GAME_ENTITY_SHOW_ENUM)
#undef GAME_ENTITY_SHOW_ENUM
};

struct EntityShowRoute {
    EntityAssetKind assetKind;
    const char* group;
    int priority;
};

class EntityExtension {
public:
    // The entity groups the start scene's entity manager carries, in order.
    static constexpr const char* Groups[] = {"Player", "Enemy",  "Weapon",   "Bullet",
                                             "Skill",  "Effect", "UIEffect", "Drop"};

    // ---- Entity ids ----
    // The next entity id: -1, -2, -3 ... for the whole run.
    static int GenerateSerialId();
    // Starts the ids again at -1, as a fresh run of the game does (tests).
    static void ResetSerialId();

    // ---- Showing ----
    static const EntityShowRoute& Route(EntityShow show);
    // Whether the route shows an enemy skill's own entity (counted by EnemySkillEntityTally).
    static bool IsSkillEntityShow(EntityShow show);
    static std::string AssetPath(EntityAssetKind kind, std::string_view assetName);
    // Shows the data object's entity with logic T by the route of `show`, from the data's AssetName
    // (or `assetName` when given). Nothing without an entity manager (logged).
    template <class T>
    static void Show(EntityShow show, std::shared_ptr<SceneEntityData> data,
                     std::string_view assetName = {}) {
        ShowClass(show, fw::EntityLogicClassOf<T>(typeid(T).name()), std::move(data), assetName);
    }
    static void ShowClass(EntityShow show, const fw::EntityLogicClass& logicClass,
                          std::shared_ptr<SceneEntityData> data, std::string_view assetName = {});
    // The logic class of a name: the game's own first ("GameMain." + name), then the name as given; null
    // when neither is registered.
    static const fw::EntityLogicClass* FindLogicClass(std::string_view name);
    // Shows by a class named in data (weapons, battle items). A name no registry knows fails the show
    // through the framework's show-failure event, like a missing asset.
    static void ShowByClassName(EntityShow show, std::string_view className,
                                std::shared_ptr<SceneEntityData> data);
    // Any scene entity of logic T with data D, from the entity folder, in the given group (priority 70).
    template <class T, class D>
    static void ShowSceneEntity(std::shared_ptr<D> data, std::string_view assetName,
                                const std::string& group) {
        ShowInGroup(fw::EntityLogicClassOf<T>(typeid(T).name()), std::move(data),
                    AssetPath(EntityAssetKind::Entity, assetName), group, 70, group == "Skill");
    }

    // ---- The named shows of the classes the combat core has ----
    // The squad (PlayerSystem), or a hero of class T.
    static void ShowRole(std::shared_ptr<RoleData> data);
    template <class T> static void ShowRole(std::shared_ptr<RoleData> data) {
        Show<T>(EntityShow::ShowRole, std::move(data));
    }
    static void ShowMiniGunEntity(std::shared_ptr<MiniGunData> data);
    static void ShowGuardCarEntity(std::shared_ptr<BattleStoryGuardCarEntityData> data);
    // A game effect as a plain GameEffect, or of class T (EffectManager shows effects this way).
    static void ShowGameEffect(std::shared_ptr<GameEffectData> data);
    template <class T> static void ShowGameEffect(std::shared_ptr<GameEffectData> data) {
        Show<T>(EntityShow::ShowGameEffect, std::move(data));
    }
    // Weapons and battle items name their class in their data ("GameMain." + the name first).
    static void ShowWeapon(std::string_view className, std::shared_ptr<SceneEntityData> data) {
        ShowByClassName(EntityShow::ShowWeapon, className, std::move(data));
    }
    static void ShowBattleItem(std::string_view entityLogic, std::shared_ptr<SceneEntityData> data) {
        ShowByClassName(EntityShow::ShowBattleItem, entityLogic, std::move(data));
    }

    // ---- Hiding and attaching ----
    // Offers a scene entity's data object for recycling, then hides the entity when the manager still
    // has it; an entity already hidden is left alone.
    static void HideEntity(GameEntity* entity);
    // Hides the entity of the id; false when there is none.
    static bool HideGameEntity(int entityId);
    static void AttachEntity(GameEntity& child, GameEntity& parent, engine::Transform* parentTransform);

private:
    static void ShowInGroup(const fw::EntityLogicClass& logicClass, std::shared_ptr<SceneEntityData> data,
                            const std::string& assetPath, const std::string& group, int priority,
                            bool skillEntity = false);
    static int s_SerialId;
};

} // namespace game
