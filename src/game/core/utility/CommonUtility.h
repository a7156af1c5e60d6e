#pragma once
// Shared helpers of every feature: random rolls and weighted picks, angles and Bezier paths,
// navigation sampling, animator clip lengths and delayed calls. Main thread only.
//
// Random draws use the engine's random source (integer ranges exclude the upper end) unless said
// otherwise.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/navigation/NavArea.h"
#include "framework/utility/Rand.h"

namespace engine {
class Animator;
}

namespace game {

class GameTimer;

class CommonUtility {
public:
    // ---- Random draws ----
    // An integer in [min, max); min when the range is empty.
    static int GetMathRandom(int min, int max);
    // An integer in [min, max], both ends included.
    static int GetMathRandomLR(int min, int max);
    // True when percent >= a roll in 1..100: 30 is true three times in ten, 0 (or 0.5) never,
    // 100 always.
    static bool IsPercentTrigger(float percent);
    // True when a roll in 0..9999 is below rand (a chance in ten-thousandths).
    static bool GetRandomBy10000(int rand);
    // A weighted pick of an id from [id, weight] pairs; entries of another length are skipped. An
    // empty list gives 0; when no pair can win (all weights 0, or no pair at all), the first
    // element of the first entry.
    static int GetWeightID(const std::vector<std::vector<int>>& weightList);
    // A weighted pick of an index; 0 when none is chosen (all weights 0).
    static int GetRandomIndexByWeight(const std::vector<int>& weightList);
    // Shuffles the list in place with the framework's random source and returns it.
    template <class T> static std::vector<T>& ListRandom(std::vector<T>& myList) {
        // Every element may land anywhere (the last index included), each order equally likely.
        for (int i = static_cast<int>(myList.size()) - 1; i > 0; --i) {
            int j = fw::Rand::Next(0, i + 1);
            if (j != i) std::swap(myList[static_cast<size_t>(i)], myList[static_cast<size_t>(j)]);
        }
        return myList;
    }

    // ---- Geometry ----
    // The signed angle in degrees from a to b about the normal n.
    static float AngleSigned(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& n);
    // atan2(y, x), in degrees when inDegree, else in radians.
    static float Axis2Angle(float x, float y, bool inDegree);
    static engine::Vector3 Bezier2(const engine::Vector3& startPos, const engine::Vector3& controlPos,
                                   const engine::Vector3& endPos, float t);
    static engine::Vector3 Bezier3(const engine::Vector3& startPos, const engine::Vector3& controlPos1,
                                   const engine::Vector3& controlPos2, const engine::Vector3& endPos,
                                   float t);
    // Fills the N points of path with the curve at t = 1/N, 2/N, ..., 1: the start point itself is
    // not included and the last point is the end.
    static std::span<engine::Vector3> GetBezier2Path(std::span<engine::Vector3> path,
                                                     const engine::Vector3& startPos,
                                                     const engine::Vector3& controlPos,
                                                     const engine::Vector3& endPos);
    static std::span<engine::Vector3> GetBezier3Path(std::span<engine::Vector3> path,
                                                     const engine::Vector3& startPos,
                                                     const engine::Vector3& controlPos1,
                                                     const engine::Vector3& controlPos2,
                                                     const engine::Vector3& endPos);

    // ---- Scene queries ----
    // The result of the last NavMeshSamplePosition (empty after a miss).
    static std::optional<engine::NavHit> hit;
    // The nearest walkable point of area 0 (area mask 1) within dis of pos. A miss is no value, so a
    // real point at the origin stays a hit; checkNum below 1 asks nothing and misses.
    static std::optional<engine::Vector3> NavMeshSamplePosition(const engine::Vector3& pos, float dis,
                                                                int checkNum);
    // The length in seconds of the first clip of the animator's controller named clipName, or 0.
    static float GetAnimatorLength(const engine::Animator* animator, std::string_view clipName);

    // ---- Timing ----
    // A game timer that runs `time` seconds (scaled, or unscaled when isUseRealDeltaTime), then
    // calls action (if any) and destroys itself. It is started and returned so that the caller can
    // pause or destroy it before it fires. Null (logged) when the timer component is missing.
    static std::shared_ptr<GameTimer> DelayExecute(float time, std::function<void()> action,
                                                   bool isUseRealDeltaTime = false);
};

} // namespace game
