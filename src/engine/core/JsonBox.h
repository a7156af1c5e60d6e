#pragma once
// A JSON value kept as a member of a type whose header should not pull in the whole JSON library:
// headers see only the declarations of <nlohmann/json_fwd.hpp>, and the code that reads or changes the
// value includes <nlohmann/json.hpp> itself.
//
//     struct ComponentTemplate { std::string type; engine::JsonBox<nlohmann::json> fields; };
//     if (tmpl.fields->is_object()) ...   // in a .cpp file that includes <nlohmann/json.hpp>
//
// A box copies like the value it holds. A new box, and one moved from, holds null. Defined for
// nlohmann::json and nlohmann::ordered_json.
#include <nlohmann/json_fwd.hpp>

namespace engine {

template <class J> class JsonBox {
public:
    JsonBox() noexcept = default;
    JsonBox(J value); // NOLINT(google-explicit-constructor): a box stands for its value
    JsonBox(const JsonBox& other);
    JsonBox(JsonBox&& other) noexcept;
    JsonBox& operator=(const JsonBox& other);
    JsonBox& operator=(JsonBox&& other) noexcept;
    ~JsonBox();

    const J& operator*() const;
    J& operator*();
    const J* operator->() const { return &**this; }
    J* operator->() { return &**this; }

private:
    // Owned; null stands for a null value. A plain pointer, so that this header needs nothing of J.
    J* m_Value = nullptr;
};

extern template class JsonBox<nlohmann::json>;
extern template class JsonBox<nlohmann::ordered_json>;

} // namespace engine
