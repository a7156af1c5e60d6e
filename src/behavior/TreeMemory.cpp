#include "behavior/TreeMemory.h"

#include <algorithm>

namespace bt {

namespace {

// Every piece starts after a header naming the memory it came from (null: the heap), which keeps the
// piece at the fundamental alignment.
constexpr size_t kHeader = alignof(std::max_align_t);
constexpr size_t kMinBlock = 1024;

struct alignas(std::max_align_t) Header {
    TreeMemory* origin;
};
static_assert(sizeof(Header) == kHeader);

thread_local TreeMemory* t_Filling = nullptr;

size_t RoundUp(size_t size) {
    return (size + kHeader - 1) / kHeader * kHeader;
}

} // namespace

void TreeMemory::Release::operator()(TreeMemory* memory) const noexcept {
    memory->m_Released = true;
    memory->FreeIfDone();
}

TreeMemory::Handle TreeMemory::Make(size_t bytes) {
    Handle memory(new TreeMemory());
    memory->m_BlockSize = std::max(RoundUp(bytes), kMinBlock);
    return memory;
}

TreeMemory::Filling::Filling(TreeMemory& memory) : m_Previous(t_Filling) {
    t_Filling = &memory;
}

TreeMemory::Filling::~Filling() {
    t_Filling = m_Previous;
}

void* TreeMemory::Take(size_t size) {
    const size_t need = kHeader + RoundUp(size);
    if (m_Blocks.empty() || m_Offset + need > m_BlockSize) {
        // A further block at least as large as the first, and large enough for the piece.
        m_BlockSize = std::max(m_BlockSize, need);
        m_Blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(m_BlockSize));
        m_Offset = 0;
    }
    std::byte* at = m_Blocks.back().get() + m_Offset;
    m_Offset += need;
    m_Used += need;
    ++m_Live;
    return at;
}

void* TreeMemory::Allocate(size_t size) {
    void* at = t_Filling != nullptr ? t_Filling->Take(size) : ::operator new(kHeader + size);
    auto* header = new (at) Header{t_Filling};
    return header + 1;
}

void TreeMemory::Deallocate(void* piece) noexcept {
    if (piece == nullptr) return;
    Header* header = static_cast<Header*>(piece) - 1;
    TreeMemory* origin = header->origin;
    if (origin == nullptr) {
        ::operator delete(header);
        return;
    }
    --origin->m_Live;
    origin->FreeIfDone();
}

const TreeMemory* TreeMemory::OriginOf(const void* piece) {
    return (static_cast<const Header*>(piece) - 1)->origin;
}

void TreeMemory::FreeIfDone() noexcept {
    if (m_Released && m_Live == 0) delete this;
}

} // namespace bt
