/*
 * Turns the bytes of one baked animation file into a model's clips, extra bones and bone textures.
 * ParseBytesData sets m_Source, then runs the three section readers on one shared BinaryReader;
 * each starts where the one before it stopped, so their order must follow the file. A section
 * reader wraps that reader in a ReadIo and lets the AnimGPUDataLayout templates drive it field by
 * field. A malformed field leaves as a FormatError before the texture sink is reached.
 */
#include "game/scene_art/loading/AnimGPUDataHelper.h"

#include <algorithm>

#include "engine/DeviceInfo.h"
#include "engine/core/BinaryReader.h"
#include "engine/core/FormatError.h"
#include "engine/core/Log.h"
#include "game/core/AssetUtility.h"
#include "game/scene_art/loading/AnimGPUDataLayout.h"

namespace game {

namespace {

// Walks the layout, reading: every field's error names the file and the field, at the byte where the
// field begins.
class ReadIo {
public:
    // Both references are kept, so a ReadIo must not outlive the reader or the source text.
    ReadIo(engine::BinaryReader& reader, const std::string& source) : m_Reader(reader), m_Source(source) {}

    // True makes ExtraBones create the bone record before filling it; without that the layout
    // would go through an empty optional.
    bool Reading() const { return true; }
    void Int(int32_t& v, const char* field) {
        v = Field(field, [&] { return m_Reader.ReadInt32(); });
    }
    // The sign test protects sizes taken from the value: a total frame count of -1 would pass
    // Fits, as -24 bytes is less than what is left, and Resize would turn it into a huge size.
    void NonNegative(int32_t& v, const char* field) {
        const size_t at = m_Reader.Position();
        Int(v, field);
        if (v < 0) Fail(field, std::to_string(v) + " is negative", at);
    }
    void Float(float& v, const char* field) {
        v = Field(field, [&] { return m_Reader.ReadSingle(); });
    }
    void Bool(bool& v, const char* field) {
        v = Field(field, [&] { return m_Reader.ReadBoolean(); });
    }
    void String(std::string& v, const char* field) {
        v = Field(field, [&] { return m_Reader.ReadString(); });
    }
    // Counting one byte for each element bounds the length by what is left, so ReadBytes is not
    // asked for more than the file holds.
    void Bytes(std::vector<uint8_t>& v, const char* field) {
        const int32_t length = Count(0, field, 1);
        v = m_Reader.ReadBytes(length);
    }
    int32_t Count(size_t, const char* field, int64_t minBytesEach) {
        const size_t at = m_Reader.Position();
        int32_t count = 0;
        Int(count, field);
        if (count < 0) Fail(field, std::to_string(count) + " is negative", at);
        // The product is taken in 64 bits so that a large count cannot wrap past the test. With
        // 100 bytes left, 3 animations of at least 26 bytes pass (78) and 4 fail (104).
        if (int64_t{count} * minBytesEach > static_cast<int64_t>(m_Reader.Remaining()))
            Fail(field,
                 std::to_string(count) + " cannot fit in the " + std::to_string(m_Reader.Remaining()) +
                     " byte(s) left, each takes at least " + std::to_string(minBytesEach),
                 at);
        return count;
    }
    // Covers arrays without a count of their own: 10 root-motion frames of 24 bytes need 240 bytes
    // here, before the two vectors are sized.
    void Fits(int32_t count, int64_t bytesEach, const char* field) {
        if (int64_t{count} * bytesEach > static_cast<int64_t>(m_Reader.Remaining()))
            Fail(field,
                 std::to_string(count) + " of " + std::to_string(bytesEach) + " bytes do not fit in the " +
                     std::to_string(m_Reader.Remaining()) + " byte(s) left",
                 m_Reader.Position());
    }
    template <class T> void Resize(std::vector<T>& items, int32_t count, const char*) {
        items.resize(static_cast<size_t>(count));
    }

private:
    // Runs one read and rethrows its FormatError with the file and field added; other exceptions
    // pass through. Fail does not return, so the catch path needs no value.
    template <class F> auto Field(const char* field, F read) -> decltype(read()) {
        try {
            return read();
        } catch (const engine::FormatError& e) {
            // The reader's own message ends with its position, which this error carries again.
            std::string detail = e.what();
            // For position 12 the suffix is " (at byte 12)"; it is cut only when the message ends
            // with it, so other wording stays whole.
            const std::string suffix = " (at byte " + std::to_string(e.Position()) + ")";
            if (detail.size() >= suffix.size() && detail.ends_with(suffix))
                detail.resize(detail.size() - suffix.size());
            Fail(field, detail, e.Position());
        }
    }
    [[noreturn]] void Fail(const char* field, const std::string& what, size_t at) const {
        throw engine::FormatError(m_Source + ": " + field + ": " + what, at);
    }

