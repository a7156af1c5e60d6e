/*
 * Binds one stage button of the chapter map to its stage record and answers taps on it. Init looks
 * up the parts and hooks the click, SetShow keeps a copy of the record and draws it, and the tap
 * handler reads that copy to choose the sound, the hint and the report. Until Init has run,
 * SetShow stores the record but has no parts to draw on.
 */
#include "game/menu/StageSelection.h"

#include <string>

#include "framework/text/Text.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/ui/CommonUtilityUI.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {

namespace {
constexpr int StateLocked = 0;
} // namespace

void StageItem::Init(uikit::GComponent* stage) {
    m_StageGcm = stage;
    if (stage == nullptr) return;
    m_AniCtr = stage->GetController("ani");
    m_Situation = stage->GetController("state");
    m_Icon = dynamic_cast<uikit::Loader*>(stage->ChildByPath("stageIcon"));
    m_StageSerialNumber = dynamic_cast<uikit::TextField*>(stage->ChildByPath("number"));
    // The click holds this, so the item must stay alive at the same address for as long as the
    // component can be tapped.
    stage->SetClick([this] { OnOpenStageDetailsRanksForm(); });
}

void StageItem::SetShow(const VOStageInfo& vOStageInfo, bool ani) {
    if (m_AniCtr != nullptr) m_AniCtr->SetSelectedIndex(ani ? 1 : 0);
    m_VOStageInfo = vOStageInfo;
    if (m_Situation != nullptr) m_Situation->SetSelectedIndex(vOStageInfo.StageState);
    if (m_Icon != nullptr) {
        const std::string item = fw::Text::Format("icon_monster_{0}_01_gk", vOStageInfo.MonsterExhibitID);
        const std::string url = DataTableUtility::UiItemUrl(IconPackage, item);
        // An empty table result falls back to the item name inside IconPackage: monster 12 gives
        // icon_monster_12_01_gk.
        m_Icon->SetUrl(url.empty() ? "ui://" + std::string(IconPackage) + "/" + item : url);
    }
    if (m_StageSerialNumber != nullptr) m_StageSerialNumber->SetText(vOStageInfo.StageTitle);
}

void StageItem::OnOpenStageDetailsRanksForm() {
    int result = 1;
    if (m_VOStageInfo.StageState == StateLocked) {
        // Only a locked stage reports 0; unlocked and passed stages both report 1.
        result = 0;
        PlayFormSound(SoundRefused);
        if (auto hint = ChapterManager::Instance().CheckStageUnlockStatus(m_VOStageInfo.StageId))
            CommonUtilityUI::FlyUIText(*hint);
    } else {
        PlayFormSound(SoundOpen);
    }
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->ClickBtn(m_VOStageInfo.SdkReportIndex,
                      m_VOStageInfo.StageTitle + "难度：" + std::to_string(m_VOStageInfo.StageDifficulty),
                      result);
}

} // namespace game
