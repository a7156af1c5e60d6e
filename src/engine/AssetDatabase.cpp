/*
 * Turns asset paths into file bytes, and JSON text into shared templates of scenes, prefabs and
 * materials. A load looks in its cache first, then reads the file (a copy under the data root wins
 * over the content root), parses it and stores the result. Scenes and prefabs both go through
 * ParseObject, which calls back into LoadPrefab when an object places a prefab. Two members carry
 * context through that recursion: m_PrefabStack, the prefabs being parsed, and m_FileLayers, the
 * layer names of the scene being read. Both must be restored on every way out, exceptions
 * included.
 */
#include "engine/AssetDatabase.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/ContentError.h"
#include "engine/Layers.h"
#include "engine/Material.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// ParseObject counts from 0 at the root object and refuses only a depth above this, so one file
// may hold 65 levels. A placed prefab is parsed with its own count from 0.
constexpr int kMaxDepth = 64;

// Asset paths are relative and stay inside their root.
bool SafeAssetPath(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.front() == '\\') return false;
    std::filesystem::path path{std::string(p)};
    // Whole path parts are compared: "a/../b" is refused even though it would end up inside the
    // root, while a file named "a..b" passes.
    for (auto& part : path)
        if (part == "..") return false;
    return true;
}

std::array<float, 3> ReadTriple(const nlohmann::json& j, const std::string& where, const char* member) {
    if (!j.is_array() || j.size() != 3)
        throw ContentError(where + ": member '" + member + "' must be an array of 3 numbers");
    std::array<float, 3> out{};
    for (size_t i = 0; i < 3; ++i) {
        // An empty result means the element is not usable as a float; it gives the same message as
        // a wrong length.
        auto v = JsonText::Float(j[i]);
        if (!v) throw ContentError(where + ": member '" + member + "' must be an array of 3 numbers");
        out[i] = *v;
    }
    return out;
}

// The result refers to the string inside j, so it is valid only while that JSON value lives and
// stays unchanged; callers that keep the text copy it.
const std::string& StringMember(const nlohmann::json& j, const std::string& where, const char* member) {
    if (!j.is_string()) throw ContentError(where + ": member '" + member + "' must be a string");
    return j.get_ref<const std::string&>();
}

// Gives a placed prefab's tree the paths of its new position, parents first because each child's
// path is built from its parent's. A child "Tank/Gun" of a prefab placed as "Level/Boss" becomes
// "Level/Boss/Gun".
void Repath(ObjectTemplate& obj, const std::string& path) {
    obj.path = path;
    for (auto& c : obj.children)
        Repath(c, path + "/" + c.name);
}

