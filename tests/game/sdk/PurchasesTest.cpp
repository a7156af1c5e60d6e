// The one purchase road over the off-device store: the store identifier, the waiting mask, the result
// and what a success leaves behind, one purchase at a time with a time-out, product numbers and the
// fallback prices.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FakePublisherPlatform.h"
#include "framework/SettingComponent.h"
#include "game/data/DataTableUtility.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/entry/SDKComponent.h"
#include "support/SdkRig.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

using test::SdkRig;

// A started rig with a settings store, ready to buy. The settings and the flag for the first
// download have to be in place before Start, since without the flag the silent upload after a
// purchase would not be sent. The destructor clears the global pointer before the base class takes
// down the world that owns the component.
struct PayRig : SdkRig {
    fw::SettingComponent* settings = nullptr;
    int calls = 0;
    bool success = false;
    std::string message;

    PayRig() {
        engine::GameObject& root = h.engine.GetWorld().CreateObject("Settings");
        settings = &root.AddComponent<fw::SettingComponent>();
        settings->SetFilePath(h.data / "settings.json");
        GameEntry::SetSetting(settings);
        // The install's first cloud download was answered, so purchases upload.
        settings->SetBool(SDKComponent::DownloadSettledKey, true);
        Start();
        Frames(3); // signed in
    }
    ~PayRig() { GameEntry::SetSetting(nullptr); }
    // Every callback made here writes to the same counters, so two purchases given Answer() share
    // one count. Only the latest outcome and message are kept.
    std::function<void(bool, const std::string&)> Answer() {
        return [this](bool ok, const std::string& m) {
            ++calls;
            success = ok;
            message = m;
        };
    }
    size_t PayCalls() const {
        return platform.CallCount(engine::FakePublisherPlatform::PayUtilClass, "InternalPay");
    }
    // Real time passes; the store answers within the frames.
    void Seconds(float seconds) {
        // A step of 0.25 is exact in binary, so the sum does not drift: 6 seconds are exactly 24
        // steps.
        for (float t = 0.f; t < seconds; t += 0.25f)
            h.engine.Frames().Step(0.25f);
    }
};

TEST(PurchasesTest, APurchaseGoesToTheStoreUnderItsIdentifierBehindTheWaitingMask) {
    PayRig rig;
    rig.sdk->Pay("5501", rig.Answer());
    ASSERT_EQ(rig.PayCalls(), 1u);
    EXPECT_EQ(std::get<std::string>(rig.platform.LastCall("InternalPay")->args.at(1)),
              "com.kabrune58.lorvadine7.5501");
    EXPECT_EQ(rig.sdk->AskedMask(), MaskType::WAITPAY);
    EXPECT_EQ(rig.calls, 0);

    // The payment result and the acknowledgement arrive on different frames, so a few are needed.
    // Only then do the mask, the IsPay flag, the saved file and the one upload request follow.
    rig.Frames(4);
    EXPECT_EQ(rig.calls, 1);
    EXPECT_TRUE(rig.success);
    EXPECT_EQ(rig.sdk->AskedMask(), MaskType::NONE);
    EXPECT_TRUE(rig.settings->GetBool("IsPay", false));
    EXPECT_TRUE(std::filesystem::exists(rig.h.data / "settings.json")) << "the settings are saved";
    EXPECT_EQ(rig.sdk->m_UploadRequests, 1);
    EXPECT_FALSE(rig.sdk->IsPaying());
}

TEST(PurchasesTest, AFailedPaymentOnlyCallsBackFalse) {
    PayRig rig;
    rig.platform.SetPayAnswer(engine::FakePublisherPlatform::PayAnswer::Failed);
    rig.sdk->Pay("5501", rig.Answer());
    rig.Frames(4);
    EXPECT_EQ(rig.calls, 1);
    EXPECT_FALSE(rig.success);
    EXPECT_EQ(rig.sdk->AskedMask(), MaskType::NONE);
    EXPECT_FALSE(rig.settings->GetBool("IsPay", false));
    EXPECT_EQ(rig.sdk->m_UploadRequests, 0);
}

