/*
 * Builds the baked animation files from JSON sources. BuildContent goes through the source folder
 * and passes each text to FromBakeJson, which checks it into a BakedAnimationFile; Write then
 * walks that through the AnimGPUDataLayout templates with a WriteIo. On the JSON side a Members
 * object records which names were asked for, so that leftovers can be refused. A bad member throws
 * std::runtime_error with the source and the member's path, while a structure that contradicts
 * itself throws std::invalid_argument from WriteIo.
 */
#include "game/scene_art/loading/AnimGPUDataWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/BinaryWriter.h"
#include "engine/core/JsonText.h"

namespace game {

namespace {

using nlohmann::json;

// Walks the layout, writing.
class WriteIo {
public:
    // False keeps ExtraBones from calling emplace, which would replace the bones to be written
    // with an empty record.
    bool Reading() const { return false; }
    void Int(int32_t& v, const char*) { m_Out.WriteInt32(v); }
    // The parser refuses a negative value in these fields, so it is stopped here, before such a
    // file is written.
    void NonNegative(int32_t& v, const char* field) {
        if (v < 0) throw std::invalid_argument(std::string(field) + " " + std::to_string(v) + " is negative");
        m_Out.WriteInt32(v);
    }
    void Float(float& v, const char*) { m_Out.WriteSingle(v); }
    void Bool(bool& v, const char*) { m_Out.WriteBoolean(v); }
    void String(std::string& v, const char*) { m_Out.WriteString(v); }
    void Bytes(std::vector<uint8_t>& v, const char* field) {
        int32_t length = static_cast<int32_t>(Checked(v.size(), field));
        m_Out.WriteInt32(length);
        m_Out.WriteBytes(v);
    }
    int32_t Count(size_t size, const char* field, int64_t) {
        const int32_t count = Checked(size, field);
        m_Out.WriteInt32(count);
        return count;
    }
    // Nothing to measure when writing: whether the vectors hold enough entries is settled by
    // Resize, which the layout calls next.
    void Fits(int32_t, int64_t, const char*) {}
    // The layout indexes velocity and angularVelocity by totalFrame, and writes bind poses under
    // the count of bone names. A list of another length would be read past its end or put the file
    // out of step, so 3 velocities for 4 frames throw here.
    template <class T> void Resize(std::vector<T>& items, int32_t count, const char* field) {
        if (items.size() != static_cast<size_t>(count))
            throw std::invalid_argument(std::string(field) + ": " + std::to_string(items.size()) +
                                        " entries where " + std::to_string(count) + " are counted");
    }

    std::vector<uint8_t> Take() { return m_Out.Take(); }

private:
    static int32_t Checked(size_t size, const char* field) {
        if (size > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            throw std::invalid_argument(std::string(field) + " " + std::to_string(size) +
                                        " is beyond the int32 range");
        return static_cast<int32_t>(size);
    }

    engine::BinaryWriter m_Out;
};

// One JSON object of the source: its members are taken one by one, and what is left over is unknown.
class Members {
public:
    // The value and the source name are held by reference and must outlive this object. The body
    // uses m_Path because path has been moved from.
    Members(const json& value, std::string path, const std::string& source)
        : m_Value(value), m_Path(std::move(path)), m_Source(source) {
        if (!value.is_object()) Fail(m_Path, "not an object");
    }

    // The name is marked as taken even when the member is absent. A null member counts as absent,
    // so "wrap": null gives the default just as leaving it out does.
    const json* Find(const char* name) {
        m_Taken.insert(name);
        auto it = m_Value.find(name);
        return it == m_Value.end() || it->is_null() ? nullptr : &*it;
    }
    const json& Need(const char* name) {
        const json* v = Find(name);
        if (v == nullptr) Fail(Path(name), "missing");
        return *v;
    }
    // Call it after the last Find or Need, as members not asked for yet count as unknown. It turns
    // a misspelt optional name, such as "event" for "events", into an error instead of a silent
    // default.
    void CheckAllTaken() const {
        for (auto it = m_Value.begin(); it != m_Value.end(); ++it)
            if (m_Taken.count(it.key()) == 0) Fail(Path(it.key()), "unknown member");
    }

