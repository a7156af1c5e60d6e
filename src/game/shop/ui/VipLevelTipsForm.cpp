/*
 * Builds the comparison between two VIP levels' privilege rows and feeds it to a list. OnInit
 * binds the controls and effects; a real opening then groups the old level's privilege ids by type
 * in m_BeforeType, collects the new level's rows in m_CurVipInfos and sorts them. The list's
 * renderer reads both back through DescribeRow, so they must be filled before the item count is
 * set.
 */
#include "game/shop/ui/VipLevelTipsForm.h"

#include <algorithm>
#include <string>

#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/UIEffectComponent.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/shop/VOVipInfo.h"
#include "game/shop/VipManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using formchildren::At;
using formchildren::SetPage;
using formchildren::SetText;

constexpr int SoundClose = 40100;
constexpr int EffectIds[] = {10035, 10036};
constexpr int ThousandthsType = 1;
constexpr const char* NoAdsIcon = "<img src='ui://k4mt6u60dznh2i'width='30' height='30'/>";

const DRVip* RowById(int id) {
    for (const DRVip* row : VipManager::GetAllDrData())
        if (row != nullptr && row->Id() == id) return row;
    return nullptr;
}

const DRVipPrivilegeLib* PrivilegeRow(int id) {
    const DRVipPrivilegeLib* row = nullptr;
    return DataTableUtility::TryGetVipPrevilegeById(id, row) ? row : nullptr;
}

// Guards the reads of RewardType()[1] below; a privilege with fewer than two entries is matched by
// its type alone.
bool IsItemReward(const DRVipPrivilegeLib& privilege) {
    return privilege.RewardType().size() >= 2;
}

bool ListsItem(const DRVipPrivilegeLib& row, int item) {
    const std::vector<int>& kinds = row.RewardType();
    return std::find(kinds.begin(), kinds.end(), item) != kinds.end();
}

} // namespace

void VipLevelTipsForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    SetText(UI, "continueTips", LocalizedText("text_recruit_3_info_continue"));
    SetText(UI, "content.title", LocalizedText("text_vip_VIPupgrade"));
    m_BeForVipLevelText = At<uikit::TextField>(UI, "content.beforeLevel");
    m_CurVipLevelText = At<uikit::TextField>(UI, "content.curLevel");
    m_SelectBar = At<uikit::ListView>(UI, "content.list");
    if (m_SelectBar != nullptr)
        m_SelectBar->SetItemRenderer([this](int i, uikit::GObject* item) { RenderRow(i, item); });
    if (auto* bg = At<uikit::Button>(UI, "bg")) bg->SetClick([this] { OnBgClick(); });
    uikit::Transition* open = UI->GetTransition("OpenAni_0");
    // Index and holder name go together: 10035 is shown on effect0 and 10036 on effect1. A missing
    // holder skips just its own effect.
    for (size_t i = 0; i < std::size(EffectIds); ++i) {
        const std::string holder = "effect" + std::to_string(i);
        auto* graph = At<uikit::GGraph>(UI, holder);
        if (graph == nullptr) continue;
        if (UIEffectComponent* effects = GameEntry::UIEffect())
            effects->ShowUIEffect(EffectIds[i], *graph, nullptr);
        // The fireworks burst at the opening's label of their holder.
        if (open != nullptr) open->OnLabel(holder, [graph] { graph->SetVisible(true); });
    }
}

void VipLevelTipsForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI) return;
    // Closing is barred until the opening transition's callback. Without that transition no
    // callback would come, so the else branch allows it at once.
    m_IsCanClose = false;
    if (UI != nullptr) {
        if (uikit::Transition* open = UI->GetTransition("OpenAni_0")) {
            open->Play([this] { m_IsCanClose = true; });
        } else {
            m_IsCanClose = true;
        }
        if (auto* content = At<uikit::GComponent>(UI, "content"))
            if (uikit::Transition* t0 = content->GetTransition("t0")) t0->Play();
    }
    // The pointer form of any_cast gives null rather than throwing when the data holds no int; the
    // previous grade is then shown as 0 and every privilege counts as new.
    const int* beforeId = std::any_cast<int>(&userData);
    VipManager& vip = VipManager::Instance();
    const DRVip* before = beforeId != nullptr ? RowById(*beforeId) : nullptr;
    const DRVip* current = RowById(vip.GetPlayerCurrentVipId());
    if (m_BeForVipLevelText != nullptr)
        m_BeForVipLevelText->SetText(std::to_string(before != nullptr ? before->VIPgrade() : 0));
    if (m_CurVipLevelText != nullptr)
        m_CurVipLevelText->SetText(std::to_string(vip.GetPlayerCurrentVipGrade()));
    if (vip.GetPlayerCurrentVipGrade() == 1)
        if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10033, "1", "Int_VIP界面");

    // Cleared first because a form opened again would otherwise keep the last comparison. Ids
    // without a row are dropped here, so each type present as a key has at least one id.
    m_BeforeType.clear();
    if (before != nullptr)
        for (int id : before->VIPprivilege())
            if (const DRVipPrivilegeLib* privilege = PrivilegeRow(id))
                m_BeforeType[privilege->PrivilegeType()].push_back(id);
    m_CurVipInfos.clear();
    if (current != nullptr)
        for (int id : current->VIPprivilege())
            if (const DRVipPrivilegeLib* privilege = PrivilegeRow(id)) m_CurVipInfos.push_back(privilege);
    // What the level brings first, then what it carries over or raises.
    if (!m_BeforeType.empty())
        std::stable_sort(m_CurVipInfos.begin(), m_CurVipInfos.end(),
                         [this](const DRVipPrivilegeLib* a, const DRVipPrivilegeLib* b) {
                             // The stable sort keeps the level's own order inside both groups:
                             // rows 0 to 3 being held, new, held, new come out as 1, 3, 0, 2. With
                             // nothing held before, all rows are new and the sort is skipped.
                             return !HeldBefore(*a) && HeldBefore(*b);
                         });
    // Comes last because the renderer indexes m_CurVipInfos, which must have its final size and
    // order by now.
    if (m_SelectBar != nullptr) m_SelectBar->SetItemCount(static_cast<int>(m_CurVipInfos.size()));
}

