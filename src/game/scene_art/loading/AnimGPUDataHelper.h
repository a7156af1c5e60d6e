#pragma once
// Reads one baked animation file (AnimGPUDataLayout.h) into a model's records: its clips, sorted by
// name hash (a stable sort keeps clips of equal hash in file order), the extra bones, and the bone
// textures, which are handed to the store the helper was made for once the whole file has been read.
//
// Every count and length is checked against the bytes left before anything is allocated: a count
// fails when it is negative or when the bytes left cannot hold that many of its smallest element, as
// does a negative width or height. A file that ends early or holds such a value fails with
// engine::FormatError naming the file, the field and the byte offset where that field begins, and
// nothing of it is kept. Texture bytes are taken as they are, unchecked against width x height, since
// one file serves both pixel formats. Bytes after the last texture are ignored with a warning.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/InstancedAnimationData.h"

namespace engine {
class BinaryReader;
}

namespace game {

class AnimGPUDataHelper {
public:
    // Where a parsed file's bone textures go (the component's list); none: they are dropped.
    using TextureSink = std::function<void(std::shared_ptr<engine::AnimationTexture>)>;

    explicit AnimGPUDataHelper(TextureSink sink = {}) : m_Sink(std::move(sink)) {}

    // Parses the file of model `name`; `source` names it in messages (the model's asset path when
    // empty). Hands the bone textures to the sink and returns the model's record; throws
    // engine::FormatError and keeps nothing when the file is broken.
    std::shared_ptr<engine::ModelAnimationInfo>
    ParseBytesData(const std::string& name, std::span<const uint8_t> bytes, std::string_view source = {});

    // The three sections, in file order, each read at the reader's position.
    std::vector<engine::AnimationInfo> ReadAnimationInfo(engine::BinaryReader& reader);
    std::optional<engine::ExtraBoneInfo> ReadExtraBoneInfo(engine::BinaryReader& reader);
    // The bone-texture record named after the model.
    std::shared_ptr<engine::AnimationTexture> ReadTexture(engine::BinaryReader& reader,
                                                          const std::string& name);

    // The pixel format bone textures are made in on this device: 8-bit RGBA on OpenGL ES 2
    // ("OpenGLES2"), half-float RGBA on every other graphics interface.
    static engine::TextureFormat BoneTextureFormat();

private:
    TextureSink m_Sink;
    std::string m_Source; // the file being read, for messages
};

} // namespace game