    // "fps" under "animations[2]" becomes "animations[2].fps"; at the top level, where m_Path is
    // empty, the name stands alone.
    std::string Path(std::string_view name) const {
        return m_Path.empty() ? std::string(name) : m_Path + "." + std::string(name);
    }

    // The value may be held unsigned or signed; comparing it in its own type keeps a large
    // unsigned number from turning negative before the test. 12.0 is refused, since it is held as
    // a floating-point number.
    int32_t Int(const json& v, const char* name, int64_t min) const {
        if (!v.is_number_integer()) Fail(Path(name), "not an integer");
        const bool fits =
            v.is_number_unsigned()
                ? v.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                : v.get<int64_t>() >= min && v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        // The unsigned case above tests only the upper end, so a positive minimum is tested here:
        // fps 0 with minimum 1 passes the first test and fails this one.
        if (!fits || (v.is_number_unsigned() && min > 0 && v.get<uint64_t>() < uint64_t(min)))
            Fail(Path(name), "out of range (" + std::to_string(min) + " to 2147483647)");
        return static_cast<int32_t>(v.get<int64_t>());
    }
    // Takes a full path rather than a member name, because array elements such as "bindPose[3]"
    // come through here too. Whole numbers are accepted.
    float Float(const json& v, const std::string& path) const {
        if (!v.is_number()) Fail(path, "not a number");
        const double d = v.get<double>();
        // The test is on the narrowed value: 1e39 is finite as a double but not as a float.
        if (!std::isfinite(static_cast<float>(d))) Fail(path, "beyond the float range");
        return static_cast<float>(d);
    }
    std::string String(const json& v, const char* name) const {
        if (!v.is_string()) Fail(Path(name), "not a text");
        return v.get<std::string>();
    }
    bool Bool(const json& v, const char* name) const {
        if (!v.is_boolean()) Fail(Path(name), "not true or false");
        return v.get<bool>();
    }
    const json& Array(const json& v, const char* name) const {
        if (!v.is_array()) Fail(Path(name), "not an array");
        return v;
    }

    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw std::runtime_error(m_Source + ": " + (path.empty() ? std::string("the document") : path) +
                                 ": " + what);
    }

private:
    const json& m_Value;
    std::string m_Path;
    const std::string& m_Source;
    std::set<std::string, std::less<>> m_Taken;
};

// Names must match exactly, case included. A value that is not text must be an int32 and is cast
// as it is, so a number without a named mode is kept.
engine::AnimationWrapMode ReadWrap(Members& m, const json& v) {
    static const std::pair<const char*, engine::AnimationWrapMode> names[] = {
        {"Default", engine::AnimationWrapMode::Default},
        {"Once", engine::AnimationWrapMode::Once},
        {"Loop", engine::AnimationWrapMode::Loop},
        {"PingPong", engine::AnimationWrapMode::PingPong},
        {"ClampForever", engine::AnimationWrapMode::ClampForever}};
    if (v.is_string()) {
        for (const auto& [name, mode] : names)
            if (v.get<std::string>() == name) return mode;
        m.Fail(m.Path("wrap"), "unknown wrap mode " + engine::JsonText::Quoted(v.get<std::string>()));
    }
    return static_cast<engine::AnimationWrapMode>(m.Int(v, "wrap", std::numeric_limits<int32_t>::min()));
}

std::vector<engine::Vector3> ReadFrames(Members& m, const json& list, const char* name, int32_t frames) {
    m.Array(list, name);
    if (list.size() != static_cast<size_t>(frames))
        m.Fail(m.Path(name),
               std::to_string(list.size()) + " entries for " + std::to_string(frames) + " frames");
    std::vector<engine::Vector3> out;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = m.Path(name) + "[" + std::to_string(i) + "]";
        if (!list[i].is_array() || list[i].size() != 3) m.Fail(at, "not an [x, y, z]");
        out.emplace_back(m.Float(list[i][0], at), m.Float(list[i][1], at), m.Float(list[i][2], at));
    }
    return out;
}

engine::AnimationEvent ReadEvent(const json& v, const std::string& path, const std::string& source) {
    Members m(v, path, source);
    engine::AnimationEvent e;
    e.time = m.Float(m.Need("time"), m.Path("time"));
    e.function = m.String(m.Need("function"), "function");
    if (const json* f = m.Find("float")) e.floatParameter = m.Float(*f, m.Path("float"));
    if (const json* i = m.Find("int")) e.intParameter = m.Int(*i, "int", std::numeric_limits<int32_t>::min());
    if (const json* s = m.Find("string")) e.stringParameter = m.String(*s, "string");
    if (const json* o = m.Find("object")) e.objectParameter = m.String(*o, "object");
    m.CheckAllTaken();
    return e;
}

engine::AnimationInfo ReadAnimation(const json& v, size_t index, const std::string& source) {
    Members m(v, "animations[" + std::to_string(index) + "]", source);
    engine::AnimationInfo a;
    a.animName = m.String(m.Need("name"), "name");
    a.totalFrame = m.Int(m.Need("frames"), "frames", 0);
    a.fps = m.Int(m.Need("fps"), "fps", 1);
    if (const json* w = m.Find("wrap")) a.wrapMode = ReadWrap(m, *w);
    // The position in the array is the default: the third clip gets 2 unless animationIndex says
    // otherwise.
    a.animationIndex = static_cast<int32_t>(index);
    if (const json* i = m.Find("animationIndex"))
        a.animationIndex = m.Int(*i, "animationIndex", std::numeric_limits<int32_t>::min());
    if (const json* t = m.Find("textureIndex"))
        a.textureIndex = m.Int(*t, "textureIndex", std::numeric_limits<int32_t>::min());
    if (const json* r = m.Find("rootMotion")) a.rootMotion = m.Bool(*r, "rootMotion");
    // Both are looked up whatever rootMotion says, so a list given without it gets the message
    // below and not "unknown member".
    const json* velocity = m.Find("velocity");
    const json* angular = m.Find("angularVelocity");
    if (a.rootMotion) {
        const auto frames = static_cast<size_t>(a.totalFrame);
        // A missing list is filled with one default vector a frame, because the layout writes both
        // lists in full when rootMotion is set.
        a.velocity = velocity ? ReadFrames(m, *velocity, "velocity", a.totalFrame)
                              : std::vector<engine::Vector3>(frames);
        a.angularVelocity = angular ? ReadFrames(m, *angular, "angularVelocity", a.totalFrame)
                                    : std::vector<engine::Vector3>(frames);
    } else if (velocity || angular) {
        m.Fail(m.Path(velocity ? "velocity" : "angularVelocity"), "given without rootMotion");
    }
    if (const json* events = m.Find("events")) {
        m.Array(*events, "events");
        for (size_t i = 0; i < events->size(); ++i)
            a.eventList.push_back(
                ReadEvent((*events)[i], m.Path("events") + "[" + std::to_string(i) + "]", source));
    }
    m.CheckAllTaken();
    return a;
}

void ReadExtraBones(const json& list, Members& top, const std::string& source, BakedAnimationFile& file) {
    top.Array(list, "extraBones");
    // An empty list leaves the optional empty, so the file says it has no extra bones, just as
    // when the member is absent.
    if (list.empty()) return;
    engine::ExtraBoneInfo bones;
    for (size_t i = 0; i < list.size(); ++i) {
        Members m(list[i], "extraBones[" + std::to_string(i) + "]", source);
        bones.extraBone.push_back(m.String(m.Need("name"), "name"));
        const json& pose = m.Array(m.Need("bindPose"), "bindPose");
        if (pose.size() != 16) m.Fail(m.Path("bindPose"), "not 16 numbers");
        engine::Matrix4x4 matrix;
        // The numbers are taken in the order of Matrix4x4::m, column by column: number 12 is row
        // 0, column 3.
        for (size_t k = 0; k < 16; ++k)
            matrix.m[k] = m.Float(pose[k], m.Path("bindPose") + "[" + std::to_string(k) + "]");
        bones.extraBindPose.push_back(matrix);
        m.CheckAllTaken();
    }
    file.extraBones = std::move(bones);
}

void ReadTextures(const json& list, Members& top, const std::string& source, BakedAnimationFile& file) {
    top.Array(list, "textures");
    for (size_t i = 0; i < list.size(); ++i) {
        Members m(list[i], "textures[" + std::to_string(i) + "]", source);
        BakedTexture texture;
        texture.width = m.Int(m.Need("width"), "width", 0);
        texture.height = m.Int(m.Need("height"), "height", 0);
        m.CheckAllTaken();
        // Half-float RGBA: 8 bytes a pixel, the larger of the two formats the file may be loaded as.
        const int64_t bytes = int64_t{texture.width} * texture.height * 8;
        if (bytes > std::numeric_limits<int32_t>::max()) m.Fail(m.Path("width"), "the texture is too large");
        // The source gives sizes only, so the pixels are zero: a 4 x 2 texture gets 4 * 2 * 8 = 64
        // bytes.
        texture.bytes.assign(static_cast<size_t>(bytes), 0);
        file.textures.textures.push_back(std::move(texture));
    }
}

} // namespace

