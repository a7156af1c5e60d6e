/*
 * Flies reward icons from claimed items to their counters and pulses the counters on arrival. Init
 * must run first: it builds one m_Ani entry per reward kind with its icons, target and particle
 * effect. FlyAni then matches each item's id to an entry through GroupOf, lets Fly insert the
 * flights into one shared sequence, and hides the overlay when that sequence completes. FlyImages
 * is static and independent of this state; it animates a caller's images with one sequence each.
 * Life tokens guard the callbacks that may run after their widgets are gone.
 */
#include "game/activities/ui/TaskCollectRewardAni.h"

#include <any>
#include <memory>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/core/GameEntry.h"
#include "game/core/UIEffectComponent.h"
#include "game/heroes/ItemManager.h"
#include "game/ui/UIExtension.h"
#include "tween/TweenManager.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/TextField.h"
#include "uikit/UITween.h"

namespace game {

namespace {

constexpr int CollectEffectId = 10063;
constexpr int DiamondId = 1002;

template <class T> T* At(uikit::GComponent* parent, std::string_view path) {
    return parent != nullptr ? dynamic_cast<T*>(parent->ChildByPath(path)) : nullptr;
}

// A random whole offset from 0 towards limit (exclusive), either sign.
float Toward(int limit) {
    // A limit of 100 gives 0 to 99; -100 draws from the same range and negates it, giving -99 to
    // 0.
    return limit >= 0 ? static_cast<float>(engine::Random::Range(0, limit))
                      : -static_cast<float>(engine::Random::Range(0, -limit));
}

} // namespace

void TaskCollectRewardAni::Init(uikit::GComponent* root, const engine::Vector2& activityTarget) {
    m_Root = root;
    m_Ani.clear();
    if (root == nullptr) return;
    auto* money = At<uikit::GComponent>(root, "money");
    m_TextMoney = At<uikit::TextField>(money, "money");
    m_TextDiamond = At<uikit::TextField>(money, "diamond");
    struct Group {
        int id;
        int firstChild;
        uikit::GObject* target;
        uikit::GObject* shown;
        const char* effect;
    };
    uikit::GObject* moneyImage = At<uikit::GObject>(money, "n19");
    uikit::GObject* active = At<uikit::GObject>(root, "active");
    uikit::GObject* role = At<uikit::GObject>(root, "role");
    const Group groups[] = {{MoneyId, 3, moneyImage, money, "money_eff"},
                            {ActivityId, 11, active, active, "active_eff"},
                            {HeroExpId, 19, role, role, "role_eff"}};
    UIEffectComponent* effects = GameEntry::UIEffect();
    m_Ani.reserve(std::size(groups));
    for (const Group& g : groups) {
        TaskCollectAniInfo& info = m_Ani.emplace_back();
        info.Id = g.id;
        // Icons are taken by position, so for activity points k = 0 to 7 reads children 11 to 18;
        // reordering the root's children in the layout would make other objects fly.
        for (size_t k = 0; k < info.FlyCom.size(); ++k)
            info.FlyCom[k] = root->ChildAt(g.firstChild + static_cast<int>(k));
        info.TargetCom = g.target;
        info.TargetShowCom = g.shown;
        // Targets must be in the root's coordinates, as the icons are its children. The money
        // image sits inside another component and is converted; role is a direct child, so its own
        // X and Y already fit.
        if (g.id == MoneyId && moneyImage != nullptr)
            info.TargetPos = moneyImage->ToSpaceOf({0.0f, 0.0f}, root);
        else if (g.id == ActivityId)
            info.TargetPos = activityTarget;
        else if (role != nullptr)
            info.TargetPos = {role->X(), role->Y()};
        auto* graph = At<uikit::GGraph>(root, g.effect);
        if (graph == nullptr || effects == nullptr) continue;
        const size_t slot = m_Ani.size() - 1;
        std::weak_ptr<const void> alive = root->LifeToken();
        // The effect may arrive after the root is gone or after another Init cleared m_Ani, so the
        // callback checks the life token first and finds its entry by index instead of holding a
        // reference.
        effects->ShowUIEffect(CollectEffectId, *graph, [this, slot, alive](engine::GameObject* effect) {
            if (alive.expired() || effect == nullptr || slot >= m_Ani.size()) return;
            m_Ani[slot].Effect = effect->GetComponent<engine::ParticleSystem>();
        });
    }
}

// Returns a pointer into m_Ani, valid until Init rebuilds the list, or null for an id that belongs
// to no group.
const TaskCollectAniInfo* TaskCollectRewardAni::GroupOf(int itemId) const {
    for (const TaskCollectAniInfo& group : m_Ani)
        if (group.Id == itemId) return &group;
    return nullptr;
}

void TaskCollectRewardAni::FlyAni(const std::vector<uikit::GObject*>& items) {
    if (m_Root == nullptr) return;
    const ItemManager& held = ItemManager::Instance();
    if (m_TextMoney != nullptr) m_TextMoney->SetText(UIExtension::GetString(held.GetItemNum(MoneyId)));
    if (m_TextDiamond != nullptr) m_TextDiamond->SetText(UIExtension::GetString(held.GetItemNum(DiamondId)));
    m_Root->SetVisible(true);
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) return;
    tween::Sequence sequence = tweens->NewSequence();
    std::vector<const TaskCollectAniInfo*> flown;
    for (uikit::GObject* item : items) {
        // The pointer form of any_cast gives null on a type mismatch, so items whose data is not
        // an int are skipped without an exception.
        const int* id = item != nullptr ? std::any_cast<int>(&item->Data()) : nullptr;
        const TaskCollectAniInfo* group = id != nullptr ? GroupOf(*id) : nullptr;
        if (group == nullptr) continue;
        Fly(sequence, *group, item->ToSpaceOf({0.0f, 0.0f}, m_Root));
        flown.push_back(group);
    }
    uikit::GComponent* root = m_Root;
    std::weak_ptr<const void> alive = root->LifeToken();
    // Runs after all flights, because they share the sequence; the token test comes before any
    // widget is touched.
    sequence.OnComplete([flown, root, alive] {
        if (alive.expired()) return;
        for (const TaskCollectAniInfo* group : flown) {
            if (group->TargetShowCom != nullptr) group->TargetShowCom->SetVisible(false);
            for (uikit::GObject* image : group->FlyCom)
                if (image != nullptr) image->SetVisible(false);
        }
        root->SetVisible(false);
    });
}

