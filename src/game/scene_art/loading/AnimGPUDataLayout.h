#pragma once
// The layout of a baked animation file, declared once: the writer and the reader both walk these
// templates, so the order and the types of the fields cannot drift apart. All numbers little-endian,
// no header and no padding:
//
//   animation count N (int32), N animation blocks:
//     name (string), animation index, texture index, total frames F, frames per second (int32 each),
//     root motion (bool), wrap mode (int32), [F x (velocity x y z, angular velocity x y z) floats when
//     root motion], event count E (int32), E x (function string, float, int32, string, time float,
//     object string)
//   has extra bones (bool), [bone count B (int32), B names (strings), B bind poses (16 floats each,
//     column-major)]
//   texture count T, block width, block height (int32 each), T x (width, height, byte length L
//     (int32 each), L bytes of pixel data)
//
// A string is its UTF-8 byte count as a 7-bit-encoded integer, then the bytes.
//
// An Io offers, each with the field's name for messages:
//   Int(int32_t&), NonNegative(int32_t&), Float(float&), Bool(bool&), String(std::string&),
//   Bytes(std::vector<uint8_t>&)        an int32 byte length, then the bytes
//   Count(size, minBytesEach) -> int32   a count that many elements must fit in
//   Fits(count, bytesEach)               the next count x bytesEach bytes must exist
//   Resize(vector, count)                makes room when reading, checks the size when writing
//   Reading() -> bool
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/InstancedAnimationData.h"

namespace game {

struct BakedTexture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bytes; // pixel data, as it is
};

struct BakedTextureSection {
    int32_t blockWidth = 0;
    int32_t blockHeight = 0;
    std::vector<BakedTexture> textures;
};

// Everything one file holds, clips in file order.
struct BakedAnimationFile {
    std::vector<engine::AnimationInfo> animations;
    std::optional<engine::ExtraBoneInfo> extraBones;
    BakedTextureSection textures;
};

namespace AnimGPUDataLayout {

// The fewest bytes each element can take (empty strings, no events), which a count is checked against.
constexpr int64_t MinAnimationBlock = 1 + 4 * 4 + 1 + 4 + 4;
constexpr int64_t MinEvent = 1 + 4 + 4 + 1 + 4 + 1;
constexpr int64_t RootMotionFrame = 6 * 4;
constexpr int64_t MinBone = 1 + 16 * 4;
constexpr int64_t MinTexture = 3 * 4;

template <class Io, class T, class Each>
void List(Io& io, std::vector<T>& items, const char* countField, int64_t minBytesEach, Each each) {
    const int32_t count = io.Count(items.size(), countField, minBytesEach);
    io.Resize(items, count, countField);
    for (T& item : items)
        each(item);
}

template <class Io> void Vector3(Io& io, engine::Vector3& v, const char* field) {
    io.Float(v.x, field);
    io.Float(v.y, field);
    io.Float(v.z, field);
}

template <class Io> void Event(Io& io, engine::AnimationEvent& e) {
    io.String(e.function, "event function");
    io.Float(e.floatParameter, "event float parameter");
    io.Int(e.intParameter, "event int parameter");
    io.String(e.stringParameter, "event string parameter");
    io.Float(e.time, "event time");
    io.String(e.objectParameter, "event object parameter");
}

template <class Io> void Animation(Io& io, engine::AnimationInfo& a) {
    io.String(a.animName, "animation name");
    io.Int(a.animationIndex, "animation index");
    io.Int(a.textureIndex, "texture index");
    io.NonNegative(a.totalFrame, "total frames");
    io.Int(a.fps, "frames per second");
    io.Bool(a.rootMotion, "root motion");
    int32_t wrap = static_cast<int32_t>(a.wrapMode);
    io.Int(wrap, "wrap mode");
    a.wrapMode = static_cast<engine::AnimationWrapMode>(wrap);
    if (a.rootMotion) {
        io.Fits(a.totalFrame, RootMotionFrame, "root-motion frames");
        io.Resize(a.velocity, a.totalFrame, "root-motion frames");
        io.Resize(a.angularVelocity, a.totalFrame, "root-motion frames");
        for (int32_t frame = 0; frame < a.totalFrame; ++frame) {
            Vector3(io, a.velocity[static_cast<size_t>(frame)], "velocity");
            Vector3(io, a.angularVelocity[static_cast<size_t>(frame)], "angular velocity");
        }
    }
    List(io, a.eventList, "event count", MinEvent, [&](engine::AnimationEvent& e) { Event(io, e); });
}

template <class Io> void Animations(Io& io, std::vector<engine::AnimationInfo>& animations) {
    List(io, animations, "animation count", MinAnimationBlock,
         [&](engine::AnimationInfo& a) { Animation(io, a); });
}

template <class Io> void ExtraBones(Io& io, std::optional<engine::ExtraBoneInfo>& bones) {
    bool has = bones.has_value();
    io.Bool(has, "has extra bones");
    if (!has) return;
    if (io.Reading()) bones.emplace();
    const int32_t count = io.Count(bones->extraBone.size(), "bone count", MinBone);
    io.Resize(bones->extraBone, count, "bone count");
    io.Resize(bones->extraBindPose, count, "bone count");
    for (std::string& name : bones->extraBone)
        io.String(name, "bone name");
    for (engine::Matrix4x4& pose : bones->extraBindPose)
        for (float& value : pose.m) // column by column: value number r + 4c is row r, column c
            io.Float(value, "bind pose");
}

template <class Io> void Textures(Io& io, BakedTextureSection& section) {
    const int32_t count = io.Count(section.textures.size(), "texture count", MinTexture);
    io.NonNegative(section.blockWidth, "block width");
    io.NonNegative(section.blockHeight, "block height");
    io.Resize(section.textures, count, "texture count");
    for (BakedTexture& texture : section.textures) {
        io.NonNegative(texture.width, "texture width");
        io.NonNegative(texture.height, "texture height");
        io.Bytes(texture.bytes, "texture byte length");
    }
}

// The whole file, section by section.
template <class Io> void File(Io& io, BakedAnimationFile& file) {
    Animations(io, file.animations);
    ExtraBones(io, file.extraBones);
    Textures(io, file.textures);
}

} // namespace AnimGPUDataLayout
} // namespace game
