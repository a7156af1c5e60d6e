/*
 * Gives each data object its id on construction; the base sets m_Id first, so the default name can
 * use it.
 */
#include "game/entity/GameEntityData.h"

#include "game/entity/EntityExtension.h"

namespace game {

GameEntityData::GameEntityData() : m_Id(EntityExtension::GenerateSerialId()) {}

SceneEntityData::SceneEntityData() : SceneEntityData(0) {}

SceneEntityData::SceneEntityData(int typeId) : TypeId(typeId), Name("Entity_" + std::to_string(m_Id)) {}

std::shared_ptr<GameEntityData> EntityDataOf(const std::any& userData) {
    // The cast matches the exact stored type: a pointer stored as a derived class yields null,
    // which is why EntityUserData converts to the base first.
    if (const auto* data = std::any_cast<std::shared_ptr<GameEntityData>>(&userData)) return *data;
    return nullptr;
}

} // namespace game
