#pragma once
// The data objects entities are shown from. Each one takes a new negative entity id when it is made
// (EntityExtension::GenerateSerialId: -1, -2, -3 ... for the whole run), and the framework shows the
// entity under that id. Whoever asks for a show makes the data object and hands it over with the show
// (as a std::shared_ptr<GameEntityData> in the user data); the logic keeps it while the entity is shown.
#include <any>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/SlotHeap.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

class GameEntityData {
public:
    GameEntityData();
    virtual ~GameEntityData() = default;
    GameEntityData(const GameEntityData&) = delete;
    GameEntityData& operator=(const GameEntityData&) = delete;

    int Id() const { return m_Id; }

protected:
    int m_Id;
};

// A new data object on the objects' heap, beside the entities that data objects describe: a frame that
// walks many entities reads their data as well.
template <class T, class... Args> std::shared_ptr<T> MakeEntityData(Args&&... args) {
    return std::allocate_shared<T>(engine::ObjectAllocator<T>{}, std::forward<Args>(args)...);
}

// A scene object's placement: its name, pose and scale, the table id of what is shown and its asset.
class SceneEntityData : public GameEntityData {
public:
    // Type id 0.
    SceneEntityData();
    explicit SceneEntityData(int typeId);

    int TypeId = 0;
    // "Entity_" followed by the entity id unless set.
    std::string Name;
    engine::Vector3 Position;
    engine::Quaternion Rotation;
    engine::Vector3 Scale{1.f, 1.f, 1.f};
    float Height = 0.f;
    std::string AssetName;
};

// The data object of a show, as handed over in the user data (null when the user data holds none).
std::shared_ptr<GameEntityData> EntityDataOf(const std::any& userData);
// The data object when it is of class T, else null.
template <class T> std::shared_ptr<T> EntityDataAs(const std::any& userData) {
    return std::dynamic_pointer_cast<T>(EntityDataOf(userData));
}
// What a show hands over for a data object.
inline std::any EntityUserData(std::shared_ptr<GameEntityData> data) {
    return std::any(std::move(data));
}

} // namespace game
