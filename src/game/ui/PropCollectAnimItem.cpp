/*
 * Flies a flier's icons along randomly bowed curves to a target image, and shows, pulses and hides
 * that target. SetInfo must come before FlyAni, because it stores the target, the end point and
 * the id that the flight uses. FlyAni gathers the icon paths and the pulses in one sequence, and
 * the flier counts as idle again when that sequence completes. The flight's callbacks test m_Alive
 * first, since a tween may finish after the flier is destroyed.
 */
#include "game/ui/PropCollectAnimItem.h"

#include <utility>

#include "engine/math/Ease.h"
#include "engine/math/Vector3.h"
#include "game/core/utility/CommonUtility.h"
#include "tween/Sequence.h"
#include "tween/TweenManager.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/UITween.h"

namespace game {

namespace {

engine::Vector2 Bezier(const engine::Vector2& p0, const engine::Vector2& p1, const engine::Vector2& p2,
                       const engine::Vector2& p3, float t) {
    const float u = 1.f - t;
    // The four weights sum to 1: t = 0.5 gives 1/8, 3/8, 3/8, 1/8, and t = 1 gives exactly p3.
    const float a = u * u * u, b = 3.f * u * u * t, c = 3.f * u * t * t, d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

} // namespace

void PropCollectAnimItem::AppendPulse(tween::Sequence& seq, uikit::GObject& img) {
    seq.Append(uikit::UITween::Scale(img, engine::Vector2(1.3f, 1.3f), 0.06f));
    seq.Append(uikit::UITween::Scale(img, engine::Vector2(1.f, 1.f), 0.06f));
}

void PropCollectAnimItem::ShowFadingIn(uikit::GObject& obj) {
    // Only a target at full alpha restarts from 0, so one still fading in for an earlier flier is
    // not thrown back.
    if (obj.Alpha() == 1.f) {
        obj.SetAlpha(0.f);
        uikit::UITween::Alpha(obj, 1.f, 0.5f).Delay(0.5f);
    }
    obj.SetVisible(true);
}

void PropCollectAnimItem::FadeOutAndHide(uikit::GObject& obj) {
    uikit::GObject* target = &obj;
    uikit::UITween::Alpha(obj, 0.f, 0.3f).OnComplete([target] {
        // Alpha returns to 1 only after hiding, so nothing flashes, and ShowFadingIn, which tests
        // for exactly 1, fades the object in next time.
        target->SetVisible(false);
        target->SetAlpha(1.f);
    });
}

PropCollectAnimItem::PropCollectAnimItem(uikit::GComponent* root, LastOfIdTest isLastOfId)
    : m_Root(root), m_IsLastOfId(std::move(isLastOfId)) {}

void PropCollectAnimItem::AddOnArrival(std::function<void(int id)> action) {
    if (action) m_OnArrival.push_back(std::move(action));
}

void PropCollectAnimItem::SetInfo(const PropCollectAnimFormParentComData& target, const std::string& icon,
                                  int id) {
    m_Target = target;
    // The end point is taken once, here; a target that moves afterwards is not followed.
    if (m_Root != nullptr && target.TargetImg != nullptr)
        m_TargetPos = target.TargetImg->ToSpaceOf(engine::Vector2(0.f, 0.f), m_Root);
    m_Id = id;
    if (m_Root == nullptr) return;
    for (int i = 0; i < m_Root->ChildCount(); ++i)
        if (auto* loader = dynamic_cast<uikit::Loader*>(m_Root->ChildAt(i))) loader->SetUrl(icon);
}

void PropCollectAnimItem::FlyAni(float x, float y) {
    tween::TweenManager* tweens = tween::TweenManager::Current();
    // Leaving here keeps m_Complete true, so the flier stays reusable, but no arrival action runs.
    if (m_Root == nullptr || m_Target.TargetImg == nullptr || m_Target.TargetObj == nullptr ||
        tweens == nullptr)
        return;
    m_Complete = false;
    m_Root->SetVisible(true);
    uikit::GObject& img = *m_Target.TargetImg;
    uikit::GObject& obj = *m_Target.TargetObj;
    img.SetScale(1.f, 1.f);
    ShowFadingIn(obj);

    std::weak_ptr<bool> alive = m_Alive;
    tween::Sequence seq = tweens->NewSequence();
    const engine::Vector2 start(x, y);
    const engine::Vector2 end = m_TargetPos;
    int sign = 1;
    const int icons = m_Root->ChildCount();
    for (int i = 0; i < icons; ++i) {
        uikit::GObject* child = m_Root->ChildAt(i);
        child->SetVisible(true);
        child->SetXY(x, y);
        // The sign alternates, so neighbouring icons bow to opposite sides. Both control points
        // get the same offset: with c = 120 and d = 150 the middle of the curve lies (90, 112.5)
        // off the straight line.
        const int c = CommonUtility::GetMathRandom(0, 200) * sign;
        const int d = CommonUtility::GetMathRandom(100, 200);
        sign = -sign;
        const engine::Vector2 c1(x + static_cast<float>(c), y + static_cast<float>(d));
        const engine::Vector2 c2(end.x + static_cast<float>(c), end.y + static_cast<float>(d));
        std::vector<engine::Vector3> points;
        points.reserve(PathPoints);
        for (int k = 0; k < PathPoints; ++k) {
            // k + 1 skips the start, where the icon already stands, and makes the last point
            // exactly the target.
            const engine::Vector2 p =
                Bezier(start, c1, c2, end, static_cast<float>(k + 1) / static_cast<float>(PathPoints));
            points.emplace_back(p.x, p.y, 0.f);
        }
        // Icon 0 needs 40 x 0.025 = 1 s, icon 5 needs 40 x 0.04 = 1.6 s, so the icons string out.
        const std::vector<float> legs(PathPoints, StepTime + IconDelay * static_cast<float>(i));
        tween::Tween path = uikit::UITween::Path(*child, std::move(points), legs);
        path.Ease(engine::Ease::InOutQuint);
        path.OnComplete([alive, this, child, i] {
            if (alive.expired()) return;
            child->SetVisible(false);
            // Only the first, fastest icon reports, so the arrival actions run once per flight and
            // not once per icon.
            if (i == 0)
                for (const auto& action : m_OnArrival)
                    action(m_Id);
        });
        seq.Insert(0.f, path);
    }
    for (int i = 0; i < icons; ++i)
        AppendPulse(seq, img);
    uikit::GComponent* root = m_Root;
    seq.AppendCall([alive, root] {
        if (!alive.expired()) root->SetVisible(false);
    });
    m_Root->MarkTweened();
    seq.Target(tween::TargetKey::Of(static_cast<const uikit::GObject*>(m_Root)));
    seq.OnComplete([alive, this] {
        if (alive.expired()) return;
        // Set before the test below, so that a test reading Complete() no longer counts this flier
        // as flying.
        m_Complete = true;
        m_Root->SetVisible(false);
        if (m_IsLastOfId && !m_IsLastOfId(m_Id)) return;
        FadeOutAndHide(*m_Target.TargetObj);
    });
}

} // namespace game
