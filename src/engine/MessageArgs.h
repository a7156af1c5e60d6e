#pragma once
// The arguments of a message sent by name (animation events, timeline signals, bridge messages,
// delayed calls). Delayed calls send an empty set.
#include <string>
#include <utility>

namespace engine {

class Object;

struct MessageArgs {
    float floatValue = 0.f;
    int intValue = 0;
    std::string stringValue;
    Object* objectValue = nullptr; // valid only during the call

    // The arguments of an event that carries a number, a whole number and a text.
    static MessageArgs Of(float f, int i, std::string text) { return {f, i, std::move(text), nullptr}; }
};

} // namespace engine
