#pragma once
// An enemy as the scene's climbing areas see it: walking into one marks the enemy to climb over the
// obstacle there, which its behaviour tree's overturn condition reads.

namespace game {

class IOverturnTarget {
public:
    virtual ~IOverturnTarget() = default;
    virtual void SetOverturn(bool overturn) = 0;
};

} // namespace game