// Takes the file by value because the layout's templates, shared with reading, need non-const
// references.
std::vector<uint8_t> AnimGPUDataWriter::Write(BakedAnimationFile file) {
    WriteIo io;
    AnimGPUDataLayout::File(io, file);
    return io.Take();
}

BakedAnimationFile AnimGPUDataWriter::FromBakeJson(std::string_view text, const std::string& source) {
    json doc;
    try {
        doc = engine::JsonText::Parse(text);
    } catch (const engine::JsonTextError& e) {
        throw std::runtime_error(source + ": " + e.what());
    }
    Members top(doc, "", source);
    // Checked before the other members, so a text of another format is reported as that and not by
    // some member it lacks.
    const json& format = top.Need("format");
    if (!format.is_string() || format.get<std::string>() != "bakeanim/1")
        top.Fail("format", "not \"bakeanim/1\"");
    BakedAnimationFile file;
    const json& animations = top.Array(top.Need("animations"), "animations");
    for (size_t i = 0; i < animations.size(); ++i)
        file.animations.push_back(ReadAnimation(animations[i], i, source));
    if (const json* bones = top.Find("extraBones")) ReadExtraBones(*bones, top, source, file);
    if (const json* w = top.Find("blockWidth")) file.textures.blockWidth = top.Int(*w, "blockWidth", 0);
    if (const json* h = top.Find("blockHeight")) file.textures.blockHeight = top.Int(*h, "blockHeight", 0);
    if (const json* textures = top.Find("textures")) ReadTextures(*textures, top, source, file);
    top.CheckAllTaken();
    return file;
}

