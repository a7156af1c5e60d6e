/*
 * Owns the scenes and game objects of a running world and takes them from building through their
 * per-frame hooks to their release. Trees are built or cloned while their root is inactive and
 * switched on at the end, so hooks meet a complete tree. Destroying has two stages: marking sets
 * flags and stops routines at once, while RunCleanup later runs the remaining hooks, unlinks the
 * objects and frees them. Until then raw pointers to marked objects stay valid, which the scene
 * lists, turn lists and marking code rely on. Searches by name and tag walk the loaded scenes in
 * order, then the kept one.
 */
#include "engine/World.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/ObjectTemplate.h"
#include "engine/RoutineScheduler.h"
#include "engine/Transform.h"
#include "engine/core/Guard.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

World::World(Engine& engine) : m_Engine(&engine), m_Routines(std::make_unique<RoutineScheduler>(*this)) {}

World::~World() {
    // Routine frames may hold Refs and pointers into objects: drop them first.
    m_Routines.reset();
    m_Objects.clear();
}

// Must be called from inside a catch block, since std::current_exception is null elsewhere. The
// reported name joins class and hook, as in "Mover.OnStart".
void World::ReportHookException(const Component& c, const char* hook) {
    ReportUnitException(c.ClassName() + "." + hook, std::current_exception());
}

// ---------------------------------------------------------------- scenes

Scene& World::CreateScene(std::string name) {
    // Scene names are unique among loaded scenes because finding and unloading go by name. A
    // duplicate request logs an error and hands back the scene already there, without resetting
    // the time since the last load.
    if (Scene* existing = FindScene(name)) {
        Logger::Write(LogLevel::Error, "CreateScene: a scene named '" + name + "' is already loaded");
        return *existing;
    }
    m_Scenes.push_back(std::make_unique<Scene>(std::move(name)));
    ++m_SceneListRevision;
    m_Engine->Frames().ResetTimeSinceSceneLoad();
    return *m_Scenes.back();
}

Scene& World::LoadScene(const SceneTemplate& tmpl) {
    if (tmpl.layers.present) m_Engine->Layers().Apply(tmpl.layers);
    if (Scene* existing = FindScene(tmpl.name)) {
        Logger::Write(LogLevel::Error, "LoadScene: a scene named '" + tmpl.name + "' is already loaded");
        return *existing;
    }
    Scene& scene = CreateScene(tmpl.name);
    scene.SetNavigation(*tmpl.navigation);
    scene.SetLighting(*tmpl.lighting);
    const nlohmann::ordered_json& extras = *tmpl.extras;
    for (auto it = extras.begin(); it != extras.end(); ++it)
        scene.SetExtra(it.key(), it.value());
    scene.SetSourcePath(tmpl.sourceFile);
    // Build every root inactive first, so that OnCreate of any component can see the whole scene.
    std::vector<std::pair<GameObject*, bool>> built;
    try {
        for (const ObjectTemplate& root : tmpl.roots) {
            GameObject& go = BuildTree(root, nullptr);
            AdoptRoot(go, &scene);
            built.emplace_back(&go, root.active);
        }
    } catch (...) {
        UnloadScene(scene.Name());
        throw;
    }
    // Activation runs hooks, and a hook of an earlier root may destroy a later one. The pointer
    // can still be read then, because marked objects are freed only at cleanup.
    for (auto& [go, active] : built)
        if (active && !go->IsDestroyed()) go->SetActive(true);
    return scene;
}

bool World::UnloadScene(std::string_view name) {
    auto it = std::find_if(m_Scenes.begin(), m_Scenes.end(), [&](auto& s) { return s->Name() == name; });
    if (it == m_Scenes.end()) return false;
    Scene* scene = it->get();
    for (GameObject* go : scene->Roots())
        MarkTree(*go, false);
    if (m_ActiveScene == scene) m_ActiveScene = nullptr;
    // The scene object outlives its unloading until RunCleanup, because its marked roots still
    // point to it and are removed from its root list there.
    m_UnloadedScenes.push_back(std::move(*it));
    m_Scenes.erase(it);
    ++m_SceneListRevision;
    NoteTaggedChange();
    return true;
}

