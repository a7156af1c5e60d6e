#include "uikit/Package.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/math/Ease.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/Image.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace uikit {
namespace {

using Json = nlohmann::json;

const std::set<std::string>& KnownTypes() {
    static const std::set<std::string> types{"component", "image",  "text",        "richtext", "input",
                                             "button",    "loader", "modelloader", "graph",    "list",
                                             "progress",  "slider", "combo"};
    return types;
}

[[noreturn]] void Fail(const std::string& source, const std::string& where, const std::string& what) {
    throw DescriptorError(source + ": " + (where.empty() ? "" : where + ": ") + what);
}

std::string RequireString(const Json& node, const char* key, const std::string& source,
                          const std::string& where) {
    auto it = node.find(key);
    if (it == node.end() || !it->is_string())
        Fail(source, where, std::string("member '") + key + "' must be a string");
    return it->get<std::string>();
}

void CheckOptional(const Json& node, const char* key, bool (Json::*is)() const, const char* kind,
                   const std::string& source, const std::string& where) {
    auto it = node.find(key);
    if (it != node.end() && !((*it).*is)())
        Fail(source, where, std::string("member '") + key + "' must be " + kind);
}

void CheckPair(const Json& node, const char* key, const std::string& source, const std::string& where) {
    auto it = node.find(key);
    if (it == node.end()) return;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        Fail(source, where, std::string("member '") + key + "' must be an array of two numbers");
}

void CheckChild(const Json& node, const std::string& source, const std::string& where, int depth);

void CheckChildren(const Json& node, const std::string& source, const std::string& where, int depth) {
    auto it = node.find("children");
    if (it == node.end()) return;
    if (!it->is_array()) Fail(source, where, "member 'children' must be an array");
    if (depth > 32) Fail(source, where, "children nest too deep");
    for (size_t i = 0; i < it->size(); ++i)
        CheckChild((*it)[i], source, where + ".children[" + std::to_string(i) + "]", depth + 1);
}

void CheckChild(const Json& node, const std::string& source, const std::string& where, int depth) {
    if (!node.is_object()) Fail(source, where, "must be an object");
    RequireString(node, "name", source, where);
    std::string type = RequireString(node, "type", source, where);
    if (!KnownTypes().count(type)) Fail(source, where, "unknown type '" + type + "'");
    CheckOptional(node, "src", &Json::is_string, "a string", source, where);
    CheckOptional(node, "text", &Json::is_string, "a string", source, where);
    CheckOptional(node, "title", &Json::is_string, "a string", source, where);
    CheckOptional(node, "url", &Json::is_string, "a string", source, where);
    CheckOptional(node, "item", &Json::is_string, "a string", source, where);
    CheckOptional(node, "visible", &Json::is_boolean, "a bool", source, where);
    CheckOptional(node, "touchable", &Json::is_boolean, "a bool", source, where);
    CheckPair(node, "xy", source, where);
    CheckPair(node, "size", source, where);
    if (auto it = node.find("onPages"); it != node.end()) {
        if (!it->is_object()) Fail(source, where, "member 'onPages' must be an object");
        RequireString(*it, "controller", source, where + ".onPages");
        CheckOptional(*it, "visible", &Json::is_array, "an array of page indexes", source,
                      where + ".onPages");
    }
    CheckChildren(node, source, where, depth);
}

void CheckItem(const Json& item, const std::string& source, const std::string& where) {
    if (!item.is_object()) Fail(source, where, "must be an object");
    RequireString(item, "name", source, where);
    std::string type = RequireString(item, "type", source, where);
    if (!KnownTypes().count(type)) Fail(source, where, "unknown type '" + type + "'");
    CheckOptional(item, "id", &Json::is_string, "a string", source, where);
    CheckPair(item, "size", source, where);
    if (auto it = item.find("controllers"); it != item.end()) {
        if (!it->is_array()) Fail(source, where, "member 'controllers' must be an array");
        for (size_t i = 0; i < it->size(); ++i) {
            std::string at = where + ".controllers[" + std::to_string(i) + "]";
            const Json& c = (*it)[i];
            if (!c.is_object()) Fail(source, at, "must be an object");
            RequireString(c, "name", source, at);
            auto pages = c.find("pages");
            if (pages == c.end() || !pages->is_array()) Fail(source, at, "member 'pages' must be an array");
            for (const Json& p : *pages)
                if (!p.is_string()) Fail(source, at, "pages must be strings");
            CheckOptional(c, "selected", &Json::is_number_integer, "a whole number", source, at);
        }
    }
    if (auto it = item.find("transitions"); it != item.end()) {
        if (!it->is_array()) Fail(source, where, "member 'transitions' must be an array");
        for (size_t i = 0; i < it->size(); ++i) {
            std::string at = where + ".transitions[" + std::to_string(i) + "]";
            const Json& t = (*it)[i];
            if (!t.is_object()) Fail(source, at, "must be an object");
            RequireString(t, "name", source, at);
            CheckOptional(t, "duration", &Json::is_number, "a number", source, at);
            CheckOptional(t, "ignoreTimeScale", &Json::is_boolean, "a bool", source, at);
            CheckOptional(t, "labels", &Json::is_object, "an object of label times", source, at);
            if (auto tracks = t.find("tracks"); tracks != t.end()) {
                if (!tracks->is_array()) Fail(source, at, "member 'tracks' must be an array");
                for (size_t k = 0; k < tracks->size(); ++k) {
                    std::string tk = at + ".tracks[" + std::to_string(k) + "]";
                    const Json& tr = (*tracks)[k];
                    if (!tr.is_object()) Fail(source, tk, "must be an object");
                    RequireString(tr, "prop", source, tk);
                    if (auto e = tr.find("ease"); e != tr.end()) {
                        if (!e->is_string() || !engine::TryParseEnum<engine::Ease>(e->get<std::string>()))
                            Fail(source, tk, "member 'ease' names no known ease");
                    }
                }
            }
        }
    }
    CheckChildren(item, source, where, 0);
}

float Num(const Json& node, const char* key, float fallback) {
    auto it = node.find(key);
    return it != node.end() && it->is_number() ? it->get<float>() : fallback;
}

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

PackageItem* Package::ItemByName(std::string_view name) const {
    for (const auto& item : m_Items)
        if (item->name == name) return item.get();
    return nullptr;
}

PackageItem* Package::ItemById(std::string_view id) const {
    for (const auto& item : m_Items)
        if (!item->id.empty() && item->id == id) return item.get();
    return nullptr;
}

Package& PackageRegistry::AddPackage(const std::vector<uint8_t>& descBytes, std::string assetPrefix,
                                     ResourceLoader loader, const std::string& sourceName) {
    std::string_view text(reinterpret_cast<const char*>(descBytes.data()), descBytes.size());
    return AddPackage(text, std::move(assetPrefix), std::move(loader), sourceName);
}

nlohmann::json PackageRegistry::Parse(std::string_view descText, const std::string& sourceName) {
    Json j;
    try {
        j = Json::parse(descText.begin(), descText.end());
    } catch (const Json::parse_error& e) {
        throw DescriptorError(sourceName + ": invalid JSON at byte " + std::to_string(e.byte) + ": " +
                              e.what());
    }
    if (!j.is_object()) Fail(sourceName, "", "the descriptor must be a JSON object");
    if (Str(j, "format") != "uipkg/1") Fail(sourceName, "", "member 'format' must be \"uipkg/1\"");
    std::string name = RequireString(j, "name", sourceName, "");
    if (name.empty()) Fail(sourceName, "", "member 'name' must not be empty");
    CheckOptional(j, "id", &Json::is_string, "a string", sourceName, "");
    CheckOptional(j, "dependencies", &Json::is_array, "an array of package names", sourceName, "");
    auto items = j.find("items");
    if (items == j.end() || !items->is_array()) Fail(sourceName, "", "member 'items' must be an array");
    std::set<std::string> names;
    for (size_t i = 0; i < items->size(); ++i) {
        std::string where = "items[" + std::to_string(i) + "]";
        CheckItem((*items)[i], sourceName, where);
        if (!names.insert((*items)[i]["name"].get<std::string>()).second)
            Fail(sourceName, where,
                 "item name '" + (*items)[i]["name"].get<std::string>() + "' is used twice");
    }
    return j;
}

void PackageRegistry::Validate(std::string_view descText, const std::string& sourceName) {
    Parse(descText, sourceName);
}

Package& PackageRegistry::AddPackage(std::string_view descText, std::string assetPrefix,
                                     ResourceLoader loader, const std::string& sourceName) {
    Json j = Parse(descText, sourceName);
    std::string name = j["name"].get<std::string>();
    auto items = j.find("items");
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
        item->owner = pkg.get();
        item->name = node["name"].get<std::string>();
        item->id = Str(node, "id");
        item->type = node["type"].get<std::string>();
        item->file = Str(node, "file");
        *item->source = node;
        pkg->m_Items.push_back(std::move(item));
    }
    m_Packages.push_back(std::move(pkg));
    return *m_Packages.back();
}

