#pragma once
// Base of scene singletons: components that must live in the scene because they host routines that
// wait across frames. Instance() finds the one component of type T in the loaded scenes, or makes a
// scene object "(singleton) GameMain.<Class>" carrying it, kept across scene loads.
#include <mutex>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/core/Ref.h"

namespace game {

template <class T> class Singleton : public engine::Behaviour {
public:
    // The component, made on first need; null only when no engine runs. The lookup and creation hold
    // a per-type lock (all callers are on the main thread; the lock keeps the rule that one instance
    // is made).
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> guard(s_Lock);
        if (T* live = s_Instance.Get()) return live;
        s_Instance.Reset();
        engine::Engine* engine = engine::Engine::Current();
        if (engine == nullptr) return nullptr;
        engine::World& world = engine->GetWorld();
        std::vector<T*> found = world.template FindAll<T>();
        if (!found.empty()) {
            // With several in the scene, the first one found is kept and nothing is made.
            s_Instance = found.front();
            return found.front();
        }
        engine::GameObject& go = world.CreateObject("(singleton)");
        T& component = go.AddComponent<T>();
        go.SetName("(singleton) " + FullTypeName(component));
        world.KeepAcrossSceneLoads(go);
        s_Instance = &component;
        return &component;
    }

    // Whether an instance's object has been destroyed during the run.
    static bool IsDestroy() { return s_ApplicationIsQuitting; }

protected:
    Singleton() = default;
    Singleton(const Singleton& other) : engine::Behaviour(other) {}

    // Subclasses that override this call the base version.
    void OnDestroy() override { s_ApplicationIsQuitting = true; }

private:
    // The registered content name ("GameMain.CoroutineManager"), else the game's name of the class.
    static std::string FullTypeName(const T& component) {
        if (engine::Engine* engine = engine::Engine::Current()) {
            std::string_view registered = engine->Components().NameOf(typeid(T));
            if (!registered.empty()) return std::string(registered);
        }
        return "GameMain." + component.ClassName();
    }

    static inline engine::Ref<T> s_Instance;
    static inline std::recursive_mutex s_Lock;
    static inline bool s_ApplicationIsQuitting = false;
};

} // namespace game
