#pragma once
// The main menu over the shipped forms and tables: a save folder, the data nodes and the settings, the
// campaign with its first chapter open and the chapter maps placed on the player's progress, battle
// energy, items and the player account; a recorder of the forms that open, in order.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/DataNodeComponent.h"
#include "framework/SettingComponent.h"
#include "framework/events/FormOpenedEvent.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/NewGuideManager.h"
#include "game/core/GameEntry.h"
#include "game/data/battle/DRBattleEnergy.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/database/DBPlayer.h"
#include "game/database/PlayerService.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/menu/MenuForm.h"
#include "game/menu/MenuMainPanel.h"
#include "game/shop/MallManager.h"
#include "support/FormsHarness.h"

namespace game::menutest {

struct MenuFormRig {
    uitest::FormsHarness f;
    fw::DataNodeComponent* nodes = nullptr;
    fw::SettingComponent* settings = nullptr;
    std::vector<std::string> opened;
    MenuForm* menu = nullptr;
    fw::DataTable<DRRechargeLib>* m_Recharge = nullptr;

    // `firstStageSkills`: when given, the first stage's skills unlocked by passing it.
    explicit MenuFormRig(const char* firstStageSkills = nullptr) {
        nodes = &f.h.root->AddComponent<fw::DataNodeComponent>();
        settings = &f.h.root->AddComponent<fw::SettingComponent>();
        settings->SetFilePath(f.h.data / "settings.json");
        GameEntry::InitBuiltinComponents();
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRBattleEnergy>("BattleEnergy");
        f.LoadShippedTable<DRChapterBase>("ChapterBase");
        if (firstStageSkills == nullptr) {
            f.LoadShippedTable<DRChapterStage>("ChapterStage");
        } else {
            std::string text =
                uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/ChapterStage.txt");
            const size_t row = text.find("\n\t1011\t");
            EXPECT_NE(row, std::string::npos);
            // Its last cell, the unlocks, replaced by the given ones.
            const size_t end = text.find('\n', row + 1);
            const size_t cell = text.rfind('\t', end) + 1;
            text.replace(cell, end - cell, firstStageSkills);
            auto* table = GameEntry::DataTable()->CreateTable<DRChapterStage>();
            EXPECT_EQ(DataTableExtension::ParseText(*table, "ChapterStage", text), "");
        }
        f.LoadShippedTable<DRPlayerLevel>("PlayerLevel");
        LoadFirstChargeRows();
        ForgetGiftsShown();
        ItemManager::Instance().Init();
        BattleEnergyManager::Instance().Init();
        ChapterManager::Instance().Init();
        ChapterManager::Instance().RestoreFirstChapter();
        PlayerManager::Instance().Init();
        PlaceMaps();
        f.h.events->Subscribe(
            fw::FormOpenedEvent::EventId(),
            fw::EventHandler::Bind(this, "opened", [this](void*, const fw::GameEventArgs& e) {
                std::filesystem::path asset = static_cast<const fw::FormOpenedEvent&>(e).UIFormAssetName;
                opened.push_back(asset.stem().string());
            }));
    }
    ~MenuFormRig() {
        FunctionUnlockManager& unlock = FunctionUnlockManager::Instance();
        unlock.SetIsHardModeUnlock(false);
        unlock.SetIsSigninUnlock(false);
        unlock.SetIsOffLineUnlock(false);
        unlock.SetIsFirstChargeUnlock(false);
        unlock.SetIsDaricGiftUnlock(false);
        ForgetGiftsShown();
        NewGuideManager::Instance().m_WillGuideId = 0;
    }

    // The mall as another test may have left it: no pack bought, no gift form shown by itself.
    static void ForgetGiftsShown() {
        if (auto& first = MallManager::FirstGift().DBData()) first->PurchasedDic.Clear();
        if (auto& exchange = MallManager::AdVideoExchangeGift().DBData()) {
            exchange->PurchasedDic.Clear();
            exchange->Popup.Clear();
        }
    }

    // The shipped recharge table's header, and its rows of those ids.
    static std::string RechargeRows(std::initializer_list<int> ids) {
        const std::string shipped =
            uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/RechargeLib.txt");
        size_t header = 0;
        for (int line = 0; line < 4; ++line)
            header = shipped.find('\n', header) + 1;
        std::string text = shipped.substr(0, header);
        for (int id : ids) {
            const size_t row = shipped.find("\n\t" + std::to_string(id) + "\t");
            EXPECT_NE(row, std::string::npos) << id;
            if (row != std::string::npos) text += shipped.substr(row + 1, shipped.find('\n', row + 1) - row);
        }
        return text;
    }
    // The first-charge pack's three days (items only), which the first-charge form shows.
    void LoadFirstChargeRows() {
        m_Recharge = GameEntry::DataTable()->CreateTable<DRRechargeLib>();
        const std::string text =
            RechargeRows({}) +
            "\t2001\t首充礼包\t2\t0\t[1,1002,300]\t1\t0\t0\t1,0,4.99\t300\t0\tFalse\t0\n"
            "\t2002\t首充礼包第二天\t2\t0\t[1,1001,2000]\t1\t0\t0\t1,0,4.99\t0\t0\tFalse\t0\n"
            "\t2003\t首充礼包第三天\t2\t0\t[1,1002,100]\t1\t0\t0\t1,0,4.99\t0\t0\tFalse\t0\n";
        EXPECT_EQ(DataTableExtension::ParseText(*m_Recharge, "RechargeLib", text), "");
    }

    // The hero pack 4001 (first-charge type) and the Daric gift 100001 on offer, each once.
    void OfferPacks() {
        const std::string text = RechargeRows({}) +
                                 "\t4001\t英雄礼包\t2\t0\t[1,1002,1]\t1\t0\t0\t1,0,0.99\t0\t0\tFalse\t0\n"
                                 "\t100001\t广告兑换礼包\t8\t0\t[1,1002,20]\t1\t0\t0\t8,5\t0\t0\tFalse\t0\n";
        EXPECT_EQ(DataTableExtension::ParseText(*m_Recharge, "RechargeLib", text), "");
    }

    // Both chapter maps show the chapter of the player's progress.
    void PlaceMaps() {
        ChapterManager::Instance().GetScene(1).InitChapter();
        ChapterManager::Instance().GetScene(2).InitChapter();
    }

    void OpenMenu(const std::any& data = {}) {
        ASSERT_TRUE(UIExtension::OpenUIForm(f.h.ui, UIFormId::MenuForm, data).has_value());
        f.h.Step(2);
        menu = dynamic_cast<MenuForm*>(UIExtension::GetUIForm(f.h.ui, UIFormId::MenuForm));
        ASSERT_NE(menu, nullptr);
    }
    MenuMainPanel& Home() { return *MenuForm::MainPanel(); }

    void SetEnergy(int count) {
        const long long held = ItemManager::Instance().GetItemNum(7003);
        if (held > count) ItemManager::Instance().RemoveItem(7003, static_cast<int>(held - count), "测试");
        if (held < count) ItemManager::Instance().AddItem(7003, static_cast<int>(count - held), "测试");
        f.h.Step(); // the energy manager follows the item's change event
    }
    void SetPlayer(int level, int exp, int expMax) {
        auto player = PlayerService::Instance().Record.PlayerInfo;
        player->playerLevel = level;
        player->playerExp = exp;
        player->nextLevelNeedExp = expMax;
    }
    // The forms opened since the last call.
    std::vector<std::string> Opened() {
        std::vector<std::string> seen;
        seen.swap(opened);
        return seen;
    }
    bool IsOpen(UIFormId id) { return f.IsOpen(id); }
};

} // namespace game::menutest
