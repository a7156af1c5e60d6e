#pragma once
// Reading the framework's shared data tree with a default.
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "framework/DataNodeComponent.h"

namespace game {

class DataNodeExtention {
public:
    // The value at path. When it cannot be read for any reason (no node, no value, another kind),
    // defaultValue is stored at path and returned, so the next read finds it. Without a data-node
    // component the default is returned and nothing is stored.
    template <class T>
    static T GetData(fw::DataNodeComponent* dataNodeComponent, std::string_view path, const T& defaultValue) {
        if (!dataNodeComponent) return defaultValue;
        using Stored = typename StoredAs<T>::type;
        if (auto value = dataNodeComponent->TryGetData<Stored>(path)) return static_cast<T>(*value);
        dataNodeComponent->SetData(path, fw::Variable(defaultValue));
        return defaultValue;
    }

private:
    // The kind a value of T is kept as in the tree (numbers keep a fixed set of kinds).
    template <class T, class = void> struct StoredAs { using type = T; };
    template <class T> struct StoredAs<T, std::enable_if_t<std::is_floating_point_v<T>>> {
        using type = float;
    };
    template <class T>
    struct StoredAs<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
        using type =
            std::conditional_t<(sizeof(T) < sizeof(int)) || (std::is_signed_v<T> && sizeof(T) == sizeof(int)),
                               int, int64_t>;
    };
};

} // namespace game
