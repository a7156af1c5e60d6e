#pragma once
// A request to put a buff on the receiver of a hit: the Buff row, who cast it (whose attack feeds a damage
// over time) and seconds added to the row's duration. Shared by reference between the hits that carry it.
#include <memory>
#include <vector>

#include "framework/entity/EntityHandle.h"

namespace game {

class TargetableObject;

class BuffData {
public:
    BuffData() = default;
    BuffData(int buffId, TargetableObject* caster, float buffTimeAdd = 0.f);

    int BuffId = 0;
    fw::EntityHandle<TargetableObject> Caster;
    float BuffTimeAdd = 0.f;
};

using BuffDataList = std::vector<std::shared_ptr<BuffData>>;

} // namespace game
