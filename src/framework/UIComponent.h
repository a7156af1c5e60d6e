#pragma once
// UI forms and their groups. A form is opened by its asset path in a named group; its asset loads in a
// later frame (one frame by default), then the form helper makes the instance and the framework form,
// the logic gets OnInit (first use of an instance) and OnOpen, the group re-sorts (every form whose
// depth changed gets OnDepthChanged; forms under one that pauses what it covers are paused), and the
// open event is queued. Closed instances are kept per asset and reused by the next open of that asset.
//
// Authored fields: "groups" ([{"name", "depth"}], in order), "formHelper" and "groupHelper" (scene
// component names of the game's helpers; the framework's defaults when absent or unknown).
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/FrameworkComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/resource/Asset.h"

namespace engine {
class GameObject;
}

namespace fw {

class UIForm;
class UIGroup;
class UIFormHelperBase;
class UIGroupHelperBase;

class UIComponent : public FrameworkComponent {
public:
    // The most UI groups a scene lists: each is made as an object of its own (the game has 8).
    static constexpr int MaxGroups = 64;

    // Reads a form asset: the asset, or null with the error set (the path and what is wrong).
    using AssetSource =
        std::function<std::shared_ptr<const Asset>(const std::string& assetName, std::string& error)>;

    UIComponent();
    ~UIComponent() override;
    FrameworkStage Stage() const override { return FrameworkStage::Forms; }

    void Load(const nlohmann::json& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    void FrameworkUpdate(float elapse, float realElapse) override;
    void FrameworkShutdown() override;

    // ---- Groups ----
    // False when a group of that name exists.
    bool AddUIGroup(const std::string& name, int depth);
    bool HasUIGroup(std::string_view name);
    UIGroup* GetUIGroup(std::string_view name);
    std::vector<UIGroup*> GetAllUIGroups();
    int UIGroupCount();

    // ---- Forms ----
    // The serial id of the request. A group that does not exist throws FrameworkError.
    int OpenUIForm(const std::string& assetName, const std::string& groupName, int priority = 0,
                   bool pauseCoveredUIForm = false, const std::any& userData = {});
    bool IsLoadingUIForm(int serialId) const;
    bool IsLoadingUIForm(std::string_view assetName) const;
    bool HasUIForm(int serialId) const;
    bool HasUIForm(std::string_view assetName) const;
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(std::string_view assetName) const;
    std::vector<UIForm*> GetUIForms(std::string_view assetName) const;
    std::vector<UIForm*> GetAllLoadedUIForms() const;
    // Closing a serial that is still loading drops the request.
    void CloseUIForm(int serialId, const std::any& userData = {});
    void CloseUIForm(UIForm* form, const std::any& userData = {});
    void CloseAllLoadedUIForms(const std::any& userData = {});
    void CloseAllLoadingUIForms();
    void RefocusUIForm(UIForm* form, const std::any& userData = {});
    int PooledInstanceCount(std::string_view assetName) const;

    UIFormHelperBase* FormHelper();
    // Where form assets are read (by default the engine's asset database).
    void SetAssetSource(AssetSource source) { m_Source = std::move(source); }

    // ---- Test switches ----
    // Frames until a requested form asset is ready (at least 1); 0: the load never completes.
    void SetLoadDelay(int frames) { m_Delay = frames; }

private:
    struct Pending {
        int serial;
        std::string asset;
        std::string group;
        bool pauseCovered;
        std::any userData;
        uint64_t dueAt; // 0: never
    };

    void EnsureSetup();
    void RunLoads();
    void CompleteLoad(Pending& load);
    void InternalOpen(int serial, const std::string& asset, UIGroup& group, UIForm& form, bool pauseCovered,
                      bool isNew, const std::any& userData);
    std::shared_ptr<const Asset> ReadAsset(const std::string& asset, std::string& error);
    engine::GameObject* TakePooled(const std::string& asset);

    std::vector<std::pair<std::string, int>> m_AuthoredGroups;
    std::string m_FormHelperName;
    std::string m_GroupHelperName;
    bool m_SetUp = false;
    engine::Ref<engine::GameObject> m_HelperObject;
    UIFormHelperBase* m_FormHelper = nullptr;
    std::vector<std::unique_ptr<UIGroup>> m_Groups;
    std::vector<Pending> m_Pending;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>, std::less<>> m_Pool;
    std::map<std::string, std::shared_ptr<const Asset>, std::less<>> m_Assets;
    AssetSource m_Source;
    int m_Serial = 0;
    int m_Delay = 1;
    uint64_t m_Ticks = 0;
    FrameworkEntry::LoaderId m_LoaderId = 0;
    std::weak_ptr<FrameworkEntry> m_LoaderEntry;
};

} // namespace fw
