// The baked animation file: what the reader makes of bytes laid out field by field, what the writer
// writes, and how a broken file fails.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/DeviceInfo.h"
#include "engine/core/BinaryWriter.h"
#include "engine/core/FormatError.h"
#include "engine/core/Log.h"
#include "game/scene_art/loading/AnimGPUDataHelper.h"
#include "game/scene_art/loading/AnimGPUDataWriter.h"
#include "support/BakedAnimationFixture.h"

namespace game {
namespace {

// Checks the baked animation format from both ends: byte streams built by hand go through the
// reader, and the writer's output is compared with those bytes or read back. Parse runs the reader
// on well-formed files and gathers the record it returns together with the textures it passes to
// its callback. Broken files stand in a table with the field and byte offset at which reading must
// stop. Further tests start from the JSON source that is baked into such a file. The path below is
// the name the reader's messages carry when the caller passes no file name.
constexpr const char* kPath = "Assets/GameMain/Animations/AnimaData/EnemyBakeData/ZB001.bytes";

// The textures are a list rather than a single pointer, so a test can tell one hand-over from none
// or several.
struct Parsed {
    std::shared_ptr<engine::ModelAnimationInfo> record;
    std::vector<std::shared_ptr<engine::AnimationTexture>> textures;
};

// The callback writes into out by reference, so textures handed over during ParseBytesData are in
// the list when Parse returns. A FormatError passes straight through and the partial result is
// lost, which is why the broken-file test builds its own helper with a list that outlives the
// throw.
Parsed Parse(const std::vector<uint8_t>& bytes) {
    Parsed out;
    AnimGPUDataHelper helper([&](std::shared_ptr<engine::AnimationTexture> t) { out.textures.push_back(t); });
    out.record = helper.ParseBytesData("ZB001", bytes);
    return out;
}

// The fields of one clip without root motion, in file order, written by hand from the file's layout.
void WriteClipHead(engine::BinaryWriter& w, const std::string& name, int32_t frames, bool rootMotion) {
    // The order of these calls is the layout. After a four-byte clip count, the name "A" takes
    // bytes 4 and 5, the two indices 6 to 13, the frame count 14 to 17, the rate 18 to 21, the
    // flag 22 and the wrap mode 23 to 26, so whatever follows begins at 27. The offsets in the
    // broken-file table are counted this way and move if a field is added here.
    w.WriteString(name);
    w.WriteInt32(3);      // animation index
    w.WriteInt32(0);      // texture index
    w.WriteInt32(frames); // total frames
    w.WriteInt32(30);     // frames per second
    w.WriteBoolean(rootMotion);
    w.WriteInt32(1); // wrap mode: once
}

// One flag byte and three integers, 13 bytes in all. The block sizes are part of the file even
// when the texture count is 0, so they cannot be dropped here.
void WriteNoBonesNoTextures(engine::BinaryWriter& w) {
    w.WriteBoolean(false); // no extra bones
    w.WriteInt32(0);       // textures
    w.WriteInt32(0);       // block width
    w.WriteInt32(0);       // block height
}

// The callback runs once even for a file without textures: the caller then gets a record that
// carries the model name and an empty texture list.
TEST(BakedAnimationFile, NoAnimationsNoBonesAndNoTexturesGiveAnEmptyRecordAndAnEmptyTextureRecord) {
    engine::BinaryWriter w;
    w.WriteInt32(0);
    WriteNoBonesNoTextures(w);
    const Parsed parsed = Parse(w.Bytes());
    ASSERT_NE(parsed.record, nullptr);
    EXPECT_TRUE(parsed.record->animations.empty());
    EXPECT_FALSE(parsed.record->extraBoneInfo.has_value());
    ASSERT_EQ(parsed.textures.size(), 1u);
    EXPECT_EQ(parsed.textures[0]->name, "ZB001");
    EXPECT_TRUE(parsed.textures[0]->boneTexture.empty());
    // The writer lays out the same bytes.
    EXPECT_EQ(AnimGPUDataWriter::Write({}), w.Bytes());
}

// The parsed clip goes back through the writer at the end. Since the reference is the hand-written
// stream, an error that reader and writer share cannot cancel itself out.
TEST(BakedAnimationFile, WithoutRootMotionTheEventCountFollowsTheWrapModeAndEventsKeepTheirSixFields) {
    engine::BinaryWriter w;
    w.WriteInt32(1);
    WriteClipHead(w, "ZB001_Atk_1", 30, false);
    // With the root-motion flag false, nothing stands between the wrap mode and this count. With
    // the flag set, the frames come in between.
    w.WriteInt32(1); // events
    w.WriteString("PlayAudio_Event_1");
    // The event's two floats differ so that a swap shows: 0.25 is the float parameter, 0.5 further
    // down is the time.
    w.WriteSingle(0.25f);
    w.WriteInt32(10001);
    w.WriteString("hit");
    w.WriteSingle(0.5f);
    w.WriteString("Weapon");
    WriteNoBonesNoTextures(w);
    const Parsed parsed = Parse(w.Bytes());
    ASSERT_EQ(parsed.record->animations.size(), 1u);
    const engine::AnimationInfo& clip = parsed.record->animations[0];
    EXPECT_EQ(clip.animName, "ZB001_Atk_1");
    // The file holds no hash; the reader derives it from the name.
    EXPECT_EQ(clip.animNameHash, engine::AnimationNameHash("ZB001_Atk_1"));
    EXPECT_EQ(clip.animationIndex, 3);
    EXPECT_EQ(clip.totalFrame, 30);
    EXPECT_EQ(clip.fps, 30);
    EXPECT_EQ(clip.wrapMode, engine::AnimationWrapMode::Once);
    EXPECT_TRUE(clip.velocity.empty());
    EXPECT_TRUE(clip.angularVelocity.empty());
    EXPECT_EQ(clip.eventList, (std::vector<engine::AnimationEvent>{
                                  {"PlayAudio_Event_1", 0.25f, 10001, "hit", 0.5f, "Weapon"}}));
    EXPECT_EQ(AnimGPUDataWriter::Write({parsed.record->animations, std::nullopt, {}}), w.Bytes());
}

TEST(BakedAnimationFile, WithRootMotionEachFrameCarriesAVelocityAndAnAngularVelocity) {
    engine::BinaryWriter w;
    w.WriteInt32(1);
    // No separate length is stored for the root motion: the frame count in the head, here 2,
    // decides how many frames are read.
    WriteClipHead(w, "ZB001_Run_1", 2, true);
    // Six floats a frame, so twelve for two frames. 1, 2, 3 are the velocity of frame 0 and 4, 5,
    // 6 its angular velocity; 7 to 12 are the same pair for frame 1. If the file held the
    // velocities first and then the angular ones, the second velocity would come out as 4, 5, 6
    // instead of 7, 8, 9.
    for (float v : {1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f, 8.f, 9.f, 10.f, 11.f, 12.f})
        w.WriteSingle(v);
    w.WriteInt32(0); // events
    WriteNoBonesNoTextures(w);
    const Parsed parsed = Parse(w.Bytes());
    const engine::AnimationInfo& clip = parsed.record->animations.at(0);
    EXPECT_EQ(clip.velocity, (std::vector<engine::Vector3>{{1, 2, 3}, {7, 8, 9}}));
    EXPECT_EQ(clip.angularVelocity, (std::vector<engine::Vector3>{{4, 5, 6}, {10, 11, 12}}));
    EXPECT_TRUE(clip.eventList.empty());
    EXPECT_EQ(AnimGPUDataWriter::Write({parsed.record->animations, std::nullopt, {}}), w.Bytes());
}

TEST(BakedAnimationFile, ClipsComeOutByNameHashNotInFileOrder) {
    // The number is pinned because the clip order expected below rests on the hash; a change to
    // the hash function shows here first.
    EXPECT_EQ(engine::AnimationNameHash("ZB001_Idle_1"), 1641539731);
    const Parsed parsed =
        Parse(AnimGPUDataWriter::Write(test::BakedModel({"Idle_0", "Walk_1", "Run_1", "Atk_1", "Die_2"})));
    std::vector<std::string> names;
    for (const auto& clip : parsed.record->animations)
        names.push_back(clip.animName);
    // Idle_0 is baked first and comes out last, so the list cannot pass by keeping the file order.
    EXPECT_EQ(names, (std::vector<std::string>{"ZB001_Run_1", "ZB001_Walk_1", "ZB001_Die_2", "ZB001_Atk_1",
                                               "ZB001_Idle_0"}));
    // Clips of one hash keep their file order, so a lookup takes the first baked.
    BakedAnimationFile twice = test::BakedModel({"Atk_1", "Atk_1"});
    // The clips share a name and therefore a hash, so a different length is what tells them apart.
    // Find must answer 30, the untouched first clip; a sort that does not keep equal elements in
    // order could bring 45 to the front.
    twice.animations[1].totalFrame = 45;
    const Parsed both = Parse(AnimGPUDataWriter::Write(twice));
    ASSERT_EQ(both.record->animations.size(), 2u);
    EXPECT_EQ(both.record->Find("ZB001_Atk_1")->totalFrame, 30);
    EXPECT_EQ(both.record->Find("ZB001_Atk_2"), nullptr);
}

TEST(BakedAnimationFile, ABindPoseFillsItsMatrixColumnByColumn) {
    engine::BinaryWriter w;
    w.WriteInt32(0);
    w.WriteBoolean(true);
    w.WriteInt32(1);
    w.WriteString("Bip001 R Hand");
    // Each float is its own index, so a cell tells which float filled it: cell (row, column) takes
    // index column * 4 + row. Cell (1, 2) is 2 * 4 + 1 = 9 and cell (2, 1) is 1 * 4 + 2 = 6.
    // Filled row by row, the two values would be swapped.
    for (int i = 0; i < 16; ++i)
        w.WriteSingle(static_cast<float>(i));
    w.WriteInt32(0);
    w.WriteInt32(0);
    w.WriteInt32(0);
    const Parsed parsed = Parse(w.Bytes());
    ASSERT_TRUE(parsed.record->extraBoneInfo.has_value());
    EXPECT_EQ(parsed.record->extraBoneInfo->extraBone, std::vector<std::string>{"Bip001 R Hand"});
    const engine::Matrix4x4& pose = parsed.record->extraBoneInfo->extraBindPose.at(0);
    EXPECT_EQ(pose(1, 2), 9.f);
    EXPECT_EQ(pose(2, 1), 6.f);
}

TEST(BakedAnimationFile, TextureBytesLoadAsTheyAreAsPointFilteredTexturesWithoutMipmaps) {
    BakedAnimationFile file;
    // Block width and height differ so that an exchange of the two would show.
    file.textures = {8, 4, {{16, 16, std::vector<uint8_t>(5, 7)}}};
    // The device is passed to nothing; the reader picks the pixel format from the DeviceInfo that
    // exists while it runs. It therefore has to be made before Parse and stay alive through it.
    const engine::DeviceInfo device; // not OpenGL ES 2
    const Parsed parsed = Parse(AnimGPUDataWriter::Write(file));
    ASSERT_EQ(parsed.textures.size(), 1u);
    const engine::AnimationTexture& record = *parsed.textures[0];
    EXPECT_EQ(record.blockWidth, 8);
    EXPECT_EQ(record.blockHeight, 4);
    ASSERT_EQ(record.boneTexture.size(), 1u);
    const engine::Texture2D& texture = *record.boneTexture[0];
    EXPECT_EQ(texture.Width(), 16);
    EXPECT_EQ(texture.Height(), 16);
    EXPECT_EQ(texture.Format(), engine::TextureFormat::RGBAHalf);
    EXPECT_EQ(texture.Filter(), engine::FilterMode::Point);
    EXPECT_FALSE(texture.HasMipmaps());
    // Five bytes for 16 x 16 pixels: one file serves both pixel formats, so the length is not checked.
    EXPECT_EQ(texture.RawTextureData(), std::vector<uint8_t>(5, 7));
    EXPECT_EQ(texture.ApplyCount(), 1);
}

TEST(BakedAnimationFile, BytesAfterTheLastTextureAreIgnoredWithAWarningNamingTheFile) {
    engine::MemorySink log;
    // The sink must be in place before Parse, because the warning is logged during reading. The
    // surplus costs nothing else: both clips still come through.
    engine::ScopedSink sink(log);
    std::vector<uint8_t> bytes = AnimGPUDataWriter::Write(test::BakedModel());
    bytes.insert(bytes.end(), {1, 2, 3});
    const Parsed parsed = Parse(bytes);
    EXPECT_EQ(parsed.record->animations.size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             std::string(kPath) + ": 3 byte(s) after the last texture are ignored"));
}

// A broken file fails at the field that cannot be read, where that field begins, before anything is
// made for it; no texture is handed over.
TEST(BakedAnimationFile, ABrokenFileFailsNamingTheFileTheFieldAndTheByteAndKeepsNothing) {
    // Sets what a file claims against what it holds: a count, then the given number of zero bytes.
    // The largest int32 with 10 bytes behind it must be refused at byte 0, as more clips than the
    // rest could hold.
    auto withCount = [](int32_t count, size_t after) {
        engine::BinaryWriter w;
        w.WriteInt32(count);
        w.WriteBytes(std::vector<uint8_t>(after, 0));
        return w.Take();
    };
    // A sound clip head without root motion, so that rest starts writing at byte 27, where the
    // event count belongs.
    auto clipThen = [](std::function<void(engine::BinaryWriter&)> rest) {
        engine::BinaryWriter w;
        w.WriteInt32(1);
        WriteClipHead(w, "A", 4, false);
        rest(w);
        return w.Take();
    };
    // No clips and no extra bones take 4 + 1 bytes, so rest starts writing at byte 5, where the
    // texture count belongs.
    auto texturesThen = [](std::function<void(engine::BinaryWriter&)> rest) {
        engine::BinaryWriter w;
        w.WriteInt32(0);
        w.WriteBoolean(false);
        rest(w);
        return w.Take();
    };
    // The member at is where the unreadable field begins, which can lie well before the byte where
    // the data runs out.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* field;
        size_t at;
    } cases[] = {
        {"three bytes", {1, 0, 0}, "animation count", 0},
        {"a negative count", withCount(-1, 40), "animation count", 0},
        {"a count the bytes cannot hold", withCount(std::numeric_limits<int32_t>::max(), 10),
         "animation count", 0},
        {"a name longer than the file",
         [] {
             engine::BinaryWriter w;
             w.WriteInt32(1);
             // The length prefix promises 127 bytes and 30 follow. The name counts as one field
             // with its prefix, so the error points at byte 4, the prefix, not at byte 5.
             w.WriteByte(127); // a name of 127 bytes
             w.WriteBytes(std::vector<uint8_t>(30, 'a'));
             return w.Take();
         }(),
         "animation name", 4},
        {"a negative frame count",
         [] {
             engine::BinaryWriter w;
             w.WriteInt32(1);
             w.WriteString("A");
             w.WriteInt32(0);
             w.WriteInt32(0);
             // Count, name and two indices take 4 + 2 + 4 + 4 = 14 bytes, the offset expected. The
             // 30 bytes behind leave enough to read the field, so its sign is what must stop the
             // reader.
             w.WriteInt32(-1);
             w.WriteBytes(std::vector<uint8_t>(30, 0));
             return w.Take();
         }(),
         "total frames", 14},
        {"root-motion frames cut short",
         [] {
             engine::BinaryWriter w;
             w.WriteInt32(1);
             // 1000 frames need 24,000 bytes and 24 follow, enough for a single frame. The frames
             // are checked as one block, so the error stands at 27, the start of the block, and
             // not at 51, where the second frame would begin.
             WriteClipHead(w, "A", 1000, true);
             w.WriteBytes(std::vector<uint8_t>(24, 0));
             return w.Take();
         }(),
         "root-motion frames", 27},
        {"a negative event count", clipThen([](engine::BinaryWriter& w) { w.WriteInt32(-5); }), "event count",
         27},
        {"an event cut short", clipThen([](engine::BinaryWriter& w) {
             // The event count fills bytes 27 to 30 and the name, 12 characters and a length byte,
             // 31 to 43. The float parameter thus begins at 44 and finds two of its four bytes.
             w.WriteInt32(1);
             w.WriteString("PlayAudio_Ev");
             w.WriteBytes(std::vector<uint8_t>(2, 0));
         }),
         "event float parameter", 44},
        {"a bone count the bytes cannot hold",
         [] {
             engine::BinaryWriter w;
             w.WriteInt32(0);
             w.WriteBoolean(true);
             w.WriteInt32(2);
             // A bone takes at least a length byte and 16 floats, 65 bytes, so two need 130. The
             // 64 bytes here do not even hold one, and the count itself is refused.
             w.WriteBytes(std::vector<uint8_t>(64, 0));
             return w.Take();
         }(),
         "bone count", 5},
        {"a file that ends before its textures", texturesThen([](engine::BinaryWriter&) {}), "texture count",
         5},
        {"a negative texture count", texturesThen([](engine::BinaryWriter& w) { w.WriteInt32(-1); }),
         "texture count", 5},
        {"a negative block height", texturesThen([](engine::BinaryWriter& w) {
             // The texture count is at 5, the block width at 9 and the block height at 13. The
             // block sizes are checked even though the file announces no texture.
             w.WriteInt32(0);
             w.WriteInt32(4);
             w.WriteInt32(-4);
         }),
         "block height", 13},
        {"a negative texture width", texturesThen([](engine::BinaryWriter& w) {
             w.WriteInt32(1);
             w.WriteInt32(0);
             w.WriteInt32(0);
             // Texture count and block sizes fill bytes 5 to 16, so the first texture's width is
             // at 17.
             w.WriteInt32(-16);
             w.WriteInt32(16);
             w.WriteInt32(0);
         }),
         "texture width", 17},
        {"texture bytes beyond the file", texturesThen([](engine::BinaryWriter& w) {
             w.WriteInt32(1);
             w.WriteInt32(0);
             w.WriteInt32(0);
             w.WriteInt32(16);
             w.WriteInt32(16);
             // 2048 is the proper size for 16 x 16 half-float pixels, 16 * 16 * 8, so the length
             // is wrong only against the 10 bytes that remain. The error names the length field at
             // 25, not the data that would start at 29.
             w.WriteInt32(2048);
             w.WriteBytes(std::vector<uint8_t>(10, 0));
         }),
         "texture byte length", 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<engine::AnimationTexture>> handed;
        AnimGPUDataHelper helper([&](auto t) { handed.push_back(t); });
        try {
            helper.ParseBytesData("ZB001", c.bytes);
            // ADD_FAILURE does not throw: a file that reads through is reported and the loop goes
            // on to the next case. An exception other than FormatError is not caught here and ends
            // the test as failed.
            ADD_FAILURE() << "the file was read";
        } catch (const engine::FormatError& e) {
            const std::string message = e.what();
            // rfind with start position 0 can match only at the beginning, so this asks whether
            // the message starts with path and field.
            EXPECT_EQ(message.rfind(std::string(kPath) + ": " + c.field + ": ", 0), 0u) << message;
            EXPECT_EQ(e.Position(), c.at) << message;
            EXPECT_NE(message.find("(at byte " + std::to_string(c.at) + ")"), std::string::npos) << message;
        }
        // Stands outside the handler so that it also holds for a case that did not throw as
        // expected.
        EXPECT_TRUE(handed.empty());
    }
}

TEST(BakedAnimationFile, BoneTexturesAreEightBitOnOpenGLES2AndHalfFloatElsewhere) {
    // Has to come before the loop, while no DeviceInfo exists in this test: the fallback is the
    // half-float format.
    EXPECT_EQ(AnimGPUDataHelper::BoneTextureFormat(), engine::TextureFormat::RGBAHalf) << "without a device";
    for (const auto& [api, format] : {std::pair{"OpenGLES2", engine::TextureFormat::RGBA32},
                                      std::pair{"OpenGLES3", engine::TextureFormat::RGBAHalf},
                                      std::pair{"Vulkan", engine::TextureFormat::RGBAHalf}}) {
        engine::DeviceEnvironment env;
        env.graphicsApi = api;
        // A new device for each round, gone at the end of it; BoneTextureFormat takes no argument
        // and follows whichever device is alive.
        const engine::DeviceInfo device(env);
        EXPECT_EQ(AnimGPUDataHelper::BoneTextureFormat(), format) << api;
    }
}

// The authored source the content build bakes.
TEST(BakeAnimSource, AnAuthoredModelBakesToTheFileItDescribes) {
    // The wrap mode appears as a number and as a name, and both forms are accepted. Members left
    // out get defaults: an event's missing parameters become zero or an empty string, a missing
    // angularVelocity becomes one zero vector per frame, and a clip without an index takes its
    // place in the list.
    const std::string source = R"({"format":"bakeanim/1",
        "animations":[
          {"name":"ZB001_Run_1", "frames":24, "fps":30, "wrap":2},
          {"name":"ZB001_Atk_1", "frames":30, "fps":30, "wrap":"Once", "textureIndex":1,
           "events":[{"time":0.5, "function":"PlayAudio_Event_1", "int":10001}]},
          {"name":"ZB001_Turn", "frames":2, "fps":30, "rootMotion":true, "velocity":[[0,0,1],[0,0,2]]}],
        "extraBones":[{"name":"Weapon", "bindPose":[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,2,0,1]}],
        "blockWidth":4, "blockHeight":2,
        "textures":[{"width":4, "height":2}]})";
    const BakedAnimationFile file = AnimGPUDataWriter::FromBakeJson(source, "ZB001.json");
    const Parsed parsed = Parse(AnimGPUDataWriter::Write(file));
    const engine::AnimationInfo* attack = parsed.record->Find("ZB001_Atk_1");
    ASSERT_NE(attack, nullptr);
    // Reading reorders the clips by hash, so the index has to come from the source: the attack is
    // the second entry, hence 1.
    EXPECT_EQ(attack->animationIndex, 1) << "its position in the list";
    EXPECT_EQ(attack->textureIndex, 1);
    EXPECT_EQ(attack->wrapMode, engine::AnimationWrapMode::Once);
    // 30 frames at 30 frames per second last one second.
    EXPECT_FLOAT_EQ(attack->Length(), 1.f);
    EXPECT_EQ(attack->eventList,
              (std::vector<engine::AnimationEvent>{{"PlayAudio_Event_1", 0.f, 10001, "", 0.5f, ""}}));
    EXPECT_EQ(parsed.record->Find("ZB001_Run_1")->wrapMode, engine::AnimationWrapMode::Loop);
    const engine::AnimationInfo* turn = parsed.record->Find("ZB001_Turn");
    EXPECT_EQ(turn->velocity, (std::vector<engine::Vector3>{{0, 0, 1}, {0, 0, 2}}));
    EXPECT_EQ(turn->angularVelocity, (std::vector<engine::Vector3>(2)));
    // The 16 numbers are in column order here too: the 2 has index 13 = 3 * 4 + 1, which is row 1,
    // column 3.
    EXPECT_EQ(parsed.record->extraBoneInfo->extraBindPose.at(0)(1, 3), 2.f);
    // A texture is zeros of the half-float size.
    ASSERT_EQ(parsed.textures.at(0)->boneTexture.size(), 1u);
    // The source gives a size and no pixels. 4 x 2 pixels at 8 bytes each make 64 zero bytes.
    EXPECT_EQ(parsed.textures[0]->boneTexture[0]->RawTextureData(), std::vector<uint8_t>(4 * 2 * 8, 0));
    EXPECT_EQ(parsed.textures[0]->blockWidth, 4);
}

