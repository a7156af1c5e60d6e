// The content check of the UI packages as a window draws them, and of the localization keys the packages
// and the skill choice's cards name.
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "framework/LocalizationComponent.h"
#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/DRNewGuide.h"
#include "game/data/DataAssetSource.h"
#include "game/data/TableCompiler.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/data/localization/BytesLocalizationHelper.h"

namespace game {

namespace {

using Json = nlohmann::json;
using KeyLookup = ContentCheck::KeyLookup;

// Checks the UI packages and the tables that refer to them, and returns what a window could not
// place or find. CheckUiContent drives the rest: it loads the localization table behind a key
// lookup, reads the package list, and passes each descriptor to CheckUiPackage, where a
// PackageWalk descends from item to child carrying the parent's Size. The parsed descriptors are
// kept for CheckGuideTargets, which runs after they are loaded because a node may be built from an
// item of another package. CheckSkillCardKeys needs just the tables and the key lookup.
struct Size {
    float w = 0.f, h = 0.f;
};

// Gives a value only for an array of exactly two numbers. Absent and malformed members look the
// same to the caller, which then falls back to a source item's size or to zero.
std::optional<std::pair<float, float>> PairOf(const Json& node, const char* member) {
    auto it = node.find(member);
    if (it == node.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number())
        return std::nullopt;
    return std::pair{(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// "Pkg/Item", "ui://Pkg/Item" or an item of this package by name.
const Json* SourceItem(const Json& descriptor, const std::string& src) {
    std::string name = src;
    if (name.rfind("ui://", 0) == 0) name = name.substr(5);
    const size_t slash = name.find('/');
    if (slash != std::string::npos) {
        if (name.substr(0, slash) != descriptor.value("name", "")) return nullptr; // another package's
        name = name.substr(slash + 1);
    }
    auto items = descriptor.find("items");
    if (items == descriptor.end() || !items->is_array()) return nullptr;
    // The first item of that name wins. The pointer leads into the descriptor, which must stay
    // alive and unchanged while it is used.
    for (const Json& item : *items)
        if (item.is_object() && item.value("name", "") == name) return &item;
    return nullptr;
}

// Names the node types that must have a size, in the words of the message. Null lets a node of
// another type go without one.
const char* SizedKindOf(const std::string& type) {
    if (type == "text" || type == "richtext" || type == "input") return "a text";
    if (type == "button") return "a button";
    if (type == "image") return "an image";
    return nullptr;
}

// Walks one package and appends to the caller's list. It keeps references to the descriptor, the
// key lookup and the list, so all three must outlive it; only the package name is copied. Paths
// grow as "Item.child.grandchild" and serve as the column of a violation.
class PackageWalk {
public:
    PackageWalk(const Json& descriptor, const KeyLookup& keys, std::vector<ContentViolation>& out)
        : m_Descriptor(descriptor), m_Package(descriptor.value("name", "")), m_Keys(keys), m_Out(out) {}

    // An item without a size becomes a parent of 0 by 0. A sized child at (0, 0) then counts as
    // outside, since 0 >= 0.
    void Item(const Json& item) {
        const std::string name = item.value("name", "");
        Keys(item, name);
        const std::optional<std::pair<float, float>> size = PairOf(item, "size");
        Children(item, name, Size{size ? size->first : 0.f, size ? size->second : 0.f});
    }

private:
    // A node's own size, else the size of the item it is built from.
    std::optional<Size> SizeOf(const Json& node) const {
        // The order lets a node override its item: a button of 200 by 60 built from an item of 100
        // by 40 is measured as 200 by 60. Items of another package are not searched, so a node
        // built from one gives no value unless it has its own size.
        if (auto size = PairOf(node, "size")) return Size{size->first, size->second};
        if (auto src = node.find("src"); src != node.end() && src->is_string())
            if (const Json* from = SourceItem(m_Descriptor, src->get<std::string>()))
                if (auto size = PairOf(*from, "size")) return Size{size->first, size->second};
        return std::nullopt;
    }

    // Descends through the children written on the node itself. Those of a source item are not
    // entered from here; the walk reaches them through that item's own entry in the package.
    void Children(const Json& node, const std::string& path, Size parent) {
        auto children = node.find("children");
        if (children == node.end() || !children->is_array()) return;
        for (const Json& child : *children) {
            if (!child.is_object()) continue;
            const std::string at = path + "." + child.value("name", "");
            // Comes before the visibility test, so the keys of a hidden child are checked too,
            // though not those of the children below it.
            Keys(child, at);
            // A child hidden by its descriptor is shown by code, if ever; what it holds is checked when
            // its own package item is.
            if (child.value("visible", true) == false) continue;
            const std::string type = child.value("type", "");
            const std::optional<Size> size = SizeOf(child);
            const std::optional<std::pair<float, float>> xy = PairOf(child, "xy");
            const float x = xy ? xy->first : 0.f, y = xy ? xy->second : 0.f;
            const float w = size ? size->w : 0.f, h = size ? size->h : 0.f;
            // A missing size does not end the check of this child: along an axis where its extent
            // is zero it is tested as a point below.
            if (const char* kind = SizedKindOf(type); kind != nullptr && (w <= 0.f || h <= 0.f))
                Fail(at, std::string(kind) + " without a size");
            // Wholly outside: no area (or, for a thing without one, no point) in common with the parent.
            const bool outsideX = w > 0.f ? x >= parent.w || x + w <= 0.f : x < 0.f || x > parent.w;
            // In a parent of height 100, a child of height 20 is outside at y = 100 or y = -20,
            // where the edges merely touch, and passes at y = 90, where half of it shows. A child
            // of height 0 passes at y = 100, because a point on the edge still belongs to the
            // parent.
            const bool outsideY = h > 0.f ? y >= parent.h || y + h <= 0.f : y < 0.f || y > parent.h;
            if (outsideX || outsideY)
                Fail(at, fw::Text::Format("placed wholly outside its parent: at ({0}, {1}), {2} x {3}, in a "
                                          "parent of {4} x {5}",
                                          x, y, w, h, parent.w, parent.h));
            // Positions are relative to the direct parent, so the child's own extent becomes the
            // new bounds. A child of unknown size passes on 0 by 0.
            Children(child, at, Size{w, h});
        }
    }

    // Only members present as strings are looked up, so a node with neither passes. Both are
    // tried, and one node can give two violations.
    void Keys(const Json& node, const std::string& path) {
        for (const char* member : {"textKey", "titleKey"}) {
            auto it = node.find(member);
            if (it == node.end() || !it->is_string()) continue;
            const std::string key = it->get<std::string>();
            if (!m_Keys(key))
                Fail(path, std::string(member) + " " + engine::JsonText::Quoted(key) +
                               " is not in the localization table");
        }
    }

    // The row is 0 because a descriptor node has no table row; the path in the column is what
    // locates it.
    void Fail(const std::string& path, std::string message) {
        m_Out.push_back({m_Package, 0, path, std::move(message)});
    }

    const Json& m_Descriptor;
    std::string m_Package;
    const KeyLookup& m_Keys;
    std::vector<ContentViolation>& m_Out;
};

// Row must be written out at the call, as it cannot be deduced from a lambda passed for the
// std::function. The violation is filed under the UI package with the card's child as its column,
// while the table and row that produced the key go into the message.
template <class Row>
void CheckCardKey(const fw::DataTableComponent& tables, const char* table, const KeyLookup& keys,
                  const char* child, const std::function<std::string(const Row&)>& keyOf,
                  std::vector<ContentViolation>& out) {
    const auto* rows = tables.GetDataTable<Row>();
    if (rows == nullptr) return;
    for (const Row* row : rows->Rows()) {
        const std::string key = keyOf(*row);
        if (!keys(key))
            out.push_back({"Ui_Battle", 0, child,
                           fw::Text::Format("key {0} of {1} row {2} is not in the localization table",
                                            engine::JsonText::Quoted(key), table, row->Id())});
    }
}

} // namespace

// Works on one parsed descriptor and reads no file. A descriptor without an items array gives an
// empty result, not a violation.
std::vector<ContentViolation> ContentCheck::CheckUiPackage(const nlohmann::json& descriptor,
                                                           const KeyLookup& keys) {
    std::vector<ContentViolation> out;
    auto items = descriptor.find("items");
    if (!descriptor.is_object() || items == descriptor.end() || !items->is_array()) return out;
    // One walk serves the whole package and appends to out directly, so out has to exist before
    // it.
    PackageWalk walk(descriptor, keys, out);
    for (const Json& item : *items)
        if (item.is_object()) walk.Item(item);
    return out;
}

std::vector<ContentViolation> ContentCheck::CheckSkillCardKeys(const fw::DataTableComponent& tables,
                                                               const KeyLookup& keys) {
    std::vector<ContentViolation> out;
    const char* title = "SelectSkillCard.title";
    const char* content = "SelectSkillCard.content";
    // Titles go by SkillSignID and descriptions by row id: a row with id 1203 and SkillSignID 12
    // needs "title_level_12" and "content_1203". Rows sharing a SkillSignID need the same title,
    // so one missing title is reported once for each of them.
    auto family = [](int sign) { return fw::Text::Format("title_level_{0}", sign); };
    auto described = [](int id) { return fw::Text::Format("content_{0}", id); };
    CheckCardKey<DRNewSkillPPF>(
        tables, "NewSkillPPF", keys, title, [&](const DRNewSkillPPF& r) { return family(r.SkillSignID()); },
        out);
    CheckCardKey<DRNewSkillPPF>(
        tables, "NewSkillPPF", keys, content, [&](const DRNewSkillPPF& r) { return described(r.Id()); }, out);
    CheckCardKey<DRGlobalAttributeControlPPF>(
        tables, "GlobalAttributeControlPPF", keys, title,
        [&](const DRGlobalAttributeControlPPF& r) { return family(r.SkillSignID()); }, out);
    CheckCardKey<DRGlobalAttributeControlPPF>(
        tables, "GlobalAttributeControlPPF", keys, content,
        [&](const DRGlobalAttributeControlPPF& r) { return described(r.Id()); }, out);
    // The evolution page names the evolution and tells what it does.
    CheckCardKey<DRNewMaxSkillPPF>(
        tables, "NewMaxSkillPPF", keys, "SelectSkillMaxPage.name",
        [](const DRNewMaxSkillPPF& r) { return fw::Text::Format("title_max_{0}", r.Id()); }, out);
    // Evolutions take both keys from the row id and share the "content_" form with the two tables
    // above: a row with id 5 needs "title_max_5" and "content_5".
    CheckCardKey<DRNewMaxSkillPPF>(
        tables, "NewMaxSkillPPF", keys, "SelectSkillMaxPage.describe",
        [&](const DRNewMaxSkillPPF& r) { return described(r.Id()); }, out);
    return out;
}

namespace {

// The named children of a package node: those of the item it is built from, then its own.
void ChildrenOf(const std::map<std::string, Json>& packages, const Json& descriptor, const Json& node,
                std::vector<const Json*>& out, int depth = 0) {
    // Bounds the chain of items built from items, so one that leads back to itself ends instead of
    // recursing forever. The depth grows along src only, as children are collected without being
    // entered.
    if (depth > 32) return;
    if (auto src = node.find("src"); src != node.end() && src->is_string()) {
        std::string url = src->get<std::string>();
        if (url.rfind("ui://", 0) == 0) url = url.substr(5);
        const size_t slash = url.find('/');
        // A name without a package part belongs to the descriptor being read. A named package that
        // was not loaded gives a null owner, and the node then has only its own children.
        const Json* owner = &descriptor;
        if (slash != std::string::npos) {
            auto other = packages.find(url.substr(0, slash));
            owner = other != packages.end() ? &other->second : nullptr;
        }
        // SourceItem takes the package part off again and compares it with the descriptor's own
        // name, so a link with a package part resolves only when the name in the list and the one
        // in the descriptor agree. The recursion passes the owner on, because bare names inside
        // that item belong to its package.
        if (owner != nullptr)
            if (const Json* item = SourceItem(*owner, src->get<std::string>()))
                ChildrenOf(packages, *owner, *item, out, depth + 1);
    }
    // Added after the source item's children, an order the guide check relies on when names
    // repeat. The pointers lead into the parsed descriptors, which must not change while they are
    // used.
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const Json& child : *children)
            if (child.is_object()) out.push_back(&child);
}

// The package and item of a form's prefab (its UIPanel's fields), or empty strings.
std::pair<std::string, std::string> FormPanel(const std::filesystem::path& contentDir,
                                              const std::string& form) {
    const AssetBytes prefab =
        DataAssetSource::ReadFile(contentDir / ("Assets/GameMain/UI/UIForms/" + form + ".prefab"));
    if (!prefab.ok) return {};
    // Malformed JSON, a missing member or a prefab without a UIPanel falls through to the empty
    // pair, as does an unreadable file above. This function only locates the panel and reports
    // nothing itself.
    try {
        const Json doc = engine::JsonText::Parse(std::string(prefab.bytes.begin(), prefab.bytes.end()));
        for (const Json& component : doc.at("root").at("components"))
            if (component.value("type", "") == "UIPanel") {
                const Json& fields = component.at("fields");
                return {fields.value("package", ""), fields.value("component", "")};
            }
    } catch (const std::exception&) {
    }
    return {};
}

// A guide target path names its form, then children by name down the form's package item. A list's
// items are made while the game runs, so the path is followed only as far as the first list.
void CheckGuideTargets(const std::filesystem::path& contentDir, const fw::DataTableComponent& tables,
                       const std::map<std::string, Json>& packages, std::vector<ContentViolation>& out) {
    const auto* guides = tables.GetDataTable<DRNewGuide>();
    if (guides == nullptr) return;
    const auto check = [&](int row, const char* column, const std::vector<std::string>& path) {
        // The first entry is the form itself, so a path needs a second one before there is a child
        // to look for.
        if (path.size() < 2) return;
        const auto [package, itemName] = FormPanel(contentDir, path.front());
        auto pkg = packages.find(package);
        if (pkg == packages.end()) return; // a form without a prefab or package is reported elsewhere
        const Json* node = SourceItem(pkg->second, itemName);
        if (node == nullptr) return;
        // Grows with each step, so a violation names the deepest node reached: for the path
        // ["FormA", "top", "close"] without a child "close", it ends in ".top".
        std::string where = "ui://" + package + "/" + itemName;
        for (size_t i = 1; i < path.size(); ++i) {
            // Tested before the children are gathered, so the path ends quietly here whatever
            // follows: ["FormA", "list", "item3"] is checked as far as "list" when that node is a
            // list.
            if (node->value("type", "") == "list") return;
            std::vector<const Json*> children;
            ChildrenOf(packages, pkg->second, *node, children);
            const Json* next = nullptr;
            // Runs to the end without a break, so the last match wins: a child written on the node
            // itself takes precedence over one of the same name from its source item.
            for (const Json* child : children)
                if (child->value("name", "") == path[i]) next = child;
            if (next == nullptr) {
                out.push_back({"NewGuide", row, column,
                               engine::JsonText::Quoted(path[i]) + " is no child of " + where});
                return;
            }
            where += "." + path[i];
            node = next;
        }
    };
    for (const DRNewGuide* guide : guides->Rows()) {
        check(guide->Id(), "GuideShowTargetPath", guide->GuideShowTargetPath());
        check(guide->Id(), "GuideValidTargetPath", guide->GuideValidTargetPath());
    }
}

} // namespace

std::vector<ContentViolation> ContentCheck::CheckUiContent(const std::filesystem::path& contentDir,
                                                           const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    // The keys of the localization table (read in one language; every row holds all of them).
    fw::LocalizationComponent localization;
    // Refers to localization by reference, so it sees the entries parsed below, and localization
    // must live as long as the lookup is used.
    const KeyLookup keys = [&localization](const std::string& key) { return localization.HasRawString(key); };
    const std::filesystem::path dictionary =
        contentDir / TableCompiler::DataTablesFolder / "Localization.bytes";
    const AssetBytes bytes = DataAssetSource::ReadFile(dictionary);
    // A failed read is reported and the check goes on, so the packages are still tested for sizes
    // and positions.
    if (!bytes.ok) {
        out.push_back({"Localization", 0, "", bytes.error});
    } else {
        localization.SetLanguage(fw::Language::English);
        BytesLocalizationHelper helper;
        if (!helper.ParseData(localization, bytes.bytes, 0, static_cast<int>(bytes.bytes.size()), {}))
            out.push_back({"Localization", 0, "", dictionary.string() + ": the table does not parse"});
    }

    const std::filesystem::path listPath = contentDir / "Assets/GameMain/Configs/FGUIPackageListConfig.json";
    const AssetBytes list = DataAssetSource::ReadFile(listPath);
    Json names;
    try {
        // Throwing here brings a failed read, bad JSON and a wrong shape into one catch.
        if (!list.ok) throw std::runtime_error(list.error);
        names = engine::JsonText::Parse(std::string(list.bytes.begin(), list.bytes.end()));
        if (!names.is_array()) throw std::runtime_error(listPath.string() + ": not a JSON array of names");
    } catch (const std::exception& e) {
        // Ends the whole check: without the list there are no packages to walk, and the card keys
        // and guide targets are not checked either.
        out.push_back({"FGUIPackageListConfig", 0, "", e.what()});
        return out;
    }
    // Keyed by the name in the list, which is the name that src links and form prefabs are looked
    // up by.
    std::map<std::string, Json> packages;
    for (const Json& name : names) {
        if (!name.is_string()) continue;
        const std::string package = name.get<std::string>();
        const std::filesystem::path file =
            contentDir / ("Assets/GameMain/UI/FGUI/" + package + "/" + package + "_fui.bytes");
        const AssetBytes descriptor = DataAssetSource::ReadFile(file);
        // Each package has its own try, so a broken descriptor is reported under its name and the
        // others are still checked.
        try {
            if (!descriptor.ok) throw std::runtime_error(descriptor.error);
            const Json doc =
                engine::JsonText::Parse(std::string(descriptor.bytes.begin(), descriptor.bytes.end()));
            for (ContentViolation& v : CheckUiPackage(doc, keys))
                out.push_back(std::move(v));
            // Stored after the check has gone through, so a package that threw is absent from the
            // map, and guide paths of forms built on it are passed over.
            packages.emplace(package, doc);
        } catch (const std::exception& e) {
            out.push_back({package, 0, "", file.string() + ": " + e.what()});
        }
    }
    for (ContentViolation& v : CheckSkillCardKeys(tables, keys))
        out.push_back(std::move(v));
    CheckGuideTargets(contentDir, tables, packages, out);
    return out;
}

} // namespace game
