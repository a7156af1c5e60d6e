/*
 * Shows floating combat texts of four kinds and recycles the items that draw them. A show request
 * takes a free item or makes one, works out its point on the layer, starts its timeline and lists
 * it as in use. The frame update advances the listed items and puts finished ones back on the free
 * list. A pool owns its items, while the free and in-use lists hold plain pointers to them. A
 * kind's pool has to be created before its texts can show.
 */
#include "game/core/FlyTextComponent.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/core/CameraComponent.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/GameEntry.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"

namespace game {

namespace {
size_t Slot(FlyTextTypeEnum type) {
    return static_cast<size_t>(type);
}
bool Known(FlyTextTypeEnum type) {
    const int v = static_cast<int>(type);
    return v >= 0 && v < FlyTextComponent::KindCount;
}
} // namespace

FlyTextComponent::FlyTextComponent() : m_InstanceRoot(std::make_shared<uikit::GComponent>()) {
    SetFrameworkPriority(CustomComponentOrder::Of("FlyTextComponent"));
    m_InstanceRoot->SetName("FlyTextLayer");
    m_InstanceRoot->SetTouchable(false);
}

FlyTextComponent::~FlyTextComponent() = default;

// The points lie on an arc of radius 75, from -135 to 135 degrees in steps of 30, with the
// vertical part made positive so that no number starts below its object. Index 0 gives (-53, 53)
// and index 4 gives (72, 19). Indices i and 9 - i share a point, but one of them is odd, so Place
// sends the two drifting opposite ways.
const std::array<engine::Vector2, FlyTextComponent::ReducePointsCount>& FlyTextComponent::ReducePoints() {
    static const std::array<engine::Vector2, ReducePointsCount> points = [] {
        std::array<engine::Vector2, ReducePointsCount> out{};
        constexpr float pi = 3.14159265358979f;
        for (int i = 0; i < ReducePointsCount; ++i) {
            const float angle = static_cast<float>(i) * (3.f * pi / 2.f) / 9.f - 3.f * pi / 4.f;
            out[static_cast<size_t>(i)] =
                engine::Vector2(std::trunc(static_cast<float>(CONST_OFFSET) * std::cos(angle)),
                                std::fabs(std::trunc(static_cast<float>(CONST_OFFSET) * std::sin(angle))));
        }
        return out;
    }();
    return points;
}

// The capacity only reserves room in the lists; Spawn makes items past it when none is free. A
// negative capacity reserves nothing, as the cast to size_t would otherwise turn it into a huge
// request.
void FlyTextComponent::CreateObjectPool(FlyTextTypeEnum type, int capacity) {
    if (!Known(type) || m_Pools[Slot(type)]) return;
    auto pool = std::make_unique<Pool>();
    pool->name = std::string(engine::EnumName(type));
    pool->capacity = capacity;
    pool->items.reserve(static_cast<size_t>(std::max(0, capacity)));
    pool->free.reserve(static_cast<size_t>(std::max(0, capacity)));
    m_Using[Slot(type)].reserve(static_cast<size_t>(std::max(0, capacity)));
    m_Pools[Slot(type)] = std::move(pool);
}

const FlyTextComponent::Pool* FlyTextComponent::GetPool(FlyTextTypeEnum type) const {
    return Known(type) ? m_Pools[Slot(type)].get() : nullptr;
}

FlyTextComponent::Pool* FlyTextComponent::PoolOf(FlyTextTypeEnum type) {
    return Known(type) ? m_Pools[Slot(type)].get() : nullptr;
}

int FlyTextComponent::PoolCount() const {
    return static_cast<int>(
        std::count_if(m_Pools.begin(), m_Pools.end(), [](const auto& p) { return p != nullptr; }));
}

const std::vector<FlyTextItemBase*>& FlyTextComponent::InUse(FlyTextTypeEnum type) const {
    static const std::vector<FlyTextItemBase*> none;
    return Known(type) ? m_Using[Slot(type)] : none;
}

// The multiple is copied into the item, so changing a Multiple field later affects only items made
// afterwards, not those already pooled.
std::unique_ptr<FlyTextItemBase> FlyTextComponent::MakeItem(FlyTextTypeEnum type) const {
    switch (type) {
    case FlyTextTypeEnum::ADD:
        return std::make_unique<FlyTextItemAddHp>(MultipleAdd);
    case FlyTextTypeEnum::REDUCE:
        return std::make_unique<FlyTextItemReduceHp>(MultipleReduce);
    case FlyTextTypeEnum::REDUCE_CRIT:
        return std::make_unique<FlyTextItemReduceHpCrit>(MultipleCrit);
    case FlyTextTypeEnum::INVINCIBLE:
        return std::make_unique<FlyTextItemInvincible>(MultipleInvincible);
    }
    throw std::runtime_error("找不到对应类型的飘字Item!");
}

// The returned item is in neither the free list nor the in-use list: the caller has to add it to
// m_Using, or Advance will not reach it.
FlyTextItemBase* FlyTextComponent::Spawn(FlyTextTypeEnum type) {
    Pool* pool = PoolOf(type);
    if (pool == nullptr) {
        fw::Log::Error("类型为" + std::string(engine::EnumName(type)) + "的飘字对象池未初始化！");
        return nullptr;
    }
    if (!pool->free.empty()) {
        FlyTextItemBase* item = pool->free.back();
        pool->free.pop_back();
        return item;
    }
    std::unique_ptr<FlyTextItemBase> made = MakeItem(type);
    auto text = std::make_shared<uikit::TextField>();
    text->SetName(pool->name);
    text->SetTouchable(false);
    m_InstanceRoot->Add(text);
    made->OnInit(std::move(text));
    ++pool->created;
    // Moving the unique_ptr leaves the item itself in place, so pointers handed out earlier
    // survive the vector's growth.
    pool->items.push_back(std::move(made));
    return pool->items.back().get();
}

bool FlyTextComponent::LayerPoint(const FlyTextData& data, engine::Vector2 lift, engine::Vector2& out) const {
    const engine::Transform* target = data.TargetTrans.Get();
    engine::Camera* main = engine::Camera::Main();
    engine::Camera* stage = m_StageCameraOverride.Get();
    if (stage == nullptr)
        if (CameraComponent* cameras = GameEntry::Camera()) stage = cameras->StageCamera();
    // The stage camera only has to exist; the point comes from the main camera and the screen
    // size. On failure out is left untouched.
    if (target == nullptr || main == nullptr || stage == nullptr) return false;
    const engine::Vector3 screen = main->WorldToScreen(target->Position());
    // The layer covers the screen with its origin at the centre, in screen pixels.
    const float w = static_cast<float>(engine::Screen::Main().Width());
    const float h = static_cast<float>(engine::Screen::Main().Height());
    // On a 1080 by 1920 screen, an object seen at (540, 1000) with a lift of 60 lands at (0, 100).
    out = engine::Vector2(screen.x + lift.x - w * 0.5f, screen.y + lift.y - h * 0.5f);
    return true;
}

void FlyTextComponent::Place(FlyTextItemBase& item, FlyTextData& data) {
    engine::Vector2 lift(0.f, 0.f);
    switch (data.FlyTextType) {
    case FlyTextTypeEnum::ADD:
        lift.y = 60.f;
        break;
    case FlyTextTypeEnum::REDUCE_CRIT:
        lift.y = 150.f;
        break;
    case FlyTextTypeEnum::REDUCE:
        m_ReducePointIndex = m_Random.Range(0, ReducePointsCount);
        lift = ReducePoints()[static_cast<size_t>(m_ReducePointIndex)];
        // Odd indices drift right, even ones left. The damage item's Build reads this from its
        // copy of the data, so it has to be set before OnShow.
        data.FlyDirection = m_ReducePointIndex % 2 == 1 ? 1 : -1;
        break;
    case FlyTextTypeEnum::INVINCIBLE:
        break;
    }
    engine::Vector2 at;
    // A point that cannot be converted leaves the item where it stood; it still animates.
    if (LayerPoint(data, lift, at)) item.Place(at.x, at.y);
}

void FlyTextComponent::ShowFlyText(FlyTextData data) {
    if (!m_IsEnabled) return;
    FlyTextItemBase* item = Spawn(data.FlyTextType);
    if (item == nullptr) return;
    // Place comes before OnShow, which copies the data and draws the first frame at the stored
    // position. An unknown kind has no pool and has already returned above, so the indexing below
    // stays in range.
    Place(*item, data);
    item->OnShow(data);
    m_Using[Slot(data.FlyTextType)].push_back(item);
    ++m_Shown[Slot(data.FlyTextType)];
}

void FlyTextComponent::ShowInvincibleFlyText(FlyTextData data) {
    if (!m_IsEnabled) return;
    data.FlyTextType = FlyTextTypeEnum::INVINCIBLE;
    auto& using_ = m_Using[Slot(FlyTextTypeEnum::INVINCIBLE)];
    // The remembered pointer is not cleared when the text ends; membership of the in-use list
    // tells whether it still shows.
    if (m_InvincibleItem != nullptr &&
        std::find(using_.begin(), using_.end(), m_InvincibleItem) != using_.end())
        return;
    FlyTextItemBase* item = Spawn(FlyTextTypeEnum::INVINCIBLE);
    if (item == nullptr) return;
    m_InvincibleItem = item;
    Place(*item, data);
    item->OnShow(data);
    using_.push_back(item);
    ++m_Shown[Slot(FlyTextTypeEnum::INVINCIBLE)];
}

// Call this once per showing, with an item in use: it joins the free list without a check for
// being there already. The type is fixed by the item's class, so it can still be read after OnHide
// has cleared the data.
void FlyTextComponent::HideFlyTextItem(FlyTextItemBase* item) {
    if (item == nullptr) return;
    item->OnHide();
    const FlyTextTypeEnum type = item->Type();
    if (Pool* pool = PoolOf(type)) pool->free.push_back(item);
    auto& using_ = m_Using[Slot(type)];
    using_.erase(std::remove(using_.begin(), using_.end(), item), using_.end());
}

void FlyTextComponent::HideAllFlyTextItems() {
    // Does the work of HideFlyTextItem inline, since that method erases from the list being walked
    // here.
    for (size_t k = 0; k < m_Using.size(); ++k) {
        for (FlyTextItemBase* item : m_Using[k]) {
            item->OnHide();
            if (m_Pools[k]) m_Pools[k]->free.push_back(item);
        }
        m_Using[k].clear();
    }
}

// Compacts each in-use list while walking it: kept never passes the read position, so only entries
// already read are overwritten. With three items and the second finished, the third moves to slot
// 1 and the list shrinks to two, order unchanged.
void FlyTextComponent::Advance(float elapsed) {
    for (size_t k = 0; k < m_Using.size(); ++k) {
        std::vector<FlyTextItemBase*>& using_ = m_Using[k];
        const bool follows = k == Slot(FlyTextTypeEnum::INVINCIBLE);
        size_t kept = 0;
        for (FlyTextItemBase* item : using_) {
            if (item->Advance(elapsed)) {
                // The timeline's end hands the item back.
                item->OnHide();
                if (m_Pools[k]) m_Pools[k]->free.push_back(item);
                continue;
            }
            // The miss text stays over its moving hero.
            engine::Vector2 at;
            if (const FlyTextData* data = item->Data();
                follows && data != nullptr && LayerPoint(*data, {0.f, 60.f}, at))
                item->Place(at.x, at.y);
            using_[kept++] = item;
        }
        using_.resize(kept);
    }
}

void FlyTextComponent::OnFrameUpdate() {
    Advance(engine::Time::DeltaTime());
}

} // namespace game
