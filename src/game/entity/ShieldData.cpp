/*
 * Copies a shield; a missing blast record becomes a default one in the copy.
 */
#include "game/entity/ShieldData.h"

namespace game {

std::shared_ptr<ShieldData> ShieldData::CopySelf() const {
    auto copy = std::make_shared<ShieldData>(*this);
    copy->damage = damage ? damage->CopySelf() : std::make_shared<DamageInfo>();
    return copy;
}

} // namespace game
