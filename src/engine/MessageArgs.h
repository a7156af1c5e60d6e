#pragma once
// The arguments of a message sent by name (animation events, timeline signals, bridge messages,
// delayed calls). Delayed calls send an empty set.
#include <string>

namespace engine {

class Object;

struct MessageArgs {
    float floatValue = 0.f;
    int intValue = 0;
    std::string stringValue;
    Object* objectValue = nullptr; // valid only during the call
};

} // namespace engine
