/*
 * Carries a UI package from its description file to the toolkit in two stages. LoadFguiDescData
 * requests the file, checks it and stores its bytes by package name in m_FguiDescDataDict, then
 * fires an event with the outcome. AddPackage later registers the package with the current stage
 * from those bytes, so outside editor resource mode the load has to be finished before a form
 * needs the package. The constructor ties the form code to this component through two hooks.
 */
#include "game/entry/FGuiComponent.h"

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/BaseComponent.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkError.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/ReferencePool.h"
#include "framework/ResourceComponent.h"
#include "game/core/AssetUtility.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ScreenEffectComponent.h"
#include "game/ui/FGuiForm.h"
#include "game/ui/FGuiFormHelper.h"
#include "game/ui/FguiDescDataLoadFailureEventArgs.h"
#include "game/ui/FguiDescDataLoadSuccessEventArgs.h"
#include "uikit/Stage.h"

namespace game {
FGuiComponent::FGuiComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("FGuiComponent"));
    // A form instance's package is registered with the toolkit by the running game's package component.
    FGuiFormHelper::SetPackageRegistrar([](const FGuiForm* form) {
        // The hook looks the component up on each call and captures nothing, so it keeps no
        // pointer to this instance; while the FGUI property is empty the request is dropped.
        if (FGuiComponent* fgui = GameEntry::FGUI()) fgui->AddPackage(form);
    });
    // Every form open that is not a preload starts the shared sheen of the screen effects from 0.
    FGuiForm::SetUIFlashRestart([] {
        if (ScreenEffectComponent* screenEffect = GameEntry::ScreenEffect()) screenEffect->RunUiFlash(true);
    });
}

std::string FGuiComponent::DescAssetPath(std::string_view packageName) {
    // For the package "Menu" this gives "Assets/GameMain/UI/FGUI/Menu/Menu_fui.bytes".
    return "Assets/GameMain/UI/FGUI/" + std::string(packageName) + "/" + std::string(packageName) +
           "_fui.bytes";
}

std::string FGuiComponent::PackagePath(std::string_view packageName) {
    return "Assets/GameMain/UI/FGUI/" + std::string(packageName) + "/" + std::string(packageName);
}

const std::vector<uint8_t>* FGuiComponent::DescData(std::string_view packageName) const {
    // The map's transparent comparator (std::less<>) lets a string_view be searched without
    // building a string. The pointer handed out refers to the bytes inside the map, so it must not
    // outlive the component.
    auto it = m_FguiDescDataDict.find(packageName);
    return it == m_FguiDescDataDict.end() ? nullptr : &it->second;
}

void FGuiComponent::LoadFguiDescData(const std::string& packageName) {
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr) {
        FireGameEvent(
            this, FguiDescDataLoadFailureEventArgs::Create(packageName, "Resource component is invalid."));
        return;
    }
    fw::LoadAssetCallbacks callbacks;
    callbacks.success = [this](const std::string&, std::shared_ptr<const fw::Asset> asset, float,
                               const std::any& ud) {
        // The package name travels through the load as user data. The cast needs exactly the
        // std::string that was put into the std::any below; another type there, such as a
        // string_view, would throw std::bad_any_cast.
        const std::string name = std::any_cast<std::string>(ud);
        // A malformed description fails its load here, naming the file and the fault.
        if (asset) {
            try {
                uikit::PackageRegistry::Validate(asset->Text(), asset->Name());
            } catch (const uikit::DescriptorError& e) {
                // Returning here keeps the malformed bytes out of the map and the success event
                // from being fired as well.
                FireGameEvent(this, FguiDescDataLoadFailureEventArgs::Create(name, e.what()));
                return;
            }
        }
        // The first bytes stored for a package stay.
        if (asset && m_FguiDescDataDict.find(name) == m_FguiDescDataDict.end())
            m_FguiDescDataDict[name] = asset->Bytes();
        FireGameEvent(this, FguiDescDataLoadSuccessEventArgs::Create(name));
    };
    callbacks.failure = [this](const std::string&, fw::LoadStatus, const std::string& message,
                               const std::any& ud) {
        FireGameEvent(this,
                      FguiDescDataLoadFailureEventArgs::Create(std::any_cast<std::string>(ud), message));
    };
    resource->LoadAsset(DescAssetPath(packageName), callbacks, std::any(packageName));
}

void FGuiComponent::AddPackage(const FGuiForm* form) {
    if (form == nullptr) {
        fw::Log::Error("界面预制件上没有添加脚本！");
        return;
    }
    AddPackage(form->PackageName());
}

void FGuiComponent::AddPackage(const std::string& packageName) {
    // The name is checked before the stage, so an empty name throws even when no stage exists.
    if (packageName.empty()) throw fw::FrameworkError("packageName is null");
    uikit::Stage* stage = uikit::Stage::Current();
    if (stage == nullptr) return;
    uikit::PackageRegistry& packages = stage->Packages();
    // Forms can share a package, so asking for one that is already registered ends here without a
    // second registration.
    if (packages.ByName(packageName) != nullptr) return;
    // The texts a package names by localization key read the current language's dictionary.
    if (!packages.HasStrings())
        packages.SetStrings([](const std::string& key) -> std::optional<std::string> {
            // The component is fetched for each text, not once at registration. An unknown key
            // gives nullopt, which tells the toolkit that there is no translation.
            const fw::LocalizationComponent* localization = GameEntry::Localization();
            if (localization == nullptr || !localization->HasRawString(key)) return std::nullopt;
            return localization->GetRawString(key);
        });
    fw::BaseComponent* base = GameEntry::Base();
    // Editor resource mode reads the package from its folder and returns before the stored bytes
    // are looked at, so it needs no earlier LoadFguiDescData.
    if (base != nullptr && base->EditorResourceMode()) {
        if (engine::Engine* engine = engine::Engine::Current())
            packages.AddPackageFromFolder(engine->Assets(), PackagePath(packageName));
        return;
    }
    auto it = m_FguiDescDataDict.find(packageName);
    if (it == m_FguiDescDataDict.end()) {
        fw::Log::Error("FGUIPakcageListConfig.json中没有加载对应的包:" + packageName);
        return;
    }
    std::string prefix = PackagePath(packageName);
    packages.AddPackage(
        it->second, prefix,
        [](const std::string& name, const std::string& extension, const std::string&,
           uikit::PackageItem& item) {
            fw::ResourceComponent* resource = GameEntry::Resource();
            if (resource == nullptr) return;
            std::string assetName = name + extension;
            // Resource paths use forward slashes: a name "a\b" with the extension ".png" is
            // requested as "a/b.png".
            std::replace(assetName.begin(), assetName.end(), '\\', '/');
            fw::LoadAssetCallbacks callbacks;
            uikit::PackageItem* target = &item;
            callbacks.success = [target](const std::string&, std::shared_ptr<const fw::Asset> asset, float,
                                         const std::any&) { target->SetAsset(asset, true); };
            resource->LoadAsset(assetName, callbacks);
        },
        DescAssetPath(packageName));
}

int FGuiComponent::FGuiPackageCount() const {
    // Counts what is registered with the current stage, not the descriptions held in
    // m_FguiDescDataDict.
    uikit::Stage* stage = uikit::Stage::Current();
    return stage != nullptr ? stage->Packages().Count() : 0;
}

} // namespace game
