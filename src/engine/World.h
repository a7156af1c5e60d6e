#pragma once
// The loaded scenes and every game object and component in them. The world owns them all.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

class Engine;
class Behaviour;
class RoutineScheduler;
struct ObjectTemplate;
struct SceneTemplate;
struct Vector3;
struct Quaternion;

class World {
public:
    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& GetEngine() const { return *m_Engine; }

    // ---- Scenes ----
    // Adds an empty scene at the end of the load order (names may not repeat: a second scene of
    // the same name is refused with an error log and the first is returned).
    Scene& CreateScene(std::string name);
    // Creates the scene of a parsed description with its objects; throws ContentError when a
    // component cannot be created or rejects its fields (nothing of the scene stays loaded).
    Scene& LoadScene(const SceneTemplate& scene);
    // Destroys the scene's objects and removes it; false when no such scene is loaded.
    bool UnloadScene(std::string_view name);
    Scene* FindScene(std::string_view name) const;
    // Loaded scenes in load order; the scene of kept objects is not listed.
    std::vector<std::string> LoadedSceneNames() const;
    // Changes whenever a scene is added to or removed from the loaded scenes, so that a list made
    // from them can be kept until then.
    uint64_t SceneListRevision() const { return m_SceneListRevision; }
    // New objects go here: the scene set by SetActiveScene, else the first loaded one (one named
    // "Untitled" is made when none is loaded).
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene);
    // Moves the root of go's tree into the scene of kept objects, which is never unloaded.
    void KeepAcrossSceneLoads(GameObject& go);
    Scene& KeptScene();

    // ---- Objects ----
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Deep-clones template's tree (components through Clone()); the copy is active when the
    // template is active. keepWorld keeps the template's world pose under the new parent.
    GameObject& Instantiate(const GameObject& source, Transform* parent = nullptr, bool keepWorld = false);
    GameObject& Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    // Builds an object tree from content; throws ContentError naming the file and object path
    // when a component type is unknown or a component rejects its fields.
    GameObject& Instantiate(const ObjectTemplate& tmpl, Transform* parent = nullptr);

    void Destroy(Object* obj, float delay = 0.f);
    void DestroyNow(Object* obj);

    // ---- Finding ----
    // Active objects only: scenes in load order (kept objects last), roots in order, depth first.
    // A name with '/' is a path from a root ("Canvas/Panel/Button").
    GameObject* FindActive(std::string_view name) const;
    // A search by a tag other than "Untagged" walks the world once and answers from that list until an
    // object carrying a tag is made, destroyed, shown, hidden, retagged or moved in the tree.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // Told of a change that may alter what a search by tag finds.
    void NoteTaggedChange() { ++m_TaggedVersion; }

    template <class T> T* FindFirst(bool includeInactive = false) const {
        T* found = nullptr;
        VisitComponents(includeInactive, &FindOneOf<T>, &found);
        return found;
    }
    template <class T> std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitComponents(includeInactive, &CollectOf<T>, &out);
        return out;
    }
    template <class T> int CountOf(bool includeInactive = false) const {
        int n = 0;
        VisitComponents(includeInactive, &CountIf<T>, &n);
        return n;
    }
    // Every live component, scenes in load order, objects depth first; visitor returns false to stop.
    void VisitComponents(bool includeInactive, GameObject::Visitor visit, void* context) const;
    // Live objects of the world (created and not destroyed), in creation order.
    int ObjectCount() const;

    // ---- Frame passes (called by the frame driver) ----
    void RunFrameUpdate(); // OnStart of new behaviours, then OnFrameUpdate
    void RunPhysicsStep(); // OnPhysicsStep
    void RunLateUpdate();  // OnLateUpdate
    void RunDelayedDestroys(float scaledDt);
    void RunCleanup(); // OnDisable/OnDestroy of destroyed objects in marking order, then free
    void RunAppPause(bool paused);

    RoutineScheduler& Routines() { return *m_Routines; }

    // Hook calls inside the exception boundary, unit "{Class}.{hook}".
    template <class C, class F> static void CallHook(C& b, const char* hook, F&& fn) {
        try {
            fn();
        } catch (...) {
            ReportHookException(b, hook);
        }
    }
    static void ReportHookException(const Component& c, const char* hook);

    // Internal: called by GameObject and Behaviour.
    void RegisterBehaviour(Behaviour& b);
    void SetPriority(Behaviour& b, int priority);
    void AdoptRoot(GameObject& go, Scene* scene);

