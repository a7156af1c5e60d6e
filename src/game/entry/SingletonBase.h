#pragma once
// Base of the game's plain managers and services: one lazily created instance per class, kept for the
// whole run of the process. A restart of the framework does not replace it; managers reset their own
// state through their own operations (GameEntry::CloseManagers clears the long-lived ones).
//
//     class TaskManager : public SingletonBase<TaskManager> { ... };
//     TaskManager::Instance().Update();
//
// A class whose constructor is not public befriends SingletonBase<T>.
namespace game {

template <class T> class SingletonBase {
public:
    // The instance, created with T's parameterless constructor on first access. It is never destroyed
    // (it stays reachable through this function until the process ends), so no manager runs its
    // destructor while others may still call it during exit. Main thread only, as all game code.
    static T& Instance() {
        static T* instance = new T();
        return *instance;
    }

protected:
    SingletonBase() = default;
    ~SingletonBase() = default;
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;
};

} // namespace game