TEST(BakeAnimSource, ABrokenSourceFailsNamingTheFileAndTheMember) {
    // Paths count from 0, so the fourth clip is animations[3]. The last two cases fail as JSON
    // before a member is looked at: one is cut off inside the list, and 1e400 is beyond the range
    // of a double. Their expected texts stop before the byte position and leave it open.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"format":"bakeanim/1","animations":[{"name":"A","frames":1,"fps":30},{"name":"B","frames":1,"fps":30},
            {"name":"C","frames":1,"fps":30},{"name":"D","frames":"many","fps":30}]})",
         "ZB001.json: animations[3].frames: not an integer"},
        {R"({"format":"bakeanim/2","animations":[]})", "ZB001.json: format: not \"bakeanim/1\""},
        {R"({"format":"bakeanim/1"})", "ZB001.json: animations: missing"},
        {R"({"format":"bakeanim/1","animations":[{"name":"A","frames":-1,"fps":30}]})",
         "ZB001.json: animations[0].frames: out of range (0 to 2147483647)"},
        {R"({"format":"bakeanim/1","animations":[{"name":"A","frames":1,"fps":0}]})",
         "ZB001.json: animations[0].fps: out of range (1 to 2147483647)"},
        {R"({"format":"bakeanim/1","animations":[{"name":"A","frames":1,"fps":30,"fsp":30}]})",
         "ZB001.json: animations[0].fsp: unknown member"},
        {R"({"format":"bakeanim/1","animations":[{"name":"A","frames":1,"fps":30,"wrap":"Sometimes"}]})",
         "ZB001.json: animations[0].wrap: unknown wrap mode \"Sometimes\""},
        {R"({"format":"bakeanim/1","animations":[{"name":"A","frames":2,"fps":30,"rootMotion":true,"velocity":[[0,0,0]]}]})",
         "ZB001.json: animations[0].velocity: 1 entries for 2 frames"},
        {R"({"format":"bakeanim/1","animations":[{"name":"A","frames":1,"fps":30,"events":[{"function":"F"}]}]})",
         "ZB001.json: animations[0].events[0].time: missing"},
        {R"({"format":"bakeanim/1","animations":[],"extraBones":[{"name":"B","bindPose":[1,2]}]})",
         "ZB001.json: extraBones[0].bindPose: not 16 numbers"},
        {R"({"format":"bakeanim/1","animations":[],"textures":[{"width":4}]})",
         "ZB001.json: textures[0].height: missing"},
        {R"({"format":"bakeanim/1","animations":[})", "ZB001.json: invalid JSON at byte "},
        {R"({"format":"bakeanim/1","animations":[],"blockWidth":1e400})",
         "ZB001.json: invalid JSON at byte "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            AnimGPUDataWriter::FromBakeJson(c.json, "ZB001.json");
            ADD_FAILURE() << "the source was read";
        } catch (const std::runtime_error& e) {
            // Compares the beginning of the message, so a text in the table may be a prefix of
            // what is thrown.
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
}

// Ties the folder the writer names to the path in the reader's messages; moving one without the
// other fails here.
TEST(BakeAnimSource, TheBakedDataFolderIsWhereTheGameLoadsModelsFrom) {
    EXPECT_EQ(std::string(AnimGPUDataWriter::BakedDataFolder) + "/ZB001.bytes", kPath);
}

} // namespace
} // namespace game
