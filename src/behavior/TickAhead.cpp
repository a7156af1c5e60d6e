#include "behavior/TickAhead.h"

#include <algorithm>
#include <vector>

namespace bt {

namespace {

constexpr uintptr_t kLine = 64;

// One tree's ranges, each its first line's address with the count of its lines less one in the low
// bits, in four lines of their own: the noted ones from the front, those of the tasks its last tick ran
// from the back.
struct alignas(64) Record {
    TickAhead::Id next = TickAhead::kNone;
    uint16_t count = 0;
    uint16_t tasks = 0;
    uint64_t ranges[TickAhead::kRanges] = {};

    uint64_t& Task(uint32_t k) { return ranges[TickAhead::kRanges - 1 - k]; }
};
static_assert(sizeof(Record) == 256, "a record is four lines");

struct Table {
    // Record 0 stands for none and stays empty.
    std::vector<Record> records = std::vector<Record>(1);
    std::vector<TickAhead::Id> free;
    TickAhead::Id last = TickAhead::kNone; // the tree whose tick started last
};

Table& Records() {
    // Never destroyed: a tree let go while the process ends still finds it.
    static Table& table = *new Table;
    return table;
}

// A range of whole lines, [first, end).
uint64_t Range(uintptr_t first, uintptr_t end) {
    return first | ((end - first) / kLine - 1);
}
uintptr_t First(uint64_t range) {
    return range & ~(kLine - 1);
}
uintptr_t End(uint64_t range) {
    return First(range) + ((range & (kLine - 1)) + 1) * kLine;
}

bool Valid(const Table& table, TickAhead::Id id) {
    return id != TickAhead::kNone && id < table.records.size();
}

// Adds the lines [first, end) to the `n` ranges that `at` reaches (the record's noted ones or its tasks'):
// nothing when one of them holds the lines, the last lengthened when they start in it or right after it,
// else new ranges while the record has room.
template <class At> void Add(Record& record, uint16_t& n, At at, uintptr_t first, uintptr_t end) {
    for (uint32_t i = 0; i < n; ++i)
        if (first >= First(at(i)) && end <= End(at(i))) return;
    if (n > 0) {
        uint64_t& last = at(n - 1u);
        const uintptr_t lastFirst = First(last);
        if (first >= lastFirst && first <= End(last)) {
            const uintptr_t lastEnd =
                std::min(std::max(end, End(last)), lastFirst + TickAhead::kRangeLines * kLine);
            last = Range(lastFirst, lastEnd);
            first = std::max(first, lastEnd);
        }
    }
    // What is left takes as many ranges as it needs of kRangeLines lines.
    while (first < end && record.count + record.tasks < TickAhead::kRanges) {
        const uintptr_t taken = std::min<uintptr_t>(end, first + TickAhead::kRangeLines * kLine);
        at(n++) = Range(first, taken);
        first = taken;
    }
}

// The record's lines from `begin`, or false when there are none to note.
bool Lines(const void* begin, size_t bytes, uintptr_t& first, uintptr_t& end) {
    if (begin == nullptr || bytes == 0) return false;
    const auto address = reinterpret_cast<uintptr_t>(begin);
    first = address & ~(kLine - 1);
    end = (address + bytes + kLine - 1) & ~(kLine - 1);
    return true;
}

// Notes the lines from `begin` among the record's own ranges, or among those of the tasks its last tick
// ran.
void NoteLines(Table& table, TickAhead::Id id, const void* begin, size_t bytes, bool task) {
    uintptr_t first = 0;
    uintptr_t end = 0;
    if (!Valid(table, id) || !Lines(begin, bytes, first, end)) return;
    Record& record = table.records[id];
    if (task)
        Add(
            record, record.tasks, [&record](uint32_t k) -> uint64_t& { return record.Task(k); }, first, end);
    else
        Add(
            record, record.count, [&record](uint32_t i) -> uint64_t& { return record.ranges[i]; }, first,
            end);
}

void Ask(uint64_t range) {
    const auto* line = reinterpret_cast<const char*>(First(range));
    const auto* end = reinterpret_cast<const char*>(End(range));
    do {
        __builtin_prefetch(line);
        line += kLine;
    } while (line < end);
}

} // namespace

TickAhead::Id TickAhead::Acquire() {
    Table& table = Records();
    if (!table.free.empty()) {
        const Id id = table.free.back();
        table.free.pop_back();
        table.records[id] = Record{};
        return id;
    }
    table.records.emplace_back();
    return static_cast<Id>(table.records.size() - 1);
}

void TickAhead::Release(Id id) {
    Table& table = Records();
    if (!Valid(table, id)) return;
    table.records[id] = Record{};
    if (table.last == id) table.last = kNone;
    table.free.push_back(id);
}

void TickAhead::Clear(Id id) {
    Table& table = Records();
    if (!Valid(table, id)) return;
    table.records[id].count = 0;
    table.records[id].tasks = 0;
}

void TickAhead::ClearTasks(Id id) {
    Table& table = Records();
    if (Valid(table, id)) table.records[id].tasks = 0;
}

void TickAhead::Note(Id id, const void* begin, size_t bytes) {
    NoteLines(Records(), id, begin, bytes, false);
}

void TickAhead::NoteTask(Id id, const void* begin, size_t bytes) {
    NoteLines(Records(), id, begin, bytes, true);
}

void TickAhead::Ticking(Id id) {
    Table& table = Records();
    if (!Valid(table, id)) return;
    // Written only when the order changed, so the line stays clean from frame to frame.
    if (Valid(table, table.last) && table.last != id && table.records[table.last].next != id)
        table.records[table.last].next = id;
    table.last = id;
    const Record& next = table.records[table.records[id].next];
    // The record after that one is read as the next tree starts: asked for now as well.
    const auto* following = reinterpret_cast<const char*>(&table.records[next.next]);
    for (uintptr_t at = 0; at < sizeof(Record); at += kLine)
        __builtin_prefetch(following + at);
    for (uint32_t i = 0; i < next.count; ++i)
        Ask(next.ranges[i]);
    for (uint32_t i = kRanges - next.tasks; i < kRanges; ++i)
        Ask(next.ranges[i]);
}

size_t TickAhead::RangeCount(Id id) {
    Table& table = Records();
    return Valid(table, id) ? table.records[id].count + table.records[id].tasks : 0;
}

size_t TickAhead::LineCount(Id id) {
    Table& table = Records();
    if (!Valid(table, id)) return 0;
    Record& record = table.records[id];
    size_t lines = 0;
    for (uint32_t i = 0; i < kRanges; ++i)
        if (i < record.count || i >= kRanges - record.tasks)
            lines += (End(record.ranges[i]) - First(record.ranges[i])) / kLine;
    return lines;
}

TickAhead::Id TickAhead::Next(Id id) {
    Table& table = Records();
    return Valid(table, id) ? table.records[id].next : kNone;
}

} // namespace bt
