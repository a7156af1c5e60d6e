/*
 * Keeps an arrow on the panel for each guided target that lies outside it, showing the direction
 * and the hero's distance. Arrows change only when a BattleShowGuidePointEventArgs arrives:
 * OnUpdateShowPoint returns that kind's old arrows to a pool, and PlaceArrow converts each target
 * to panel units, skips those in view and takes an arrow from the pool or the package.
 * SetUiPosOvDistance then puts it at the edge or on a circle. Arrows in use sit in m_DirectionDic
 * by kind, idle ones in m_ArrowObjectPool by item name.
 */
#include "game/battle/ui/BattleFormPointGuidePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/core/EnumTraits.h"
#include "framework/DataNodeComponent.h"
#include "framework/EventHandler.h"
#include "game/battle/BattleManager.h"
#include "game/battle/events/BattleShowGuidePointEventArgs.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/BattleModeEnum.h"
#include "game/entity/PlayerSystem.h"
#include "game/ui/ChildViews.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Package.h"
#include "uikit/Stage.h"

namespace game {

namespace {

constexpr const char* ArrowPackage = "Battle";

// One view shared by every panel. Its hero and toLocal functions replace the battle's hero and the
// camera when set; when empty, the battle's own are used.
BattleFormPointGuidePanel::View& CurrentView() {
    static BattleFormPointGuidePanel::View view;
    return view;
}

// An empty result makes OnUpdateShowPoint ignore the event and leave the arrows on screen as they
// are.
std::optional<engine::Vector3> HeroPosition() {
    if (CurrentView().hero) return CurrentView().hero();
    PlayerSystem* hero = BattleManager::Instance().GetMainRole();
    if (hero == nullptr) return std::nullopt;
    return hero->CachedTransform().Position();
}

// The topmost component of the panel's tree: the screen the form covers.
const uikit::GObject* TreeRoot(const uikit::GObject* object) {
    while (object != nullptr && object->Parent() != nullptr)
        object = object->Parent();
    return object;
}

// The name picks the package item and is also the pool's key, so a returned arrow is only reused
// for the same look.
std::string AirBoxItem(AirDropItemTypeEnum kind) {
    switch (kind) {
    case AirDropItemTypeEnum::FROZON:
        return "battle_direction_xuehua";
    case AirDropItemTypeEnum::STOP_TIME:
        return "battle_direction_shalou";
    case AirDropItemTypeEnum::SUPER_BOMB:
        return "battle_direction_huojian";
    case AirDropItemTypeEnum::TEAM_STRENGTH:
        return "battle_direction_yaoji";
    default:
        return "battle_direction_airbox";
    }
}

bool IsSpiderBattle() {
    // Chapter is assumed when the data node or its entry is absent, so air box arrows then stay
    // off.
    std::string mode = std::string(engine::EnumName(BattleModeEnum::CHAPTER));
    if (fw::DataNodeComponent* nodes = GameEntry::DataNode())
        mode = nodes->TryGetData<std::string>(Constant::ProcedureData::CurrentBattleMode).value_or(mode);
    return mode == engine::EnumName(BattleModeEnum::SPIDER);
}

// Height counts too, so a target straight above the hero is not at distance 0.
float Distance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

void BattleFormPointGuidePanel::SetView(View view) {
    CurrentView() = std::move(view);
}

BattleFormPointGuidePanel::~BattleFormPointGuidePanel() = default;

// Takes the width from the topmost component and the height from the panel's root, both cut to
// whole units. PlaceArrow's test for being in view and both arrow layouts rely on these values.
void BattleFormPointGuidePanel::OnInitUI(uikit::GComponent* root) {
    const uikit::GObject* screen = TreeRoot(root);
    m_ScaledPixelWidth = static_cast<int>(screen->Width());
    m_ScaledPixelHeight = static_cast<int>(root->Height());
    m_ScreenCenterPoint = {static_cast<float>(m_ScaledPixelWidth / 2),
                           static_cast<float>(m_ScaledPixelHeight / 2)};
}

void BattleFormPointGuidePanel::SubscribeEvents() {
    // The highest counts start afresh with each subscription.
    m_MostShown.clear();
    SubscribeGameEvent(BattleShowGuidePointEventArgs::EventId(),
                       fw::EventHandler::Of(this, &BattleFormPointGuidePanel::OnUpdateShowPoint));
}

void BattleFormPointGuidePanel::UnsubscribeEvents() {
    UnsubscribeGameEvent(BattleShowGuidePointEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleFormPointGuidePanel::OnUpdateShowPoint));
}

void BattleFormPointGuidePanel::OnClose() {
    UIPanelLogicBase::OnClose();
    // Arrows in use are taken off the root and dropped, not pooled as in ReturnAll. Idle arrows
    // stay in the pool.
    for (auto& [kind, shown] : m_DirectionDic)
        for (Shown& s : shown)
            if (Root() != nullptr) Root()->RemoveChild(s.arrow.get());
    m_DirectionDic.clear();
}

// The pointers do not own the arrows, and the next event of this kind can take the same arrows off
// the panel.
std::vector<uikit::GObject*> BattleFormPointGuidePanel::Arrows(GuideTypeEnum kind) const {
    std::vector<uikit::GObject*> arrows;
    if (auto found = m_DirectionDic.find(kind); found != m_DirectionDic.end())
        for (const Shown& s : found->second)
            arrows.push_back(s.arrow.get());
    return arrows;
}

void BattleFormPointGuidePanel::ReturnAll(GuideTypeEnum kind) {
    auto found = m_DirectionDic.find(kind);
    if (found == m_DirectionDic.end()) return;
    for (Shown& s : found->second) {
        // The child must come off before the move below, which leaves s.arrow empty. The emptied
        // entries are then cleared together.
        if (Root() != nullptr) Root()->RemoveChild(s.arrow.get());
        m_ArrowObjectPool[s.item].push_back(std::move(s.arrow));
    }
    found->second.clear();
}

void BattleFormPointGuidePanel::CountShown(GuideTypeEnum kind) {
    // Counts the arrows really placed, not the targets in the event: targets in view have none.
    const int shown = static_cast<int>(m_DirectionDic[kind].size());
    int& most = m_MostShown[kind];
    most = std::max(most, shown);
}

void BattleFormPointGuidePanel::OnUpdateShowPoint(void*, const fw::GameEventArgs& e) {
    const auto& points = static_cast<const BattleShowGuidePointEventArgs&>(e);
    const std::optional<engine::Vector3> hero = HeroPosition();
    if (!hero || Root() == nullptr) return;
    switch (points.GuideType) {
    case GuideTypeEnum::AirBox: {
        // Leaves before ReturnAll, so outside the spider mode the event changes nothing.
        if (!IsSpiderBattle()) return;
        ReturnAll(GuideTypeEnum::AirBox);
        if (points.ShowPointDictAirDrop)
            for (const auto& [id, box] : *points.ShowPointDictAirDrop)
                PlaceArrow(GuideTypeEnum::AirBox, std::to_string(id), AirBoxItem(box.airDropType), *hero,
                           box.Vector, -1);
        CountShown(GuideTypeEnum::AirBox);
        break;
    }
    case GuideTypeEnum::RoleCompose: {
        ReturnAll(GuideTypeEnum::RoleCompose);
        if (points.ShowPointDictRole)
            for (const auto& [id, role] : *points.ShowPointDictRole)
                PlaceArrow(GuideTypeEnum::RoleCompose, std::to_string(id), "battle_direction_role", *hero,
                           role.Vector, -1);
        CountShown(GuideTypeEnum::RoleCompose);
        break;
    }
    case GuideTypeEnum::DropItem: {
        // Only the nearest drop gets an arrow, so at most one of this kind is on screen. The old
        // one goes first, even when the event carries no drops.
        ReturnAll(GuideTypeEnum::DropItem);
        if (!points.ShowPointDictDropItem) return;
        std::optional<engine::Vector3> nearest;
        DropItemTypeEnum nearestKind = DropItemTypeEnum::Null;
        std::string nearestKey;
        int best = 0;
        for (const auto& [kind, positions] : *points.ShowPointDictDropItem)
            for (size_t i = 0; i < positions.size(); ++i) {
                // Distances are compared as whole units and a tie goes to the later item: 7.2
                // followed by 7.9 counts as 7 and 7, and the second is kept.
                const int distance = static_cast<int>(Distance(*hero, positions[i]));
                if (nearest && distance > best) continue;
                best = distance;
                nearest = positions[i];
                nearestKind = kind;
                nearestKey = std::string(engine::EnumName(kind)) + std::to_string(i);
            }
        if (!nearest) {
            CountShown(GuideTypeEnum::DropItem);
            return;
        }
        const int k = static_cast<int>(nearestKind);
        // Kinds 2, 3 and 4 select pages 1, 2 and 3 of the arrow; all others use page 0.
        PlaceArrow(GuideTypeEnum::DropItem, nearestKey, "battle_direction_dropItem", *hero, *nearest,
                   k >= 2 && k <= 4 ? k - 1 : 0);
        CountShown(GuideTypeEnum::DropItem);
        break;
    }
    default:
        break;
    }
}

// Returns false with nothing added when the target cannot be converted, is in view, or no arrow
// can be had. A page of -1 leaves the arrow's controller alone.
bool BattleFormPointGuidePanel::PlaceArrow(GuideTypeEnum kind, const std::string& key,
                                           const std::string& item, const engine::Vector3& hero,
                                           const engine::Vector3& target, int page) {
    std::optional<engine::Vector2> local;
    if (CurrentView().toLocal) {
        local = CurrentView().toLocal(target);
    } else if (engine::Camera* camera = engine::Camera::Main()) {
        const float w = static_cast<float>(engine::Screen::Main().Width());
        const float h = static_cast<float>(engine::Screen::Main().Height());
        const uikit::GObject* screen = TreeRoot(Root());
        if (w > 0.f && h > 0.f) {
            const engine::Vector3 s = camera->WorldToScreen(target);
            // Screen pixels (origin at the bottom) into the screen's UI units, then into the panel's.
            const engine::Vector2 global(s.x * screen->Width() / w, (h - s.y) * screen->Height() / h);
            local = Root()->ToLocal(global);
        }
    }
    if (!local) return false;
    const engine::Vector2 p = *local;
    // The borders count as in view, so a target exactly on the edge gets no arrow.
    if (p.x >= 0.f && p.x <= static_cast<float>(m_ScaledPixelWidth) && p.y >= 0.f &&
        p.y <= static_cast<float>(m_ScaledPixelHeight))
        return false;

    ArrowPtr arrow;
    // Reuses the arrow that has been idle longest; a new one is created only when this item's pool
    // is empty.
    std::deque<ArrowPtr>& pool = m_ArrowObjectPool[item];
    if (!pool.empty()) {
        arrow = std::move(pool.front());
        pool.pop_front();
    } else if (uikit::Stage* stage = uikit::Stage::Current()) {
        arrow = stage->Packages().CreateObject(ArrowPackage, item);
    }
    if (!arrow) return false;
    Root()->Add(arrow);
    arrow->SetVisible(true);
    // A pooled arrow still has the page of its last use, so the page is set again each time.
    if (page >= 0)
        if (uikit::Controller* controller = childviews::ControllerOf(arrow.get()))
            controller->SetSelectedIndex(page);
    // The arrow is copied, not moved, because the next line still needs it.
    m_DirectionDic[kind].push_back({key, arrow, item});
    SetUiPosOvDistance(*arrow, kind, p, Distance(hero, target));
    return true;
}

void BattleFormPointGuidePanel::SetUiPosOvDistance(uikit::GObject& arrow, GuideTypeEnum kind,
                                                   const engine::Vector2& p, float distance) {
    const float w = arrow.Width();
    const float h = arrow.Height();
    if (kind != GuideTypeEnum::LittleMonster)
        childviews::SetText(&arrow, "dir", std::to_string(static_cast<int>(distance)) + "M");
    uikit::GObject* edge =
        kind != GuideTypeEnum::RoleCompose ? childviews::At<uikit::GObject>(&arrow, "arrow") : nullptr;
    if (edge != nullptr) {
        // The arrow's centre is kept half its size inside the border, then turned into the top
        // left corner SetXY takes. On a panel 720 wide with an arrow 100 wide, x = 900 is held at
        // 670 and left becomes 620.
        const float left =
            std::clamp(p.x, w / 2.f, static_cast<float>(m_ScaledPixelWidth) - w / 2.f) - w / 2.f;
        const float top =
            std::clamp(p.y, h / 2.f, static_cast<float>(m_ScaledPixelHeight) - h / 2.f) - h / 2.f;
        arrow.SetXY(left, top);
        // The angle runs from the arrow's held centre to the real target, so it still points right
        // after being pushed inwards.
        edge->SetRotation(CommonUtility::Axis2Angle(p.x - (left + w / 2.f), p.y - (top + h / 2.f), true));
        return;
    }
    // The circle depends on the width alone: 720 wide with an arrow of 100 gives a radius of 310.
    // A target 600 right and 800 below the centre is 1000 away, so the scale is 0.31 and the arrow
    // sits 186 right and 248 below.
    const int radius = m_ScaledPixelWidth / 2 - static_cast<int>(w) / 2;
    const float dx = p.x - m_ScreenCenterPoint.x;
    const float dy = p.y - m_ScreenCenterPoint.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A target exactly at the centre has no direction; scale 0 avoids the division and leaves the
    // arrow at the centre.
    const float scale = length > 0.f ? static_cast<float>(radius) / length : 0.f;
    const engine::Vector2 centre(m_ScreenCenterPoint.x + dx * scale, m_ScreenCenterPoint.y + dy * scale);
    arrow.SetXY(centre.x - w / 2.f, centre.y - h / 2.f);
    // Turned 90 degrees further than the edge layout's child for the same direction.
    if (uikit::GObject* big = childviews::At<uikit::GObject>(&arrow, "bigArrow"))
        big->SetRotation(CommonUtility::Axis2Angle(p.x - centre.x, p.y - centre.y, true) + 90.f);
}

} // namespace game
