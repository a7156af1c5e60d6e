#pragma once
// The set-up the shop's form tests share: the shipped forms without the SDK, a settings component of
// their own, a hand-set clock whose daily refresh is at 05:00, a store whose payments wait until the
// test answers them, and the reward form recorded by the cells it shows (the heroes a reward reveals are
// recorded and the reveal closes at once, so the reward list follows). A test's rig adds its tables and
// starts its managers in its own constructor, and ends them in its destructor.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/shop/MallPurchaseRoad.h"
#include "game/ui/CommonUtilityUI.h"
#include "support/FormsHarness.h"
#include "support/ShopTestParts.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"

namespace game::uitest {

struct ShopFormsRig {
    // A reward form's cells, as (item id, number shown).
    using Shown = shoptest::Shown;

    FormsHarness f{false};
    shoptest::ShopClock shop{f.h.engine.GetWorld(), f.h.data, "ShopFormSettings", {2027, 3, 1, 10, 0, 0}};
    shoptest::WaitingStore store;
    std::vector<Shown> shown;
    // The heroes of every reveal, in order.
    std::vector<int> revealed;

    // withSdk: the SDK component without a publisher platform, so that advertisements play and succeed.
    explicit ShopFormsRig(bool withSdk = false) : f(withSdk) {
        MallPurchaseRoad::Set(store.Calls());
        CommonUtilityUI::SetRewardFormOpeners(
            {.openCommonReward = shoptest::RecordRewardForms(shown),
             .openHeroReveal = [this](CommonUtilityUI::HeroRevealRequest request) {
                 revealed.insert(revealed.end(), request.RoleIds.begin(), request.RoleIds.end());
                 if (request.CallBack) request.CallBack();
             }});
    }
    ~ShopFormsRig() {
        CommonUtilityUI::ResetRewardFormOpeners();
        MallPurchaseRoad::Set({});
    }
    ShopFormsRig(const ShopFormsRig&) = delete;
    ShopFormsRig& operator=(const ShopFormsRig&) = delete;

    // Answers the payment that waits, then steps a frame.
    void Answer(bool success) {
        store.Answer(success, "");
        f.h.Step();
    }
    static void Tap(uikit::GComponent* root, const std::string& path) {
        auto* button = root != nullptr ? dynamic_cast<uikit::Button*>(root->FindByPath(path)) : nullptr;
        ASSERT_NE(button, nullptr) << "no button " << path;
        button->FireClick();
    }
    // The selected page of an object's controller, by index or by name; -1 without one.
    static int Page(uikit::GObject* obj, int controller = 0) {
        uikit::GComponent* com = obj != nullptr ? obj->AsCom() : nullptr;
        uikit::Controller* c = com != nullptr ? com->ControllerAt(controller) : nullptr;
        return c != nullptr ? c->SelectedIndex() : -1;
    }
    static int Page(uikit::GObject* obj, const char* controller) {
        uikit::GComponent* com = obj != nullptr ? obj->AsCom() : nullptr;
        uikit::Controller* c = com != nullptr ? com->GetController(controller) : nullptr;
        return c != nullptr ? c->SelectedIndex() : -1;
    }
};

} // namespace game::uitest
