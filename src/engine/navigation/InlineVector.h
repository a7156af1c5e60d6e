#pragma once
// A vector of trivially copyable values that keeps its first N values inside itself and moves them to
// the heap only when it grows past N. A path of a few corners then lives inside the agent that walks
// it: no allocation when the path is replaced, and no separate memory to fetch when it is walked.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

template <class T, size_t N> class InlineVector {
    static_assert(std::is_trivially_copyable_v<T> && N > 0 && N < UINT32_MAX);

public:
    InlineVector() = default;
    InlineVector(const InlineVector& other) { Assign(other); }
    InlineVector(InlineVector&& other) noexcept { Take(other); }
    ~InlineVector() { Release(); }
    InlineVector& operator=(const InlineVector& other) {
        if (this != &other) {
            m_Size = 0;
            Assign(other);
        }
        return *this;
    }
    InlineVector& operator=(InlineVector&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }

    size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    size_t capacity() const { return m_Capacity; }
    T* data() { return m_Data; }
    const T* data() const { return m_Data; }
    T& operator[](size_t i) { return m_Data[i]; }
    const T& operator[](size_t i) const { return m_Data[i]; }
    T& front() { return m_Data[0]; }
    const T& front() const { return m_Data[0]; }
    T& back() { return m_Data[m_Size - 1]; }
    const T& back() const { return m_Data[m_Size - 1]; }
    T* begin() { return m_Data; }
    T* end() { return m_Data + m_Size; }
    const T* begin() const { return m_Data; }
    const T* end() const { return m_Data + m_Size; }

    void push_back(const T& value) {
        if (m_Size == m_Capacity) {
            const T copy = value; // value may live in the storage that is about to move
            Reserve(size_t(m_Capacity) * 2);
            m_Data[m_Size++] = copy;
            return;
        }
        m_Data[m_Size++] = value;
    }
    void pop_back() { --m_Size; }
    // Keeps the storage (a grown vector stays on the heap for the next fill).
    void clear() { m_Size = 0; }

    friend bool operator==(const InlineVector& a, const InlineVector& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    bool OnHeap() const { return m_Data != m_Inline; }
    // Back to the empty inline storage.
    void Release() {
        if (OnHeap()) delete[] m_Data;
        m_Data = m_Inline;
        m_Capacity = N;
        m_Size = 0;
    }
    void Reserve(size_t capacity) {
        if (capacity <= m_Capacity) return;
        T* grown = new T[capacity];
        if (m_Size > 0) std::memcpy(grown, m_Data, m_Size * sizeof(T));
        if (OnHeap()) delete[] m_Data;
        m_Data = grown;
        m_Capacity = static_cast<uint32_t>(capacity);
    }
    void Assign(const InlineVector& other) {
        Reserve(other.m_Size);
        if (other.m_Size > 0) std::memcpy(m_Data, other.m_Data, other.m_Size * sizeof(T));
        m_Size = other.m_Size;
    }
    // Expects an empty vector on its inline storage; leaves `other` so.
    void Take(InlineVector& other) {
        if (other.OnHeap()) {
            m_Data = other.m_Data;
            m_Capacity = other.m_Capacity;
            m_Size = other.m_Size;
            other.m_Data = other.m_Inline;
            other.m_Capacity = N;
        } else {
            Assign(other);
        }
        other.m_Size = 0;
    }

    T* m_Data = m_Inline;
    uint32_t m_Size = 0;
    uint32_t m_Capacity = N;
    T m_Inline[N];
};

} // namespace engine