LayerSettings ParseLayerSettings(const nlohmann::json& j, const std::string& file) {
    LayerSettings s;
    s.present = true;
    // The caller must have checked that "layers" is there: operator[] on a const JSON object does
    // not insert a missing key, and its behaviour is then undefined.
    const auto& layers = j["layers"];
    if (!layers.is_array() || layers.size() > 32)
        throw ContentError(file + ": member 'layers' must be an array of at most 32 names");
    for (size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].is_string())
            throw ContentError(file + ": layers[" + std::to_string(i) + "] must be a string");
        s.names[i] = layers[i].get<std::string>();
    }
    if (auto it = j.find("tags"); it != j.end()) {
        if (!it->is_array()) throw ContentError(file + ": member 'tags' must be an array of names");
        for (auto& t : *it)
            s.tags.push_back(StringMember(t, file, "tags"));
    }
    // Without a matrix, or with a null one, every layer interacts with every other.
    s.matrix.fill(0xFFFFFFFFu);
    auto it = j.find("layerMatrix");
    if (it == j.end() || it->is_null()) return s;
    // Finds a layer by the names just read from this file. Empty names are skipped, since slots
    // without a name are empty strings and would otherwise match; of two equal names the lower
    // index wins.
    auto indexOf = [&](const std::string& name) {
        for (int i = 0; i < 32; ++i)
            if (!name.empty() && s.names[static_cast<size_t>(i)] == name) return i;
        throw ContentError(file + ": layerMatrix names an unknown layer " + JsonText::Quoted(name));
    };
    if (it->is_array()) {
        // Row i: the mask of the layers that layer i interacts with.
        if (it->size() != 32) throw ContentError(file + ": member 'layerMatrix' must have 32 rows");
        for (size_t i = 0; i < 32; ++i) {
            // A mask is written as an unsigned number or as the signed number of the same bits.
            auto mask = JsonText::Integer((*it)[i], INT32_MIN, UINT32_MAX);
            if (!mask) throw ContentError(file + ": layerMatrix rows must be 32-bit masks");
            // The cast keeps the low 32 bits, so -1 becomes 0xFFFFFFFF, a row with all layers set.
            // Rows are stored as written: unlike the object form, nothing here sets the matching
            // bit in the other layer's row.
            s.matrix[i] = static_cast<uint32_t>(*mask);
        }
    } else if (it->is_object()) {
        // {"Player": ["Enemy", "Pickup"]}: only the listed pairs interact (both ways).
        s.matrix.fill(0u);
        for (auto row = it->begin(); row != it->end(); ++row) {
            int a = indexOf(row.key());
            if (!row.value().is_array())
                throw ContentError(file + ": layerMatrix." + row.key() + " must be an array");
            for (auto& other : row.value()) {
                int b = indexOf(StringMember(other, file, "layerMatrix"));
                // With "Player" at index 8 and "Enemy" at 9, row 8 gains 0x200 and row 9 gains
                // 0x100. Bits are only ever added, so listing a pair from both sides changes
                // nothing.
                s.matrix[static_cast<size_t>(a)] |= 1u << static_cast<uint32_t>(b);
                s.matrix[static_cast<size_t>(b)] |= 1u << static_cast<uint32_t>(a);
            }
        }
    } else {
        throw ContentError(file +
                           ": member 'layerMatrix' must be an array of masks or an object of layer lists");
    }
    return s;
}

} // namespace

AssetDatabase::AssetDatabase(std::filesystem::path contentRoot, std::filesystem::path dataRoot,
                             const ComponentRegistry& registry, const LayerTable& layers)
    : m_ContentRoot(std::move(contentRoot)), m_DataRoot(std::move(dataRoot)), m_Registry(registry),
      m_Layers(layers) {}

AssetDatabase::~AssetDatabase() = default;

// Falls back to the content root's path whether or not a file is there, so the result may name a
// missing file; ReadOrThrow uses that to say where it looked.
std::filesystem::path AssetDatabase::Resolve(std::string_view assetPath) const {
    return ResolveCopy(assetPath).value_or(m_ContentRoot / std::string(assetPath));
}

std::optional<std::filesystem::path> AssetDatabase::ResolveCopy(std::string_view assetPath) const {
    if (m_DataRoot.empty()) return std::nullopt;
    std::filesystem::path updated = m_DataRoot / "resources" / std::string(assetPath);
    // With an error_code a failing file query does not throw: it counts as no copy, and the caller
    // goes on to the content root.
    std::error_code ec;
    if (std::filesystem::is_regular_file(updated, ec)) return updated;
    return std::nullopt;
}

