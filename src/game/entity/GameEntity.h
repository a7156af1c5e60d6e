#pragma once
// The game's layers of entity logic. GameEntity is the root: the framework's entity logic with the id the
// entity is shown under. SceneEntity places its object from the data it is shown with.
#include <memory>

#include "framework/entity/EntityLogic.h"
#include "game/entity/GameEntityData.h"

namespace game {

class GameEntity : public fw::EntityLogic {
public:
    // The id the framework shows this entity under.
    int Id() const { return EntityId(); }
};

class SceneEntity : public GameEntity {
public:
    const std::shared_ptr<game::SceneEntityData>& GetSceneEntityData() const { return m_Data; }
    // Hides this entity through the entity extension.
    void HideSelf();

protected:
    // Takes the data object; without one logs "实体数据为空！请检查！" and leaves the object as it was.
    // Otherwise names the object and sets its world position, world rotation and local scale.
    void OnShow(const std::any& userData) override;
    // A subclass's hide calls this one: an enemy skill's entity is counted as ended here.
    void OnHide(bool isShutdown, const std::any& userData) override;

    std::shared_ptr<game::SceneEntityData> m_Data;
};

} // namespace game