// Looks in the folder itself, not its subfolders. A failing source throws out of the whole build,
// and targets finished before it stay.
int AnimGPUDataWriter::BuildContent(const std::filesystem::path& srcContentDir,
                                    const std::filesystem::path& outContentDir) {
    namespace fs = std::filesystem;
    const fs::path srcDir = srcContentDir / BakedDataFolder;
    const fs::path outDir = outContentDir / BakedDataFolder;
    if (!fs::is_directory(srcDir)) return 0;
    std::vector<fs::path> sources;
    for (const auto& item : fs::directory_iterator(srcDir))
        if (item.is_regular_file() && item.path().extension() == ".json") sources.push_back(item.path());
    // directory_iterator has no fixed order; sorting makes it repeatable which broken source is
    // reported first.
    std::sort(sources.begin(), sources.end());
    fs::create_directories(outDir);
    for (const fs::path& source : sources) {
        std::ifstream in(source, std::ios::binary);
        if (!in) throw std::runtime_error(source.string() + ": cannot be read");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::vector<uint8_t> bytes = Write(FromBakeJson(text, source.string()));
        // boss.json becomes boss.bytes, the file name LoadAnimData asks for when the prefab is
        // called boss.
        const fs::path target = outDir / (source.stem().string() + ".bytes");
        const fs::path temporary = target.string() + ".tmp";
        {
            // Binary mode keeps bytes that look like line ends unchanged. The enclosing block
            // closes the stream before the rename.
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) throw std::runtime_error(target.string() + ": cannot be written");
        }
        fs::rename(temporary, target);
    }
    return static_cast<int>(sources.size());
}

} // namespace game
