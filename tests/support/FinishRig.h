#pragma once
// The finish form over the shipped forms: a data-node store, settings, sound groups and the UI effects
// beside the UI harness; the shipped item, stage, vault, VIP and player-level tables; and helpers to
// open the form for a mode, a result and a stage made in the test.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/EnumTraits.h"
#include "framework/DataNodeComponent.h"
#include "framework/SettingComponent.h"
#include "framework/SoundComponent.h"
#include "game/activities/TrialLandManager.h"
#include "game/battle/ui/FinishForm.h"
#include "game/campaign/SettingManager.h"
#include "game/core/GameEntry.h"
#include "game/core/UIEffectComponent.h"
#include "game/data/DRUIEffect.h"
#include "game/data/DRUISound.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/data/meta/DRVaultLib.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/shop/VipManager.h"
#include "support/FormsHarness.h"
#include "uikit/Button.h"

namespace game::finishtest {

inline VOUIItemInfo Cell(int id, int count, int quality = 1, bool vip = false) {
    VOUIItemInfo cell(id, count, UIItemTypeEnum::OtherItem);
    cell.Quality = quality;
    cell.IsVip = vip;
    return cell;
}

inline VOStageInfo Stage(int id, int difficulty, std::vector<VOUIItemInfo> common,
                         std::vector<VOUIItemInfo> fail = {}, int endAdSwitch = 1) {
    VOStageInfo stage;
    stage.StageId = id;
    stage.StageDifficulty = difficulty;
    stage.ChapterIndex = 1;
    stage.StageNumber = id % 100 / 10;
    stage.StageTitle = "1-" + std::to_string(stage.StageNumber);
    stage.RewardCommon = std::move(common);
    stage.RewardFail = std::move(fail);
    stage.EndAdSwitch = endAdSwitch;
    return stage;
}

struct FinishRig {
    uitest::FormsHarness f;
    fw::DataNodeComponent* nodes = nullptr;
    fw::SettingComponent* setting = nullptr;
    fw::SoundComponent* sound = nullptr;

    // effectRows: UI-effect rows to use instead of the shipped table's.
    explicit FinishRig(const std::string& effectRows = {}) {
        nodes = &f.h.root->AddComponent<fw::DataNodeComponent>();
        GameEntry::SetDataNode(nodes);
        setting = &f.h.root->AddComponent<fw::SettingComponent>();
        setting->SetFilePath(f.h.data / "settings.json");
        GameEntry::SetSetting(setting);
        nlohmann::json groups = nlohmann::json::array();
        for (const char* name : {"Music", "Sound", "ZombieSound", "EnvSound", "UISound"})
            groups.push_back({{"name", name}, {"agents", 1}});
        const nlohmann::json fields = {{"groups", groups}};
        sound = static_cast<fw::SoundComponent*>(
            &f.h.root->Attach(std::make_unique<fw::SoundComponent>(), &fields));
        GameEntry::SetSound(sound);
        f.h.root->AddComponent<UIEffectComponent>();
        GameEntry::InitCustomComponents();
        auto* effects = GameEntry::DataTable()->CreateTable<DRUIEffect>();
        const std::string error = DataTableExtension::ParseText(
            *effects, "UIEffect",
            effectRows.empty() ? uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/UIEffect.txt")
                               : effectRows);
        EXPECT_TRUE(error.empty()) << error;
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRUISound>("UISound");
        f.LoadShippedTable<DRChapterStage>("ChapterStage");
        f.LoadShippedTable<DRVaultLib>("VaultLib");
        f.LoadShippedTable<DRVip>("Vip");
        f.LoadShippedTable<DRVipPrivilegeLib>("VipPrivilegeLib");
        f.LoadShippedTable<DRPlayerLevel>("PlayerLevel");
        PlayerManager::Instance().Init();
        VipManager::Instance().Init();
    }
    ~FinishRig() {
        GameEntry::SetSound(nullptr);
        GameEntry::SetSetting(nullptr);
        GameEntry::SetDataNode(nullptr);
    }

    // The trial land with its tables, at the layer.
    void StartTrialLand(int layer) {
        f.LoadShippedTable<DRDailyMissionBase>("DailyMissionBase");
        f.LoadShippedTable<DRBattleBaseRoadOfTrial>("BattleBaseRoadOfTrial");
        TrialLandManager::Instance().Init();
        TrialLandManager::Instance().GetDBData()->CurrentLayer = layer;
    }

    FinishForm* Open(BattleModeEnum mode, BattleFinishResultEnum result, const VOStageInfo& stage) {
        nodes->SetData("CurrentBattleMode", fw::Variable(engine::EnumName(mode)));
        return f.Open<FinishForm>(UIFormId::FinishForm, std::any(FinishFormData{result, stage}));
    }
    std::string Node(const char* key) {
        auto value = nodes->TryGetData<std::string>(key);
        return value ? *value : "<unset>";
    }
    // Real seconds: the form pauses the game.
    void Seconds(float s) { f.Seconds(s); }
};

// The ids and counts of cells, in order ("1001x200", doubled copies marked "*", VIP rows "v").
inline std::vector<std::string> Cells(const std::vector<VOUIItemInfo>& cells) {
    std::vector<std::string> out;
    for (const VOUIItemInfo& c : cells)
        out.push_back(std::to_string(c.ID) + "x" + std::to_string(c.Number()) + (c.IsDouble() ? "*" : "") +
                      (c.IsVip ? "v" : ""));
    return out;
}

// The chapter finish form of stage 1011 (200 of item 1001) with its double tapped once the button
// shows, then once more: nothing before the video is watched, the 200 once after it, one rewarded
// video of the finish form's placement reported as a success. `watched` runs once the video is over.
inline void ExpectTheDoubleLandsOnce(FinishRig& rig, const std::function<void()>& watched = {}) {
    FinishForm* form = rig.Open(BattleModeEnum::CHAPTER, BattleFinishResultEnum::MISSION_SUCESS,
                                Stage(1011, 1, {Cell(1001, 200)}));
    ASSERT_NE(form, nullptr);
    rig.Seconds(5.f);
    ASSERT_TRUE(form->DoubleButton()->Visible());
    const int before = ItemManager::Instance().GetItemNum(1001);
    form->OnBtnDoubleClick();
    EXPECT_FALSE(form->IsGetDoubleReward()) << "nothing before the video is watched";
    rig.Seconds(5.f);
    if (watched) watched();
    EXPECT_TRUE(form->IsGetDoubleReward());
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), before + 200);
    form->OnBtnDoubleClick();
    rig.Seconds(5.f);
    EXPECT_EQ(form->Grants().size(), 2u) << "the double is granted once";
    std::vector<SDKComponent::AdRecord> rewarded;
    for (const SDKComponent::AdRecord& ad : rig.f.sdk->Traced().ads)
        if (ad.type == "RewardedAd") rewarded.push_back(ad);
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0].placement, "结算双倍奖励");
    EXPECT_EQ(rewarded[0].adPos, 1012);
    EXPECT_EQ(rewarded[0].result, "SUCCESS");
}

} // namespace game::finishtest
