/*
 * Draws each running skill cooldown as an icon that climbs from a bottom point to a top point, and
 * shows a panel with one skill's title and text. On each update the ladder reads the skill
 * manager's cooldown table, makes icons for new entries, moves them by their progress and drops
 * those that are done. Two maps keyed by sign id, one for components and one for their logic
 * items, must change together. Icons are not erased while those maps are being walked: m_Popped,
 * m_Finished and BackPool hold them for a later step of the refresh, or for the next one.
 */
#include "game/battle/ui/BattleFormSkillCDPanel.h"

#include <algorithm>

#include "framework/Log.h"
#include "game/battle/BattleManager.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/data/DataTableUtility.h"
#include "game/skills/RoleSkillManager.h"
#include "game/ui/LocalizedText.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/Stage.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {
constexpr float PopFraction = 0.99f;
// Equals the progress at which ProgressPosition starts to scale the icon, so growth begins without
// a jump in size.
constexpr float HalfSize = 0.5f;
constexpr int ClickSound = 40012;
} // namespace

// ---- Icon ----

void BattleFormSkillCDIconItem::OnInitUI(uikit::GComponent* root) {
    if (uikit::GComponent* item = root->ComponentByPath("NewSkillItem"))
        m_IconLoader = dynamic_cast<uikit::Loader*>(item->Child("SkillCDIconLoader"));
}

void BattleFormSkillCDIconItem::SetInfo(int signId, float elapsed, float full) {
    m_SkillData = SkillCDData(signId, elapsed, full, false);
    if (m_IconLoader != nullptr) m_IconLoader->SetUrl(DataTableUtility::GetSkillIcon(signId, false));
    m_UIRoot->SetVisible(true);
    m_UIRoot->SetScale(HalfSize, HalfSize);
}

// Once IsMoveOver is set the position is frozen, so the pop plays where the icon last stood.
void BattleFormSkillCDIconItem::SetXY(float x, float y) {
    if (m_SkillData.IsMoveOver || m_UIRoot == nullptr) return;
    m_UIRoot->SetXY(x, y);
}

// ---- Ladder ----

BattleFormSkillCDPanel::~BattleFormSkillCDPanel() = default;

void BattleFormSkillCDPanel::OnInitUI(uikit::GComponent* root) {
    m_TopPoint = root->Child("topPoint");
    m_BottomPoint = root->Child("bottomPoint");
}

void BattleFormSkillCDPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    isPanelClosed = false;
    m_SkillItemList.clear();
    m_SkillItemDataList.clear();
    BackPool.clear();
}

// While the panel is closed, hidden or paused nothing advances, the base update included. Without
// a skill manager the refresh gets a null table and only drops icons whose pop has ended.
void BattleFormSkillCDPanel::OnUpdate(float elapseSeconds) {
    if (isPanelClosed || !IsVisible() || IsPauseSkillCD) return;
    UIPanelLogicBase::OnUpdate(elapseSeconds);
    const RoleSkillManager* skills = BattleManager::Instance().GetSkillManager();
    RefreshRoleSkill(skills != nullptr ? skills->m_SkillCDDic.get() : nullptr);
}

