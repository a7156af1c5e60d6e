#pragma once
// Facts about the device the game runs on. Headless runs take them from a device environment file
// (--device FILE):
//   {"format":"device/1", "language":"ChineseSimplified", "memoryMB":4096, "graphicsMemoryMB":1024,
//    "screen":[1080,1920], "dpi":440, "network":true, "version":"1.0.0", "platform":"Android",
//    "region":"CN", "deviceId":"...",
//    "networkInterfaces":["lo", {"description":"wlan0", "mac":"02:00:00:00:00:01",
//                                "addresses":["192.168.1.20", "fe80::1"]}]}
// Every member is optional; unknown members are reported as warnings. A network interface given as a
// plain text is an interface of that description with no hardware address and no address.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileSystem.h"

namespace engine {

// The languages the game tells apart.
enum class SystemLanguage {
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    Korean,
    Japanese,
    Unknown
};

const char* SystemLanguageName(SystemLanguage language);
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);

// One network interface of the device, its unicast addresses (IPv4 and IPv6 texts) in order.
struct NetworkInterface {
    std::string description;
    std::string mac;
    std::vector<std::string> addresses;
    friend bool operator==(const NetworkInterface&, const NetworkInterface&) = default;
};

struct DeviceEnvironment {
    SystemLanguage language = SystemLanguage::English;
    int memoryMB = 4096;
    int graphicsMemoryMB = 1024;
    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 440.f;
    bool network = true;
    std::string version = "1.0.0";
    std::string platform = "Android";
    std::string region = "US";
    std::string deviceId = "headless-device";
    std::string graphicsApi = "Vulkan";
    std::vector<NetworkInterface> networkInterfaces = {{"wlan0", {}, {}}};
    std::vector<std::string> unsupportedShaders;

    // Reads a device environment file. A broken file fails with its path and the position (byte
    // offset, or the member) of the error, and `out` keeps its defaults.
    static FileResult Load(const std::filesystem::path& path, DeviceEnvironment& out);
    // The same for text already in memory; `source` names it in messages.
    static FileResult Parse(std::string_view text, std::string_view source, DeviceEnvironment& out);
};

class DeviceInfo {
public:
    explicit DeviceInfo(const DeviceEnvironment& env = {});
    ~DeviceInfo();
    DeviceInfo(const DeviceInfo&) = delete;
    DeviceInfo& operator=(const DeviceInfo&) = delete;

    // The newest live instance, or null.
    static DeviceInfo* Current();

    int SystemMemoryMB() const { return m_Env.memoryMB; }
    int GraphicsMemoryMB() const { return m_Env.graphicsMemoryMB; }
    const std::string& DeviceId() const { return m_Env.deviceId; }
    const std::string& GraphicsApi() const { return m_Env.graphicsApi; }
    const std::string& Region() const { return m_Env.region; }
    bool SupportsShader(std::string_view shaderName) const;
    bool SupportsRenderTargetFormat(std::string_view) const { return true; }
    const std::vector<NetworkInterface>& NetworkInterfaces() const { return m_Env.networkInterfaces; }

    const DeviceEnvironment& Environment() const { return m_Env; }

private:
    DeviceEnvironment m_Env;
    DeviceInfo* m_Previous = nullptr;
};

} // namespace engine
