/*
 * Turns requests to show an entity by id into live objects and takes them down again. ShowEntity
 * files a numbered request in m_Pending and m_LoadingIds and starts the asset load; the load's
 * callback ends in CompleteShow or FailShow, and both claim the request through TakePending.
 * CompleteShow takes an instance from the group's pool or builds one, fits the logic and records
 * the entity in its group and in m_Shown. InternalHide reverses this and returns the instance to
 * the pool. Logic callbacks may call back into this class, so records are updated before most
 * callbacks and looked up again after them.
 */
#include "framework/EntityComponent.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Guard.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/SharedName.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkError.h"
#include "framework/ReferencePool.h"
#include "framework/ResourceComponent.h"
#include "framework/events/EntityHiddenEvent.h"
#include "framework/events/EntityShowFailedEvent.h"
#include "framework/events/EntityShownEvent.h"

namespace fw {

EntityComponent::~EntityComponent() = default;

void EntityComponent::Load(const nlohmann::json& fields) {
    // Fields that are not an object, or have no "groups", leave the authored list empty without an
    // error. A list that is present must be well formed or loading throws.
    if (!fields.is_object()) return;
    auto groups = fields.find("groups");
    if (groups == fields.end()) return;
    if (!groups->is_array()) throw std::runtime_error("EntityComponent.groups must be an array");
    // Exactly 64 names pass; a list of 65 throws before any name is stored.
    if (groups->size() > static_cast<size_t>(MaxGroups))
        throw std::runtime_error("EntityComponent.groups holds " + std::to_string(groups->size()) +
                                 " groups, more than " + std::to_string(MaxGroups));
    for (size_t i = 0; i < groups->size(); ++i) {
        const auto& g = (*groups)[i];
        if (!g.is_string() || g.get<std::string>().empty())
            throw std::runtime_error("EntityComponent.groups[" + std::to_string(i) +
                                     "] must be a group name");
        m_AuthoredGroups.push_back(g.get<std::string>());
    }
}

void EntityComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    // Groups are made in the authored order, which is also the order FrameworkUpdate visits them
    // in. A repeated name is logged and skipped: "A", "B", "A" gives two groups, A then B.
    for (const std::string& name : m_AuthoredGroups)
        if (!AddEntityGroup(name))
            engine::Logger::Write(engine::LogLevel::Error,
                                  "Entity group " + engine::JsonText::Quoted(name) + " is listed twice.");
}

void EntityComponent::OnDestroy() {
    // With both maps empty, a load that finishes after this point finds no request in TakePending
    // and shows nothing.
    m_Pending.clear();
    m_LoadingIds.clear();
    FrameworkComponent::OnDestroy();
}

// ---------------------------------------------------------------- groups

bool EntityComponent::AddEntityGroup(const std::string& name) {
    if (name.empty()) throw FrameworkError("Entity group name is invalid.");
    // Checked before the root object is created, so a refused duplicate leaves no stray object in
    // the world.
    if (HasEntityGroup(name)) return false;
    engine::GameObject* root = nullptr;
    // Without a world the group still exists but has a null root.
    if (GetWorld() != nullptr) root = &GetWorld()->CreateObject("Entity Group - " + name, &GetTransform());
    // Groups are held by unique_ptr, so pointers handed out by GetEntityGroup stay valid when this
    // vector grows.
    m_Groups.push_back(std::make_unique<EntityGroup>(name, root));
    return true;
}

bool EntityComponent::HasEntityGroup(std::string_view name) const {
    return GetEntityGroup(name) != nullptr;
}

EntityGroup* EntityComponent::GetEntityGroup(std::string_view name) const {
    for (const auto& group : m_Groups)
        if (group->Name() == name) return group.get();
    return nullptr;
}

std::vector<EntityGroup*> EntityComponent::GetAllEntityGroups() const {
    // A list of its own, so a caller can loop over it while a callback adds a group. The pointers
    // remain owned by this component.
    std::vector<EntityGroup*> out;
    for (const auto& group : m_Groups)
        out.push_back(group.get());
    return out;
}

// ---------------------------------------------------------------- queries

EntityComponent::Shown* EntityComponent::FindShown(int entityId) {
    auto it = m_Shown.find(entityId);
    if (it == m_Shown.end()) return nullptr;
    // This overload cleans up as it looks: the stale record is erased, which invalidates any Shown
    // reference or pointer still held for this id.
    if (it->second.entity.Get() == nullptr) { // its object was destroyed behind the manager's back
        m_Shown.erase(it);
        return nullptr;
    }
    return &it->second;
}

