/*
 * Turns JSON package descriptors into registered packages and builds trees of UI objects from
 * their items. Both AddPackage overloads go through Parse, which reads the text and runs Check
 * over it, so a descriptor that fails throws DescriptorError before anything is registered. Each
 * item keeps a copy of its JSON node, which building reads again: Build requests the asset,
 * BuildChild makes one object by its type, and FillComponent adds controllers, transitions and
 * children, calling BuildChild for each child. A depth counter passes through these three, because
 * children nest and a child's src can lead to another item.
 */
#include "uikit/Package.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/math/Ease.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/Image.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/ModelLoader.h"
#include "uikit/ProgressBar.h"
#include "uikit/TextField.h"

namespace uikit {
namespace {

using Json = nlohmann::json;

// The types CheckObject lets through. One without a branch of its own in BuildChild, such as
// component or combo, is built as a plain GComponent, so a new type needs an entry here and
// usually a branch there.
const std::set<std::string>& KnownTypes() {
    static const std::set<std::string> types{"component", "image",  "text",        "richtext", "input",
                                             "button",    "loader", "modelloader", "graph",    "list",
                                             "progress",  "slider", "combo"};
    return types;
}

// Builds messages such as "main.json: items[0].children[2]: must be an object". The place is left
// out when empty, as it is for members of the descriptor itself. It does not return, so callers
// may use the checked value on the next line.
[[noreturn]] void Fail(const std::string& source, const std::string& where, const std::string& what) {
    throw DescriptorError(source + ": " + (where.empty() ? "" : where + ": ") + what);
}

// An empty string passes; a caller that needs text has to test for it, as Check does for the
// package name.
std::string RequireString(const Json& node, const char* key, const std::string& source,
                          const std::string& where) {
    auto it = node.find(key);
    if (it == node.end() || !it->is_string())
        Fail(source, where, std::string("member '") + key + "' must be a string");
    return it->get<std::string>();
}

// The test is passed as a pointer to one of Json's own is_... methods. A missing member passes,
// but one written as null is present and fails.
void CheckOptional(const Json& node, const char* key, bool (Json::*is)() const, const char* kind,
                   const std::string& source, const std::string& where) {
    auto it = node.find(key);
    if (it != node.end() && !((*it).*is)())
        Fail(source, where, std::string("member '") + key + "' must be " + kind);
}

// Tests with the same JsonText::Float that Num reads with, so a number accepted here does not fall
// back to a default in the builder.
void CheckNumber(const Json& node, const char* key, const std::string& source, const std::string& where) {
    auto it = node.find(key);
    if (it != node.end() && !engine::JsonText::Float(*it))
        Fail(source, where, std::string("member '") + key + "' must be a number");
}

void CheckWhole(const Json& node, const char* key, int64_t min, int64_t max, const std::string& source,
                const std::string& where) {
    auto it = node.find(key);
    if (it != node.end() && !engine::JsonText::Integer(*it, min, max))
        Fail(source, where,
             std::string("member '") + key + "' must be a whole number from " + std::to_string(min) + " to " +
                 std::to_string(max));
}

// The array and size tests must come before the elements are read: indexing a const Json array
// past its end is undefined.
bool IsPair(const Json& j) {
    return j.is_array() && j.size() == 2 && engine::JsonText::Float(j[0]) && engine::JsonText::Float(j[1]);
}

void CheckPair(const Json& node, const char* key, const std::string& source, const std::string& where) {
    auto it = node.find(key);
    if (it != node.end() && !IsPair(*it))
        Fail(source, where, std::string("member '") + key + "' must be an array of two numbers");
}

// A page index written as a member name ("0", "12").
std::optional<int> PageIndex(std::string_view name) {
    int page = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), page);
    // from_chars stops at the first character it cannot use, so "12a" yields 12 with end before
    // the "a"; the end test rejects it. An empty name sets the error, and "-1" parses but fails
    // the sign test. Leading zeros pass: "07" is page 7.
    if (error != std::errc() || end != name.data() + name.size() || page < 0) return std::nullopt;
    return page;
}

