#pragma once
// A shader is only its name here: nothing is compiled or drawn headless.
#include <string>

namespace engine {

class Shader {
public:
    static Shader ByName(std::string name) { return Shader(std::move(name)); }
    explicit Shader(std::string name = {}) : m_Name(std::move(name)) {}
    const std::string& Name() const { return m_Name; }
    bool IsSupported() const { return !m_Name.empty(); }
    bool operator==(const Shader&) const = default;

private:
    std::string m_Name;
};

} // namespace engine