// Timeline per item: burst from 0 to 0.4 s, flight to the target from 0.4 to 0.8 s, particles at
// 0.7 s just before landing, then the target grows to 1.2 until 0.9 s and shrinks back by 1.0 s.
// Items inserted into the same sequence fly at the same time.
void TaskCollectRewardAni::Fly(tween::Sequence& sequence, const TaskCollectAniInfo& group,
                               const engine::Vector2& from) const {
    if (group.TargetShowCom != nullptr) group.TargetShowCom->SetVisible(true);
    if (group.TargetCom != nullptr) group.TargetCom->SetScale(1.0f, 1.0f);
    for (size_t k = 0; k < group.FlyCom.size(); ++k) {
        uikit::GObject* image = group.FlyCom[k];
        if (image == nullptr) continue;
        image->SetXY(from.x, from.y);
        image->SetVisible(true);
        const engine::Vector2 burst(from.x + Toward(k % 2 == 0 ? 100 : -100), from.y + Toward(100));
        sequence.Insert(0.0f, uikit::UITween::Move(*image, burst, 0.4f));
        sequence.Insert(0.4f, uikit::UITween::Move(*image, group.TargetPos, 0.4f));
    }
    engine::Ref<engine::ParticleSystem> effect = group.Effect;
    sequence.InsertCall(0.7f, [effect] {
        if (engine::ParticleSystem* particles = effect.Get()) particles->Play();
    });
    if (group.TargetCom != nullptr) {
        sequence.Insert(0.8f, uikit::UITween::Scale(*group.TargetCom, engine::Vector2(1.2f, 1.2f), 0.1f));
        sequence.Insert(0.9f, uikit::UITween::Scale(*group.TargetCom, engine::Vector2(1.0f, 1.0f), 0.1f));
    }
}

void TaskCollectRewardAni::FlyImages(const std::vector<uikit::GObject*>& images, const engine::Vector2& start,
                                     const engine::Vector2& target, uikit::GObject* targetImage, bool up) {
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) return;
    for (size_t i = 0; i < images.size(); ++i) {
        uikit::GObject* image = images[i];
        if (image == nullptr) continue;
        image->SetXY(start.x, start.y);
        // Image 3 starts at 0.3 s, ends its burst at 0.8 s and arrives at 1.3 s.
        const float at = 0.1f * static_cast<float>(i);
        const engine::Vector2 burst(start.x + Toward(i % 2 == 0 ? 100 : -100),
                                    start.y + Toward(up ? 100 : -100));
        tween::Sequence sequence = tweens->NewSequence();
        sequence.Insert(at, uikit::UITween::Move(*image, burst, 0.5f));
        tween::Tween arrive = uikit::UITween::Move(*image, target, 0.5f);
        if (targetImage != nullptr)
            arrive.OnComplete([targetImage, alive = targetImage->LifeToken()] {
                if (alive.expired()) return;
                // Back to normal size first, so that a pulse starts from 1.0 whatever the previous
                // arrival left.
                targetImage->SetScale(1.0f, 1.0f);
                uikit::UITween::Scale(*targetImage, engine::Vector2(1.2f, 1.2f), 0.08f);
            });
        sequence.Insert(at + 0.5f, arrive);
    }
}

} // namespace game
