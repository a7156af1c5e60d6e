#pragma once
// An object the reference pool hands out again after use.

namespace fw {

class IReference {
public:
    virtual ~IReference() = default;
    // Called when the object goes back to the pool. Resets only what the class decides to reset.
    virtual void Clear() = 0;
};

} // namespace fw