    engine::BinaryReader& m_Reader;
    const std::string& m_Source;
};

} // namespace

engine::TextureFormat AnimGPUDataHelper::BoneTextureFormat() {
    const engine::DeviceInfo* device = engine::DeviceInfo::Current();
    return device != nullptr && device->GraphicsApi() == "OpenGLES2" ? engine::TextureFormat::RGBA32
                                                                     : engine::TextureFormat::RGBAHalf;
}

std::vector<engine::AnimationInfo> AnimGPUDataHelper::ReadAnimationInfo(engine::BinaryReader& reader) {
    ReadIo io(reader, m_Source);
    std::vector<engine::AnimationInfo> animations;
    AnimGPUDataLayout::Animations(io, animations);
    // The file holds no hash, so it is computed here, before the sort that uses it as key. Sorting
    // moves whole clips: animationIndex keeps the value from the file.
    for (engine::AnimationInfo& info : animations)
        info.animNameHash = engine::AnimationNameHash(info.animName);
    std::stable_sort(animations.begin(), animations.end(),
                     [](const auto& a, const auto& b) { return a.animNameHash < b.animNameHash; });
    return animations;
}

std::optional<engine::ExtraBoneInfo> AnimGPUDataHelper::ReadExtraBoneInfo(engine::BinaryReader& reader) {
    ReadIo io(reader, m_Source);
    std::optional<engine::ExtraBoneInfo> bones;
    AnimGPUDataLayout::ExtraBones(io, bones);
    return bones;
}

std::shared_ptr<engine::AnimationTexture> AnimGPUDataHelper::ReadTexture(engine::BinaryReader& reader,
                                                                         const std::string& name) {
    ReadIo io(reader, m_Source);
    BakedTextureSection section;
    AnimGPUDataLayout::Textures(io, section);
    auto record = std::make_shared<engine::AnimationTexture>();
    record->name = name;
    record->blockWidth = section.blockWidth;
    record->blockHeight = section.blockHeight;
    const engine::TextureFormat format = BoneTextureFormat();
    for (BakedTexture& baked : section.textures) {
        // Texels are matrix rows, not colours: no filtering between them and no mipmaps.
        auto texture = std::make_shared<engine::Texture2D>(baked.width, baked.height, format, false);
        texture->SetName(name);
        texture->SetFilter(engine::FilterMode::Point);
        // The bytes are given up here, since section is dropped at the end of this call;
        // baked.bytes must not be read afterwards.
        texture->LoadRawTextureData(std::move(baked.bytes));
        texture->Apply();
        record->boneTexture.push_back(std::move(texture));
    }
    return record;
}

std::shared_ptr<engine::ModelAnimationInfo> AnimGPUDataHelper::ParseBytesData(const std::string& name,
                                                                              std::span<const uint8_t> bytes,
                                                                              std::string_view source) {
    m_Source = source.empty() ? AssetUtility::GetAnimGpuBakedData(name) : std::string(source);
    engine::BinaryReader reader(bytes);
    auto record = std::make_shared<engine::ModelAnimationInfo>();
    record->animations = ReadAnimationInfo(reader);
    record->extraBoneInfo = ReadExtraBoneInfo(reader);
    std::shared_ptr<engine::AnimationTexture> texture = ReadTexture(reader, name);
    if (!reader.AtEnd())
        engine::Logger::Write(engine::LogLevel::Warning, m_Source + ": " +
                                                             std::to_string(reader.Remaining()) +
                                                             " byte(s) after the last texture are ignored");
    // Only a file read to its end leaves anything behind.
    if (m_Sink) m_Sink(texture);
    return record;
}

} // namespace game