Package& PackageRegistry::AddPackageFromFolder(engine::AssetDatabase& assets, const std::string& folderPath) {
    std::string path = folderPath + "_fui.bytes";
    std::string error;
    auto bytes = assets.ReadBytes(path, &error);
    if (!bytes) throw DescriptorError(assets.Exists(path) ? error : path + ": asset not found");
    size_t slash = folderPath.rfind('/');
    std::string prefix = folderPath.substr(0, slash == std::string::npos ? 0 : slash + 1);
    return AddPackage(*bytes, prefix, nullptr, path);
}

Package* PackageRegistry::ByName(std::string_view name) const {
    for (const auto& p : m_Packages)
        if (p->m_Name == name) return p.get();
    return nullptr;
}

Package* PackageRegistry::ById(std::string_view id) const {
    for (const auto& p : m_Packages)
        if (!p->m_Id.empty() && p->m_Id == id) return p.get();
    return nullptr;
}

bool PackageRegistry::Remove(std::string_view name) {
    auto it =
        std::find_if(m_Packages.begin(), m_Packages.end(), [&](const auto& p) { return p->m_Name == name; });
    if (it == m_Packages.end()) return false;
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
    if (!pkgName.empty()) {
        Package* pkg = ByName(pkgName);
        return pkg != nullptr ? pkg->ItemByName(itemName) : nullptr;
    }
    for (const auto& p : m_Packages) {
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
    item.assetRequested = true;
    std::string file = item.file;
    size_t dot = file.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : file.substr(dot);
    std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
    item.owner->m_Loader(item.owner->m_Prefix + stem, ext, item.type, item);
}

std::shared_ptr<GObject> PackageRegistry::Build(const PackageItem& item, int depth) const {
    if (depth > 16) {
        engine::Logger::Write(engine::LogLevel::Error,
                              "UI item ui://" + item.owner->Name() + "/" + item.name + " refers to itself");
        return std::make_shared<GComponent>();
    }
    RequestAsset(const_cast<PackageItem&>(item));
    std::shared_ptr<GObject> obj = BuildChild(item, *item.source, depth);
    obj->SetResourceUrl("ui://" + item.owner->Name() + "/" + item.name);
    return obj;
}

std::shared_ptr<GObject> PackageRegistry::BuildChild(const PackageItem& owner, const nlohmann::json& node,
                                                     int depth) const {
    if (depth > 16) {
        engine::Logger::Write(engine::LogLevel::Error,
                              "UI item ui://" + owner.owner->Name() + "/" + owner.name +
                                  " nests its sources too deep (a source refers to itself?)");
        return std::make_shared<GComponent>();
    }
    const std::string type = Str(node, "type");
    std::shared_ptr<GObject> obj;
    const bool isItem = &node == &*owner.source;
    // A child built from another item takes that item's tree, then its own name and place.
    std::string src = isItem ? std::string() : Str(node, "src");
    const PackageItem* from = nullptr;
    if (!src.empty()) {
        from = ItemByUrl(src);
        if (from == nullptr)
            engine::Logger::Write(engine::LogLevel::Warning,
                                  "UI item ui://" + owner.owner->Name() + "/" + owner.name + ": child '" +
                                      Str(node, "name") + "' names a missing source '" + src + "'");
    }
    if (type == "button") {
        obj = std::make_shared<Button>();
    } else if (type == "text" || type == "richtext" || type == "input") {
        auto text = std::make_shared<TextField>(type == "text"       ? ObjectKind::Text
                                                : type == "richtext" ? ObjectKind::RichText
                                                                     : ObjectKind::Input);
        text->SetText(Str(node, "text"));
        text->SetMarkup(node.value("markup", type == "richtext"));
        obj = text;
    } else if (type == "image") {
        obj = std::make_shared<Image>();
    } else if (type == "loader" || type == "modelloader") {
        obj = std::make_shared<Loader>();
    } else if (type == "graph") {
        obj = std::make_shared<GGraph>();
    } else if (type == "list") {
        auto list = std::make_shared<ListView>();
        list->SetDefaultItem(Str(node, "item"));
        if (!Str(node, "layout").empty()) list->SetLayout(Str(node, "layout"));
        list->SetColumns(static_cast<int>(Num(node, "columns", 0)));
        obj = list;
    } else {
        obj = std::make_shared<GComponent>();
    }
    if (GComponent* com = obj->AsCom()) {
        if (from != nullptr) FillComponent(*com, *from, depth + 1);
        if (isItem)
            FillComponent(*com, owner, depth);
        else if (node.contains("children") || node.contains("controllers")) {
            PackageItem inline_;
            inline_.owner = owner.owner;
            inline_.name = owner.name;
            *inline_.source = node;
            FillComponent(*com, inline_, depth);
        }
    }
    obj->SetName(Str(node, "name"));
    obj->SetId(Str(node, "id"));
    if (auto xy = node.find("xy"); xy != node.end()) obj->SetXY((*xy)[0].get<float>(), (*xy)[1].get<float>());
    if (auto size = node.find("size"); size != node.end())
        obj->SetSize((*size)[0].get<float>(), (*size)[1].get<float>());
    obj->SetVisible(node.value("visible", true));
    obj->SetTouchable(node.value("touchable", true));
    obj->SetAlpha(Num(node, "alpha", 1.f));
    if (!isItem) {
        if (auto rule = node.find("onPages"); rule != node.end()) {
            GObject::PageRule pr;
            pr.controller = Str(*rule, "controller");
            if (auto v = rule->find("visible"); v != rule->end())
                for (const Json& p : *v)
                    if (p.is_number_integer()) pr.visiblePages.insert(p.get<int>());
            if (auto xy = rule->find("xy"); xy != rule->end() && xy->is_object())
                for (auto& [page, at] : xy->items())
                    if (at.is_array() && at.size() == 2)
                        pr.positions.push_back(
                            {std::atoi(page.c_str()), {at[0].get<float>(), at[1].get<float>()}});
            obj->SetPageRule(std::move(pr));
        }
    }
    if (auto* button = dynamic_cast<Button*>(obj.get())) {
        if (node.contains("title")) button->SetTitle(Str(node, "title"));
        if (node.contains("icon")) button->SetIcon(Str(node, "icon"));
    }
    if (auto* loader = dynamic_cast<Loader*>(obj.get()); loader != nullptr && node.contains("url"))
        loader->SetUrl(Str(node, "url"));
    return obj;
}

void PackageRegistry::FillComponent(GComponent& com, const PackageItem& item, int depth) const {
    const Json& node = *item.source;
    if (auto size = node.find("size"); size != node.end() && size->is_array() && size->size() == 2)
        com.SetSize((*size)[0].get<float>(), (*size)[1].get<float>());
    if (auto cs = node.find("controllers"); cs != node.end()) {
        for (const Json& c : *cs) {
            std::vector<std::string> pages;
            for (const Json& p : c["pages"])
                pages.push_back(p.get<std::string>());
            com.AddController(c["name"].get<std::string>(), std::move(pages), c.value("selected", 0));
        }
    }
    if (auto ts = node.find("transitions"); ts != node.end()) {
        for (const Json& t : *ts) {
            Transition& tr = com.AddTransition(t["name"].get<std::string>());
            tr.SetDuration(Num(t, "duration", 0.f));
            tr.SetIgnoreTimeScale(t.value("ignoreTimeScale", false));
            if (auto labels = t.find("labels"); labels != t.end())
                for (auto& [label, time] : labels->items())
                    if (time.is_number()) tr.AddLabel(label, time.get<float>());
            if (auto tracks = t.find("tracks"); tracks != t.end()) {
                for (const Json& k : *tracks) {
                    Transition::Track track;
                    track.target = Str(k, "target");
                    track.prop = Str(k, "prop");
                    track.time = Num(k, "time", 0);
                    track.duration = Num(k, "duration", 0);
                    track.from = Num(k, "from", 0);
                    track.to = Num(k, "to", 0);
                    if (auto e = k.find("ease"); e != k.end())
                        track.ease = engine::ToEnum<engine::Ease>(e->get<std::string>());
                    tr.AddTrack(track);
                }
            }
        }
    }
    if (auto children = node.find("children"); children != node.end())
        for (const Json& c : *children)
            com.Add(BuildChild(item, c, depth + 1));
    for (int i = 0; i < com.ControllerCount(); ++i)
        com.ControllerAt(i)->Apply();
}

} // namespace uikit
