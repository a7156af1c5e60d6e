#pragma once
// An object kept by an object pool: a wrapper around the target (a UI node, a scene object ...) that
// the pool spawns and takes back.
#include <string>

namespace fw {

class PooledObject {
public:
    virtual ~PooledObject() = default;

    const std::string& Name() const { return m_Name; }
    void* Target() const { return m_Target; }
    template <class T> T* TargetAs() const { return static_cast<T*>(m_Target); }
    // A locked object is never released by the pool's clean-up.
    bool Locked() const { return m_Locked; }
    void SetLocked(bool locked) { m_Locked = locked; }
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }

    virtual void OnSpawn() {}
    virtual void OnUnspawn() {}
    // Frees the target. isShutdown when the whole pool goes away.
    virtual void Release(bool isShutdown) = 0;

protected:
    PooledObject() = default;
    void Initialize(std::string name, void* target) {
        m_Name = std::move(name);
        m_Target = target;
    }

private:
    std::string m_Name;
    void* m_Target = nullptr;
    bool m_Locked = false;
    int m_Priority = 0;
};

} // namespace fw
