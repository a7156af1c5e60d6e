#pragma once
// Draws UTF-8 text with one font file at any pixel size (the logs and many texts are Chinese, so the
// font must cover CJK). A font that cannot be loaded is reported once, naming the file, and every text
// is then drawn as a row of boxes, one per character, so the layout still shows.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "render/Palette.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace render {

// The CJK font the window draws its texts with (Debian's fonts-wqy-zenhei).
inline constexpr const char* DefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";

class TextPainter {
public:
    struct Size {
        int w = 0;
        int h = 0;
    };

    TextPainter(SDL_Renderer* renderer, std::filesystem::path fontFile);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    const std::filesystem::path& FontFile() const { return m_FontFile; }
    // False when the font could not be loaded: texts are drawn as boxes.
    bool FontLoaded() const { return !m_Failed; }

    // Draws the text with its top left at (x, y), wrapped at wrapWidth pixels when that is above 0.
    // Returns the size it takes.
    Size Draw(std::string_view text, int x, int y, int pixelSize, Rgba colour, int wrapWidth = 0);
    Size Measure(std::string_view text, int pixelSize, int wrapWidth = 0);
    // Lets go of the pictures of texts that were not drawn for a while; once per frame.
    void EndFrame();

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        Size size;
        uint64_t lastUsed = 0;
    };
    TTF_Font* FontOfSize(int pixelSize);
    const Picture* PictureOf(std::string_view text, int pixelSize, Rgba colour, int wrapWidth);
    Size Boxes(std::string_view text, int x, int y, int pixelSize, Rgba colour, int wrapWidth, bool draw);

    SDL_Renderer* m_Renderer;
    std::filesystem::path m_FontFile;
    bool m_Failed = false;
    bool m_TtfStarted = false;
    std::map<int, TTF_Font*> m_Fonts;
    std::map<std::string, Picture, std::less<>> m_Pictures;
    uint64_t m_Frame = 0;
};

} // namespace render
