#pragma once
// The system clipboard, kept in memory.
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
    Clipboard();
    ~Clipboard();
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    // The newest live clipboard; without one, a process-wide fallback.
    static Clipboard& Main();

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text) { m_Text = std::string(text); }

private:
    std::string m_Text;
    Clipboard* m_Previous = nullptr;
};

} // namespace engine
