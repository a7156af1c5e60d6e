#pragma once
// Base of the game's plain managers and services: one lazily created instance per class, kept for the
// whole run of the process. A restart of the framework does not replace it; managers reset their own
// state through their own operations (GameEntry::CloseManagers clears the long-lived ones).
//
//     class TaskManager : public SingletonBase<TaskManager> { ... };
//     TaskManager::Instance().Update();
//
// A class whose constructor is not public befriends SingletonBase<T>.
//
// Every instance made is listed in SingletonRegistry, which can destroy them all (the test suites do it
// between tests, so that no test sees what another left behind). Code therefore reaches an instance
// through Instance() each time and keeps no pointer to it.
#include <cstddef>
#include <memory>
#include <vector>

namespace game {

class SingletonRegistry {
public:
    SingletonRegistry() = delete;

    // Destroys every live instance, the newest first, and forgets them: the next Instance() of each
    // class makes a fresh one. An instance made while the others are destroyed is destroyed too.
    static void ResetAll();
    // The number of live instances.
    static size_t LiveCount();

private:
    template <class T> friend class SingletonBase;
    using Destroy = void (*)();
    static void Add(Destroy destroy);
    static std::vector<Destroy>& Live();
};

template <class T> class SingletonBase {
public:
    // The instance, created with T's parameterless constructor on first access. Outside a reset it is
    // never destroyed (it stays reachable through this function until the process ends), so no manager
    // runs its destructor while others may still call it during exit. Main thread only, as all game code.
    static T& Instance() {
        if (s_Instance == nullptr) {
            s_Instance = new T();
            SingletonRegistry::Add(&DestroyInstance);
        }
        return *s_Instance;
    }
    // A separate instance that is not the shared one and is not listed: for reading data into a copy
    // without touching the live state (checking a text before it is taken over, say).
    static std::unique_ptr<T> MakeSeparate() { return std::unique_ptr<T>(new T()); }

protected:
    SingletonBase() = default;
    ~SingletonBase() = default;
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;

private:
    static void DestroyInstance() {
        T* instance = s_Instance;
        s_Instance = nullptr;
        delete instance;
    }

    static inline T* s_Instance = nullptr;
};

inline std::vector<SingletonRegistry::Destroy>& SingletonRegistry::Live() {
    static std::vector<Destroy> live;
    return live;
}

inline void SingletonRegistry::Add(Destroy destroy) {
    Live().push_back(destroy);
}

inline void SingletonRegistry::ResetAll() {
    while (!Live().empty()) {
        Destroy destroy = Live().back();
        Live().pop_back();
        destroy();
    }
}

inline size_t SingletonRegistry::LiveCount() {
    return Live().size();
}

} // namespace game