void VipLevelTipsForm::OnBgClick() {
    if (!m_IsCanClose) return;
    PlayFormSound(SoundClose);
    Close();
}

// Decides the sort group. A type absent before is new, a type without an item counts as held, and
// an item reward is held when every earlier privilege of its type lists the item.
bool VipLevelTipsForm::HeldBefore(const DRVipPrivilegeLib& privilege) const {
    const auto found = m_BeforeType.find(privilege.PrivilegeType());
    if (found == m_BeforeType.end()) return false;
    if (!IsItemReward(privilege)) return true;
    const int item = privilege.RewardType()[1];
    for (int id : found->second) {
        const DRVipPrivilegeLib* previous = PrivilegeRow(id);
        if (previous == nullptr || !ListsItem(*previous, item)) return false;
    }
    return true;
}

// Takes the first match in the old level's order. For an item reward the type is not enough: the
// earlier row must list the same item, or the raise would be measured against a different reward.
const DRVipPrivilegeLib* VipLevelTipsForm::PreviousOf(const DRVipPrivilegeLib& privilege) const {
    const auto found = m_BeforeType.find(privilege.PrivilegeType());
    if (found == m_BeforeType.end()) return nullptr;
    for (int id : found->second) {
        const DRVipPrivilegeLib* previous = PrivilegeRow(id);
        if (previous == nullptr) continue;
        if (!IsItemReward(privilege) || ListsItem(*previous, privilege.RewardType()[1])) return previous;
    }
    return nullptr;
}

VipLevelTipsForm::Row VipLevelTipsForm::DescribeRow(const DRVipPrivilegeLib& privilege) const {
    Row row;
    const DRVipPrivilegeLib* previous = PreviousOf(privilege);
    row.isNew = previous == nullptr;
    if (previous != nullptr) {
        // With an earlier value above zero the raise is the difference: 150 after 100 gives 50,
        // which ShownNumber turns into the displayed figure. A displayed 5 reads "+5%" for
        // Numerictype 1 and "+5" otherwise; a displayed 0 leaves the text empty.
        const float v = privilege.Numericalvalue();
        const float p = previous->Numericalvalue();
        const float d = p > 0 ? v - p : p;
        const float shown = VOVipInfo::ShownNumber(privilege, d);
        if (shown != 0)
            row.addText =
                fw::Text::Format("+{0}", shown) + (privilege.Numerictype() == ThousandthsType ? "%" : "");
    }
    row.desc = VOVipInfo::PrivilegeText(privilege, false);
    if (VOVipInfo::IsNoAdsType(privilege.PrivilegeType())) row.desc += NoAdsIcon;
    return row;
}

void VipLevelTipsForm::RenderRow(int index, uikit::GObject* item) {
    uikit::GComponent* com = item != nullptr ? item->AsCom() : nullptr;
    if (com == nullptr || index < 0 || static_cast<size_t>(index) >= m_CurVipInfos.size()) return;
    const Row row = DescribeRow(*m_CurVipInfos[static_cast<size_t>(index)]);
    SetPage(com, "type", row.isNew ? 1 : 0);
    SetPage(com, "c2", row.addText.empty() ? 0 : 1);
    // Written even when empty, so an item drawn again for another row does not keep the old raise.
    SetText(com, "AddText", row.addText);
    SetText(com, "desc", row.desc);
    if (auto* icon = At<uikit::Loader>(com, "icon"))
        icon->SetUrl(CommonUtilityUI::GetLocalizationImgUrl(row.isNew ? "NEW" : "PREVIEW"));
}

} // namespace game
