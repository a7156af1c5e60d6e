#pragma once
// The UI packages the game loads at start-up (those its package list names), read from the shipped
// content into a registry of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TestPaths.h"
#include "uikit/Package.h"

namespace test_support {

inline std::string ShippedText(const std::string& asset) {
    std::ifstream in(std::filesystem::path(test_paths::SourceContent()) / asset, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void LoadShippedPackages(uikit::PackageRegistry& packages) {
    for (const auto& entry :
         nlohmann::json::parse(ShippedText("Assets/GameMain/Configs/FGUIPackageListConfig.json"))) {
        const std::string name = entry.get<std::string>();
        const std::string prefix = "Assets/GameMain/UI/FGUI/" + name + "/" + name;
        packages.AddPackage(ShippedText(prefix + "_fui.bytes"), prefix, nullptr, prefix + "_fui.bytes");
    }
}

} // namespace test_support
