#pragma once
// The recruit forms over the shipped forms and tables: the growth forms' world (items, heroes, the
// player with recruit levels 1 and 2, a fixed clock) with the shipped banners and libraries, a
// localization whose recruit texts show their arguments, the recruit manager on a new player (the free
// draw due now), and the recruit events in order.
#include <string>
#include <vector>

#include "../ui/GrowthFormsRig.h"
#include "framework/LocalizationComponent.h"
#include "game/data/meta/DRRecruitCard.h"
#include "game/data/meta/DRRecruitLib.h"
#include "game/database/events/DBRecruitEvent.h"
#include "game/relics/RecruitManager.h"

namespace game::uitest {

struct RecruitFormsRig : GrowthFormsRig {
    fw::LocalizationComponent* localization = nullptr;
    std::vector<DBResponseResultEnum> recruits;

    RecruitFormsRig() {
        localization = &f.h.root->AddComponent<fw::LocalizationComponent>();
        GameEntry::SetLocalization(localization);
        localization->AddRawString("text_recruit_2_info", "{0}|{1}|{2}|{3}");
        localization->AddRawString("text_recruit_1_info_1", "small {0}");
        localization->AddRawString("text_recruit_1_info_2", "big {0}");
        f.LoadShippedTable<DRRecruitCard>("RecruitCard");
        f.LoadShippedTable<DRRecruitLib>("RecruitLib");
        // The player's recruit levels follow the banner rows, loaded after the player.
        PlayerManager::Instance().InitData();
        RecruitManager::Instance().Init();
        f.h.events->Subscribe(
            DBRecruitEvent::EventId(),
            fw::EventHandler::Bind(this, "recruits", [this](void*, const fw::GameEventArgs& e) {
                recruits.push_back(static_cast<const DBRecruitEvent&>(e).ResponseResult);
            }));
        f.h.Step();
    }
    ~RecruitFormsRig() { GameEntry::SetLocalization(nullptr); }
};

} // namespace game::uitest
