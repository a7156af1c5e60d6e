/*
 * Draws and measures texts through cached textures, one for each combination of text, size, colour
 * and wrap width, made on first use from fonts opened once per size. If the font library or a font
 * fails to load, m_Failed stays set and both Draw and Measure turn to plain boxes, so measured and
 * drawn sizes still agree. EndFrame is the cache's clock: without a call per frame, pictures no
 * longer in use would pile up.
 */
#include "render/TextPainter.h"

#include <algorithm>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/Log.h"

namespace render {

namespace {

// Pictures not drawn for this many frames are let go.
constexpr uint64_t kKeepFrames = 120;
constexpr int kMinPixelSize = 6;
constexpr int kMaxPixelSize = 200;

// The text comes last, behind numbers that contain no slash, so a slash inside the text cannot
// make two different requests share a key.
std::string PictureKey(std::string_view text, int pixelSize, Rgba c, int wrapWidth) {
    std::string key;
    key.reserve(text.size() + 24);
    key += std::to_string(pixelSize);
    key += '/';
    key += std::to_string((uint32_t(c.r) << 24) | (uint32_t(c.g) << 16) | (uint32_t(c.b) << 8) | c.a);
    key += '/';
    key += std::to_string(wrapWidth);
    key += '/';
    key.append(text);
    return key;
}

// The code points of UTF-8 text, as lead bytes: '\n', ' ' or any other character.
std::vector<char> Characters(std::string_view text) {
    std::vector<char> out;
    for (unsigned char c : text) {
        // Each character is counted by its first byte alone: "é" is 0xC3 0xA9 and gives a single
        // 'x'.
        if ((c & 0xC0) == 0x80) continue; // a continuation byte
        out.push_back(c == '\n' ? '\n' : (c == ' ' || c == '\t') ? ' ' : 'x');
    }
    return out;
}

} // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : m_Renderer(renderer), m_FontFile(std::move(fontFile)) {
    if (TTF_Init() != 0) {
        engine::Logger::Write(engine::LogLevel::Error, "Cannot start the font library for " +
                                                           m_FontFile.string() + ": " + TTF_GetError() +
                                                           "; texts are drawn as boxes.");
        m_Failed = true;
        return;
    }
    m_TtfStarted = true;
    // Loaded once at the start, so a missing font is reported before the first frame.
    FontOfSize(16);
}

// Fonts must be closed before TTF_Quit ends the library, and the textures belong to the renderer,
// so the painter has to be destroyed before the renderer is.
TextPainter::~TextPainter() {
    for (auto& [key, picture] : m_Pictures)
        SDL_DestroyTexture(picture.texture);
    for (auto& [size, font] : m_Fonts)
        TTF_CloseFont(font);
    if (m_TtfStarted) TTF_Quit();
}