// Brings the icons in line with the table. The order matters: finished icons go first, so a sign
// that is still in the table gets a fresh icon in this same pass; then timers are updated, icons
// moved, and the queued removals carried out last.
void BattleFormSkillCDPanel::RefreshRoleSkill(const CooldownTable* table) {
    // The component is compared as well as the sign, so a stale entry cannot drop a newer icon
    // made for the same skill.
    for (const auto& [sign, icon] : m_Finished)
        if (auto it = m_SkillItemList.find(sign); it != m_SkillItemList.end() && it->second == icon)
            DropIcon(sign);
    m_Finished.clear();
    if (table == nullptr || table->Empty()) return;
    for (const auto& [sign, cd] : *table) {
        // A known sign only gets new times; its IsMoveOver flag stays, so a popping icon does not
        // start moving again.
        if (auto it = m_SkillItemDataList.find(sign); it != m_SkillItemDataList.end()) {
            it->second->m_SkillData.m_SkillCDTimer = cd.nowCD;
            it->second->m_SkillData.m_SkillCDTime = cd.maxCD;
            continue;
        }
        uikit::Stage* stage = uikit::Stage::Current();
        std::shared_ptr<uikit::GObject> made =
            stage != nullptr ? stage->Packages().CreateObject(IconPackage, IconItem) : nullptr;
        uikit::GComponent* icon = made != nullptr ? made->AsCom() : nullptr;
        // Ends the whole refresh: no icon moves and BackPool stays queued. The next update tries
        // again.
        if (icon == nullptr) {
            fw::Log::Error("SkillCDPanel: no icon item {0} in package {1}", IconItem, IconPackage);
            return;
        }
        // The component goes under the panel's root here, as m_SkillItemList keeps only a bare
        // pointer to it.
        m_UIRoot->Add(made);
        auto item = UIPanelLogicBase::Make<BattleFormSkillCDIconItem>(icon);
        m_SkillItemList[sign] = icon;
        item->SetInfo(sign, cd.nowCD, cd.maxCD);
        // Starts at the bottom; the progress pass below moves it to its real place in the same
        // refresh, unless it is already at the pop fraction.
        if (m_BottomPoint != nullptr) item->SetXY(m_BottomPoint->X(), m_BottomPoint->Y());
        m_SkillItemDataList[sign] = std::move(item);
    }
    // ProgressPosition adds to m_Popped the signs without a pop transition. They are dropped after
    // the loop because DropIcon erases from the map being walked.
    m_Popped.clear();
    for (auto& [sign, item] : m_SkillItemDataList)
        ProgressPosition(*item);
    for (int sign : m_Popped)
        DropIcon(sign);
    for (auto& [item, icon] : BackPool) {
        // Copied before the erase below destroys the item that holds it.
        const int sign = item->m_SkillData.m_SignID;
        if (auto it = m_SkillItemList.find(sign); it != m_SkillItemList.end() && it->second == icon) {
            m_SkillItemList.erase(it);
            icon->SetVisible(false);
            // The hidden icon leaves the ladder with its item.
            icon->RemoveFromParent();
            m_SkillItemDataList.erase(sign);
        }
    }
    BackPool.clear();
}

// Turns elapsed over full time into size and place. With 6 of 8 seconds f is 0.75: the icon is
// drawn at scale 0.75, three quarters of the way up. Below 0.5 the scale is left as SetInfo set
// it, and a full time of zero counts as no progress, which avoids the division.
void BattleFormSkillCDPanel::ProgressPosition(BattleFormSkillCDIconItem& item) {
    SkillCDData& data = item.m_SkillData;
    const float f = data.m_SkillCDTime != 0.f ? data.m_SkillCDTimer / data.m_SkillCDTime : 0.f;
    uikit::GComponent* icon = item.Root();
    if (f >= PopFraction) {
        // Later refreshes still see f above the limit, so the flag makes the pop start only once
        // per icon.
        if (!data.IsMoveOver) {
            data.IsMoveOver = true;
            const int sign = data.m_SignID;
            uikit::Transition* pop = icon != nullptr ? icon->GetTransition("t0") : nullptr;
            if (pop == nullptr) {
                m_Popped.push_back(sign);
            } else {
                // Hidden when the pop ends and dropped at the next refresh: the transition that calls back
                // belongs to the icon.
                pop->Play([this, sign, icon] {
                    // By the time the pop ends the sign may have no icon or another one, so the
                    // captured pointer is compared with the map before it is used.
                    auto it = m_SkillItemList.find(sign);
                    if (it == m_SkillItemList.end() || it->second != icon) return;
                    icon->SetVisible(false);
                    m_Finished.emplace_back(sign, icon);
                });
            }
        }
    } else if (f >= 0.5f && icon != nullptr) {
        icon->SetScale(f, f);
    }
    if (m_TopPoint == nullptr || m_BottomPoint == nullptr) return;
    const float t = std::clamp(f, 0.f, 1.f);
    item.SetXY(m_BottomPoint->X() + (m_TopPoint->X() - m_BottomPoint->X()) * t,
               m_BottomPoint->Y() + (m_TopPoint->Y() - m_BottomPoint->Y()) * t);
}

// Removes one icon from both maps and from the panel; an unknown sign does nothing.
void BattleFormSkillCDPanel::DropIcon(int signId) {
    auto it = m_SkillItemList.find(signId);
    if (it == m_SkillItemList.end()) return;
    uikit::GComponent* icon = it->second;
    m_SkillItemList.erase(it);
    // The item goes first: it holds the component it is made on.
    std::unique_ptr<BattleFormSkillCDIconItem> item;
    if (auto d = m_SkillItemDataList.find(signId); d != m_SkillItemDataList.end()) {
        item = std::move(d->second);
        m_SkillItemDataList.erase(d);
    }
    // BackPool holds bare pointers to the item and its component, so a queued entry must not
    // outlive them.
    std::erase_if(BackPool, [&](const auto& queued) { return queued.second == icon; });
    icon->SetVisible(false);
    icon->RemoveFromParent();
}

