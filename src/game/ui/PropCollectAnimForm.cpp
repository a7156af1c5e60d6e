/*
 * Turns a collect event into flights of item icons over the screen. OnInit finds the widgets and
 * requests the target effects, whose callbacks fill m_ParentComDict by item id. OnPropCollect then
 * refreshes the counters and sends each item either to its registered target or, without one, to
 * the backpack. Both kinds of flier are pooled and reused. Callbacks that can outlive the form
 * hold a weak pointer to m_Alive and test it before they touch the form or its widgets.
 */
#include "game/ui/PropCollectAnimForm.h"

#include <string>
#include <utility>

#include "engine/math/Ease.h"
#include "framework/EventHandler.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/UIEffectComponent.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/ui/PropCollectAnimEventArgs.h"
#include "game/ui/PropItem.h"
#include "game/ui/UIExtension.h"
#include "tween/Sequence.h"
#include "tween/TweenManager.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/Stage.h"
#include "uikit/TextField.h"
#include "uikit/UITween.h"

namespace game {

namespace {

constexpr const char* FlierPackage = "Ui_PropCollectAnim";

} // namespace

PropCollectAnimForm::PropCollectAnimForm() = default;
// Copies the base part alone: widgets, targets and pools belong to one instance and are filled by
// its own OnInit.
PropCollectAnimForm::PropCollectAnimForm(const PropCollectAnimForm& other) : FGuiForm(other) {}
PropCollectAnimForm::~PropCollectAnimForm() {
    *m_Alive = false;
}

// Without the main component there is no item root either, and OnPropCollect then ignores its
// events.
void PropCollectAnimForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_Main = UI->Child("main") != nullptr ? UI->Child("main")->AsCom() : nullptr;
    if (m_Main == nullptr) return;
    if (uikit::GObject* root = m_Main->Child("itemroot")) m_ItemRoot = root->AsCom();
    m_MoneyCom = m_Main->Child("money");
    if (uikit::GComponent* money = m_MoneyCom != nullptr ? m_MoneyCom->AsCom() : nullptr) {
        m_MoneyText = dynamic_cast<uikit::TextField*>(money->Child("money"));
        m_DiamondText = dynamic_cast<uikit::TextField*>(money->Child("diamond"));
        m_MoneyImg = money->Child("moneyImg");
        m_DiamondImg = money->Child("diamondImg");
    }
    m_Backpack = m_Main->Child("backpack");
    m_Task = m_Main->Child("task");
    // Comes last because the effect callbacks read the widgets found above.
    LoadTargetEffects();
}

// Requests one effect for each graph that exists. An item id gets its target when its effect
// arrives, so until then, or if the effect is null, items of that id fly to the backpack.
void PropCollectAnimForm::LoadTargetEffects() {
    UIEffectComponent* effects = GameEntry::UIEffect();
    if (effects == nullptr) return;
    struct Slot {
        const char* graph;
        int itemId; // 0: the experience effect
    };
    static constexpr Slot slots[] = {{"money_eff", static_cast<int>(PropCollectAnimTargetEnum::Money)},
                                     {"diamond_eff", static_cast<int>(ItemIdEnum::Diamond)},
                                     {"exp_eff", 0},
                                     {"task_eff", static_cast<int>(PropCollectAnimTargetEnum::Task)}};
    std::weak_ptr<bool> alive = m_Alive;
    for (const Slot& slot : slots) {
        auto* graph = dynamic_cast<uikit::GGraph*>(m_Main->Child(slot.graph));
        if (graph == nullptr) continue;
        const int itemId = slot.itemId;
        effects->ShowUIEffect(TargetEffectId, *graph, [this, alive, itemId](engine::GameObject* effect) {
            if (alive.expired() || effect == nullptr) return;
            // The experience effect is just kept; it registers no target.
            if (itemId == 0) {
                m_ExpEffect = effect;
                return;
            }
            PropCollectAnimFormParentComData data;
            data.Effect = effect;
            if (itemId == static_cast<int>(PropCollectAnimTargetEnum::Task)) {
                data.TargetObj = m_Task;
                data.TargetImg = m_Task;
            } else {
                // Money and diamonds share the currency counter as target object and differ in the
                // icon.
                data.TargetObj = m_MoneyCom;
                data.TargetImg = itemId == static_cast<int>(ItemIdEnum::Diamond) ? m_DiamondImg : m_MoneyImg;
            }
            // A target with a missing widget is not registered, which sends its items to the
            // backpack instead.
            if (data.TargetObj != nullptr && data.TargetImg != nullptr) SetTarget(itemId, data);
        });
    }
}

void PropCollectAnimForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    SubscribeGameEvent(PropCollectAnimEventArgs::EventId(),
                       fw::EventHandler::Of(this, &PropCollectAnimForm::OnPropCollect));
    // The form lies over others while it is open, so it must not take their touches.
    if (UI != nullptr) UI->SetTouchable(false);
}

// Ends the subscription; the pools and the registered targets are kept.
void PropCollectAnimForm::OnClose(bool isShutdown, const std::any& userData) {
    UnsubscribeGameEvent(PropCollectAnimEventArgs::EventId(),
                         fw::EventHandler::Of(this, &PropCollectAnimForm::OnPropCollect));
    FGuiForm::OnClose(isShutdown, userData);
}

// A second call for the same id replaces the earlier target.
void PropCollectAnimForm::SetTarget(int itemId, const PropCollectAnimFormParentComData& target) {
    m_ParentComDict[itemId] = target;
}

// Null means that items of this id go to the backpack. The pointer leads into the dictionary, so a
// later SetTarget for the id changes what it shows.
const PropCollectAnimFormParentComData* PropCollectAnimForm::Target(int itemId) const {
    auto it = m_ParentComDict.find(itemId);
    return it != m_ParentComDict.end() ? &it->second : nullptr;
}

std::string PropCollectAnimForm::MoneyText() const {
    return m_MoneyText != nullptr ? m_MoneyText->Text() : std::string();
}

std::string PropCollectAnimForm::DiamondText() const {
    return m_DiamondText != nullptr ? m_DiamondText->Text() : std::string();
}

// The counters take the amounts ItemManager holds at the time of the event, before the flights
// start, so they do not climb as the icons land.
void PropCollectAnimForm::OnPropCollect(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto* args = dynamic_cast<const PropCollectAnimEventArgs*>(&e);
    if (args == nullptr || m_ItemRoot == nullptr) return;
    const ItemManager& items = ItemManager::Instance();
    if (m_DiamondText != nullptr)
        m_DiamondText->SetText(std::to_string(items.GetItemNum(ItemIdEnum::Diamond)));
    if (m_MoneyText != nullptr)
        m_MoneyText->SetText(UIExtension::GetString(
            static_cast<float>(items.GetItemNum(static_cast<int>(PropCollectAnimTargetEnum::Money))), 0));
    // Counts the backpack items of this event alone, to space out their starts. For money, a
    // sword, a diamond and a potion, with both currency targets registered, the sword starts at 0
    // and the potion at one BackpackInterval.
    int backpackCount = 0;
    for (const VOPropCollectAnimInfo& info : args->FlyData) {
        auto it = m_ParentComDict.find(info.Prop.ID);
        if (it == m_ParentComDict.end()) {
            FlyToBackpack(info, static_cast<float>(backpackCount) * BackpackInterval);
            ++backpackCount;
            continue;
        }
        PropCollectAnimItem& flier = TakeFlier();
        flier.SetInfo(it->second,
                      DataTableUtility::UiItemUrl("Icon_Prop", "icon_item_" + std::to_string(info.Prop.ID)),
                      info.Prop.ID);
        flier.FlyAni(info.BeginPos.x, info.BeginPos.y);
    }
}

// Reuses the first flier whose flight is complete and makes a new one when all are busy, so the
// pool grows to the largest number in flight at once. The fliers are held by pointer, which keeps
// the returned reference good when the pool grows.
PropCollectAnimItem& PropCollectAnimForm::TakeFlier() {
    for (const auto& flier : m_ItemPool)
        if (flier->Complete()) return *flier;
    std::shared_ptr<uikit::GObject> obj;
    if (uikit::Stage* stage = uikit::Stage::Current())
        obj = stage->Packages().CreateObject(FlierPackage, "item");
    // An empty component stands in when the package item cannot be made, so the flight still has
    // something to move.
    if (!obj || obj->AsCom() == nullptr) obj = std::make_shared<uikit::GComponent>();
    obj->SetXY(0.f, 0.f);
    uikit::GComponent* root = m_ItemRoot->Add(obj).AsCom();
    std::weak_ptr<bool> alive = m_Alive;
    auto flier = std::make_unique<PropCollectAnimItem>(
        root, [this, alive](int id) { return alive.expired() || IsLastOfId(id); });
    flier->AddOnArrival([](int) {});
    m_ItemPool.push_back(std::move(flier));
    return *m_ItemPool.back();
}