// Calls check(element, where) for each element of the array member `key`, if there is one, once the
// element is known to be an object.
template <class Check>
void ForEachObject(const Json& node, const char* key, const std::string& source, const std::string& where,
                   Check check) {
    auto it = node.find(key);
    if (it == node.end()) return;
    if (!it->is_array()) Fail(source, where, std::string("member '") + key + "' must be an array");
    for (size_t i = 0; i < it->size(); ++i) {
        // The place grows with each level, so a track inside a transition is reported as
        // items[0].transitions[1].tracks[2].
        const std::string at = where + "." + key + "[" + std::to_string(i) + "]";
        const Json& element = (*it)[i];
        if (!element.is_object()) Fail(source, at, "must be an object");
        check(element, at);
    }
}

void CheckControllers(const Json& node, const std::string& source, const std::string& where) {
    ForEachObject(node, "controllers", source, where, [&](const Json& c, const std::string& at) {
        RequireString(c, "name", source, at);
        auto pages = c.find("pages");
        // The pages array is required but may be empty, unlike the transition's labels and tracks,
        // which may be left out.
        if (pages == c.end() || !pages->is_array()) Fail(source, at, "member 'pages' must be an array");
        for (const Json& p : *pages)
            if (!p.is_string()) Fail(source, at, "pages must be strings");
        CheckWhole(c, "selected", INT32_MIN, INT32_MAX, source, at);
    });
}

void CheckTransitions(const Json& node, const std::string& source, const std::string& where) {
    ForEachObject(node, "transitions", source, where, [&](const Json& t, const std::string& at) {
        RequireString(t, "name", source, at);
        CheckNumber(t, "duration", source, at);
        CheckOptional(t, "ignoreTimeScale", &Json::is_boolean, "a bool", source, at);
        if (auto labels = t.find("labels"); labels != t.end()) {
            if (!labels->is_object()) Fail(source, at, "member 'labels' must be an object of label times");
            for (auto& [label, time] : labels->items())
                if (!engine::JsonText::Float(time))
                    Fail(source, at + ".labels",
                         "label " + engine::JsonText::Quoted(label) + " must have a time in seconds");
        }
        ForEachObject(t, "tracks", source, at, [&](const Json& tr, const std::string& tk) {
            RequireString(tr, "prop", source, tk);
            CheckOptional(tr, "target", &Json::is_string, "a string", source, tk);
            for (const char* number : {"time", "duration", "from", "to"})
                CheckNumber(tr, number, source, tk);
            if (auto e = tr.find("ease"); e != tr.end()) {
                // FillComponent parses the name with the same TryParseEnum, so an ease accepted
                // here is found again there.
                if (!e->is_string() || !engine::TryParseEnum<engine::Ease>(e->get<std::string>()))
                    Fail(source, tk, "member 'ease' names no known ease");
            }
        });
    });
}

// Checks the rule on items as well as children, though BuildChild applies it to children alone.
void CheckPageRule(const Json& node, const std::string& source, const std::string& where) {
    auto it = node.find("onPages");
    if (it == node.end()) return;
    const std::string at = where + ".onPages";
    if (!it->is_object()) Fail(source, where, "member 'onPages' must be an object");
    RequireString(*it, "controller", source, at);
    if (auto visible = it->find("visible"); visible != it->end()) {
        if (!visible->is_array()) Fail(source, at, "member 'visible' must be an array of page indexes");
        for (const Json& p : *visible)
            if (!engine::JsonText::Integer(p, 0, INT32_MAX))
                Fail(source, at, "member 'visible' must be an array of page indexes");
    }
    if (auto xy = it->find("xy"); xy != it->end()) {
        if (!xy->is_object()) Fail(source, at, "member 'xy' must be an object of page positions");
        // Pages are member names here because JSON keys are strings: {"0": [10, 20], "2": [30,
        // 40]} places the object at (10, 20) on page 0 and at (30, 40) on page 2.
        for (auto& [page, place] : xy->items())
            if (!PageIndex(page) || !IsPair(place))
                Fail(source, at + ".xy",
                     "member " + engine::JsonText::Quoted(page) +
                         " must name a page index and hold an array of two numbers");
    }
}

