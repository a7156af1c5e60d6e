// The off-device publisher platform's script (--platform, platform/1), applied to a platform that then
// answers the start-up's calls.
#include "FuzzTarget.h"
#include "engine/FakePublisherPlatform.h"
#include "engine/PlatformScript.h"

FUZZ_TARGET(platform_script) {
    const std::string_view text = fuzz::Text(data);
    engine::PlatformScript script;
    if (engine::FileResult result = engine::PlatformScript::Parse(text, "platform.json", script); !result) {
        fuzz::ExpectNamed(result.error, "platform.json");
        return;
    }
    // What was read is used as a run uses it.
    engine::PlatformMessageQueue queue;
    engine::FakePublisherPlatform platform(&queue);
    script.ApplyTo(platform);
    platform.CallStatic(engine::FakePublisherPlatform::SdkClass, "init", {});
    const engine::BridgeValue skus[] = {platform.CurrentActivity(),
                                        std::string(R"(["com.kabrune58.lorvadine7.1001"])")};
    platform.Call(platform.Instance(engine::FakePublisherPlatform::PayUtilClass, "new", {}), "querySkuDetail",
                  skus);
    platform.Tick();
    platform.Tick();
    queue.Drain([](const engine::PlatformMessage&) { return true; });
}