Scene* World::FindScene(std::string_view name) const {
    for (auto& s : m_Scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

std::vector<std::string> World::LoadedSceneNames() const {
    std::vector<std::string> names;
    for (auto& s : m_Scenes)
        names.push_back(s->Name());
    return names;
}

// Without an explicit choice the earliest scene in the list serves, and the choice is not stored:
// once that scene is unloaded, the next in the list takes over. With no scene at all an "Untitled"
// one is made, so callers always get a scene.
Scene& World::ActiveScene() {
    if (m_ActiveScene) return *m_ActiveScene;
    if (m_Scenes.empty()) {
        m_Scenes.push_back(std::make_unique<Scene>("Untitled"));
        ++m_SceneListRevision;
    }
    return *m_Scenes.front();
}

void World::SetActiveScene(Scene& scene) {
    m_ActiveScene = &scene;
}

// Held apart from m_Scenes, so FindScene, LoadedSceneNames and UnloadScene do not see it. That is
// what lets its objects outlive the unloading of other scenes.
Scene& World::KeptScene() {
    if (!m_KeptScene) m_KeptScene = std::make_unique<Scene>("KeptAcrossSceneLoads", true);
    return *m_KeptScene;
}

void World::KeepAcrossSceneLoads(GameObject& go) {
    if (go.IsDestroyed()) return;
    // Only roots belong to a scene's list, so the whole tree containing the object moves. Keeping
    // a hand in Player/Arm/Hand keeps Player and everything under it.
    GameObject* root = &go;
    while (root->GetTransform().Parent())
        root = &root->GetTransform().Parent()->GetGameObject();
    Scene& kept = KeptScene();
    if (root->m_Scene == &kept) return;
    if (root->m_Scene) root->m_Scene->RemoveRoot(root);
    kept.AddRoot(root);
}

void World::AdoptRoot(GameObject& go, Scene* scene) {
    if (go.m_Scene) go.m_Scene->RemoveRoot(&go);
    (scene ? scene : &ActiveScene())->AddRoot(&go);
}

std::vector<Scene*> World::SearchOrder() const {
    std::vector<Scene*> order;
    order.reserve(m_Scenes.size() + 1);
    for (auto& s : m_Scenes)
        order.push_back(s.get());
    if (m_KeptScene) order.push_back(m_KeptScene.get());
    return order;
}

// ---------------------------------------------------------------- objects

void World::Identify(Object& obj) {
    obj.Register(this, m_NextInstanceId++);
}

// Adds the object to the owning list and gives it and its transform separate instance ids: if the
// next id is 7, the object gets 7 and the transform 8. It belongs to no scene yet, so the caller
// must give it a parent or adopt it as a root.
GameObject& World::NewObject(std::string name) {
    m_Objects.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject& go = *m_Objects.back();
    Identify(go);
    Identify(*go.m_Transform);
    return go;
}

// A null or already destroyed parent makes the new object a root of the active scene.
GameObject& World::CreateObject(std::string name, Transform* parent) {
    GameObject& go = NewObject(std::move(name));
    if (parent && !parent->IsDestroyed())
        go.GetTransform().SetParent(parent, false);
    else
        AdoptRoot(go, nullptr);
    return go;
}

int World::ObjectCount() const {
    int n = 0;
    // Marked objects stay in the list until cleanup, so the size of the list would count too many.
    for (auto& go : m_Objects)
        if (!go->IsDestroyed()) ++n;
    return n;
}

// Copies components first, then children depth first. The copy must already have its place and
// pose and be inactive at its root, so that attaching components here does not activate them
// before the tree is complete.
void World::CopyContents(const GameObject& source, GameObject& copy) {
    for (auto& c : source.m_Components) {
        if (c->IsDestroyed()) continue;
        std::unique_ptr<Component> clone;
        RunGuarded(c->ClassName() + ".Clone", [&] { clone = c->Clone(); });
        // Covers both a Clone that threw and one that returned null. The copy goes on without that
        // component instead of failing as a whole.
        if (!clone) {
            Logger::Write(LogLevel::Error, "Instantiate: " + c->ClassName() + " on '" +
                                               source.GetTransform().Path() + "' cannot be cloned");
            continue;
        }
        copy.Attach(std::move(clone), nullptr);
    }
    for (Transform* child : source.GetTransform().Children()) {
        const GameObject& from = child->GetGameObject();
        if (from.IsDestroyed()) continue;
        GameObject& to = NewObject(from.Name());
        // The child's own flag is copied as it is. The child still counts as inactive in the tree
        // while the root of the copy is off.
        to.SetActiveSelfQuiet(from.m_ActiveSelf);
        to.m_Tag = from.m_Tag;
        if (to.Tagged()) NoteTaggedChange();
        to.m_Layer = from.m_Layer;
        to.GetTransform().SetParent(&copy.GetTransform(), false);
        to.GetTransform().CopyPoseFrom(from.GetTransform());
        CopyContents(from, to);
    }
}

GameObject& World::NewClone(const GameObject& source, Transform* parent) {
    GameObject& copy = NewObject(source.Name() + "(Clone)");
    copy.SetActiveSelfQuiet(false); // hooks run once the whole tree exists
    copy.m_Tag = source.m_Tag;
    if (copy.Tagged()) NoteTaggedChange();
    copy.m_Layer = source.m_Layer;
    if (parent && !parent->IsDestroyed())
        copy.GetTransform().SetParent(parent, false);
    else
        AdoptRoot(copy, nullptr);
    return copy;
}

// With keepWorld the copy stands where the source stands; otherwise it takes over the source's
// local pose under the new parent. For a root source at (12,0,0) and an unrotated, unscaled parent
// at (10,0,0), the copy ends at (12,0,0) in the first case and at (22,0,0) in the second.
GameObject& World::Instantiate(const GameObject& source, Transform* parent, bool keepWorld) {
    GameObject& copy = NewClone(source, parent);
    const Transform& st = source.GetTransform();
    if (keepWorld) {
        copy.GetTransform().SetLocalScale(st.LocalScale());
        copy.GetTransform().SetPosition(st.Position());
        copy.GetTransform().SetRotation(st.Rotation());
    } else {
        copy.GetTransform().CopyPoseFrom(st);
    }
    CopyContents(source, copy);
    // Uses the source's own flag, not whether it is active in its tree. A copy of an enabled child
    // under a disabled parent is therefore switched on itself.
    copy.SetActive(source.m_ActiveSelf);
    return copy;
}

GameObject& World::Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    GameObject& copy = NewClone(source, parent);
    copy.GetTransform().SetLocalScale(source.GetTransform().LocalScale());
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    CopyContents(source, copy);
    copy.SetActive(source.m_ActiveSelf);
    return copy;
}

// Builds an object and, by recursion, its children from a template. A null parent means this is
// the top of the tree: it is left inactive and outside any scene, and the caller must place it and
// then activate it.
GameObject& World::BuildTree(const ObjectTemplate& tmpl, Transform* parent) {
    GameObject& go = NewObject(tmpl.name);
    go.SetActiveSelfQuiet(parent ? tmpl.active : false); // a root is activated by the caller
    go.SetTagQuiet(tmpl.tag);
    if (go.Tagged()) NoteTaggedChange();
    go.m_Layer = tmpl.layer;
    if (parent) go.GetTransform().SetParent(parent, false);
    Transform& t = go.GetTransform();
    t.m_LocalPosition = Vector3(tmpl.pos[0], tmpl.pos[1], tmpl.pos[2]);
    t.m_LocalRotation = Quaternion::Euler(tmpl.rot[0], tmpl.rot[1], tmpl.rot[2]);
    t.m_LocalScale = Vector3(tmpl.scale[0], tmpl.scale[1], tmpl.scale[2]);
    // The pose fields were written directly, past the transform's setters, so the change has to be
    // announced by hand.
    t.PoseChanged();
    const std::string where = (tmpl.sourceFile.empty() ? std::string("<memory>") : tmpl.sourceFile) +
                              ": object " + JsonText::Quoted(tmpl.path.empty() ? tmpl.name : tmpl.path);
    try {
        for (const ComponentTemplate& ct : tmpl.components) {
            std::unique_ptr<Component> c = m_Engine->Components().Create(ct.type);
            if (!c) throw ContentError(where + ": unknown component type " + JsonText::Quoted(ct.type));
            try {
                go.Attach(std::move(c), &*ct.fields);
            } catch (const ContentError&) {
                throw;
            } catch (const std::exception& e) {
                throw ContentError(where + ": component '" + ct.type + "': " + e.what());
            }
        }
        for (const ObjectTemplate& child : tmpl.children)
            BuildTree(child, &t);
    } catch (...) {
        // A failing child only rethrows. The top call marks the whole partial tree once, which
        // reaches the children already linked to it.
        if (!parent) MarkTree(go, false); // freed at cleanup; it never joined a scene
        throw;
    }
    return go;
}

GameObject& World::Instantiate(const ObjectTemplate& tmpl, Transform* parent) {
    // Built as a top object even when a parent is given. This keeps it inactive until it is
    // complete, and on failure the parent is left without a half-built child.
    GameObject& go = BuildTree(tmpl, nullptr);
    if (parent)
        go.GetTransform().SetParent(parent, false);
    else
        AdoptRoot(go, nullptr);
    go.SetActive(tmpl.active);
    return go;
}

// ---------------------------------------------------------------- destroying

void World::Destroy(Object* obj, float delay) {
    // Null, already destroyed and foreign objects are ignored, so destroying something twice is
    // harmless. A delay of zero or less marks at once.
    if (!obj || obj->IsDestroyed() || obj->GetWorld() != this) return;
    if (delay > 0.f) {
        m_DelayedDestroys.push_back({Ref<Object>(obj), delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(obj))
        MarkTree(*go, false);
    else if (auto* c = dynamic_cast<Component*>(obj))
        MarkComponent(*c, false);
}

// Runs OnDisable and OnDestroy before returning, but the memory is still released only in
// RunCleanup.
void World::DestroyNow(Object* obj) {
    if (!obj || obj->IsDestroyed() || obj->GetWorld() != this) return;
    if (auto* go = dynamic_cast<GameObject*>(obj))
        MarkTree(*go, true);
    else if (auto* c = dynamic_cast<Component*>(obj))
        MarkComponent(*c, true);
}

// Flags the whole tree but queues only its root, since the hook pass and the release reach the
// children through it. A child destroyed earlier has its own entry in the queue; its hooks still
// run once, because RunDestroyHooks clears a flag for each hook it calls.
void World::MarkTree(GameObject& root, bool runHooksNow) {
    if (root.IsDestroyed()) return;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->MarkDestroyedFlag();
        if (go->Tagged()) NoteTaggedChange();
        go->m_Transform->MarkDestroyedFlag();
        for (auto& c : go->m_Components) {
            c->MarkDestroyedFlag();
            if (c->IsBehaviour()) {
                auto* b = static_cast<Behaviour*>(c.get());
                b->StopAllRoutines();
                b->CancelCalls();
            }
        }
        for (Transform* child : go->m_Transform->Children())
            stack.push_back(&child->GetGameObject());
    }
    m_Marked.push_back(&root);
    m_BehaviourListsDirty = true;
    if (runHooksNow) RunDestroyHooks(root);
}

void World::MarkComponent(Component& c, bool runHooksNow) {
    if (c.IsDestroyed()) return;
    // Each object needs its transform for its place in the tree, so the request is refused before
    // anything is marked.
    if (&c == c.m_GameObject->m_Transform.get()) {
        Logger::Write(LogLevel::Error, "Destroy: a transform cannot be removed from its object");
        return;
    }
    c.MarkDestroyedFlag();
    if (c.IsBehaviour()) {
        auto* b = static_cast<Behaviour*>(&c);
        b->StopAllRoutines();
        b->CancelCalls();
    }
    m_Marked.push_back(&c);
    m_BehaviourListsDirty = true;
    if (runHooksNow) RunDestroyHooks(c);
}

void World::RunDestroyHooks(Object& obj) {
    auto hooks = [](Component& c) {
        if (!c.IsBehaviour()) return;
        auto& b = static_cast<Behaviour&>(c);
        // The flag is cleared before the hook is called, so a nested or later pass over the same
        // behaviour cannot call it again. OnDisable comes first, and a behaviour that was never
        // created gets no OnDestroy.
        if (b.m_EnableCalled) {
            b.m_EnableCalled = false;
            CallHook(b, "OnDisable", [&] { b.OnDisable(); });
        }
        if (b.m_Created) {
            b.m_Created = false;
            CallHook(b, "OnDestroy", [&] { b.OnDestroy(); });
        }
    };
    if (auto* go = dynamic_cast<GameObject*>(&obj)) {
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            // Goes by index and reads the size each time, because a hook may change the component
            // list while it is walked.
            for (size_t i = 0; i < g->m_Components.size(); ++i)
                hooks(*g->m_Components[i]);
            const auto& kids = g->m_Transform->Children();
            // Pushed in reverse so that the stack hands out the first child first. For a root with
            // children A and B the order is root, A, everything under A, then B.
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                stack.push_back(&(*it)->GetGameObject());
        }
    } else if (auto* c = dynamic_cast<Component*>(&obj)) {
        hooks(*c);
    }
}

void World::RunDelayedDestroys(float scaledDt) {
    if (m_DelayedDestroys.empty()) return;
    size_t n = m_DelayedDestroys.size();
    std::vector<Object*> due;
    for (size_t i = 0; i < n; ++i) {
        auto& d = m_DelayedDestroys[i];
        d.remaining -= scaledDt;
        // The small margin absorbs rounding in the repeated subtraction. A delay of 0.5 with steps
        // of 0.25 falls due in the second pass.
        if (d.remaining <= 1e-6f) {
            if (Object* o = d.target.Get()) due.push_back(o);
            d.target.Reset();
        } else if (!d.target) {
            d.remaining = 0.f;
        }
    }
    std::erase_if(m_DelayedDestroys, [](const PendingDestroy& d) { return !d.target; });
    // Destroying starts only after the list has been cleaned up, so it is not changed while being
    // walked. An object queued twice and due twice is ignored the second time by Destroy.
    for (Object* o : due)
        Destroy(o, 0.f);
}

// Frees what was marked since the last pass, in an order that matters: hooks run while everything
// still exists, then the turn lists, parents and scenes drop their raw pointers, and only then is
// memory released. It must not run while a caller still holds plain pointers to marked objects.
void World::RunCleanup() {
    if (m_Marked.empty() && m_UnloadedScenes.empty()) return;
    // Hooks may destroy more objects; those are handled in this same pass.
    for (size_t i = 0; i < m_Marked.size(); ++i)
        RunDestroyHooks(*m_Marked[i]);
    if (m_BehaviourListsDirty) {
        auto dead = [](Behaviour* b) { return b->IsDestroyed(); };
        for (TurnList* list :
             {&m_AllBehaviours, &m_Unstarted, &m_FrameUpdates, &m_PhysicsSteps, &m_LateUpdates})
            list->EraseIf(dead);
        m_BehaviourListsDirty = false;
    }
    // Detach the destroyed subtrees from live parents and scenes, and drop removed components.
    for (Object* o : m_Marked) {
        if (auto* go = dynamic_cast<GameObject*>(o)) {
            Transform& t = go->GetTransform();
            if (t.Parent()) {
                // Between two destroyed objects the link is left as it is, since both are freed
                // below.
                if (!t.Parent()->IsDestroyed()) t.DetachFromParent();
            } else if (go->m_Scene) {
                go->m_Scene->RemoveRoot(go);
            }
        }
    }
    for (Object* o : m_Marked) {
        if (auto* c = dynamic_cast<Component*>(o)) {
            GameObject* owner = c->m_GameObject;
            if (owner->IsDestroyed()) continue; // freed with its object
            std::erase_if(owner->m_Components, [c](auto& p) { return p.get() == c; });
        }
    }
    m_Marked.clear();
    m_Routines->Compact();
    std::erase_if(m_Objects, [](auto& go) { return go->IsDestroyed(); });
    // Comes last, because the roots removed above still reached their scene through m_Scene.
    m_UnloadedScenes.clear();
}

// Unlike the per-frame passes, this also reaches enabled behaviours whose OnStart has not run yet.
void World::RunAppPause(bool paused) {
    m_AllBehaviours.Visit([&](Behaviour* b) {
        if (b->IsActiveAndEnabled()) CallHook(*b, "OnAppPause", [&] { b->OnAppPause(paused); });
    });
}

// ---------------------------------------------------------------- per-frame passes

void World::TurnList::Add(Behaviour& b) {
    if (b.m_HasPriority) {
        auto it = std::upper_bound(priority.begin(), priority.end(), b.m_Priority,
                                   [](int p, Behaviour* x) { return p < x->m_Priority; });
        priority.insert(it, &b);
    } else {
        normal.push_back(&b);
    }
}

void World::TurnList::Remove(Behaviour& b) {
    std::erase(b.m_HasPriority ? priority : normal, &b);
}

// The turn lists the behaviour belongs in.
template <class F> void World::ForEachTurnList(Behaviour& b, F&& fn) {
    fn(m_AllBehaviours);
    if (!b.m_Started) fn(m_Unstarted);
    if (b.HasFrameHook(Behaviour::FrameUpdateHook)) fn(m_FrameUpdates);
    if (b.HasFrameHook(Behaviour::PhysicsStepHook)) fn(m_PhysicsSteps);
    if (b.HasFrameHook(Behaviour::LateUpdateHook)) fn(m_LateUpdates);
}

void World::RegisterBehaviour(Behaviour& b) {
    if (b.m_Registered) return;
    b.m_Registered = true;
    ForEachTurnList(b, [&](TurnList& list) { list.Add(b); });
}

void World::SetPriority(Behaviour& b, int priority) {
    if (b.m_Registered) {
        // Has to happen before the priority fields change, because Remove uses them to choose the
        // part of the list to search. Otherwise the old entry would stay behind and the behaviour
        // would have two turns.
        ForEachTurnList(b, [&](TurnList& list) { list.Remove(b); });
        b.m_Registered = false;
    }
    b.m_HasPriority = true;
    b.m_Priority = priority;
    if (b.GetWorld() == this) RegisterBehaviour(b);
}

void World::RunFrameUpdate() {
    // Behaviours added during this pass are first run next frame.
    bool started = false;
    m_Unstarted.Visit([&](Behaviour* b) {
        // A disabled behaviour, or one on an inactive object, stays in the list and gets its
        // OnStart in the first frame that finds it active. The flag is set before the hook, so
        // OnStart is called once.
        if (!b->m_Started && b->IsActiveAndEnabled()) {
            b->m_Started = true;
            started = true;
            CallHook(*b, "OnStart", [&] { b->OnStart(); });
        }
    });
    if (started) {
        m_Unstarted.EraseIf([](Behaviour* b) { return b->m_Started; });
        // A wave of objects made at once leaves the list long and empty once they have started: it gives
        // back the room of a list holding less than a quarter of it, where it would keep it for as long
        // as the world lives.
        for (std::vector<Behaviour*>* list : {&m_Unstarted.priority, &m_Unstarted.normal})
            if (list->capacity() > 64 && list->size() < list->capacity() / 4) list->shrink_to_fit();
    }
    // Runs after the start pass, so a behaviour started above gets its first OnFrameUpdate in this
    // same frame.
    m_FrameUpdates.Visit([](Behaviour* b) {
        if (b->m_Started && b->IsActiveAndEnabled())
            CallHook(*b, "OnFrameUpdate", [&] { b->OnFrameUpdate(); });
    });
}

// OnStart runs only in RunFrameUpdate, so a new behaviour takes part in no physics step before its
// first frame update.
void World::RunPhysicsStep() {
    m_PhysicsSteps.Visit([](Behaviour* b) {
        if (b->m_Started && b->IsActiveAndEnabled())
            CallHook(*b, "OnPhysicsStep", [&] { b->OnPhysicsStep(); });
    });
}

void World::RunLateUpdate() {
    m_LateUpdates.Visit([](Behaviour* b) {
        if (b->m_Started && b->IsActiveAndEnabled()) CallHook(*b, "OnLateUpdate", [&] { b->OnLateUpdate(); });
    });
}

// ---------------------------------------------------------------- finding

void World::VisitComponents(bool includeInactive, GameObject::Visitor visit, void* context) const {
    struct Wrap {
        GameObject::Visitor visit;
        void* context;
        bool stopped = false;
    } wrap{visit, context};
    auto inner = [](Component* c, void* ctx) {
        auto* w = static_cast<Wrap*>(ctx);
        if (!w->visit(c, w->context)) {
            w->stopped = true;
            return false;
        }
        return true;
    };
    auto visitScene = [&](const Scene& s) {
        for (size_t i = 0; i < s.m_Roots.size() && !wrap.stopped; ++i)
            s.m_Roots[i]->VisitTree(includeInactive, inner, &wrap);
    };
    for (size_t i = 0; i < m_Scenes.size() && !wrap.stopped; ++i)
        visitScene(*m_Scenes[i]);
    if (m_KeptScene && !wrap.stopped) visitScene(*m_KeptScene);
}

// The first part of the path must be the root's own name, and the rest is looked up below it.
// "Ship/Deck/Gun" on the root Ship looks for "Deck/Gun"; "Ship" alone gives the root itself.
static const GameObject* FindByPath(const GameObject& root, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    if (root.Name() != first) return nullptr;
    if (slash == std::string_view::npos) return &root;
    Transform* t = root.GetTransform().FindPath(path.substr(slash + 1));
    return t ? &t->GetGameObject() : nullptr;
}

GameObject* World::FindActive(std::string_view name) const {
    if (name.find('/') != std::string_view::npos) {
        std::string_view path = name.front() == '/' ? name.substr(1) : name;
        for (Scene* s : SearchOrder())
            for (GameObject* root : s->m_Roots) {
                if (root->IsDestroyed()) continue;
                const GameObject* go = FindByPath(*root, path);
                // An inactive match does not end the search: another root of the same name,
                // perhaps in a later scene, may still hold an active one.
                if (go && !go->IsDestroyed() && go->ActiveInTree()) return const_cast<GameObject*>(go);
            }
        return nullptr;
    }
    struct Ctx {
        std::string_view name;
        GameObject* found = nullptr;
    } ctx{name};
    VisitComponents(
        false,
        [](Component* c, void* p) {
            auto* x = static_cast<Ctx*>(p);
            // Looking only at transforms tests each object once, however many components it has.
            if (dynamic_cast<Transform*>(c) && c->GetGameObject().Name() == x->name) {
                x->found = &c->GetGameObject();
                return false;
            }
            return true;
        },
        &ctx);
    return ctx.found;
}

// Keeps one list per tag and collects it again only when its version differs from the world's.
// Code that changes which objects a tag finds must therefore call NoteTaggedChange, or a stale
// list is returned.
const std::vector<GameObject*>& World::TaggedObjects(std::string_view tag) const {
    for (TaggedList& list : m_TaggedLists)
        if (list.tag == tag) {
            if (list.version != m_TaggedVersion) {
                list.objects = CollectWithTag(tag);
                list.version = m_TaggedVersion;
            }
            return list.objects;
        }
    m_TaggedLists.push_back(TaggedList{std::string(tag), m_TaggedVersion, CollectWithTag(tag)});
    return m_TaggedLists.back().objects;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    // Changes to untagged objects are not noted, so a kept list for them would go stale. They are
    // searched afresh, stopping at the first match.
    if (tag != GameObject::Untagged()) {
        const std::vector<GameObject*>& found = TaggedObjects(tag);
        return found.empty() ? nullptr : found.front();
    }
    struct Ctx {
        std::string_view tag;
        GameObject* found = nullptr;
    } ctx{tag};
    VisitComponents(
        false,
        [](Component* c, void* p) {
            auto* x = static_cast<Ctx*>(p);
            if (dynamic_cast<Transform*>(c) && c->GetGameObject().Tag() == x->tag) {
                x->found = &c->GetGameObject();
                return false;
            }
            return true;
        },
        &ctx);
    return ctx.found;
}

// Returns a copy, so the caller may destroy or create tagged objects while going through it.
std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    if (tag != GameObject::Untagged()) return TaggedObjects(tag);
    return CollectWithTag(tag);
}

// Gathers active objects only, in search order, which is why FindWithTag can take the front of the
// list as the first match.
std::vector<GameObject*> World::CollectWithTag(std::string_view tag) const {
    struct Ctx {
        std::string_view tag;
        std::vector<GameObject*> found;
    } ctx{tag, {}};
    VisitComponents(
        false,
        [](Component* c, void* p) {
            auto* x = static_cast<Ctx*>(p);
            if (dynamic_cast<Transform*>(c) && c->GetGameObject().Tag() == x->tag)
                x->found.push_back(&c->GetGameObject());
            return true;
        },
        &ctx);
    return ctx.found;
}

} // namespace engine
