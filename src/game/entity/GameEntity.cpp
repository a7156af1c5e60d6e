/*
 * Places a scene object from its data when shown and reports each show and hide to the enemy skill
 * tally.
 */
#include "game/entity/GameEntity.h"

#include <typeinfo>

#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/entity/EnemySkillEntityTally.h"
#include "game/entity/EntityExtension.h"

namespace game {

void SceneEntity::OnShow(const std::any& userData) {
    GameEntity::OnShow(userData);
    // Comes before the data check, so a show without data is counted too and matches the Hidden
    // call in OnHide. The typeid of *this gives the subclass being shown.
    EnemySkillEntityTally::Shown(Id(), typeid(*this));
    std::shared_ptr<game::SceneEntityData> data = EntityDataAs<game::SceneEntityData>(userData);
    if (!data) {
        fw::Log::Error("实体数据为空！请检查！");
        return;
    }
    m_Data = std::move(data);
    SetName(m_Data->Name);
    engine::Transform& transform = CachedTransform();
    transform.SetPosition(m_Data->Position);
    transform.SetRotation(m_Data->Rotation);
    transform.SetLocalScale(m_Data->Scale);
}

void SceneEntity::OnHide(bool isShutdown, const std::any& userData) {
    EnemySkillEntityTally::Hidden(Id());
    GameEntity::OnHide(isShutdown, userData);
}

void SceneEntity::HideSelf() {
    EntityExtension::HideEntity(this);
}

} // namespace game