const EntityComponent::Shown* EntityComponent::FindShown(int entityId) const {
    auto it = m_Shown.find(entityId);
    // The const overload cannot erase, so it reports a stale record as not shown and leaves it in
    // place. HasEntity is then false, the id can be requested again, and CompleteShow overwrites
    // the old record.
    return it != m_Shown.end() && it->second.entity.Get() != nullptr ? &it->second : nullptr;
}

EntityComponent::Shown& EntityComponent::ShownOrThrow(int entityId) {
    Shown* shown = FindShown(entityId);
    if (shown == nullptr) throw FrameworkError("Can not find entity '" + std::to_string(entityId) + "'.");
    return *shown;
}

bool EntityComponent::HasEntity(int entityId) const {
    return FindShown(entityId) != nullptr;
}

Entity* EntityComponent::GetEntity(int entityId) const {
    const Shown* shown = FindShown(entityId);
    return shown != nullptr ? shown->entity.Get() : nullptr;
}

std::vector<Entity*> EntityComponent::GetEntities(std::string_view assetName) const {
    std::vector<Entity*> out;
    for (Entity* entity : GetAllLoadedEntities())
        if (entity->EntityAssetName() == assetName) out.push_back(entity);
    return out;
}

std::vector<Entity*> EntityComponent::GetAllLoadedEntities() const {
    // Gathered from the groups' own lists rather than from m_Shown, in group order. The result is
    // a copy, so callers can hide entities while they walk it, but must check that a later entry
    // is still shown.
    std::vector<Entity*> out;
    for (const auto& group : m_Groups)
        for (Entity* entity : group->Entities())
            out.push_back(entity);
    return out;
}

bool EntityComponent::IsLoadingEntity(int entityId) const {
    return m_LoadingIds.count(entityId) != 0;
}

Entity* EntityComponent::GetParentEntity(int childEntityId) const {
    const Shown* shown = FindShown(childEntityId);
    // A parentId of 0 means not attached. A parent whose object has been destroyed also gives
    // null, since GetEntity goes through FindShown.
    return shown != nullptr && shown->parentId != 0 ? GetEntity(shown->parentId) : nullptr;
}

std::vector<Entity*> EntityComponent::GetChildEntities(int parentEntityId) const {
    std::vector<Entity*> out;
    if (const Shown* shown = FindShown(parentEntityId))
        for (int child : shown->Children())
            if (Entity* entity = GetEntity(child)) out.push_back(entity);
    return out;
}

// ---------------------------------------------------------------- showing

void EntityComponent::ShowEntity(int entityId, const EntityLogicClass& logicClass,
                                 const std::string& assetName, const std::string& groupName, int priority,
                                 const std::any& userData) {
    // These checks throw to the caller. The group name and the logic factory are checked in
    // CompleteShow instead, so mistakes there come back as a failure event, and a group added
    // while the asset loads still counts.
    if (assetName.empty()) throw FrameworkError("Entity asset name is invalid.");
    if (HasEntity(entityId))
        throw FrameworkError("Entity id '" + std::to_string(entityId) + "' is already exist.");
    if (IsLoadingEntity(entityId))
        throw FrameworkError("Entity '" + std::to_string(entityId) + "' is already being loaded.");
    // The serial tells apart successive requests for one id. Suppose id 7 is requested as serial
    // 1, hidden while loading, then requested again as serial 2: m_LoadingIds[7] is 2, so the load
    // of serial 1 is discarded when it arrives.
    const uint64_t serial = m_NextRequest++;
    // The request is filed before anything can fail or finish, because FailShow and CompleteShow
    // find it only by its serial.
    m_Pending.emplace(serial, Pending{serial, entityId, logicClass, assetName, groupName, userData});
    m_LoadingIds[entityId] = serial;

    FrameworkEntry* entry = Entry();
    ResourceComponent* resources = entry != nullptr ? entry->Get<ResourceComponent>() : nullptr;
    if (resources == nullptr) {
        FailShow(serial, "There is no resource component to load the entity asset.");
        return;
    }
    LoadAssetCallbacks callbacks;
    // The callbacks capture a raw this, so they must test life before touching it. They carry the
    // serial rather than the entity id, which may belong to a newer request by then.
    std::weak_ptr<int> life = m_Life;
    callbacks.success = [this, life, serial](const std::string&, std::shared_ptr<const Asset> asset,
                                             float duration, const std::any&) {
        if (!life.expired()) CompleteShow(serial, asset, duration);
    };
    callbacks.failure = [this, life, serial](const std::string&, LoadStatus, const std::string& message,
                                             const std::any&) {
        if (!life.expired()) FailShow(serial, message);
    };
    resources->LoadAsset(assetName, priority, std::move(callbacks));
}

