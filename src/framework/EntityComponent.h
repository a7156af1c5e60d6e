#pragma once
// The entity manager. An entity is shown by id with a logic class, an asset path, a group and user data
// (the game hands its data object over this way). The show never completes inside the call: the asset is
// loaded through the resource component and the entity appears in its loader step (one frame later by
// default). Then a hidden instance of the same asset in the same group is reused when there is one (its
// logic kept, with no second OnInit, when it is of the requested class; replaced otherwise), else the
// asset is instantiated under the group's object; the logic gets OnInit (new logic only) and OnShow, and
// the shown event is queued. A missing asset, group or resource component queues the show-failure
// event instead. Hiding hides the entity's attached children first, detaches it from its parent, runs
// OnHide and OnRecycle, keeps the instance for reuse and queues the hidden event. Shown entities get
// OnUpdate in the framework's entity stage: groups in creation order, each in show order.
//
// Authored fields: "groups" (list of group names, in order).
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ClassRegistry.h"
#include "framework/FrameworkComponent.h"
#include "framework/entity/Entity.h"
#include "framework/entity/EntityGroup.h"
#include "framework/entity/EntityLogic.h"

namespace engine {
class Transform;
}

namespace fw {

class GameEventArgs;
class Asset;

using EntityLogicRegistry = ClassRegistry<EntityLogic>;
// The logic class of a show: a name (for messages), a factory and the class itself.
using EntityLogicClass = EntityLogicRegistry::Entry;

template <class T> EntityLogicClass EntityLogicClassOf(std::string name) {
    return EntityLogicClass{std::move(name),
                            [] {
                                auto made = std::make_unique<T>();
                                made->template NoteMadeAs<T>();
                                return std::unique_ptr<EntityLogic>(std::move(made));
                            },
                            typeid(T)};
}

class EntityComponent : public FrameworkComponent {
public:
    // The most entity groups a scene lists: each is made as an object of its own (the game has 8).
    static constexpr int MaxGroups = 64;

    EntityComponent() = default;
    ~EntityComponent() override;
    FrameworkStage Stage() const override { return FrameworkStage::Entities; }

    void Load(const nlohmann::json& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    void FrameworkUpdate(float elapse, float realElapse) override;
    // Drops the loading entities, hides the shown ones (OnHide with isShutdown, no events) and destroys
    // every kept instance and group.
    void FrameworkShutdown() override;

    // ---- Groups ----
    // False when a group of that name exists.
    bool AddEntityGroup(const std::string& name);
    bool HasEntityGroup(std::string_view name) const;
    EntityGroup* GetEntityGroup(std::string_view name) const;
    std::vector<EntityGroup*> GetAllEntityGroups() const;

    // ---- Showing and hiding ----
    // An id that is already shown or loading throws FrameworkError, as does an empty asset name. The
    // priority is accepted for the callers' sake; shows complete in request order.
    void ShowEntity(int entityId, const EntityLogicClass& logicClass, const std::string& assetName,
                    const std::string& groupName, int priority, const std::any& userData);
    template <class T>
    void ShowEntity(int entityId, const std::string& assetName, const std::string& groupName, int priority,
                    const std::any& userData) {
        ShowEntity(entityId, EntityLogicClassOf<T>(typeid(T).name()), assetName, groupName, priority,
                   userData);
    }
    bool HasEntity(int entityId) const;
    // The shown entity of the id, or null (a loading one is not shown yet).
    Entity* GetEntity(int entityId) const;
    std::vector<Entity*> GetEntities(std::string_view assetName) const;
    std::vector<Entity*> GetAllLoadedEntities() const;
    bool IsLoadingEntity(int entityId) const;
    int LoadingEntityCount() const { return static_cast<int>(m_LoadingIds.size()); }
    // Hiding a loading id cancels its show; an id neither shown nor loading throws FrameworkError.
    void HideEntity(int entityId, const std::any& userData = {});
    void HideEntity(Entity* entity, const std::any& userData = {});
    void HideAllLoading() { m_LoadingIds.clear(); }
    void HideAllShown(const std::any& userData = {});

    // ---- Attaching ----
    // Attaches the child at the parent's transform (the parent entity's own when null); a child attached
    // elsewhere is detached first. Unknown ids or a child attached to itself throw FrameworkError.
    void AttachEntity(int childEntityId, int parentEntityId, engine::Transform* parentTransform = nullptr,
                      const std::any& userData = {});
    void AttachEntity(Entity* childEntity, Entity* parentEntity, engine::Transform* parentTransform = nullptr,
                      const std::any& userData = {});
    // Nothing when the child is not attached.
    void DetachEntity(int childEntityId, const std::any& userData = {});
    Entity* GetParentEntity(int childEntityId) const;
    std::vector<Entity*> GetChildEntities(int parentEntityId) const;

private:
    struct Pending {
        uint64_t serial;
        int id;
        EntityLogicClass logicClass;
        std::string asset;
        std::string group;
        std::any userData;
    };
    struct Shown {
        engine::Ref<Entity> entity;
        int parentId = 0; // 0: not attached
        // The attached entities, made at the first attachment: most entities have none.
        std::unique_ptr<std::vector<int>> children;
        const std::vector<int>& Children() const {
            static const std::vector<int> none;
            return children ? *children : none;
        }
    };

    void CompleteShow(uint64_t serial, const std::shared_ptr<const Asset>& asset, float duration);
    void FailShow(uint64_t serial, const std::string& message);
    void ReportFailure(const Pending& load, const std::string& message);
    // The request, when it is still wanted (not hidden while loading, not dropped by a shutdown).
    std::optional<Pending> TakePending(uint64_t serial);
    void InternalHide(Shown& shown, bool isShutdown, const std::any& userData);
    Shown* FindShown(int entityId);
    const Shown* FindShown(int entityId) const;
    Shown& ShownOrThrow(int entityId);

    std::vector<std::string> m_AuthoredGroups;
    bool m_GroupsMade = false;
    std::vector<std::unique_ptr<EntityGroup>> m_Groups;
    std::map<uint64_t, Pending> m_Pending; // by request serial
    std::map<int, uint64_t> m_LoadingIds;  // entity id -> the request that shows it
    std::map<int, Shown> m_Shown;
    uint64_t m_NextRequest = 1;
    uint64_t m_NextShowSerial = 1;
    // Load callbacks hold it weakly, so one arriving after this component is gone does nothing.
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};

} // namespace fw