// An item of the package or a child inside one: every member the builder reads is checked here, so
// the builder reads only values of the right type, length and range.
void CheckObject(const Json& node, const std::string& source, const std::string& where, int depth) {
    // Tested first so that a wrong element is reported as such, not as an object lacking its name.
    if (!node.is_object()) Fail(source, where, "must be an object");
    RequireString(node, "name", source, where);
    std::string type = RequireString(node, "type", source, where);
    if (!KnownTypes().count(type)) Fail(source, where, "unknown type " + engine::JsonText::Quoted(type));
    for (const char* text :
         {"id", "src", "text", "textKey", "title", "titleKey", "icon", "url", "item", "layout", "file"})
        CheckOptional(node, text, &Json::is_string, "a string", source, where);
    for (const char* flag : {"visible", "touchable", "markup"})
        CheckOptional(node, flag, &Json::is_boolean, "a bool", source, where);
    // A model's animations: the names its skeleton can play.
    if (auto names = node.find("animations"); names != node.end()) {
        if (!names->is_array()) Fail(source, where, "member 'animations' must be an array of names");
        for (const Json& name : *names)
            if (!name.is_string() || name.get<std::string>().empty())
                Fail(source, where, "member 'animations' must be an array of names");
    }
    CheckPair(node, "xy", source, where);
    CheckPair(node, "size", source, where);
    for (const char* number : {"alpha", "min", "max", "value", "columnGap", "lineGap"})
        CheckNumber(node, number, source, where);
    CheckWhole(node, "columns", 0, INT32_MAX, source, where);
    // A list lays its items out one of these ways; any other name would leave them piled up.
    if (auto layout = node.find("layout"); layout != node.end()) {
        // The loop over text members above has already proved that layout is a string, so get
        // cannot throw here. Moving this block before that loop would lose that.
        const std::string name = layout->get<std::string>();
        if (name != "row" && name != "column" && name != "flow_h" && name != "flow_v")
            Fail(source, where,
                 "member 'layout' must be row, column, flow_h or flow_v, not " +
                     engine::JsonText::Quoted(name));
    }
    CheckPageRule(node, source, where);
    CheckControllers(node, source, where);
    CheckTransitions(node, source, where);
    auto children = node.find("children");
    if (children == node.end()) return;
    if (!children->is_array()) Fail(source, where, "member 'children' must be an array");
    // Bounds the recursion of this check. Items start at depth 0 and each children array adds one,
    // so an object at depth 32 may still have children, while one at depth 33 may not have the
    // member at all.
    if (depth > 32) Fail(source, where, "children nest too deep");
    for (size_t i = 0; i < children->size(); ++i)
        CheckObject((*children)[i], source, where + ".children[" + std::to_string(i) + "]", depth + 1);
}

// The readers of the builder; the descriptor was checked, so a present member has the right type.
float Num(const Json& node, const char* key, float fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    return engine::JsonText::Float(*it).value_or(fallback);
}

