/*
 * Animates a caption by adding one character per interval and starting over after the last. Load
 * takes the authored fields, and OnCreate then finds the label and splits the tween text, so the
 * fields must be loaded before it. Each physics step feeds Advance, which changes the shown text
 * only when an interval has passed.
 */
#include "game/ui/UITextLoadingEffect.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "framework/Log.h"

namespace game {

namespace {

// The characters of a UTF-8 text, one code point each.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: 0xE4 shifted right by 4 is 0xE, so 3 bytes. A
        // byte that fits no pattern counts as 1, so the loop always moves on.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 1;
        // substr stops at the end of the text, so a sequence cut short yields the bytes that are
        // left.
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

} // namespace

void UITextLoadingEffect::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    for (const char* name : {"fixedString", "tweenString"}) {
        auto it = fields.find(name);
        // An absent field keeps its default; one of the wrong type throws.
        if (it == fields.end()) continue;
        if (!it->is_string()) throw std::runtime_error(std::string("member '") + name + "' must be a text");
        (std::string(name) == "fixedString" ? m_FixedString : tweenString) = it->get<std::string>();
    }
    if (auto it = fields.find("intervals"); it != fields.end()) {
        if (!it->is_number() || it->get<float>() <= 0.f)
            throw std::runtime_error("member 'intervals' must be a number of seconds above 0");
        Intervals = it->get<float>();
    }
}

void UITextLoadingEffect::OnCreate() {
    m_Text = GetGameObject().GetComponent<engine::ui::Label>();
    if (!m_Text) {
        fw::Log::Error("没得text");
        engine::Object::Destroy(this);
        return;
    }
    // Split once into whole characters, so that a multi-byte character is never shown half drawn.
    m_TweenString = Characters(tweenString);
    Show();
}

void UITextLoadingEffect::OnPhysicsStep() {
    Advance(engine::Time::FixedDeltaTime());
}

void UITextLoadingEffect::Advance(float deltaTime) {
    if (!m_Text) return;
    m_PassTime += deltaTime;
    // Time must exceed the interval, not just reach it. The surplus carries over: with an interval
    // of 1, 0.9 plus 0.25 leaves 0.15. One call adds at most one character, however long the step.
    if (m_PassTime <= Intervals) return;
    m_PassTime -= Intervals;
    // With two tween characters the cycle takes three intervals: one added, two added, then
    // cleared.
    if (m_NowIndex < static_cast<int>(m_TweenString.size())) {
        m_NowTweenString += m_TweenString[static_cast<size_t>(m_NowIndex)];
        ++m_NowIndex;
    } else {
        m_NowTweenString.clear();
        m_NowIndex = 0;
    }
    Show();
}

void UITextLoadingEffect::Show() {
    if (engine::ui::Label* text = m_Text.Get()) text->text = m_FixedString + m_NowTweenString;
}

} // namespace game