std::optional<EntityComponent::Pending> EntityComponent::TakePending(uint64_t serial) {
    auto it = m_Pending.find(serial);
    if (it == m_Pending.end()) return std::nullopt;
    Pending load = std::move(it->second);
    // The request leaves m_Pending whether or not it is still wanted, so a second callback for the
    // same serial finds nothing.
    m_Pending.erase(it);
    auto loading = m_LoadingIds.find(load.id);
    // Cancelling removes only the m_LoadingIds entry, so a missing entry means hidden, and a
    // different serial means hidden and requested again. In the second case the entry belongs to
    // the newer request and must stay.
    if (loading == m_LoadingIds.end() || loading->second != serial)
        return std::nullopt; // hidden while loading
    m_LoadingIds.erase(loading);
    return load;
}

void EntityComponent::ReportFailure(const Pending& load, const std::string& message) {
    engine::Logger::Write(engine::LogLevel::Error, "Show entity failure, asset name '" + load.asset +
                                                       "', error message '" + message + "'.");
    // The event carries the group name and user data as requested, even when no such group exists.
    FireFrameworkEvent(
        EntityShowFailedEvent::Create(load.id, load.asset, load.group, message, load.userData));
}

void EntityComponent::FailShow(uint64_t serial, const std::string& message) {
    // A cancelled request fails silently: no log line and no event.
    if (std::optional<Pending> load = TakePending(serial)) ReportFailure(*load, message);
}

void EntityComponent::CompleteShow(uint64_t serial, const std::shared_ptr<const Asset>& asset,
                                   float duration) {
    // From here the id is neither loading nor shown until it is recorded in m_Shown below. The
    // early returns in between report a failure, so the requester still gets an answer.
    std::optional<Pending> taken = TakePending(serial);
    if (!taken) return;
    const Pending& load = *taken;
    EntityGroup* group = GetEntityGroup(load.group);
    if (group == nullptr) return ReportFailure(load, "Entity group '" + load.group + "' is not exist.");
    if (!load.logicClass.factory)
        return ReportFailure(load, "Entity logic '" + load.logicClass.name + "' is not registered.");
    // The pool is tried first, so the loaded asset and the world matter only when no instance is
    // waiting.
    engine::GameObject* instance = group->TakePooled(load.asset);
    if (instance == nullptr) {
        if (!asset || !asset->Prefab())
            return ReportFailure(load, "Entity asset '" + load.asset + "' is not a prefab.");
        if (GetWorld() == nullptr) return ReportFailure(load, "There is no world to show the entity in.");
        try {
            // Instantiating can throw; the exception becomes a failure event instead of escaping
            // into the loader's callback.
            instance = &GetWorld()->Instantiate(asset->Prefab()->root, group->Root());
        } catch (const std::exception& e) {
            return ReportFailure(load, e.what());
        }
    }

    Entity* entity = instance->GetComponent<Entity>();
    // A fresh instance may lack the Entity component; a pooled one normally has it from its
    // earlier show.
    if (entity == nullptr) entity = &instance->AddComponent<Entity>();
    EntityLogic* logic = instance->GetComponent<EntityLogic>();
    bool isNewLogic = false;
    // The dynamic type must match exactly: a logic of a class derived from the requested one is
    // replaced too.
    if (logic == nullptr || std::type_index(typeid(*logic)) != load.logicClass.type) {
        // An instance is reused with the logic it has only when that is of the class asked for.
        if (logic != nullptr) engine::Object::DestroyNow(logic);
        std::unique_ptr<EntityLogic> made = load.logicClass.Create();
        if (!made) {
            // The instance goes to the pool, so it can serve a later show of the same asset.
            group->Recycle(load.asset, *instance);
            return ReportFailure(load, "Can not create entity logic '" + load.logicClass.name + "'.");
        }
        logic = static_cast<EntityLogic*>(&instance->Attach(std::move(made), nullptr));
        isNewLogic = true;
    }
    // The identity is filled in before OnInit and OnShow run, so both can read the entity's id,
    // asset name and group.
    entity->m_Id = load.id;
    entity->m_AssetName = &engine::SharedName(load.asset);
    entity->m_Group = group;
    // Renewed at each completed show, also for a reused logic, so two shows of one instance carry
    // different numbers.
    logic->m_ShowSerial = m_NextShowSerial++;
    if (isNewLogic) {
        // DetachEntity puts the child back under this parent when the parent entity is gone. It is
        // set once per logic, since instances are pooled per group.
        logic->m_OriginalParent = group->Root();
        engine::RunGuarded(logic->ClassName() + ".OnInit", [&] { logic->OnInit(load.userData); });
    }
    // Recorded after OnInit and before OnShow: a lookup of this id inside OnInit finds nothing,
    // while OnShow can already find, attach or hide the entity.
    group->Add(*entity);
    m_Shown[load.id] = Shown{engine::Ref<Entity>(entity), 0, {}};
    engine::RunGuarded(logic->ClassName() + ".OnShow", [&] { logic->OnShow(load.userData); });
    FireFrameworkEvent(EntityShownEvent::Create(entity, logic, duration, load.userData));
}