// The first failure is final: it is logged once, and from then on even sizes opened earlier give
// null, so all texts change to boxes together.
TTF_Font* TextPainter::FontOfSize(int pixelSize) {
    if (m_Failed) return nullptr;
    // Clamped before the lookup, so sizes 3 and 6 share one font.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto it = m_Fonts.find(pixelSize);
    if (it != m_Fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(m_FontFile.string().c_str(), pixelSize);
    if (font == nullptr) {
        engine::Logger::Write(engine::LogLevel::Error, "Cannot load the font " + m_FontFile.string() + ": " +
                                                           TTF_GetError() + "; texts are drawn as boxes.");
        m_Failed = true;
        return nullptr;
    }
    m_Fonts.emplace(pixelSize, font);
    return font;
}

// Null means there is no font. A text that could not be rendered is still cached, with a null
// texture, so it is not tried again each frame while in use. The pointer leads into the cache, so
// callers use it at once and do not keep it past EndFrame.
const TextPainter::Picture* TextPainter::PictureOf(std::string_view text, int pixelSize, Rgba c,
                                                   int wrapWidth) {
    TTF_Font* font = FontOfSize(pixelSize);
    if (font == nullptr) return nullptr;
    const std::string key = PictureKey(text, pixelSize, c, wrapWidth);
    auto it = m_Pictures.find(key);
    if (it == m_Pictures.end()) {
        const std::string str(text);
        const SDL_Color colour{c.r, c.g, c.b, 255};
        // A wrap width of 0 breaks lines only at line feeds.
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended_Wrapped(font, str.c_str(), colour, uint32_t(std::max(0, wrapWidth)));
        Picture picture;
        if (surface != nullptr) {
            picture.texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
            picture.size = {surface->w, surface->h};
            SDL_FreeSurface(surface);
            // The text was rendered opaque; its transparency is applied here, to the texture as a
            // whole.
            if (picture.texture != nullptr) SDL_SetTextureAlphaMod(picture.texture, c.a);
        }
        it = m_Pictures.emplace(key, picture).first;
    }
    it->second.lastUsed = m_Frame;
    return &it->second;
}

TextPainter::Size TextPainter::Boxes(std::string_view text, int x, int y, int pixelSize, Rgba c,
                                     int wrapWidth, bool draw) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const int advance = std::max(3, pixelSize * 2 / 3);
    const int boxW = std::max(2, pixelSize / 2), boxH = std::max(3, pixelSize * 3 / 4);
    const int lineH = pixelSize + pixelSize / 4;
    int cx = 0, cy = 0, widest = 0;
    if (draw) {
        SDL_SetRenderDrawBlendMode(m_Renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_Renderer, c.r, c.g, c.b, c.a);
    }
    for (char ch : Characters(text)) {
        // A step of 8 in a width of 20 puts two characters on a line. The test for cx > 0 lets a
        // line's first character stand even where the width is less than one step; without it, an
        // empty line would come before it.
        if (ch == '\n' || (wrapWidth > 0 && cx + advance > wrapWidth && cx > 0)) {
            cx = 0;
            cy += lineH;
            if (ch == '\n') continue;
        }
        if (ch == 'x' && draw) {
            const SDL_Rect box{x + cx, y + cy + (lineH - boxH) / 2, boxW, boxH};
            SDL_RenderDrawRect(m_Renderer, &box);
        }
        cx += advance;
        widest = std::max(widest, cx);
    }
    return {widest, text.empty() ? 0 : cy + lineH};
}

TextPainter::Size TextPainter::Draw(std::string_view text, int x, int y, int pixelSize, Rgba colour,
                                    int wrapWidth) {
    // Nothing would be seen, so no picture is made and the size is zero.
    if (text.empty() || colour.a == 0) return {};
    const Picture* picture = PictureOf(text, pixelSize, colour, wrapWidth);
    if (picture == nullptr) return Boxes(text, x, y, pixelSize, colour, wrapWidth, true);
    if (picture->texture != nullptr) {
        const SDL_Rect to{x, y, picture->size.w, picture->size.h};
        SDL_RenderCopy(m_Renderer, picture->texture, nullptr, &to);
    }
    return picture->size;
}

// Measuring renders the text and caches it under the label colour. The size does not depend on the
// colour, but a Draw in another colour makes a picture of its own.
TextPainter::Size TextPainter::Measure(std::string_view text, int pixelSize, int wrapWidth) {
    if (text.empty()) return {};
    const Picture* picture = PictureOf(text, pixelSize, palette::Label, wrapWidth);
    if (picture == nullptr) return Boxes(text, 0, 0, pixelSize, palette::Label, wrapWidth, false);
    return picture->size;
}

void TextPainter::EndFrame() {
    ++m_Frame;
    for (auto it = m_Pictures.begin(); it != m_Pictures.end();) {
        // The count has already moved on, so a picture used in this frame has age 1. One last used
        // in frame 10 is let go when the count reaches 131.
        if (m_Frame - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = m_Pictures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace render
