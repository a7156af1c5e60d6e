#include "game/core/utility/CommonUtility.h"

#include <climits>
#include <cmath>

#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/GameTimer.h"
#include "game/core/GameTimerComponent.h"

namespace game {

using engine::Vector3;

std::optional<engine::NavHit> CommonUtility::hit;

int CommonUtility::GetMathRandom(int min, int max) {
    return engine::Random::Range(min, max);
}

int CommonUtility::GetMathRandomLR(int min, int max) {
    if (max < INT_MAX) return engine::Random::Range(min, max + 1);
    // [min, INT_MAX] cannot be written as a half-open int range; shift it down by one.
    if (min == INT_MIN) return static_cast<int>(engine::Random::Generator().NextUInt());
    return engine::Random::Range(min - 1, max) + 1;
}

bool CommonUtility::IsPercentTrigger(float percent) {
    int roll = engine::Random::Range(1, 101);
    return percent >= static_cast<float>(roll);
}

bool CommonUtility::GetRandomBy10000(int rand) {
    return engine::Random::Range(0, 10000) < rand;
}

int CommonUtility::GetWeightID(const std::vector<std::vector<int>>& weightList) {
    if (weightList.empty()) return 0;
    int sum = 0;
    for (const auto& entry : weightList)
        if (entry.size() == 2) sum += entry[1];
    int roll = engine::Random::Range(0, sum);
    // A pair wins while the roll is below its weight: a weight of 0 is never drawn and each pair's
    // chance is its weight over the sum. (Winning at "roll <= weight" would draw weight-0 monsters,
    // drop boxes and trial entries and favour the first pair.)
    for (const auto& entry : weightList) {
        if (entry.size() != 2) continue;
        if (roll < entry[1]) return entry[0];
        roll -= entry[1];
    }
    return weightList.front().empty() ? 0 : weightList.front().front();
}

int CommonUtility::GetRandomIndexByWeight(const std::vector<int>& weightList) {
    int sum = 0;
    for (int w : weightList)
        sum += w;
    for (size_t i = 0; i < weightList.size(); ++i) {
        int r = engine::Random::Range(0, sum);
        if (r < weightList[i]) return static_cast<int>(i);
        sum -= weightList[i];
    }
    return 0;
}

float CommonUtility::AngleSigned(const Vector3& a, const Vector3& b, const Vector3& n) {
    return std::atan2(Vector3::Dot(n, Vector3::Cross(a, b)), Vector3::Dot(a, b)) * 57.29578f;
}

float CommonUtility::Axis2Angle(float x, float y, bool inDegree) {
    float angle = std::atan2(y, x);
    return inDegree ? angle * 57.29578f : angle;
}

Vector3 CommonUtility::Bezier2(const Vector3& startPos, const Vector3& controlPos, const Vector3& endPos,
                               float t) {
    float u = 1.f - t;
    return startPos * (u * u) + controlPos * (2.f * t * u) + endPos * (t * t);
}

Vector3 CommonUtility::Bezier3(const Vector3& startPos, const Vector3& controlPos1,
                               const Vector3& controlPos2, const Vector3& endPos, float t) {
    float u = 1.f - t;
    return startPos * (u * u * u) + controlPos1 * (3.f * t * u * u) + controlPos2 * (3.f * t * t * u) +
           endPos * (t * t * t);
}

std::span<Vector3> CommonUtility::GetBezier2Path(std::span<Vector3> path, const Vector3& startPos,
                                                 const Vector3& controlPos, const Vector3& endPos) {
    const float n = static_cast<float>(path.size());
    for (size_t i = 0; i < path.size(); ++i)
        path[i] = Bezier2(startPos, controlPos, endPos, static_cast<float>(i + 1) / n);
    return path;
}

std::span<Vector3> CommonUtility::GetBezier3Path(std::span<Vector3> path, const Vector3& startPos,
                                                 const Vector3& controlPos1, const Vector3& controlPos2,
                                                 const Vector3& endPos) {
    const float n = static_cast<float>(path.size());
    for (size_t i = 0; i < path.size(); ++i)
        path[i] = Bezier3(startPos, controlPos1, controlPos2, endPos, static_cast<float>(i + 1) / n);
    return path;
}

std::optional<Vector3> CommonUtility::NavMeshSamplePosition(const Vector3& pos, float dis, int checkNum) {
    hit.reset();
    if (checkNum < 1) return std::nullopt;
    engine::Navigation* navigation = engine::Navigation::Current();
    if (!navigation) return std::nullopt;
    // A miss is no value rather than the zero vector: a spawn point sampled at the centre of an
    // arena that sits on the origin is a real point. Every attempt would ask the same question of
    // the same areas, so one answers for all.
    hit = navigation->SamplePosition(pos, dis, 1);
    if (!hit) return std::nullopt;
    return hit->position;
}

float CommonUtility::GetAnimatorLength(const engine::Animator* animator, std::string_view clipName) {
    if (!animator || !animator->Controller()) return 0.f;
    return animator->Controller()->ClipLength(clipName);
}

std::shared_ptr<GameTimer> CommonUtility::DelayExecute(float time, std::function<void()> action,
                                                       bool isUseRealDeltaTime) {
    GameTimerComponent* timers = GameEntry::GameTimer();
    if (!timers) {
        fw::Log::Error(
            "CommonUtility.DelayExecute: there is no GameTimerComponent; the delayed call is dropped.");
        return nullptr;
    }
    std::shared_ptr<GameTimer> timer = timers->CreateTimer();
    timer->TotalTime = time;
    timer->IsUseRealDeltaTime = isUseRealDeltaTime;
    timer->OnCompleteAction += [action = std::move(action)](GameTimer& t, const std::any&) {
        if (action) action();
        t.Destroy();
    };
    timer->Start();
    return timer;
}

} // namespace game
