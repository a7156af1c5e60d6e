#pragma once
// The virtual screen of one engine: its registered packages, the UI panels in sorting order, the content
// scaler, the global text-outline switch, and test input (Click by path, Tap by position).
//
// A lookup of a child, controller or transition that misses is reported here: a warning with the full
// path, and under strict lookup (tests) a LookupError thrown at the caller, so a descriptor that has
// drifted from the code fails the test that reads it.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "uikit/Package.h"

namespace engine {
class Engine;
}

namespace uikit {

class UIPanel;
class GObject;

class LookupError : public std::runtime_error {
public:
    explicit LookupError(const std::string& message) : std::runtime_error(message) {}
};

enum class ScreenMatchMode { MatchWidthOrHeight = 0, MatchWidth = 1, MatchHeight = 2 };

// Fits the virtual screen to the device screen.
class ContentScaler {
public:
    ScreenMatchMode MatchMode() const { return m_Mode; }
    void SetMatchMode(ScreenMatchMode mode) { m_Mode = mode; }
    float DesignWidth() const { return m_DesignWidth; }
    float DesignHeight() const { return m_DesignHeight; }
    void SetDesignResolution(float w, float h) {
        m_DesignWidth = w;
        m_DesignHeight = h;
    }
    // Recomputes the scale for a screen size.
    void Apply(float screenWidth, float screenHeight);
    float ScaleFactor() const { return m_Scale; }
    int ApplyCount() const { return m_Applied; }

private:
    ScreenMatchMode m_Mode = ScreenMatchMode::MatchWidthOrHeight;
    float m_DesignWidth = 1080, m_DesignHeight = 1920;
    float m_Scale = 1;
    int m_Applied = 0;
};

class Stage {
public:
    Stage() = default;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The stage of an engine, made on first use; it lives as long as the engine's frame driver.
    static std::shared_ptr<Stage> ForEngine(engine::Engine& engine);
    // The stage of engine::Engine::Current(), or null when no engine is alive.
    static Stage* Current();

    PackageRegistry& Packages() { return m_Packages; }

    // ---- Panels ----
    void AddPanel(UIPanel& panel);
    void RemovePanel(UIPanel& panel);
    // Panels on active objects, topmost (highest sorting order, then newest) first.
    std::vector<UIPanel*> PanelsTopmostFirst() const;

    ContentScaler& Scaler() { return m_Scaler; }
    bool EnhancedTextOutline() const { return m_Outline; }
    void SetEnhancedTextOutline(bool on) { m_Outline = on; }

    // ---- Lookups ----
    void SetStrictLookup(bool strict) { m_Strict = strict; }
    bool StrictLookup() const { return m_Strict; }
    const std::vector<std::string>& LookupMisses() const { return m_Misses; }
    void ClearLookupMisses() { m_Misses.clear(); }
    // Logs the miss (and throws LookupError under strict lookup).
    static void ReportMissingLookup(const std::string& fullPath);

    // ---- Test input ----
    // "ui:Pkg/Component.child.path", "Pkg/Component.child.path" or "Component.child.path": the child of the
    // topmost shown panel of that component. Runs its click listeners when it is shown, touchable and
    // enabled, as a whole touch: its touch-began listeners, its touch-ended ones, then its click
    // listeners; false (with a warning naming the path) otherwise.
    bool Click(std::string_view path);
    // The first and second half of Click: Press puts the finger down on the object the path names (its
    // touch-began listeners); Release lifts it again (touch-ended, then the click listeners), on the
    // object pressed even when it has since been hidden, and ends the touch. Release without a press on
    // that path, or on an object destroyed since, does nothing and answers false.
    bool Press(std::string_view path);
    bool Release(std::string_view path);
    // Whether Click(path) would land now; quiet (no warning, no strict-lookup failure).
    bool CanClick(std::string_view path) const;
    // A tap at a point of the virtual screen: the topmost shown, touchable object under it (later children
    // over earlier ones, higher panels over lower ones; a plain component only where one of its children
    // is, unless it listens for clicks itself) gets the click, or its nearest parent with click
    // listeners. False when nothing under the point listens.
    bool Tap(float x, float y);
    // The object a tap at that point would click now, or null (nothing under it listens, or a panel
    // without listeners there catches it).
    GObject* TapTarget(float x, float y) const;
    // Every shown, touchable object under a point of the virtual screen, topmost first: higher panels
    // before lower ones, later children before earlier ones, children before their parents.
    std::vector<GObject*> HitAll(float x, float y) const;
    // The object the path names, or null (quietly).
    GObject* Probe(std::string_view path) const;

private:
    GObject* Resolve(std::string_view path, bool loud) const;

    PackageRegistry m_Packages;
    std::vector<UIPanel*> m_Panels;
    ContentScaler m_Scaler;
    bool m_Outline = false;
    bool m_Strict = false;
    std::vector<std::string> m_Misses;
    struct Pressed {
        std::string path;
        GObject* object = nullptr;
        std::weak_ptr<const void> life;
    };
    std::vector<Pressed> m_Pressed;
};

} // namespace uikit
