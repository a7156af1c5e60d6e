#pragma once
// A map that iterates in insertion order: a dense vector of entries plus a hash index.
//
// - Insert never overwrites; operator[] and TryEmplace add missing keys at the end.
// - Erase keeps the order of the remaining keys; inserting an erased key again puts it at the end.
// - Erasing (by key or through an iterator) never moves or drops storage, so iterators to the other
//   entries and end() stay valid: erasing inside a range-for, or `it = map.Erase(it)`, walks on
//   deterministically. Inserting may compact the storage and invalidates iterators.
// - Iteration yields std::pair<const K, V>& (use .first and .second).
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>> class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

private:
    using Slot = std::optional<value_type>; // empty once erased
    using Slots = std::vector<Slot>;

    template <bool IsConst> class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<IsConst, const value_type&, value_type&>;
        using pointer = std::conditional_t<IsConst, const value_type*, value_type*>;
        using SlotsPtr = std::conditional_t<IsConst, const Slots*, Slots*>;

        Iter() = default;
        Iter(SlotsPtr slots, size_t pos) : m_Slots(slots), m_Pos(pos) { SkipErased(); }
        // A const iterator from a mutable one.
        template <bool C = IsConst, class = std::enable_if_t<C>>
        Iter(const Iter<false>& other) : m_Slots(other.m_Slots), m_Pos(other.m_Pos) {}

        reference operator*() const { return *(*m_Slots)[m_Pos]; }
        pointer operator->() const { return &*(*m_Slots)[m_Pos]; }
        Iter& operator++() {
            ++m_Pos;
            SkipErased();
            return *this;
        }
        Iter operator++(int) {
            Iter copy = *this;
            ++*this;
            return copy;
        }
        friend bool operator==(const Iter& a, const Iter& b) { return a.m_Pos == b.m_Pos; }

    private:
        friend class OrderedMap;
        template <bool> friend class Iter;
        void SkipErased() {
            while (m_Slots && m_Pos < m_Slots->size() && !(*m_Slots)[m_Pos])
                ++m_Pos;
        }
        SlotsPtr m_Slots = nullptr;
        size_t m_Pos = 0;
    };

public:
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<K, V>> items) {
        for (const auto& [k, v] : items)
            Insert(k, v);
    }

    // Adds key at the end; false (and no change) when the key exists.
    bool Insert(const K& key, V value) { return TryEmplace(key, std::move(value)).second; }

    // Adds key with a value built from args, or finds the existing entry (args unused then).
    template <class... Args> std::pair<iterator, bool> TryEmplace(const K& key, Args&&... args) {
        if (auto found = m_Index.find(key); found != m_Index.end())
            return {iterator(&m_Slots, found->second), false};
        CompactIfSparse();
        m_Slots.emplace_back(std::in_place, std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(std::forward<Args>(args)...));
        m_Index.emplace(key, m_Slots.size() - 1);
        ++m_Live;
        return {iterator(&m_Slots, m_Slots.size() - 1), true};
    }

    // Sets the value of an existing key in place, or adds the key at the end.
    void InsertOrAssign(const K& key, V value) {
        auto [it, added] = TryEmplace(key, std::move(value));
        if (!added) it->second = std::move(value);
    }

    // The value of key, added default-constructed at the end when missing.
    V& operator[](const K& key) { return TryEmplace(key).first->second; }

    V* Find(const K& key) {
        auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &m_Slots[found->second]->second;
    }
    const V* Find(const K& key) const {
        auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &m_Slots[found->second]->second;
    }
    iterator FindIter(const K& key) {
        auto found = m_Index.find(key);
        return found == m_Index.end() ? end() : iterator(&m_Slots, found->second);
    }
    const_iterator FindIter(const K& key) const {
        auto found = m_Index.find(key);
        return found == m_Index.end() ? end() : const_iterator(&m_Slots, found->second);
    }

    // std::out_of_range when missing.
    V& At(const K& key) {
        if (V* v = Find(key)) return *v;
        throw std::out_of_range("OrderedMap::At: key not found");
    }
    const V& At(const K& key) const {
        if (const V* v = Find(key)) return *v;
        throw std::out_of_range("OrderedMap::At: key not found");
    }

    bool Contains(const K& key) const { return m_Index.find(key) != m_Index.end(); }

    // False when the key was not there.
    bool Erase(const K& key) {
        auto found = m_Index.find(key);
        if (found == m_Index.end()) return false;
        size_t pos = found->second;
        m_Index.erase(found);
        m_Slots[pos].reset();
        --m_Live;
        return true;
    }
    // Erases the entry at it and returns the iterator to the next one.
    iterator Erase(const_iterator it) {
        size_t pos = it.m_Pos;
        Erase(m_Slots[pos]->first);
        return iterator(&m_Slots, pos);
    }

    size_t Size() const { return m_Live; }
    bool Empty() const { return m_Live == 0; }
    void Clear() {
        m_Slots.clear();
        m_Index.clear();
        m_Live = 0;
    }

    // The keys, in order.
    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(m_Live);
        for (const auto& e : *this)
            out.push_back(e.first);
        return out;
    }
    // The values, in order.
    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(m_Live);
        for (const auto& e : *this)
            out.push_back(e.second);
        return out;
    }

    iterator begin() { return iterator(&m_Slots, 0); }
    iterator end() { return iterator(&m_Slots, m_Slots.size()); }
    const_iterator begin() const { return const_iterator(&m_Slots, 0); }
    const_iterator end() const { return const_iterator(&m_Slots, m_Slots.size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // Same keys with equal values in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
        if (a.Size() != b.Size()) return false;
        auto ib = b.begin();
        for (const auto& e : a) {
            if (!KeyEqual{}(e.first, ib->first) || !(e.second == ib->second)) return false;
            ++ib;
        }
        return true;
    }

private:
    // Rebuilds the dense storage when more than half of it is erased slots.
    void CompactIfSparse() {
        size_t dead = m_Slots.size() - m_Live;
        if (dead < 16 || dead <= m_Live) return;
        Slots packed;
        packed.reserve(m_Live + 1);
        for (auto& slot : m_Slots)
            if (slot) {
                m_Index[slot->first] = packed.size();
                packed.emplace_back(std::move(slot));
            }
        m_Slots = std::move(packed);
    }

    Slots m_Slots;
    std::unordered_map<K, size_t, Hash, KeyEqual> m_Index;
    size_t m_Live = 0;
};

} // namespace engine