// ---------------------------------------------------------------- hiding

void EntityComponent::HideEntity(int entityId, const std::any& userData) {
    if (IsLoadingEntity(entityId)) {
        // Only the id entry goes; the request stays in m_Pending until its load reports and
        // TakePending discards it. No OnHide runs, no hidden event is fired, and the id can be
        // requested again at once.
        m_LoadingIds.erase(entityId);
        return;
    }
    InternalHide(ShownOrThrow(entityId), false, userData);
}

void EntityComponent::HideEntity(Entity* entity, const std::any& userData) {
    if (entity == nullptr) throw FrameworkError("Entity is invalid.");
    HideEntity(entity->Id(), userData);
}

void EntityComponent::HideAllShown(const std::any& userData) {
    // Works on a copied list, since hiding a parent hides its children too. With 2 attached to 1
    // and the list {1, 2}, hiding 1 takes down both, and the lookup then skips 2. The pointer
    // comparison also skips an id that now belongs to another entity. Loading requests are not
    // touched.
    for (Entity* entity : GetAllLoadedEntities())
        if (Shown* shown = FindShown(entity->Id()); shown != nullptr && shown->entity.Get() == entity)
            InternalHide(*shown, false, userData);
}

void EntityComponent::InternalHide(Shown& shown, bool isShutdown, const std::any& userData) {
    Entity* entity = shown.entity.Get();
    const int id = entity->Id();
    // Children first, then the entity leaves its parent.
    for (int child : std::vector<int>(shown.Children()))
        if (Shown* c = FindShown(child)) InternalHide(*c, isShutdown, userData);
    // Looked up again because callbacks run by the children's hides may have erased the record,
    // leaving the shown parameter dangling. From here on only self is used.
    Shown* self = FindShown(id);
    if (self == nullptr) return; // a child's hide took this one down too
    // Detaching needs the record, so it comes before the erase below, and the logics on both sides
    // hear of it while this entity still counts as shown.
    if (self->parentId != 0) DetachEntity(id, userData);

    EntityGroup* group = entity->GetEntityGroup();
    EntityLogic* logic = entity->Logic();
    // Copied now, as it is needed after the callbacks for the pool and the event.
    const std::string asset = entity->EntityAssetName();
    // The record and the group entry go before OnHide, so inside OnHide the id no longer counts as
    // shown: hiding it again throws, and showing it again is accepted.
    m_Shown.erase(id);
    if (group != nullptr) group->Remove(*entity);
    if (logic != nullptr) {
        engine::RunGuarded(logic->ClassName() + ".OnHide", [&] { logic->OnHide(isShutdown, userData); });
        engine::RunGuarded(logic->ClassName() + ".OnRecycle", [&] { logic->OnRecycle(); });
    }
    if (group != nullptr) {
        // Deactivated and pooled only after OnRecycle, so a show made from these callbacks cannot
        // pick up this instance while it is still being taken down.
        entity->GetGameObject().SetActive(false);
        group->Recycle(asset, entity->GetGameObject());
    }
    if (!isShutdown)
        FireFrameworkEvent(
            EntityHiddenEvent::Create(id, asset, group != nullptr ? group->Name() : "", userData));
}

// ---------------------------------------------------------------- attaching

