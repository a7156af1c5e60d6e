/*
 * Checks how a device description in JSON turns into the values that the device and app objects
 * report, and how the screen and clipboard behave. Text is parsed into an environment struct, from
 * which DeviceInfo and App are built. Failures come back as a result with an error text. The four
 * object types also offer a current or main instance through a static call, so building one in a
 * test changes what that call returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/App.h"
#include "engine/Clipboard.h"
#include "engine/DeviceInfo.h"
#include "engine/Screen.h"
#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(DeviceEnvironment, EmptyFileKeepsDefaults) {
    DeviceEnvironment env;
    ASSERT_TRUE(DeviceEnvironment::Parse("{}", "device.json", env));
    EXPECT_EQ(env.screenWidth, 1080);
    EXPECT_EQ(env.screenHeight, 1920);
    EXPECT_TRUE(env.network);
    EXPECT_EQ(env.language, SystemLanguage::English);
    // Rules out a single value instead of naming the default, so the default can change without
    // breaking this test.
    EXPECT_NE(env.graphicsApi, "OpenGLES2");
    EXPECT_FALSE(env.deviceId.empty());
}

TEST(DeviceEnvironment, FullFileFillsDeviceAndApp) {
    DeviceEnvironment env;
    ASSERT_TRUE(DeviceEnvironment::Parse(
        R"({"format":"device/1","language":"ChineseSimplified","memoryMB":2048,"graphicsMemoryMB":512,
            "screen":[720,1280],"dpi":320,"network":false,"version":"1.2.3","platform":"Android",
            "region":"CN","deviceId":"abc","unsupportedShaders":["Custom/Fancy"]})",
        "device.json", env));
    DeviceInfo device(env);
    EXPECT_EQ(device.SystemMemoryMB(), 2048);
    EXPECT_EQ(device.GraphicsMemoryMB(), 512);
    EXPECT_EQ(device.DeviceId(), "abc");
    EXPECT_EQ(device.Region(), "CN");
    EXPECT_FALSE(device.SupportsShader("Custom/Fancy"));
    // A shader counts as supported unless the file lists it as unsupported.
    EXPECT_TRUE(device.SupportsShader("Custom/Plain"));
    // Building the object is enough to make it the current one; no separate registration is
    // needed. The same holds for App at the end of this test.
    EXPECT_EQ(DeviceInfo::Current(), &device);

    // The test creates neither folder. The app just has to hand the paths back, the streaming one
    // with its subfolder added.
    App app(env, "/content", "/data");
    EXPECT_EQ(app.Version(), "1.2.3");
    EXPECT_EQ(app.SystemLanguage(), SystemLanguage::ChineseSimplified);
    EXPECT_FALSE(app.NetworkReachable());
    // The network value from the file is a starting state that can be changed while the app runs.
    app.SetNetworkReachable(true);
    EXPECT_TRUE(app.NetworkReachable());
    EXPECT_EQ(app.PersistentDataPath(), fs::path("/data"));
    EXPECT_EQ(app.StreamingPath(), fs::path("/content/StreamingAssets"));
    app.Quit();
    app.CollectGarbage();
    // Quit records a request and returns; the collection asked for after it is still counted.
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(app.GarbageCollections(), 1);
    EXPECT_EQ(App::Current(), &app);
}

TEST(DeviceEnvironment, UnknownMemberWarnsAndLoads) {
    MemorySink sink;
    // Has to be in place before Parse, which logs the warning. The sink is declared first, so it
    // outlives the scope that refers to it.
    ScopedSink scope(sink);
    DeviceEnvironment env;
    ASSERT_TRUE(DeviceEnvironment::Parse(R"({"battery":50,"memoryMB":1024})", "dev.json", env));
    EXPECT_EQ(env.memoryMB, 1024);
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "battery"));
}

TEST(DeviceEnvironment, NetworkInterfacesTakePlainNamesOrDescriptionsWithAddresses) {
    DeviceEnvironment env;
    ASSERT_TRUE(DeviceEnvironment::Parse(
        R"({"format":"device/1","networkInterfaces":["lo",
            {"description":"wlan0","mac":"02:00:00:00:00:01","addresses":["192.168.1.20","fe80::1"]}]})",
        "device.json", env));
    ASSERT_EQ(env.networkInterfaces.size(), 2u);
    // A plain string fills just the description; the hardware address and the address list stay
    // empty.
    EXPECT_EQ(env.networkInterfaces[0], (NetworkInterface{"lo", "", {}})) << "a plain name stays valid";
    EXPECT_EQ(env.networkInterfaces[1],
              (NetworkInterface{"wlan0", "02:00:00:00:00:01", {"192.168.1.20", "fe80::1"}}));
}

TEST(DeviceEnvironment, BrokenFileFailsWithPathAndPositionAndKeepsDefaults) {
    struct Case {
        const char* text;
        // A fragment that the error must contain: the byte position for broken JSON syntax,
        // otherwise the member at fault, the bad value or the kind of value expected.
        const char* where;
    };
    // The two large dpi values fail at different stages. 1e400 is too big for a double and is
    // refused while the JSON is read; 1e300 fits a double and is refused at the member. 4294967296
    // is 2^32, which would turn into 0 if it were cut to 32 bits.
    const Case cases[] = {
        {"{\"memoryMB\": 12,,}", "at byte"},
        {R"({"memoryMB":"lots"})", "memoryMB"},
        {R"({"screen":[1080]})", "screen"},
        {R"({"language":"Klingon"})", "Klingon"},
        {R"({"format":"device/2"})", "format"},
        {"[]", "object"},
        // Numbers beyond what the members hold.
        {R"({"dpi":1e400})", "at byte"},
        {R"({"dpi":1e300})", "dpi"},
        {R"({"memoryMB":4294967296})", "memoryMB"},
        {R"({"screen":[1080,1e10]})", "screen"},
        {R"({"networkInterfaces":[3]})", "networkInterfaces"},
        {R"({"networkInterfaces":[{"addresses":"10.0.0.1"}]})", "networkInterfaces"},
        {R"({"networkInterfaces":[{"name":"wlan0"}]})", "networkInterfaces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DeviceEnvironment env;
        // The path serves to name the source in errors; the text to parse is passed in directly.
        FileResult r = DeviceEnvironment::Parse(c.text, "cfg/device.json", env);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find("cfg/device.json"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.where), std::string::npos) << r.error;
        // Comparing with a fresh environment keeps this check valid whatever the default is. It
        // also shows that a failed parse doesn't leave half-read values behind in this member.
        EXPECT_EQ(env.memoryMB, DeviceEnvironment{}.memoryMB);
    }
}

TEST(DeviceEnvironment, MissingFileFailsNamingIt) {
    DeviceEnvironment env;
    FileResult r = DeviceEnvironment::Load("/no/such/device.json", env);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("/no/such/device.json"), std::string::npos);
}

TEST(Screen, DefaultsToPortraitPhoneAndNewestScreenIsMain) {
    // Main() must give a usable screen even though this test hasn't built one yet.
    EXPECT_GE(Screen::Main().Width(), 1);
    Screen screen;
    EXPECT_EQ(&Screen::Main(), &screen);
    EXPECT_EQ(screen.Width(), 1080);
    EXPECT_EQ(screen.Height(), 1920);
    // Sizes are held at 1 or more: the width of 0 becomes 1, while the height of 800 is kept.
    screen.SetResolution(0, 800);
    EXPECT_EQ(screen.Width(), 1);
    EXPECT_EQ(screen.Height(), 800);
    {
        Screen inner(640, 480);
        EXPECT_EQ(Screen::Main().Width(), 640);
    }
    // The inner screen was destroyed at the end of its block, and the role of main screen went
    // back to the one built before it.
    EXPECT_EQ(&Screen::Main(), &screen);
}

TEST(Clipboard, KeepsTextInMemory) {
    Clipboard clipboard;
    // Written through Main() and read through the local object, which shows that building a
    // clipboard makes its text reachable from both.
    Clipboard::Main().SetText("邀请码 ABC");
    EXPECT_EQ(clipboard.Text(), "邀请码 ABC");
}
