#pragma once
// What the per-frame checks of a fighter read of its data object, its active flag and its final HP, kept
// in the fighter itself as well: a loop over many fighters (the zombies' state checks, the sight and hit
// queries) then reads each fighter's own memory instead of fetching its data object too. The data object
// writes the copy on every change of those values for as long as it is bound to it; a fighter reads its
// copy only while bound, and its data object otherwise.
namespace game {

struct FighterVitals {
    bool bound = false; // a data object keeps this copy current
    bool active = false;
    bool hasHp = false; // the final HP has been set
    float hp = 0.f;
};

// A data object's link to the copy of the fighter showing it. Copying a data object copies no link: the
// copy belongs to one fighter and one data object.
class VitalsLink {
public:
    VitalsLink() = default;
    VitalsLink(const VitalsLink&) {}
    VitalsLink& operator=(const VitalsLink&) { return *this; }

    FighterVitals* Copy() const { return m_Copy; }
    void Set(FighterVitals* copy) { m_Copy = copy; }

private:
    FighterVitals* m_Copy = nullptr;
};

// A data object's active flag: reads and writes as a bool, and writes through to the bound copy.
class ActiveFlag {
public:
    ActiveFlag() = default;
    ActiveFlag(bool value) : m_Value(value) {}
    ActiveFlag(const ActiveFlag& other) : m_Value(other.m_Value) {}
    ActiveFlag& operator=(const ActiveFlag& other) { return *this = other.m_Value; }
    ActiveFlag& operator=(bool value) {
        m_Value = value;
        if (FighterVitals* copy = m_Link.Copy()) copy->active = value;
        return *this;
    }
    operator bool() const { return m_Value; }

    VitalsLink& Link() { return m_Link; }
    const VitalsLink& Link() const { return m_Link; }

private:
    bool m_Value = false;
    VitalsLink m_Link;
};

} // namespace game