TEST(PurchasesTest, OnePurchaseAtATimeUntilItsResultOrItsTimeOut) {
    {
        PayRig rig;
        int second = 0;
        rig.sdk->Pay("5501", rig.Answer());
        // The refused purchase gets no answer at all, neither success nor failure: its own counter
        // is still 0 after the first one has finished.
        rig.sdk->Pay("1001", [&](bool, const std::string&) { ++second; });
        EXPECT_EQ(rig.PayCalls(), 1u) << "another product waits for the first one's result";
        EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Warning, "忽略购买1001"));
        rig.Frames(4);
        EXPECT_EQ(rig.calls, 1);
        EXPECT_EQ(second, 0);
        rig.sdk->Pay("1001", rig.Answer());
        EXPECT_EQ(rig.PayCalls(), 2u) << "after the result a purchase goes ahead";
    }
    {
        PayRig rig;
        rig.platform.SetPayAnswer(engine::FakePublisherPlatform::PayAnswer::Never);
        rig.sdk->Pay("5501", rig.Answer());
        rig.Seconds(6.f);
        // The repeat uses the same counters as the first purchase. A count of 1 after the time-out
        // therefore shows that only the first was answered and the repeat was dropped without a
        // call.
        rig.sdk->Pay("5501", rig.Answer());
        EXPECT_EQ(rig.PayCalls(), 1u) << "the same product six seconds later is still waiting";
        rig.Seconds(SDKComponent::PayTimeoutSeconds);
        EXPECT_EQ(rig.calls, 1);
        EXPECT_FALSE(rig.success);
        EXPECT_EQ(rig.message, "支付超时");
        EXPECT_EQ(rig.sdk->AskedMask(), MaskType::NONE);

        // The store's acknowledgement after the time-out is a purchase to recover, not this callback.
        rig.platform.ScheduleMessage(
            1, "DrumvelMobile", "acknowledgePurchase",
            engine::FakePublisherPlatform::PurchaseRecord("com.kabrune58.lorvadine7.5501", 9));
        rig.Frames(3);
        EXPECT_EQ(rig.calls, 1);
        ASSERT_FALSE(rig.sdk->Traced().purchases.empty());
        EXPECT_EQ(rig.sdk->Traced().purchases.back().product, "5501");
        EXPECT_EQ(rig.sdk->Traced().purchases.back().result, "RECOVERED");
        EXPECT_EQ(rig.sdk->m_UploadRequests, 1) << "a recovered purchase is uploaded";
    }
}

TEST(PurchasesTest, WithoutANetworkOrAStartedSdkAPurchaseFailsAtOnce) {
    {
        PayRig rig;
        rig.app.SetNetworkReachable(false);
        rig.sdk->Pay("5501", rig.Answer());
        EXPECT_EQ(rig.calls, 1);
        EXPECT_FALSE(rig.success);
        EXPECT_EQ(rig.message, "没有网络连接");
        EXPECT_EQ(rig.sdk->AskedMask(), MaskType::NONE);
        EXPECT_EQ(rig.PayCalls(), 0u);
    }
    {
        SdkRig rig;
        int calls = 0;
        // The outcome is coded in the sum: 1 is exactly one failure, 2 would be two failures and
        // 10 a success.
        rig.sdk->Pay("5501", [&](bool ok, const std::string&) { calls += ok ? 10 : 1; });
        EXPECT_EQ(calls, 1);
    }
}

TEST(PurchasesTest, ProductNumbersAndFallbackPrices) {
    // The number is read from the part behind the last dot, so the digits in the earlier parts do
    // not count. A text without a dot is read whole, and a last part that is no number gives 0.
    EXPECT_EQ(SDKComponent::GetProductId("com.kabrune58.lorvadine7.30911"), 30911);
    EXPECT_EQ(SDKComponent::GetProductId("2001"), 2001);
    EXPECT_EQ(SDKComponent::GetProductId("com.kabrune58.lorvadine7.abc"), 0);

    SdkRig rig;
    tabletest::Tables tables;
    // The first field decides whether the row may stand in for a missing store price: 1 gives the
    // third field with a dollar sign, 0 gives an empty text. The product 9999 has no row and gives
    // an empty text too.
    tables.Add<DRRechargeLib>(1001, {{"RechargePrice", "1,2,0.99"}});
    tables.Add<DRRechargeLib>(1002, {{"RechargePrice", "0,2,4.99"}});
    // The utility keeps a pointer to a local object, so it is cleared at the end, before the
    // tables go out of scope.
    DataTableUtility::SetComponent(&tables.component);
    rig.Start();
    EXPECT_EQ(rig.sdk->GetGoodsPrice(1001), "$0.99") << "no store price: the table's, with the default sign";
    EXPECT_EQ(rig.sdk->GetGoodsPrice(1002), "") << "a row not marked for a fallback";
    EXPECT_EQ(rig.sdk->GetGoodsPrice(9999), "");
    DataTableUtility::SetComponent(nullptr);
}

} // namespace
} // namespace game