// An incomplete flier with this id makes the answer false, and that includes the asking one if it
// still counts as incomplete.
bool PropCollectAnimForm::IsLastOfId(int id) const {
    for (const auto& flier : m_ItemPool)
        if (!flier->Complete() && flier->Id() == id) return false;
    return true;
}

// Here visibility marks a flier as taken, not alpha: one that waits for its start is visible with
// alpha 0.
uikit::GComponent* PropCollectAnimForm::TakeBackpackFlier() {
    for (uikit::GComponent* com : m_BackpackPool)
        if (!com->Visible()) return com;
    std::shared_ptr<uikit::GObject> obj;
    if (uikit::Stage* stage = uikit::Stage::Current())
        obj = stage->Packages().CreateObject(FlierPackage, "backpackItem");
    if (!obj || obj->AsCom() == nullptr) obj = std::make_shared<uikit::GComponent>();
    uikit::GComponent* com = m_ItemRoot->Add(obj).AsCom();
    com->SetTouchable(false);
    com->SetAlpha(0.f);
    m_BackpackPool.push_back(com);
    return com;
}

// Runs one backpack flight: wait until startTime, move and shrink for one second, hide, pulse the
// backpack. Without a backpack or a tween manager it returns before taking a flier, so none is
// left marked as taken.
void PropCollectAnimForm::FlyToBackpack(const VOPropCollectAnimInfo& info, float startTime) {
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (m_Backpack == nullptr || tweens == nullptr) return;
    PropCollectAnimItem::ShowFadingIn(*m_Backpack);
    uikit::GComponent* com = TakeBackpackFlier();
    com->SetXY(info.BeginPos.x, info.BeginPos.y);
    com->SetScale(1.f, 1.f);
    // Takes the flier at once. Otherwise the next item of the same event would be given this
    // component too.
    com->SetVisible(true);
    if (uikit::GObject* first = com->ChildAt(0); first != nullptr && first->AsCom() != nullptr) {
        // Each flier keeps one cell, made on its first flight and refreshed with the new item on
        // later ones.
        std::unique_ptr<PropItem>& cell = m_BackpackCells[com];
        if (!cell) {
            cell = std::make_unique<PropItem>();
            cell->Init(first->AsCom());
        }
        cell->Refresh(info.Prop, &info.Prop, 0);
    }
    // The flier is a child of the item root, so the backpack's origin has to be converted to that
    // space.
    const engine::Vector2 end = m_Backpack->ToSpaceOf(engine::Vector2(0.f, 0.f), m_ItemRoot);
    std::weak_ptr<bool> alive = m_Alive;
    uikit::GObject* backpack = m_Backpack;
    tween::Sequence seq = tweens->NewSequence();
    // Alpha was left at 0 by the creation or the last landing, so the icon stays unseen until its
    // turn.
    seq.InsertCall(startTime, [alive, com] {
        if (!alive.expired()) com->SetAlpha(1.f);
    });
    tween::Tween move = uikit::UITween::Move(*com, end, 1.f);
    move.Ease(engine::Ease::InQuad);
    seq.Insert(startTime, move);
    seq.Insert(startTime, uikit::UITween::Scale(*com, engine::Vector2(0.8f, 0.8f), 1.f));
    // Appended after the one-second tweens, so it runs on landing, at startTime + 1. It gives the
    // flier back to the pool and restores the alpha of 0 that the next flight relies on.
    seq.AppendCall([alive, com] {
        if (alive.expired()) return;
        com->SetVisible(false);
        com->SetAlpha(0.f);
    });
    PropCollectAnimItem::AppendPulse(seq, *backpack);
    // This flier is already hidden here, so a visible one is another still flying or waiting. With
    // two fliers, if the first gets here while the second is in the air, the backpack stays for
    // the second.
    seq.AppendCall([this, alive, backpack] {
        if (alive.expired()) return;
        for (uikit::GComponent* other : m_BackpackPool)
            if (other->Visible()) return;
        PropCollectAnimItem::FadeOutAndHide(*backpack);
    });
    com->MarkTweened();
    seq.Target(tween::TargetKey::Of(static_cast<const uikit::GObject*>(com)));
}

} // namespace game