private:
    friend class GameObject;
    friend class Transform;

    template <class T> static bool FindOneOf(Component* c, void* ctx) {
        if (auto* t = dynamic_cast<T*>(c)) {
            *static_cast<T**>(ctx) = t;
            return false;
        }
        return true;
    }
    template <class T> static bool CollectOf(Component* c, void* ctx) {
        if (auto* t = dynamic_cast<T*>(c)) static_cast<std::vector<T*>*>(ctx)->push_back(t);
        return true;
    }
    template <class T> static bool CountIf(Component* c, void* ctx) {
        if (dynamic_cast<T*>(c)) ++*static_cast<int*>(ctx);
        return true;
    }

    GameObject& NewObject(std::string name);
    void Identify(Object& obj);
    // The active objects carrying the tag in search order, from the kept list while no tagged object
    // changed since it was made.
    const std::vector<GameObject*>& TaggedObjects(std::string_view tag) const;
    std::vector<GameObject*> CollectWithTag(std::string_view tag) const;
    struct TaggedList {
        std::string tag;
        uint64_t version = 0;
        std::vector<GameObject*> objects;
    };
    mutable std::vector<TaggedList> m_TaggedLists;
    uint64_t m_TaggedVersion = 1;
    void MarkTree(GameObject& go, bool runHooksNow);
    void MarkComponent(Component& c, bool runHooksNow);
    void RunDestroyHooks(Object& obj);
    GameObject& NewClone(const GameObject& source, Transform* parent);
    void CopyContents(const GameObject& source, GameObject& copy);
    GameObject& BuildTree(const ObjectTemplate& tmpl, Transform* parent);
    std::vector<Scene*> SearchOrder() const;
    template <class F> void ForEachTurnList(Behaviour& b, F&& fn);

    Engine* m_Engine;
    int m_NextInstanceId = 1;
    std::vector<std::unique_ptr<GameObject>> m_Objects; // creation order; freed at cleanup
    std::vector<std::unique_ptr<Scene>> m_Scenes;       // load order
    uint64_t m_SceneListRevision = 1;
    std::unique_ptr<Scene> m_KeptScene;
    Scene* m_ActiveScene = nullptr;
    std::vector<std::unique_ptr<Scene>> m_UnloadedScenes; // freed at cleanup

    // The behaviours in turn order: those with a framework priority first (ascending priority, then
    // registration), then the others in registration (creation) order.
    struct TurnList {
        std::vector<Behaviour*> priority;
        std::vector<Behaviour*> normal;
        void Add(Behaviour& b);
        void Remove(Behaviour& b);
        template <class P> void EraseIf(P&& pred) {
            std::erase_if(priority, pred);
            std::erase_if(normal, pred);
        }
        // Visits the entries present at the call; those added meanwhile wait for the next call.
        template <class F> void Visit(F&& visit) const {
            const size_t np = priority.size(), nb = normal.size();
            for (size_t i = 0; i < np && i < priority.size(); ++i)
                visit(priority[i]);
            for (size_t i = 0; i < nb && i < normal.size(); ++i)
                visit(normal[i]);
        }
    };
    TurnList m_AllBehaviours;
    // Subsets of the same order: the behaviours not yet started, and those whose class overrides a hook.
    TurnList m_Unstarted;
    TurnList m_FrameUpdates;
    TurnList m_PhysicsSteps;
    TurnList m_LateUpdates;
    bool m_BehaviourListsDirty = false; // destroyed entries to drop at cleanup

    struct PendingDestroy {
        Ref<Object> target;
        float remaining;
    };
    std::vector<PendingDestroy> m_DelayedDestroys;
    std::vector<Object*> m_Marked; // marking order

    std::unique_ptr<RoutineScheduler> m_Routines;
};

} // namespace engine
