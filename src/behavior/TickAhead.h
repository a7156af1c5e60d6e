#pragma once
// Asking early for the memory of the next tree's tick. The trees of a battle tick one after another in
// the same order frame after frame, and each tick reads a few dozen lines of memory lying in different
// places (its component, its instance's memory, the objects of its owner), one after the other: with
// many trees these reads no longer stay cached from one frame to the next, and each waits for the
// memory in turn. Each tree therefore learns which tree ticked right after it the last time, and as it
// starts its own tick asks for the memory of that one, which then arrives while this one runs.
//
// What a tree's tick reads is kept as ranges of addresses in one table of the process: the tree's
// component and instance memory (TreeComponent), what its tasks note (Task::NoteAhead), and apart from
// those the tasks its last tick ran (NoteTask), which the tree notes again only when they change, so that
// a tick walking a few branches of a large tree asks for those tasks alone. The
// addresses are only ever asked for, never read through: one that outlived its object costs one
// useless ask and nothing else, and the order learnt only decides what is asked for, never what a tree
// does. A record is emptied when its tree lets it go. Main thread only.
//
//     const bt::TickAhead::Id id = bt::TickAhead::Acquire();
//     bt::TickAhead::Note(id, &component, sizeof(component));
//     bt::TickAhead::Ticking(id); // as the tree's tick starts
//     bt::TickAhead::Release(id);
#include <cstddef>
#include <cstdint>

namespace bt {

class TickAhead {
public:
    using Id = uint32_t;
    // No record: the calls below ignore it.
    static constexpr Id kNone = 0;
    // The ranges one record keeps; what a note adds past them is dropped.
    static constexpr size_t kRanges = 31;
    // The lines of 64 bytes one range covers at most (a longer note takes further ranges).
    static constexpr size_t kRangeLines = 64;

    // A new empty record.
    static Id Acquire();
    // Empties the record and gives it back (kNone is ignored).
    static void Release(Id id);
    // Forgets the record's ranges, its tasks' too (not the tree that follows it).
    static void Clear(Id id);
    // Forgets the ranges of the tasks alone.
    static void ClearTasks(Id id);
    // Adds the `bytes` from `begin` to what the tree's tick reads: nothing when a kept range holds them,
    // the last range lengthened when they start in it or right after it, else new ranges.
    static void Note(Id id, const void* begin, size_t bytes);
    // The same for a task the tree's last tick ran, kept apart from the notes (ClearTasks forgets them);
    // both share the record's room.
    static void NoteTask(Id id, const void* begin, size_t bytes);
    // The tree of the record starts its tick: it follows the tree whose tick started last, and the memory
    // of the tree that followed it the last time is asked for.
    static void Ticking(Id id);

    // For tests: the ranges the record keeps (its tasks' included), the lines they cover, and the record
    // of the tree that followed it last.
    static size_t RangeCount(Id id);
    static size_t LineCount(Id id);
    static Id Next(Id id);
};

} // namespace bt