// Hides the icon at once but leaves both maps alone; the erase waits for the next refresh that has
// cooldowns to show. Asking twice for the same icon queues it once. If the sign is still in the
// table after that, the following refresh makes a new icon.
void BattleFormSkillCDPanel::RemoveSkillIcon(int signId) {
    auto it = m_SkillItemList.find(signId);
    auto d = m_SkillItemDataList.find(signId);
    if (it == m_SkillItemList.end() || d == m_SkillItemDataList.end()) return;
    BattleFormSkillCDIconItem* item = d->second.get();
    if (std::any_of(BackPool.begin(), BackPool.end(), [&](const auto& q) { return q.first == item; })) return;
    it->second->SetVisible(false);
    BackPool.emplace_back(item, it->second);
}

void BattleFormSkillCDPanel::OnClose() {
    UIPanelLogicBase::OnClose();
    isPanelClosed = true;
    // The signs are copied first because DropIcon erases from m_SkillItemList.
    std::vector<int> signs;
    for (const auto& [sign, icon] : m_SkillItemList)
        signs.push_back(sign);
    for (int sign : signs)
        DropIcon(sign);
    m_SkillItemDataList.clear();
    BackPool.clear();
    m_Finished.clear();
}

// Null when the sign has no icon. The pointer is good only until that icon is dropped, which a
// refresh or OnClose can do, so it should not be kept across frames.
BattleFormSkillCDIconItem* BattleFormSkillCDPanel::IconOf(int signId) const {
    auto it = m_SkillItemDataList.find(signId);
    return it == m_SkillItemDataList.end() ? nullptr : it->second.get();
}

uikit::GComponent* BattleFormSkillCDPanel::IconComponentOf(int signId) const {
    auto it = m_SkillItemList.find(signId);
    return it == m_SkillItemList.end() ? nullptr : it->second;
}

// ---- Description ----

void BattleFormSkillDescribePanel::OnInitUI(uikit::GComponent* root) {
    m_Title = dynamic_cast<uikit::TextField*>(root->Child("title"));
    m_Content = dynamic_cast<uikit::TextField*>(root->Child("content"));
    m_Trans = root->TransitionAt(0);
    if (auto* tips = dynamic_cast<uikit::TextField*>(root->Child("Tips")))
        tips->SetText(LocalizedText("text_chapter_1_hint"));
    if (uikit::GObject* bg = root->Child("bg")) bg->SetClick([this] { Close(); });
}

// Opening leaves the panel hidden; ShowSkillDescribePanel is what makes it visible.
void BattleFormSkillDescribePanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    SetVisible(false);
}

// Type 1 is keyed by the skill's own id, other types by the sign id their levels share: SkillId
// 1203 of type 1 gives "title_max_1203", while SignSkillId 12 of another type gives
// "title_level_12".
std::string BattleFormSkillDescribePanel::TitleKey(const VOGlobalSkillInfo& info) {
    if (info.SkillType == 1) return "title_max_" + std::to_string(info.SkillId);
    return "title_level_" + std::to_string(info.SignSkillId);
}

void BattleFormSkillDescribePanel::ShowSkillDescribePanel(const VOGlobalSkillInfo& info) {
    SetVisible(true);
    if (m_Title != nullptr) m_Title->SetText(LocalizedText(TitleKey(info)));
    if (m_Content != nullptr) m_Content->SetText(LocalizedText("content_" + std::to_string(info.SkillId)));
    if (m_Trans != nullptr) m_Trans->Play();
}

// Only hides the panel, so it can be shown again without another OnOpen.
void BattleFormSkillDescribePanel::Close() {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayUISound(*sound, ClickSound);
    SetVisible(false);
}

const std::string& BattleFormSkillDescribePanel::TitleText() const {
    // Static because the function returns a reference, which must stay valid when there is no text
    // field.
    static const std::string none;
    return m_Title != nullptr ? m_Title->Text() : none;
}

const std::string& BattleFormSkillDescribePanel::ContentText() const {
    static const std::string none;
    return m_Content != nullptr ? m_Content->Text() : none;
}

} // namespace game
