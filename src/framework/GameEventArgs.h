#pragma once
// The base of every event the event component carries. Each concrete class has a static EventName
// (the registered class name its id is hashed from) and a static Create that takes its instance from
// the reference pool.
#include "framework/EventId.h"
#include "framework/IReference.h"

namespace fw {

class GameEventArgs : public IReference {
public:
    virtual int Id() const = 0;
    void Clear() override {}
};

} // namespace fw
