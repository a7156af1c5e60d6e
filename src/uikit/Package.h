#pragma once
// UI packages: the parsed descriptors ("uipkg/1" JSON, see content/README.md) and the builder that turns
// a package item into a component tree. A package is added from its descriptor bytes with a prefix for
// its resource assets and a loader that fetches them; a malformed descriptor is refused with a
// DescriptorError naming the file and the member (or byte position) at fault, and nothing is added.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/JsonBox.h"

namespace engine {
class AssetDatabase;
}

namespace uikit {

class GObject;
class GComponent;
class Package;

class DescriptorError : public std::runtime_error {
public:
    explicit DescriptorError(const std::string& message) : std::runtime_error(message) {}
};

struct PackageItem {
    Package* owner = nullptr;
    std::string name;
    std::string id;
    std::string type;                       // component, image, text, button, ...
    std::string file;                       // resource file of the item (images, sounds), empty when none
    engine::JsonBox<nlohmann::json> source; // the item's descriptor object
    // The loaded resource, once the package's loader has given it.
    std::any asset;
    bool unloadOnRelease = false;
    bool assetRequested = false;
    void SetAsset(std::any loaded, bool unloadRatherThanDestroy) {
        asset = std::move(loaded);
        unloadOnRelease = unloadRatherThanDestroy;
    }
};

// Called for a resource item when something first needs it: (asset name, extension, type, item).
using ResourceLoader = std::function<void(const std::string& name, const std::string& extension,
                                          const std::string& type, PackageItem& item)>;

class Package {
public:
    const std::string& Name() const { return m_Name; }
    const std::string& Id() const { return m_Id; }
    const std::vector<std::string>& Dependencies() const { return m_Dependencies; }
    const std::string& AssetPrefix() const { return m_Prefix; }
    const std::string& SourceName() const { return m_Source; }
    const std::vector<std::unique_ptr<PackageItem>>& Items() const { return m_Items; }
    PackageItem* ItemByName(std::string_view name) const;
    PackageItem* ItemById(std::string_view id) const;

private:
    friend class PackageRegistry;
    std::string m_Name, m_Id, m_Prefix, m_Source;
    std::vector<std::string> m_Dependencies;
    std::vector<std::unique_ptr<PackageItem>> m_Items;
    ResourceLoader m_Loader;
};

class PackageRegistry {
public:
    // Parses and registers; a package of the same name already present is kept and returned.
    // Throws DescriptorError (naming sourceName) when the descriptor is malformed.
    Package& AddPackage(const std::vector<uint8_t>& descBytes, std::string assetPrefix, ResourceLoader loader,
                        const std::string& sourceName);
    Package& AddPackage(std::string_view descText, std::string assetPrefix, ResourceLoader loader,
                        const std::string& sourceName);
    // Throws DescriptorError when the descriptor is malformed; adds nothing.
    static void Validate(std::string_view descText, const std::string& sourceName);
    // Editor mode: reads "{folderPath}_fui.bytes" ("Assets/.../Pkg/Pkg" + "_fui.bytes") from the assets.
    Package& AddPackageFromFolder(engine::AssetDatabase& assets, const std::string& folderPath);
    Package* ByName(std::string_view name) const;
    Package* ById(std::string_view id) const;
    bool Remove(std::string_view name);
    void RemoveAll() { m_Packages.clear(); }
    int Count() const { return static_cast<int>(m_Packages.size()); }

    // "ui://{pkgId}{itemId}" when both ids are known, else "ui://{pkg}/{item}"; "" when the item is missing.
    std::string ItemUrl(std::string_view package, std::string_view item) const;
    // Accepts both URL forms and "Pkg/Item"; null on a miss.
    PackageItem* ItemByUrl(std::string_view url) const;
    // Builds a new tree of the item; null (with a warning) when the package or item is missing.
    std::shared_ptr<GObject> CreateObject(std::string_view package, std::string_view item) const;
    std::shared_ptr<GObject> CreateObjectFromUrl(std::string_view url, bool quiet) const;

    // Where the texts of "textKey" and "titleKey" members come from when an object is built: the
    // current language's text of a key, or nothing for a key it lacks (the text is then "<NoKey>" and
    // the key). Without a source the key itself is the text.
    using StringSource = std::function<std::optional<std::string>(const std::string& key)>;
    void SetStrings(StringSource strings) { m_Strings = std::move(strings); }
    bool HasStrings() const { return static_cast<bool>(m_Strings); }

private:
    static nlohmann::json Parse(std::string_view descText, const std::string& sourceName);
    static void Check(const nlohmann::json& descriptor, const std::string& sourceName);
    std::shared_ptr<GObject> Build(const PackageItem& item, int depth) const;
    std::shared_ptr<GObject> BuildChild(const PackageItem& owner, const nlohmann::json& node,
                                        int depth) const;
    void FillComponent(GComponent& com, const PackageItem& item, int depth) const;
    void RequestAsset(PackageItem& item) const;
    std::string Localized(const std::string& key) const;

    std::vector<std::unique_ptr<Package>> m_Packages;
    StringSource m_Strings;
};

} // namespace uikit
