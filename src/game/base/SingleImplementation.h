#pragma once
// Base of an interface that a lower folder declares for a service a higher folder offers, when the lower
// one may not name the higher class: the interface derives from SingleImplementation<Interface>, the
// higher class (usually a manager) implements the interface, and making an instance of it makes that
// instance the one Current() answers; destroying it forgets it again. Current() is null while none
// exists, so the lower side treats a missing service as one that holds nothing.
//
//     class IHeroRelics : public SingleImplementation<IHeroRelics> { ... };           // in heroes/
//     class RelicManager : public SingletonBase<RelicManager>, public IHeroRelics { ... };  // in relics/
//     if (const IHeroRelics* relics = IHeroRelics::Current()) ...
//
// Main thread only, as all game code.
namespace game {

template <class Interface> class SingleImplementation {
public:
    static Interface* Current() { return s_Current; }

protected:
    explicit SingleImplementation(Interface* self) : m_Self(self) { s_Current = self; }
    ~SingleImplementation() {
        if (s_Current == m_Self) s_Current = nullptr;
    }
    SingleImplementation(const SingleImplementation&) = delete;
    SingleImplementation& operator=(const SingleImplementation&) = delete;

private:
    Interface* m_Self;
    static inline Interface* s_Current = nullptr;
};

} // namespace game
