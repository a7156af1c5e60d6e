#pragma once
// Pools of floating combat text, one per kind of text.
#include <map>
#include <string>

#include "framework/FrameworkComponent.h"
#include "game/core/FlyTextTypeEnum.h"

namespace game {

class FlyTextComponent : public fw::FrameworkComponent {
public:
    struct Pool {
        std::string name; // the kind's name ("REDUCE_CRIT")
        int capacity = 0;
        int inUse = 0;
    };

    FlyTextComponent();

    // Creates the pool of a kind, named after the kind, with the given capacity; the first pool made for
    // a kind stays.
    void CreateObjectPool(FlyTextTypeEnum type, int capacity);
    const Pool* GetPool(FlyTextTypeEnum type) const;
    int PoolCount() const { return static_cast<int>(m_Pools.size()); }
    // Returns every item in use to its pool.
    void HideAllFlyTextItems();

private:
    std::map<FlyTextTypeEnum, Pool> m_Pools;
};

} // namespace game