bool Flag(const Json& node, const char* key, bool fallback) {
    auto it = node.find(key);
    return it != node.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

int Whole(const Json& node, const char* key, int fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    return static_cast<int>(engine::JsonText::Integer(*it, INT32_MIN, INT32_MAX).value_or(fallback));
}

// Tests the shape again before reading, so the dereferences of both numbers hold for any Json
// passed in, checked or not.
std::optional<std::pair<float, float>> Pair(const Json& j) {
    if (!IsPair(j)) return std::nullopt;
    return std::pair{*engine::JsonText::Float(j[0]), *engine::JsonText::Float(j[1])};
}

std::optional<std::pair<float, float>> Pair(const Json& node, const char* key) {
    auto it = node.find(key);
    if (it == node.end()) return std::nullopt;
    return Pair(*it);
}

// A missing member and one of another type both come back empty. Callers that must tell a missing
// member from an empty one ask node.contains first.
std::string Str(const Json& node, const char* key) {
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// "ui://Pkg/Item", "Pkg/Item" -> (Pkg, Item); "ui://{pkgId}{itemId}" -> ("", whole id).
std::pair<std::string, std::string> SplitUrl(std::string_view url) {
    if (url.rfind("ui://", 0) == 0) url.remove_prefix(5);
    size_t slash = url.find('/');
    if (slash == std::string_view::npos) return {std::string(), std::string(url)};
    return {std::string(url.substr(0, slash)), std::string(url.substr(slash + 1))};
}

} // namespace

// Check refuses a name used twice among a package's items, so at most one can match. The item
// stays owned by the package.
PackageItem* Package::ItemByName(std::string_view name) const {
    for (const auto& item : m_Items)
        if (item->name == name) return item.get();
    return nullptr;
}

PackageItem* Package::ItemById(std::string_view id) const {
    // Items without an id are passed over. Otherwise a URL made of a package id alone, which
    // leaves an empty item id, would match the first of them.
    for (const auto& item : m_Items)
        if (!item->id.empty() && item->id == id) return item.get();
    return nullptr;
}

Package& PackageRegistry::AddPackage(const std::vector<uint8_t>& descBytes, std::string assetPrefix,
                                     ResourceLoader loader, const std::string& sourceName) {
    // The view borrows descBytes for the length of this call; the parsed JSON holds its own
    // copies, so the bytes may be freed afterwards.
    std::string_view text(reinterpret_cast<const char*>(descBytes.data()), descBytes.size());
    return AddPackage(text, std::move(assetPrefix), std::move(loader), sourceName);
}

nlohmann::json PackageRegistry::Parse(std::string_view descText, const std::string& sourceName) {
    Json j;
    try {
        j = engine::JsonText::Parse(descText);
    } catch (const engine::JsonTextError& e) {
        throw DescriptorError(sourceName + ": " + e.what());
    }
    // Check reads through the JSON library, which throws its own exceptions. Both try blocks turn
    // what they catch into DescriptorError with the source name in front, so callers can handle
    // bad text and bad members alike.
    try {
        Check(j, sourceName);
    } catch (const Json::exception& e) {
        throw DescriptorError(sourceName + ": " + engine::JsonText::Cut(e.what()));
    }
    return j;
}

void PackageRegistry::Check(const nlohmann::json& j, const std::string& sourceName) {
    if (!j.is_object()) Fail(sourceName, "", "the descriptor must be a JSON object");
    // Str gives an empty string for a missing or non-string member, so this one comparison covers
    // a missing format, a wrong type and a different format.
    if (Str(j, "format") != "uipkg/1") Fail(sourceName, "", "member 'format' must be \"uipkg/1\"");
    std::string name = RequireString(j, "name", sourceName, "");
    if (name.empty()) Fail(sourceName, "", "member 'name' must not be empty");
    CheckOptional(j, "id", &Json::is_string, "a string", sourceName, "");
    if (auto deps = j.find("dependencies"); deps != j.end()) {
        if (!deps->is_array())
            Fail(sourceName, "", "member 'dependencies' must be an array of package names");
        for (const Json& d : *deps)
            if (!d.is_string())
                Fail(sourceName, "", "member 'dependencies' must be an array of package names");
    }
    auto items = j.find("items");
    if (items == j.end() || !items->is_array()) Fail(sourceName, "", "member 'items' must be an array");
    // Names must be unique because ItemByName returns the first match and a second item of the
    // same name could not be reached by it. The insert comes after CheckObject, which has made
    // sure the name is a string.
    std::set<std::string> names;
    for (size_t i = 0; i < items->size(); ++i) {
        std::string where = "items[" + std::to_string(i) + "]";
        CheckObject((*items)[i], sourceName, where, 0);
        const std::string itemName = Str((*items)[i], "name");
        if (!names.insert(itemName).second)
            Fail(sourceName, where, "item name " + engine::JsonText::Quoted(itemName) + " is used twice");
    }
}

// Runs the same parse and checks as AddPackage and throws the same errors, but drops the result
// and registers nothing.
void PackageRegistry::Validate(std::string_view descText, const std::string& sourceName) {
    Parse(descText, sourceName);
}

Package& PackageRegistry::AddPackage(std::string_view descText, std::string assetPrefix,
                                     ResourceLoader loader, const std::string& sourceName) {
    // The name is known only from the text, so parsing comes before the lookup for a registered
    // package. A faulty descriptor therefore throws even when its package is already registered.
    Json j = Parse(descText, sourceName);
    std::string name = j["name"].get<std::string>();
    auto items = j.find("items");
    // A package already registered under this name is returned unchanged; the new descriptor,
    // prefix, loader and source name are dropped.
    if (Package* existing = ByName(name)) return *existing;

    auto pkg = std::make_unique<Package>();
    pkg->m_Name = name;
    pkg->m_Id = Str(j, "id");
    pkg->m_Prefix = std::move(assetPrefix);
    pkg->m_Source = sourceName;
    pkg->m_Loader = std::move(loader);
    if (auto deps = j.find("dependencies"); deps != j.end() && deps->is_array())
        for (const Json& d : *deps)
            if (d.is_string()) pkg->m_Dependencies.push_back(d.get<std::string>());
    for (const Json& node : *items) {
        auto item = std::make_unique<PackageItem>();
        // This raw pointer stays good when m_Packages grows, because the package has its own heap
        // allocation and moving the unique_ptr does not move the package.
        item->owner = pkg.get();
        item->name = node["name"].get<std::string>();
        item->id = Str(node, "id");
        item->type = node["type"].get<std::string>();
        item->file = Str(node, "file");
        *item->source = node;
        pkg->m_Items.push_back(std::move(item));
    }
    m_Packages.push_back(std::move(pkg));
    // pkg was moved from on the line above and is null by now, so the reference has to come from
    // the registry.
    return *m_Packages.back();
}

Package& PackageRegistry::AddPackageFromFolder(engine::AssetDatabase& assets, const std::string& folderPath) {
    // For the path "UI/Main/Main" this reads "UI/Main/Main_fui.bytes" and the prefix becomes
    // "UI/Main/". A path without a slash gives an empty prefix.
    std::string path = folderPath + "_fui.bytes";
    std::string error;
    auto bytes = assets.ReadBytes(path, &error);
    // Keeps two failures apart: an asset that exists but could not be read reports the reader's
    // error, any other reports that it was not found.
    if (!bytes) throw DescriptorError(assets.Exists(path) ? error : path + ": asset not found");
    size_t slash = folderPath.rfind('/');
    std::string prefix = folderPath.substr(0, slash == std::string::npos ? 0 : slash + 1);
    // No loader is passed, so RequestAsset returns early for the items of a package added this
    // way.
    return AddPackage(*bytes, prefix, nullptr, path);
}

Package* PackageRegistry::ByName(std::string_view name) const {
    for (const auto& p : m_Packages)
        if (p->m_Name == name) return p.get();
    return nullptr;
}

Package* PackageRegistry::ById(std::string_view id) const {
    // Skips packages without an id, so that a search for an empty id finds nothing.
    for (const auto& p : m_Packages)
        if (!p->m_Id.empty() && p->m_Id == id) return p.get();
    return nullptr;
}

bool PackageRegistry::Remove(std::string_view name) {
    auto it =
        std::find_if(m_Packages.begin(), m_Packages.end(), [&](const auto& p) { return p->m_Name == name; });
    if (it == m_Packages.end()) return false;
    // The package's items go with it. Package and PackageItem pointers kept from earlier lookups
    // must not be used after this.
    m_Packages.erase(it);
    return true;
}

std::string PackageRegistry::ItemUrl(std::string_view package, std::string_view item) const {
    Package* pkg = ByName(package);
    PackageItem* it = pkg != nullptr ? pkg->ItemByName(item) : nullptr;
    if (it == nullptr) return {};
    if (!pkg->m_Id.empty() && !it->id.empty()) return "ui://" + pkg->m_Id + it->id;
    return "ui://" + pkg->m_Name + "/" + it->name;
}

PackageItem* PackageRegistry::ItemByUrl(std::string_view url) const {
    auto [pkgName, itemName] = SplitUrl(url);
    // A URL with a slash is looked up by names alone; the ids are not tried when that fails.
    if (!pkgName.empty()) {
        Package* pkg = ByName(pkgName);
        return pkg != nullptr ? pkg->ItemByName(itemName) : nullptr;
    }
    for (const auto& p : m_Packages) {
        // An id URL has no mark between package and item, so each package id is tried as a prefix.
        // A prefix that fits without a matching item does not end the search: with packages "ab"
        // and "ab1", "ab1x" first leaves "1x" for "ab", and if that is no item, goes on to "x" in
        // "ab1".
        if (p->m_Id.empty() || itemName.rfind(p->m_Id, 0) != 0) continue;
        if (PackageItem* it = p->ItemById(std::string_view(itemName).substr(p->m_Id.size()))) return it;
    }
    return nullptr;
}

std::shared_ptr<GObject> PackageRegistry::CreateObject(std::string_view package,
                                                       std::string_view item) const {
    Package* pkg = ByName(package);
    PackageItem* it = pkg != nullptr ? pkg->ItemByName(item) : nullptr;
    if (it == nullptr) {
        engine::Logger::Write(engine::LogLevel::Warning,
                              "UI item not found: ui://" + std::string(package) + "/" + std::string(item));
        return nullptr;
    }
    return Build(*it, 0);
}

// With quiet set, a URL that names no item gives null without a warning. Loader asks this way
// because its URL may be a plain icon.
std::shared_ptr<GObject> PackageRegistry::CreateObjectFromUrl(std::string_view url, bool quiet) const {
    PackageItem* it = ItemByUrl(url);
    if (it == nullptr) {
        if (!quiet)
            engine::Logger::Write(engine::LogLevel::Warning, "UI item not found: " + std::string(url));
        return nullptr;
    }
    return Build(*it, 0);
}

void PackageRegistry::RequestAsset(PackageItem& item) const {
    if (item.assetRequested || item.file.empty() || !item.owner->m_Loader) return;
    // Set before the loader runs, so the asset is requested once per item however often it is
    // built, even if the loader itself builds the item again.
    item.assetRequested = true;
    std::string file = item.file;
    size_t dot = file.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : file.substr(dot);
    std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
    // The loader gets path and extension apart: file "icons/ok.png" with prefix "UI/" is passed as
    // "UI/icons/ok" and ".png". A file without a dot has an empty extension.
    item.owner->m_Loader(item.owner->m_Prefix + stem, ext, item.type, item);
}

std::string PackageRegistry::Localized(const std::string& key) const {
    // Without a string source the key itself is shown. With one, a key it does not know is shown
    // behind a NoKey mark, which makes the missing text visible on screen.
    if (!m_Strings) return key;
    std::optional<std::string> text = m_Strings(key);
    return text ? *text : "<NoKey>" + key;
}

std::shared_ptr<GObject> PackageRegistry::Build(const PackageItem& item, int depth) const {
    if (depth > 16) {
        engine::Logger::Write(engine::LogLevel::Error,
                              "UI item ui://" + item.owner->Name() + "/" + item.name + " refers to itself");
        return std::make_shared<GComponent>();
    }
    // RequestAsset has to set the item's flag. Casting const away is allowed because AddPackage
    // creates the items as non-const objects.
    RequestAsset(const_cast<PackageItem&>(item));
    std::shared_ptr<GObject> obj = BuildChild(item, *item.source, depth);
    // Only the root of a built item gets a URL; ListView uses it to match pooled items.
    obj->SetResourceUrl("ui://" + item.owner->Name() + "/" + item.name);
    return obj;
}

std::shared_ptr<GObject> PackageRegistry::BuildChild(const PackageItem& owner, const nlohmann::json& node,
                                                     int depth) const {
    // Stops sources that lead back to themselves. If an item has a child whose src is that item,
    // the child is built at depth 1, its source is filled at 2, the next child is built at 3, and
    // so on by twos until 17 gives an empty component and an error in the log.
    if (depth > 16) {
        engine::Logger::Write(engine::LogLevel::Error,
                              "UI item ui://" + owner.owner->Name() + "/" + owner.name +
                                  " nests its sources too deep (a source refers to itself?)");
        return std::make_shared<GComponent>();
    }
    const std::string type = Str(node, "type");
    std::shared_ptr<GObject> obj;
    // Compares addresses, not contents: it is true only when Build passed the item's own node.
    // Passing a copy of the node would make an item's root be treated as a child.
    const bool isItem = &node == &*owner.source;
    // A child built from another item takes that item's tree, then its own name and place.
    std::string src = isItem ? std::string() : Str(node, "src");
    const PackageItem* from = nullptr;
    if (!src.empty()) {
        from = ItemByUrl(src);
        // A missing source is not fatal: the child is still built from its own members.
        if (from == nullptr)
            engine::Logger::Write(engine::LogLevel::Warning,
                                  "UI item ui://" + owner.owner->Name() + "/" + owner.name + ": child " +
                                      engine::JsonText::Quoted(Str(node, "name")) +
                                      " names a missing source " + engine::JsonText::Quoted(src));
    }
    if (type == "button") {
        obj = std::make_shared<Button>();
    } else if (type == "text" || type == "richtext" || type == "input") {
        auto text = std::make_shared<TextField>(type == "text"       ? ObjectKind::Text
                                                : type == "richtext" ? ObjectKind::RichText
                                                                     : ObjectKind::Input);
        // A textKey wins over text, even when both are given.
        text->SetText(node.contains("textKey") ? Localized(Str(node, "textKey")) : Str(node, "text"));
        // Markup is on by default for richtext and off for text and input; the node's own flag
        // overrides either.
        text->SetMarkup(Flag(node, "markup", type == "richtext"));
        obj = text;
    } else if (type == "image") {
        obj = std::make_shared<Image>();
    } else if (type == "loader") {
        obj = std::make_shared<Loader>();
    } else if (type == "modelloader") {
        obj = std::make_shared<ModelLoader>();
    } else if (type == "graph") {
        obj = std::make_shared<GGraph>();
    } else if (type == "progress" || type == "slider") {
        auto bar = std::make_shared<ProgressBar>();
        bar->SetMin(Num(node, "min", 0.f));
        bar->SetMax(Num(node, "max", 100.f));
        bar->SetValue(Num(node, "value", 0.f));
        obj = bar;
    } else if (type == "list") {
        auto list = std::make_shared<ListView>();
        list->SetDefaultItem(Str(node, "item"));
        // Without a layout member the setter is not called, so the list keeps its own default,
        // "column".
        if (!Str(node, "layout").empty()) list->SetLayout(Str(node, "layout"));
        list->SetColumns(Whole(node, "columns", 0));
        list->SetGaps(Num(node, "columnGap", 0.f), Num(node, "lineGap", 0.f));
        obj = list;
    } else {
        obj = std::make_shared<GComponent>();
    }
    if (GComponent* com = obj->AsCom()) {
        // The source comes first, so the child's own controllers and children are added after
        // those of the source. FillComponent takes size, controllers, transitions and children
        // from it; name, place and look come from the child's node below.
        if (from != nullptr) FillComponent(*com, *from, depth + 1);
        if (isItem)
            FillComponent(*com, owner, depth);
        else if (node.contains("children") || node.contains("controllers")) {
            // FillComponent reads from a PackageItem, so the child's node is copied into a
            // temporary one that borrows the owner and name for log messages. It ends with this
            // block, so nothing built from it may keep a pointer to it. Depth is passed unchanged
            // because FillComponent adds the level for each child.
            PackageItem inline_;
            inline_.owner = owner.owner;
            inline_.name = owner.name;
            *inline_.source = node;
            FillComponent(*com, inline_, depth);
        }
    }
    obj->SetName(Str(node, "name"));
    obj->SetId(Str(node, "id"));
    if (auto xy = Pair(node, "xy")) obj->SetXY(xy->first, xy->second);
    // Comes after FillComponent so that a child's own size replaces its source's; without a size
    // member the source's size stays.
    if (auto size = Pair(node, "size")) obj->SetSize(size->first, size->second);
    obj->SetVisible(Flag(node, "visible", true));
    obj->SetTouchable(Flag(node, "touchable", true));
    obj->SetAlpha(Num(node, "alpha", 1.f));
    // Page rules follow a controller of the component that holds the object, so they are read for
    // children and not for an item's root.
    if (!isItem) {
        if (auto rule = node.find("onPages"); rule != node.end()) {
            GObject::PageRule pr;
            pr.controller = Str(*rule, "controller");
            if (auto v = rule->find("visible"); v != rule->end() && v->is_array())
                for (const Json& p : *v)
                    if (auto page = engine::JsonText::Integer(p, 0, INT32_MAX))
                        pr.visiblePages.insert(static_cast<int>(*page));
            if (auto xy = rule->find("xy"); xy != rule->end() && xy->is_object())
                for (auto& [name, at] : xy->items()) {
                    auto page = PageIndex(name);
                    auto place = Pair(at);
                    // Each entry becomes a page with its position: "2": [30, 40] is stored as {2,
                    // {30, 40}}. An entry that does not parse is left out.
                    if (page && place) pr.positions.push_back({*page, {place->first, place->second}});
                }
            obj->SetPageRule(std::move(pr));
        }
    }
    if (auto* button = dynamic_cast<Button*>(obj.get())) {
        // titleKey wins over title. With neither member the setter is not called, while an empty
        // title in the node does set an empty one.
        if (node.contains("titleKey"))
            button->SetTitle(Localized(Str(node, "titleKey")));
        else if (node.contains("title"))
            button->SetTitle(Str(node, "title"));
        if (node.contains("icon")) button->SetIcon(Str(node, "icon"));
    }
    // Must follow SetName and SetVisible: ModelLoader::SetUrl uses the name in its warning and
    // hides the object until the load ends. Set earlier, the visible flag above would show it too
    // soon.
    if (auto* loader = dynamic_cast<Loader*>(obj.get()); loader != nullptr && node.contains("url"))
        loader->SetUrl(Str(node, "url"));
    return obj;
}

// Adds to what the component already holds, so BuildChild can call it twice on one object: first
// for the source, then for the child's own members.
void PackageRegistry::FillComponent(GComponent& com, const PackageItem& item, int depth) const {
    const Json& node = *item.source;
    if (auto size = Pair(node, "size")) com.SetSize(size->first, size->second);
    if (auto cs = node.find("controllers"); cs != node.end() && cs->is_array()) {
        for (const Json& c : *cs) {
            std::vector<std::string> pages;
            if (auto ps = c.find("pages"); ps != c.end() && ps->is_array())
                for (const Json& p : *ps)
                    if (p.is_string()) pages.push_back(p.get<std::string>());
            // Controllers are added before the children whose page rules refer to them by name.
            com.AddController(Str(c, "name"), std::move(pages), Whole(c, "selected", 0));
        }
    }
    if (auto ts = node.find("transitions"); ts != node.end() && ts->is_array()) {
        for (const Json& t : *ts) {
            Transition& tr = com.AddTransition(Str(t, "name"));
            tr.SetDuration(Num(t, "duration", 0.f));
            tr.SetIgnoreTimeScale(Flag(t, "ignoreTimeScale", false));
            if (auto labels = t.find("labels"); labels != t.end() && labels->is_object())
                for (auto& [label, time] : labels->items())
                    if (auto at = engine::JsonText::Float(time)) tr.AddLabel(label, *at);
            if (auto tracks = t.find("tracks"); tracks != t.end() && tracks->is_array()) {
                for (const Json& k : *tracks) {
                    Transition::Track track;
                    track.target = Str(k, "target");
                    track.prop = Str(k, "prop");
                    track.time = Num(k, "time", 0);
                    track.duration = Num(k, "duration", 0);
                    track.from = Num(k, "from", 0);
                    track.to = Num(k, "to", 0);
                    if (auto e = k.find("ease"); e != k.end() && e->is_string())
                        if (auto ease = engine::TryParseEnum<engine::Ease>(e->get<std::string>()))
                            track.ease = *ease;
                    tr.AddTrack(track);
                }
            }
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const Json& c : *children)
            com.Add(BuildChild(item, c, depth + 1));
    // Runs last, when the children and their page rules are in place. After a second fill it
    // covers the source's controllers too, so their current pages also reach children added by the
    // child's own node.
    for (int i = 0; i < com.ControllerCount(); ++i)
        com.ControllerAt(i)->Apply();
}

} // namespace uikit
