/*
 * Answers at compile time what kind of type a field has, so that code can branch with if
 * constexpr. Each trait is false by default and true in a specialization for one library template.
 * The match is exact: const std::vector<int> or a reference does not match, so callers strip these
 * first.
 */
#pragma once
// Type classification shared by the JSON writer and reader.
#include "engine/core/OrderedMap.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace fw::json_detail {

// A record lists its fields with `template <class V> void Visit(V& v)`, calling v("Name", m_Field).
struct ProbeVisitor {
    // Does nothing, since it serves just to test whether a Visit call compiles. F& means that
    // fields must be passed as lvalues.
    template <class F> void operator()(const char*, F&) {}
};
template <class T>
concept Visitable = std::is_class_v<T> && requires(T& t, ProbeVisitor& v) {
    // Checked on a non-const T, so a Visit that is not const qualifies.
    t.Visit(v);
};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T> struct IsArray : std::false_type {};
template <class T, size_t N> struct IsArray<std::array<T, N>> : std::true_type {};

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T> struct IsUniquePtr : std::false_type {};
template <class T, class D> struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};

template <class T> struct IsPair : std::false_type {};
template <class A, class B> struct IsPair<std::pair<A, B>> : std::true_type {};

template <class T> struct IsStdMap : std::false_type {};
template <class K, class V, class C, class A> struct IsStdMap<std::map<K, V, C, A>> : std::true_type {};

template <class T> struct IsOrderedMap : std::false_type {};
template <class K, class V, class H, class E>
struct IsOrderedMap<engine::OrderedMap<K, V, H, E>> : std::true_type {};

// std::unordered_map is not covered and would need its own trait.
template <class T> inline constexpr bool IsMap = IsStdMap<T>::value || IsOrderedMap<T>::value;

} // namespace fw::json_detail
