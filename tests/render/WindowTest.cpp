/*
 * Opens a window under controlled environment variables: one test takes the display away and
 * expects a reason instead of a window, the other paints an offscreen window and reads the saved
 * PNG back. The variables belong to the whole process, so a scoped object restores them when a
 * test ends, and they have to be set before Window::Open.
 */
#include "render/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    void Set(const char* name, const char* value) {
        Remember(name);
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        // Newest first: when one name was set twice, the value from before the first Set is
        // written last and stays.
        for (auto it = m_Saved.rbegin(); it != m_Saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    void Remember(const char* name) {
        const char* old = std::getenv(name);
        // A later setenv may invalidate what getenv returned, so the text is copied. nullopt marks
        // a variable that did not exist, which differs from an empty one and has to be unset
        // again.
        m_Saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_Saved;
};

TEST(Window, WithoutADisplayNoWindowOpensAndTheReasonIsGiven) {
    ScopedEnvironment env;
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    env.Set("SDL_VIDEODRIVER", nullptr);
    std::string error;
    EXPECT_EQ(render::Window::Open({}, error), nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

TEST(Window, AFrameIsWrittenAsAPngAndAPathThatCannotBeWrittenIsReported) {
    ScopedEnvironment env;
    env.Set("SDL_VIDEODRIVER", "offscreen"); // a window without a display, asked for by name
    std::string error;
    // Declared after env, so the window is destroyed before the driver variable is restored.
    std::unique_ptr<render::Window> window = render::Window::Open({320, 240, "test"}, error);
    ASSERT_NE(window, nullptr) << error;
    SDL_SetRenderDrawColor(window->Renderer(), 10, 200, 30, 255);
    SDL_RenderClear(window->Renderer());

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "window-test-shot";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "frame.png";
    ASSERT_TRUE(window->SavePng(file, error)) << error;
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 320);
    EXPECT_EQ(png->h, 240);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(*static_cast<Uint32*>(png->pixels), png->format, &r, &g, &b);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 200);
    EXPECT_EQ(b, 30);
    SDL_FreeSurface(png);
    std::filesystem::remove_all(dir);

    EXPECT_FALSE(window->SavePng("/no/such/folder/frame.png", error));
    EXPECT_FALSE(error.empty());
}

} // namespace