void EntityComponent::AttachEntity(int childEntityId, int parentEntityId, engine::Transform* parentTransform,
                                   const std::any& userData) {
    if (childEntityId == parentEntityId)
        throw FrameworkError("Can not attach entity when child entity id equals to parent entity id '" +
                             std::to_string(parentEntityId) + "'.");
    // Both ids are resolved before anything changes, so an unknown parent throws and leaves the
    // child attached where it was.
    Shown& child = ShownOrThrow(childEntityId);
    Shown& parent = ShownOrThrow(parentEntityId);
    // Also done when the child is already on this parent, so its id is never listed twice there;
    // the logics then see a detach followed by an attach.
    if (child.parentId != 0) DetachEntity(childEntityId, userData);
    EntityLogic* childLogic = child.entity->Logic();
    EntityLogic* parentLogic = parent.entity->Logic();
    if (childLogic == nullptr || parentLogic == nullptr) throw FrameworkError("Entity logic is invalid.");
    // Both directions of the link are stored before the callbacks, so GetParentEntity and
    // GetChildEntities already agree when OnAttachTo and OnAttached run. The child's logic is told
    // first, then the parent's.
    child.parentId = parentEntityId;
    if (!parent.children) parent.children = std::make_unique<std::vector<int>>();
    parent.children->push_back(childEntityId);
    engine::Transform* at = parentTransform != nullptr ? parentTransform : &parentLogic->CachedTransform();
    childLogic->OnAttachTo(*parentLogic, at, userData);
    parentLogic->OnAttached(*childLogic, at, userData);
}

void EntityComponent::AttachEntity(Entity* childEntity, Entity* parentEntity,
                                   engine::Transform* parentTransform, const std::any& userData) {
    if (childEntity == nullptr || parentEntity == nullptr) throw FrameworkError("Entity is invalid.");
    AttachEntity(childEntity->Id(), parentEntity->Id(), parentTransform, userData);
}

void EntityComponent::DetachEntity(int childEntityId, const std::any& userData) {
    Shown* child = FindShown(childEntityId);
    if (child == nullptr || child->parentId == 0) return;
    const int parentId = child->parentId;
    // Cleared before the callbacks, so a detach of the same child from inside one of them returns
    // at the check above.
    child->parentId = 0;
    EntityLogic* childLogic = child->entity->Logic();
    Shown* parent = FindShown(parentId);
    if (parent != nullptr && parent->children) std::erase(*parent->children, childEntityId);
    EntityLogic* parentLogic = parent != nullptr ? parent->entity->Logic() : nullptr;
    // With both logics present, OnDetachFrom and OnDetached handle the change. When the parent or
    // its logic is gone, the child is moved back under its group's root here instead.
    if (childLogic != nullptr && parentLogic != nullptr) {
        childLogic->OnDetachFrom(*parentLogic, userData);
        parentLogic->OnDetached(*childLogic, userData);
    } else if (childLogic != nullptr) {
        childLogic->GetTransform().SetParent(childLogic->m_OriginalParent, true);
    }
}

// ---------------------------------------------------------------- the entity stage

void EntityComponent::FrameworkUpdate(float elapse, float realElapse) {
    for (EntityGroup* group : GetAllEntityGroups()) {
        for (Entity* entity : group->Entities()) {
            // An entity hidden (or its instance shown again) by an earlier update waits for its next show.
            EntityLogic* logic = entity->Logic();
            // Earlier updates in this loop can change what is shown, so each entity is checked
            // again just before its turn: it needs a logic, must still be in this group and must
            // be available.
            if (logic == nullptr || !group->HasEntity(entity) || !logic->Available()) continue;
            // The unit's name is a demangled class name: built only for the error line of an update that
            // threw.
            engine::RunGuardedNamedOnError([logic] { return logic->ClassName() + ".OnUpdate"; },
                                           [&] { logic->OnUpdate(elapse, realElapse); });
        }
    }
}

void EntityComponent::FrameworkShutdown() {
    // Cleared first, so OnHide callbacks below find no loading ids and late load results find no
    // request.
    m_Pending.clear();
    m_LoadingIds.clear();
    for (Entity* entity : GetAllLoadedEntities())
        if (Shown* shown = FindShown(entity->Id()); shown != nullptr && shown->entity.Get() == entity)
            InternalHide(*shown, true, {});
    m_Shown.clear();
    for (const auto& group : m_Groups) {
        // An instance may have been destroyed elsewhere while it was pooled; its reference then
        // gives null and is skipped.
        for (auto& pooled : group->m_Pool)
            if (engine::GameObject* instance = pooled.object.Get()) engine::Object::Destroy(instance);
        group->m_Pool.clear();
    }
}

} // namespace fw
