#include "behavior/TickAhead.h"

#include <algorithm>
#include <vector>

namespace bt {

namespace {

constexpr uintptr_t kLine = 64;

// One tree's ranges, each its first line's address with the count of its lines less one in the low
// bits, in four lines of their own.
struct alignas(64) Record {
    TickAhead::Id next = TickAhead::kNone;
    uint32_t count = 0;
    uint64_t ranges[TickAhead::kRanges] = {};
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
    if (Valid(table, id)) table.records[id].count = 0;
}

void TickAhead::Note(Id id, const void* begin, size_t bytes) {
    Table& table = Records();
    if (!Valid(table, id) || begin == nullptr || bytes == 0) return;
    Record& record = table.records[id];
    const auto address = reinterpret_cast<uintptr_t>(begin);
    uintptr_t first = address & ~(kLine - 1);
    const uintptr_t end = (address + bytes + kLine - 1) & ~(kLine - 1);
    for (uint32_t i = 0; i < record.count; ++i)
        if (first >= First(record.ranges[i]) && end <= End(record.ranges[i])) return;
    // A range starting in the last one kept, or right after it, lengthens it.
    if (record.count > 0) {
        uint64_t& last = record.ranges[record.count - 1];
        const uintptr_t lastFirst = First(last);
        if (first >= lastFirst && first <= End(last)) {
            const uintptr_t lastEnd = std::min(std::max(end, End(last)), lastFirst + kRangeLines * kLine);
            last = Range(lastFirst, lastEnd);
            first = std::max(first, lastEnd);
        }
    }
    // What is left takes as many ranges as it needs of kRangeLines lines.
    while (first < end && record.count < kRanges) {
        const uintptr_t taken = std::min<uintptr_t>(end, first + kRangeLines * kLine);
        record.ranges[record.count++] = Range(first, taken);
        first = taken;
    }
}

void TickAhead::Ticking(Id id) {
    Table& table = Records();
    if (!Valid(table, id)) return;
    if (Valid(table, table.last) && table.last != id) table.records[table.last].next = id;
    table.last = id;
    const Record& next = table.records[table.records[id].next];
    // The record after that one is read as the next tree starts: asked for now as well.
    const auto* following = reinterpret_cast<const char*>(&table.records[next.next]);
    for (uintptr_t at = 0; at < sizeof(Record); at += kLine)
        __builtin_prefetch(following + at);
    for (uint32_t i = 0; i < next.count; ++i) {
        const auto* line = reinterpret_cast<const char*>(First(next.ranges[i]));
        const auto* end = reinterpret_cast<const char*>(End(next.ranges[i]));
        do {
            __builtin_prefetch(line);
            line += kLine;
        } while (line < end);
    }
}

size_t TickAhead::RangeCount(Id id) {
    Table& table = Records();
    return Valid(table, id) ? table.records[id].count : 0;
}

TickAhead::Id TickAhead::Next(Id id) {
    Table& table = Records();
    return Valid(table, id) ? table.records[id].next : kNone;
}

} // namespace bt
