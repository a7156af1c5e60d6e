/*
 * Parses short JSON platform scripts and checks both halves of their contract: a valid script,
 * applied to a fake platform, changes how that platform answers, and a refused one leaves the
 * caller's script as it was. Sign-in answers are observed through the message queue handed to the
 * platform, after calling its init and ticking it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/FakePublisherPlatform.h"
#include "engine/PlatformScript.h"

using namespace engine;

TEST(PlatformScript, AFullScriptSetsEverySwitchOfThePlatform) {
    PlatformScript script;
    ASSERT_TRUE(PlatformScript::Parse(
        R"({"format":"platform/1","network":false,"signIn":{"code":500,"msg":"denied"},"video":false,
            "interstitial":false,"pay":"failed","prices":{"com.kabrune58.lorvadine7.1001":"US$0.99"}})",
        "p.json", script));
    ASSERT_TRUE(script.signIn.has_value());
    EXPECT_EQ(script.signIn->code, 500);
    EXPECT_EQ(script.signIn->msg, "denied");
    EXPECT_EQ(script.pay, FakePublisherPlatform::PayAnswer::Failed);
    PlatformMessageQueue queue;
    FakePublisherPlatform platform(&queue);
    script.ApplyTo(platform);
    EXPECT_FALSE(platform.NetworkAvailable());

    PlatformScript never;
    ASSERT_TRUE(PlatformScript::Parse(R"({"format":"platform/1","signIn":"never"})", "n.json", never));
    never.ApplyTo(platform);
    platform.CallStatic(FakePublisherPlatform::SdkClass, "init", {});
    platform.Tick();
    platform.Tick();
    EXPECT_EQ(queue.PendingCount(), 0u) << "a sign-in that never answers";
}

TEST(PlatformScript, ABrokenScriptNamesTheFileAndTheMemberOrByteAndKeepsNothing) {
    struct Case {
        const char* text;
        const char* where;
    };
    // The expected text tells which stage refuses the script. 1e400 does not fit a double, so the
    // JSON parser stops "at byte"; 1e12 does fit one but not a 32-bit code, so the error names
    // signIn.code instead.
    const Case cases[] = {
        {R"({"format":"platform/1","network":tru})", "at byte"},
        {R"({"network":true})", "format"},
        {R"({"format":"platform/2"})", "format"},
        {R"({"format":"platform/1","network":"yes"})", "network"},
        {R"({"format":"platform/1","signIn":"later"})", "signIn"},
        {R"({"format":"platform/1","signIn":{"code":1e12}})", "signIn.code"},
        {R"({"format":"platform/1","signIn":{"msg":5}})", "signIn.msg"},
        {R"({"format":"platform/1","pay":"maybe"})", "pay"},
        {R"({"format":"platform/1","prices":{"a":1}})", "prices.a"},
        {R"({"format":"platform/1","video":1e400})", "at byte"},
        {"[]", "object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlatformScript script;
        // Set before parsing, so that a Parse that clears or partly fills its output on failure
        // shows up in the last check.
        script.video = true;
        FileResult r = PlatformScript::Parse(c.text, "cfg/platform.json", script);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find("cfg/platform.json"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.where), std::string::npos) << r.error;
        EXPECT_EQ(script.video, true) << "nothing of a broken script is kept";
    }
}