// Tells only that a regular file is there. ReadBytes may still fail on it, for instance when the
// content check turns its bytes down.
bool AssetDatabase::Exists(std::string_view assetPath) const {
    if (!SafeAssetPath(assetPath)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(Resolve(assetPath), ec);
}

std::optional<std::vector<uint8_t>> AssetDatabase::ReadBytes(std::string_view assetPath,
                                                             std::string* error) const {
    // Every failure leaves through here, so the reason reaches the caller if it asked for one. On
    // success *error is left untouched.
    auto fail = [&](std::string why) -> std::optional<std::vector<uint8_t>> {
        if (error != nullptr) *error = std::move(why);
        return std::nullopt;
    };
    if (!SafeAssetPath(assetPath)) {
        Logger::Write(LogLevel::Error, "AssetDatabase: refused asset path " + JsonText::Quoted(assetPath));
        return fail("refused asset path " + JsonText::Quoted(assetPath));
    }
    // The optional is kept rather than calling Resolve, because the content check below needs to
    // know which root the file came from.
    const std::optional<std::filesystem::path> copy = ResolveCopy(assetPath);
    const std::filesystem::path path = copy.value_or(m_ContentRoot / std::string(assetPath));
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("asset not found: " + std::string(assetPath));
    // The extra parentheses around the first argument are needed: without them the line would
    // declare a function instead of a vector.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return fail("cannot read " + path.string());
    if (!copy) {
        // The check is held weakly: once its owner has let it go, files load without it, and
        // lock() keeps it alive during the call. It returns an empty string to accept the bytes,
        // any other text being the reason for refusal.
        if (const std::shared_ptr<const ContentCheck> check = m_Check.lock()) {
            std::string why = (*check)(m_ContentRoot, assetPath, bytes);
            if (!why.empty()) return fail(std::move(why));
        }
    }
    return bytes;
}

std::optional<std::string> AssetDatabase::ReadText(std::string_view assetPath, std::string* error) const {
    auto bytes = ReadBytes(assetPath, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// The loaders read through this, so a failed read ends as a ContentError rather than an empty
// result.
std::string AssetDatabase::ReadOrThrow(std::string_view assetPath) const {
    std::string error;
    auto text = ReadText(assetPath, &error);
    if (text) return std::move(*text);
    // A file that is there but failed its check says so by name; a missing one names where it was looked for.
    if (Exists(assetPath)) throw ContentError(error);
    throw ContentError(std::string(assetPath) + ": cannot read the file (" + Resolve(assetPath).string() +
                       ")");
}

nlohmann::json AssetDatabase::ParseJson(std::string_view text, const std::string& source,
                                        std::string_view format) const {
    nlohmann::json j;
    try {
        j = JsonText::Parse(text);
    } catch (const JsonTextError& e) {
        throw ContentError(source + ": " + e.what());
    }
    if (!j.is_object()) throw ContentError(source + ": the file must hold a JSON object");
    auto it = j.find("format");
    // The order of the tests matters: the value is read as a string only once it is known to be
    // one. The format must match exactly, version included.
    if (it == j.end() || !it->is_string() || it->get<std::string>() != format)
        throw ContentError(source + ": expected \"format\": \"" + std::string(format) + "\"");
    return j;
}

// Builds one object and, by recursion, its children. If it places a prefab, the prefab's root is
// the starting point and the node's own members are laid over it; otherwise it starts from the
// defaults of ObjectTemplate. parentPath is empty for a root object.
ObjectTemplate AssetDatabase::ParseObject(const nlohmann::json& node, const std::string& file,
                                          const std::string& parentPath, int depth) {
    const std::string here = parentPath.empty() ? std::string("(root)") : parentPath;
    if (depth > kMaxDepth)
        throw ContentError(file + ": object " + JsonText::Quoted(here) + ": the tree is nested too deeply");
    if (!node.is_object())
        throw ContentError(file + ": object under " + JsonText::Quoted(here) + " must be a JSON object");

    ObjectTemplate obj;
    bool fromPrefab = false;
    std::string name;
    if (auto it = node.find("name"); it != node.end())
        name = StringMember(*it, file + ": object under " + JsonText::Quoted(here), "name");
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    const std::string where = file + ": object " + JsonText::Quoted(path);

    if (auto it = node.find("prefab"); it != node.end()) {
        const std::string& prefabPath = StringMember(*it, where, "prefab");
        // The stack holds the prefabs whose parse has not ended, so finding this one there means a
        // cycle such as A placing B placing A. It must be tested before LoadPrefab, which caches a
        // prefab only after its parse and would recurse without end.
        for (auto& open : m_PrefabStack)
            if (open == prefabPath)
                throw ContentError(where + ": prefab " + JsonText::Quoted(prefabPath) + " includes itself");
        std::shared_ptr<const PrefabTemplate> prefab;
        try {
            prefab = LoadPrefab(prefabPath);
        } catch (const ContentError& e) {
            // Each level of nesting puts its own file and object in front, so the message reads as
            // a chain from the outermost placement down to the actual error.
            throw ContentError(where + ": prefab " + JsonText::Quoted(prefabPath) + ": " + e.what());
        }
        obj = prefab->root;
        fromPrefab = true;
    }
    // A placement without a name keeps the one from the prefab.
    if (!name.empty() || !fromPrefab) obj.name = name;
    obj.sourceFile = file;

    // nlohmann::json keeps an object's members sorted by key, so they arrive alphabetically and
    // not as written in the file. The "main" branch depends on this.
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        if (key == "name" || key == "prefab") continue;
        if (key == "tag") {
            obj.tag = StringMember(v, where, "tag");
        } else if (key == "layer") {
            if (v.is_number()) {
                auto layer = JsonText::Integer(v, 0, 31);
                if (!layer) throw ContentError(where + ": layer " + JsonText::Shown(v) + " is out of 0..31");
                obj.layer = static_cast<int>(*layer);
            } else {
                const std::string& layerName = StringMember(v, where, "layer");
                int layer = -1;
                // While a scene with its own layers is being read, names are looked up only there;
                // a name missing from that list is an error even if m_Layers knows it.
                if (m_FileLayers) {
                    for (int i = 0; i < 32 && layer < 0; ++i)
                        if (m_FileLayers->names[static_cast<size_t>(i)] == layerName) layer = i;
                } else {
                    layer = m_Layers.IndexOf(layerName);
                }
                if (layer < 0) throw ContentError(where + ": unknown layer " + JsonText::Quoted(layerName));
                obj.layer = layer;
            }
        } else if (key == "active") {
            if (!v.is_boolean()) throw ContentError(where + ": member 'active' must be true or false");
            obj.active = v.get<bool>();
        } else if (key == "pos") {
            obj.pos = ReadTriple(v, where, "pos");
        } else if (key == "rot") {
            obj.rot = ReadTriple(v, where, "rot");
        } else if (key == "scale") {
            obj.scale = ReadTriple(v, where, "scale");
        } else if (key == "components") {
            if (!v.is_array()) throw ContentError(where + ": member 'components' must be an array");
            for (size_t i = 0; i < v.size(); ++i) {
                const auto& cj = v[i];
                const std::string at = where + ": components[" + std::to_string(i) + "]";
                if (!cj.is_object() || !cj.contains("type"))
                    throw ContentError(at + " must be an object with a \"type\"");
                ComponentTemplate ct;
                ct.type = StringMember(cj["type"], at, "type");
                if (!m_Registry.Find(ct.type))
                    throw ContentError(where + ": unknown component type " + JsonText::Quoted(ct.type));
                // Two spellings give the same fields: {"type":"Camera","fields":{"main":true}} and
                // {"type":"Camera","main":true}. In the short one "type" has to be taken out
                // again, as it is not a field.
                if (auto f = cj.find("fields"); f != cj.end()) {
                    if (!f->is_object()) throw ContentError(at + ": member 'fields' must be an object");
                    *ct.fields = *f;
                } else {
                    *ct.fields = cj;
                    ct.fields->erase("type");
                }
                // A placed prefab's component of the same type takes the placement's fields over its own.
                ComponentTemplate* same = nullptr;
                // No break, so the last component of the type is taken. Components added by this
                // placement are searched too: a second entry of the same type merges into the
                // first instead of adding another.
                if (fromPrefab)
                    for (auto& existing : obj.components)
                        if (existing.type == ct.type) same = &existing;
                // The merge goes one level deep: {"hp":5,"speed":2} updated with {"hp":9} gives
                // {"hp":9,"speed":2}, but a nested object or array is replaced whole.
                if (same)
                    same->fields->update(*ct.fields);
                else
                    obj.components.push_back(std::move(ct));
            }
        } else if (key == "children") {
            if (!v.is_array()) throw ContentError(where + ": member 'children' must be an array");
            // Children are added after those the prefab brought; one with the same name as a
            // prefab's child is a further object, not a change to it.
            for (auto& child : v)
                obj.children.push_back(ParseObject(child, file, path, depth + 1));
        } else if (key == "main") {
            // Cameras mark the main camera on their component; an object-level flag is accepted too.
            if (!v.is_boolean()) throw ContentError(where + ": member 'main' must be true or false");
            // Works because "components" sorts before "main", so the object's cameras are already
            // in the list. Without a Camera the flag has no effect.
            for (auto& c : obj.components)
                if (c.type == "Camera") (*c.fields)["main"] = v.get<bool>();
        } else {
            Logger::Write(LogLevel::Warning,
                          where + ": unknown member " + JsonText::Quoted(key) + " is ignored");
        }
    }
    // Children parsed here already have their full path, but those copied from the prefab still
    // carry paths that start at the prefab's own root.
    if (fromPrefab)
        Repath(obj, path);
    else
        obj.path = path;
    // Children that came with a prefab keep the prefab's file as their source, while the placed
    // object itself names the file that places it.
    for (auto& c : obj.children)
        c.sourceFile = c.sourceFile.empty() ? file : c.sourceFile;
    return obj;
}

// Lets callers handle one kind of error: a JSON library exception thrown while the scene is read
// becomes a ContentError with the file's name, and a ContentError passes through as it is.
std::shared_ptr<const SceneTemplate> AssetDatabase::ParseScene(std::string_view text,
                                                               const std::string& source) {
    try {
        return ReadScene(text, source);
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(source + ": " + JsonText::Cut(e.what()));
    }
}

std::shared_ptr<const SceneTemplate> AssetDatabase::ReadScene(std::string_view text,
                                                              const std::string& source) {
    nlohmann::json j = ParseJson(text, source, "scene/1");
    auto scene = std::make_shared<SceneTemplate>();
    scene->sourceFile = source;
    if (auto it = j.find("name"); it != j.end())
        scene->name = StringMember(*it, source, "name");
    else
        scene->name = std::filesystem::path(source).stem().string();
    // Must come before the roots, whose objects look up their layer names in these settings.
    // "tags" and "layerMatrix" are read only when "layers" is present.
    if (j.contains("layers")) scene->layers = ParseLayerSettings(j, source);
    // Resets m_FileLayers on every way out, also when an object throws. It points into the scene
    // built here, so a pointer left behind could outlive it and would make later parses use the
    // wrong names.
    struct FileLayersScope {
        const LayerSettings*& slot;
        ~FileLayersScope() { slot = nullptr; }
    } scope{m_FileLayers};
    if (scene->layers.present) m_FileLayers = &scene->layers;
    if (auto it = j.find("roots"); it != j.end()) {
        if (!it->is_array()) throw ContentError(source + ": member 'roots' must be an array");
        for (auto& root : *it)
            scene->roots.push_back(ParseObject(root, source, "", 0));
    }
    if (auto it = j.find("navigation"); it != j.end()) *scene->navigation = *it;
    if (auto it = j.find("lighting"); it != j.end()) *scene->lighting = *it;
    auto reserved = [](const std::string& key) {
        return key == "format" || key == "name" || key == "roots" || key == "navigation" ||
               key == "lighting" || key == "layers" || key == "tags" || key == "layerMatrix";
    };
    bool anyExtra = false;
    for (auto it = j.begin(); it != j.end() && !anyExtra; ++it)
        anyExtra = !reserved(it.key());
    // The second parse is done only for scenes that have such members. Reserved keys are skipped
    // again because the ordered document holds the whole file.
    if (anyExtra) {
        // Read again keeping member order, which the upper layers' blocks rely on.
        auto ordered = JsonText::ParseOrdered(text);
        for (auto it = ordered.begin(); it != ordered.end(); ++it)
            if (!reserved(it.key())) (*scene->extras)[it.key()] = it.value();
    }
    return scene;
}

std::shared_ptr<const PrefabTemplate> AssetDatabase::ParsePrefab(std::string_view text,
                                                                 const std::string& source) {
    nlohmann::json j = ParseJson(text, source, "prefab/1");
    auto it = j.find("root");
    if (it == j.end()) throw ContentError(source + ": a prefab needs a \"root\" object");
    auto prefab = std::make_shared<PrefabTemplate>();
    prefab->sourceFile = source;
    // Pushed before the root is parsed, so that a placement further down can see this prefab is
    // open. Each exit below pops it exactly once; a name left behind would make a later placement
    // of the prefab fail as including itself.
    m_PrefabStack.push_back(source);
    try {
        prefab->root = ParseObject(*it, source, "", 0);
    } catch (const nlohmann::json::exception& e) {
        m_PrefabStack.pop_back();
        throw ContentError(source + ": " + JsonText::Cut(e.what()));
    } catch (...) {
        m_PrefabStack.pop_back();
        throw;
    }
    m_PrefabStack.pop_back();
    return prefab;
}

std::shared_ptr<const Material> AssetDatabase::ParseMaterial(std::string_view text,
                                                             const std::string& source) {
    nlohmann::json j = ParseJson(text, source, "material/1");
    try {
        auto m = std::make_shared<Material>(Material::FromJson(j));
        m->SetName(std::filesystem::path(source).stem().string());
        return m;
    } catch (const ContentError&) {
        // Passed on unchanged; the handler below adds the file's name to other exceptions.
        throw;
    } catch (const std::exception& e) {
        throw ContentError(source + ": " + e.what());
    }
}

// The cache key is the path as given. A file that fails to read or parse throws before the
// emplace, so nothing is stored and the next call tries again.
std::shared_ptr<const SceneTemplate> AssetDatabase::LoadScene(std::string_view assetPath) {
    if (auto it = m_Scenes.find(assetPath); it != m_Scenes.end()) return it->second;
    auto scene = ParseScene(ReadOrThrow(assetPath), std::string(assetPath));
    m_Scenes.emplace(std::string(assetPath), scene);
    return scene;
}

std::shared_ptr<const PrefabTemplate> AssetDatabase::LoadPrefab(std::string_view assetPath) {
    if (auto it = m_Prefabs.find(assetPath); it != m_Prefabs.end()) return it->second;
    // Inside the start scene, placed prefabs resolve layer names against that scene's layers.
    auto prefab = ParsePrefab(ReadOrThrow(assetPath), std::string(assetPath));
    // Prefabs placed inside this one were stored during its parse, so the inner ones enter the
    // cache first.
    m_Prefabs.emplace(std::string(assetPath), prefab);
    return prefab;
}

std::shared_ptr<const Material> AssetDatabase::LoadMaterial(std::string_view assetPath) {
    if (auto it = m_Materials.find(assetPath); it != m_Materials.end()) return it->second;
    auto material = ParseMaterial(ReadOrThrow(assetPath), std::string(assetPath));
    m_Materials.emplace(std::string(assetPath), material);
    return material;
}

// Drops only the database's own references: templates still held through a shared_ptr elsewhere
// stay valid, and the next load reads the file anew.
void AssetDatabase::ClearCache() {
    m_Scenes.clear();
    m_Prefabs.clear();
    m_Materials.clear();
}

} // namespace engine
