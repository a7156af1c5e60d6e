#pragma once
// The records of GPU-instanced animation: a model's baked clips, their events, the extra bones and the
// bone textures (matrix rows stored as texels). The game loads them from its baked files and hands them
// to the instanced animations through IInstancedAnimData, registered with InstancedAnimationManager.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture2D.h"
#include "engine/core/Hash.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

// The hash clips are looked up by: FNV-1a 32-bit over the UTF-8 name, read as signed.
constexpr int32_t AnimationNameHash(std::string_view name) {
    return static_cast<int32_t>(Fnv1a32(name));
}

// How a clip goes on past its last frame. Values outside the list are kept as they were baked.
enum class AnimationWrapMode : int32_t { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct AnimationEvent {
    std::string function;
    float floatParameter = 0.f;
    int32_t intParameter = 0;
    std::string stringParameter;
    float time = 0.f; // seconds into the clip
    std::string objectParameter;

    bool operator==(const AnimationEvent&) const = default;
};

// One baked clip.
struct AnimationInfo {
    std::string animName;
    int32_t animNameHash = 0;
    int32_t animationIndex = 0;
    int32_t textureIndex = 0;
    int32_t totalFrame = 0;
    int32_t fps = 0;
    bool rootMotion = false;
    AnimationWrapMode wrapMode = AnimationWrapMode::Default;
    // One entry a frame, only with root motion.
    std::vector<Vector3> velocity;
    std::vector<Vector3> angularVelocity;
    std::vector<AnimationEvent> eventList;

    // The clip's length in seconds (0 without a frame rate).
    float Length() const { return fps > 0 ? static_cast<float>(totalFrame) / static_cast<float>(fps) : 0.f; }
};

// Bones outside the skin that instances carry (weapons, effect points), with their bind poses.
struct ExtraBoneInfo {
    std::vector<std::string> extraBone;
    std::vector<Matrix4x4> extraBindPose;
};

// A model's bone textures.
struct AnimationTexture {
    std::string name; // the model's name
    std::vector<std::shared_ptr<Texture2D>> boneTexture;
    int32_t blockWidth = 0;
    int32_t blockHeight = 0;
};

// What a model's instances play: its clips sorted by name hash (equal hashes in baked order) and the
// extra bones, when it has any.
struct ModelAnimationInfo {
    std::vector<AnimationInfo> animations;
    std::optional<ExtraBoneInfo> extraBoneInfo;

    // The first clip with that name's hash, or null.
    const AnimationInfo* Find(std::string_view animName) const;
};

// Where instanced animations get their records from.
class IInstancedAnimData {
public:
    virtual ~IInstancedAnimData() = default;
    // The model's record, or null when the model has none.
    virtual std::shared_ptr<const ModelAnimationInfo> GetAnimData(std::string_view prefabName) = 0;
    // Position of the model's bone textures in the provider's list, or -1.
    virtual int FindAnimationTextureIndex(std::string_view name) const = 0;
};

} // namespace engine
