#pragma once
// The UI packages: loads their description files at start-up (through the resource manager), keeps
// their bytes, and registers a package with the UI toolkit when a form needs it. The toolkit asks for a
// package's resource items through this component, which loads them through the resource manager.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FrameworkComponent.h"

namespace game {

class FGuiForm;

class FGuiComponent : public fw::FrameworkComponent {
public:
    FGuiComponent();

    // "Assets/GameMain/UI/FGUI/{0}/{0}_fui.bytes".
    static std::string DescAssetPath(std::string_view packageName);
    // "Assets/GameMain/UI/FGUI/{0}/{0}": the package's folder plus its name, the prefix of its resources.
    static std::string PackagePath(std::string_view packageName);

    // Loads the description asynchronously; the outcome is fired as FguiDescDataLoadSuccessEventArgs or
    // FguiDescDataLoadFailureEventArgs.
    void LoadFguiDescData(const std::string& packageName);
    // Registers the package with the toolkit from its stored bytes (from its folder in editor resource
    // mode). An empty name throws fw::FrameworkError "packageName is null".
    void AddPackage(const std::string& packageName);
    // The package of the form's panel; a missing form logs "界面预制件上没有添加脚本！".
    void AddPackage(const FGuiForm* form);
    int FGuiPackageCount() const;
    bool HasDescData(std::string_view packageName) const {
        return m_FguiDescDataDict.count(std::string(packageName)) > 0;
    }
    const std::vector<uint8_t>* DescData(std::string_view packageName) const;

private:
    std::map<std::string, std::vector<uint8_t>, std::less<>> m_FguiDescDataDict;
};

} // namespace game
