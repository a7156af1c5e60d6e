/*
 * Builds a timeline of tweens and callbacks by giving each one a start time in seconds from the
 * sequence's beginning. Each builder call first checks that the sequence is still editable, then
 * takes ownership of the tween from the top level, then records its start and stretches the total
 * length. Two running values steer placement: the total length, where appended items go, and the
 * start of the last placed tween, which joined ones share. Refused calls leave the sequence as it
 * was and still return it, so chains go on.
 */
#include "tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "tween/TweenCore.h"

namespace tween {

using detail::Item;
using detail::Node;

namespace {

void Warn(const char* what) {
    engine::Logger::Write(engine::LogLevel::Warning, std::string("tween sequence: ") + what);
}

// The sequence, if it can still be built (a sequence that has begun playing is fixed).
Node* Editable(Node* seq) {
    if (!seq) return nullptr;
    if (seq->started || seq->captured) {
        Warn("a sequence cannot change once it has started");
        return nullptr;
    }
    return seq;
}

// Takes a top-level tween into the sequence; null when it cannot be nested.
Node* Adopt(detail::Core& core, Node& seq, Node* child) {
    if (!child) {
        Warn("the tween to add is no longer active");
        return nullptr;
    }
    if (child == &seq || child->parent != 0) {
        Warn("the tween already belongs to a sequence (or is this sequence)");
        return nullptr;
    }
    if (child->loops < 0) Warn("an endless tween inside a sequence runs one loop");
    child->parent = seq.slot;
    std::erase(core.roots, child->slot);
    return child;
}

// The length only grows. With a 2 s tween appended to an empty sequence (start 0, length 2),
// joining a 5 s one also starts at 0 and makes the length 5, so the next append starts at 5.
void Place(detail::Core& core, Node& seq, Node& child, double at) {
    Item item;
    item.child = child.slot;
    item.at = at;
    seq.items.push_back(std::move(item));
    seq.lastPlacedAt = at;
    seq.duration = std::max(seq.duration, at + core.FullDuration(child));
}

} // namespace

Sequence& Sequence::Append(Tween t) {
    std::shared_ptr<detail::Core> core;
    Node* seq = Editable(Resolve(core));
    if (!seq) return *this;
    std::shared_ptr<detail::Core> other;
    if (Node* child = Adopt(*core, *seq, t.Resolve(other))) Place(*core, *seq, *child, seq->duration);
    return *this;
}

Sequence& Sequence::AppendDelay(float seconds) {
    std::shared_ptr<detail::Core> core;
    // No item is stored, so a later Join still lines up with the last tween, not with the end of
    // the gap.
    if (Node* seq = Editable(Resolve(core)); seq && seconds > 0.f) seq->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCall(std::function<void()> fn) {
    std::shared_ptr<detail::Core> core;
    Node* seq = Editable(Resolve(core));
    if (!seq) return *this;
    return InsertCall(float(seq->duration), std::move(fn));
}

Sequence& Sequence::Join(Tween t) {
    std::shared_ptr<detail::Core> core;
    Node* seq = Editable(Resolve(core));
    if (!seq) return *this;
    std::shared_ptr<detail::Core> other;
    if (Node* child = Adopt(*core, *seq, t.Resolve(other))) Place(*core, *seq, *child, seq->lastPlacedAt);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween t) {
    std::shared_ptr<detail::Core> core;
    Node* seq = Editable(Resolve(core));
    if (!seq) return *this;
    std::shared_ptr<detail::Core> other;
    // A negative time is clamped to the sequence's beginning.
    if (Node* child = Adopt(*core, *seq, t.Resolve(other))) Place(*core, *seq, *child, at > 0.f ? at : 0.0);
    return *this;
}

Sequence& Sequence::InsertCall(float at, std::function<void()> fn) {
    std::shared_ptr<detail::Core> core;
    Node* seq = Editable(Resolve(core));
    if (!seq) return *this;
    Item item;
    item.isCall = true;
    item.call = std::move(fn);
    item.at = at > 0.f ? at : 0.0;
    seq->items.push_back(std::move(item));
    // A call has no length but can extend the sequence: at 5 in a 2 s sequence it makes the length
    // 5. The last tween's start stays put, so Join ignores calls.
    seq->duration = std::max(seq->duration, double(item.at));
    return *this;
}

Sequence& Sequence::Prepend(Tween t) {
    std::shared_ptr<detail::Core> core;
    Node* seq = Editable(Resolve(core));
    if (!seq) return *this;
    std::shared_ptr<detail::Core> other;
    // Adoption comes before the shift, so a refused tween moves nothing.
    Node* child = Adopt(*core, *seq, t.Resolve(other));
    if (!child) return *this;
    double shift = core->FullDuration(*child);
    for (Item& it : seq->items)
        it.at += shift;
    seq->duration += shift;
    seq->lastPlacedAt += shift;
    Item item;
    item.child = child->slot;
    item.at = 0.0;
    seq->items.insert(seq->items.begin(), std::move(item));
    // A Join right after this starts with the prepended tween, at 0.
    seq->lastPlacedAt = 0.0;
    return *this;
}

Sequence& Sequence::PrependDelay(float seconds) {
    std::shared_ptr<detail::Core> core;
    Node* seq = Editable(Resolve(core));
    if (!seq || seconds <= 0.f) return *this;
    // Items, length and last start move together; otherwise a later Join would miss its partner by
    // the delay.
    for (Item& it : seq->items)
        it.at += seconds;
    seq->duration += seconds;
    seq->lastPlacedAt += seconds;
    return *this;
}

} // namespace tween
