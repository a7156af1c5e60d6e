// Checks the two screenshots of the desktop window test against the shipped content:
//   window_shot_check MENU_PNG BATTLE_PNG CONTENT_DIR
// - both are 540x960;
// - the menu shot shows the menu form's "bg" image where the UI stage puts it (the image fill inside, its
//   edge on its border);
// - the battle shot shows the trigger volumes T1 and T2 where the battle camera's WorldToScreen puts
//   them (the outline colour along their long edges), and the named points PlayerBornPos2 and
//   BossTransferPos1 as markers within a few pixels of their projections.
// The window places the 1080x1920 screen into 540x960 at half size; that mapping is written out here on
// its own, so the check does not lean on the renderer's code for it. Prints what fails; exit 1 then.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "render/Palette.h"
#include "uikit/GComponent.h"
#include "uikit/Package.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kScale = 0.5f; // window pixels per screen pixel (1080x1920 into 540x960)
int g_Failures = 0;

void Fail(const std::string& what) {
    std::printf("window_shot_check: %s\n", what.c_str());
    ++g_Failures;
}

struct Shot {
    SDL_Surface* surface = nullptr;
    explicit Shot(const std::string& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded == nullptr) {
            Fail("cannot read " + file + ": " + IMG_GetError());
            return;
        }
        surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Shot() { SDL_FreeSurface(surface); }
    bool Is(int x, int y, render::Rgba c) const {
        if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return false;
        const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return p[0] == c.r && p[1] == c.g && p[2] == c.b;
    }
    bool Near(float x, float y, render::Rgba c, int radius) const {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (Is(static_cast<int>(std::lround(x)) + dx, static_cast<int>(std::lround(y)) + dy, c))
                    return true;
        return false;
    }
};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool SizeIs(const Shot& shot, const std::string& name) {
    if (shot.surface == nullptr) return false;
    if (shot.surface->w != kWidth || shot.surface->h != kHeight) {
        Fail(name + " is " + std::to_string(shot.surface->w) + "x" + std::to_string(shot.surface->h) +
             ", not 540x960");
        return false;
    }
    return true;
}

void CheckMenu(const Shot& shot, const std::filesystem::path& content) {
    const std::string source = "Assets/GameMain/UI/FGUI/Ui_Menu/Ui_Menu_fui.bytes";
    uikit::PackageRegistry packages;
    packages.AddPackage(std::string_view(ReadFile(content / source)), "", nullptr, source);
    std::shared_ptr<uikit::GObject> form = packages.CreateObject("Ui_Menu", "MenuForm");
    uikit::GObject* bg = form && form->AsCom() ? form->AsCom()->FindChild("bg") : nullptr;
    if (bg == nullptr) return Fail("the menu form has no child 'bg'");
    const float x = bg->X() * kScale, y = bg->Y() * kScale, w = bg->Width() * kScale,
                h = bg->Height() * kScale;
    if (w < 20 || h < 20) return Fail("the menu form's 'bg' has no size to draw");
    int filled = 0, samples = 0;
    for (float fy : {0.3f, 0.5f, 0.7f})
        for (float fx : {0.2f, 0.5f, 0.8f}) {
            ++samples;
            if (shot.Is(static_cast<int>(x + w * fx), static_cast<int>(y + h * fy), render::palette::UiImage))
                ++filled;
        }
    if (filled * 2 <= samples)
        Fail("menu.png: the 'bg' image fill shows at " + std::to_string(filled) + " of " +
             std::to_string(samples) + " places inside it");
    if (!shot.Near(x + w * 0.5f, y + h - 1.f, render::palette::UiImageEdge, 1))
        Fail("menu.png: no edge of the 'bg' image along its bottom");
}

// The battle scene with the game's own components left out (they need the game): the camera, the
// colliders and the points are all the check needs.
void StripGameComponents(nlohmann::json& node) {
    if (auto it = node.find("components"); it != node.end() && it->is_array()) {
        nlohmann::json kept = nlohmann::json::array();
        for (auto& c : *it)
            if (c.value("type", "").rfind("GameMain.", 0) != 0) kept.push_back(c);
        *it = kept;
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (auto& c : *it)
            StripGameComponents(c);
}

void CheckBattle(const Shot& shot, const std::filesystem::path& content) {
    const std::string source = "Assets/GameMain/Scenes/Chapter01.scene";
    nlohmann::json scene = nlohmann::json::parse(ReadFile(content / source), nullptr, false);
    if (scene.is_discarded()) return Fail("cannot read " + source);
    for (auto& root : scene["roots"])
        StripGameComponents(root);
    engine::Services services;
    services.contentRoot = content;
    engine::Engine engine(engine::FrameConfig{}, services);
    engine.GetWorld().LoadScene(*engine.Assets().ParseScene(scene.dump(), source));
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return Fail("the battle scene has no main camera");
    auto window = [&](engine::Vector3 world, float& x, float& y) {
        const engine::Vector3 s = camera->WorldToScreen(world);
        x = s.x * kScale;
        y = (1920.f - s.y) * kScale;
        return s.z > camera->Near() && x >= 0 && y >= 0 && x < kWidth && y < kHeight;
    };

    for (const char* name : {"T1", "T2"}) {
        engine::GameObject* go = engine.GetWorld().FindActive(name);
        auto* box = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
        if (box == nullptr) {
            Fail(std::string("the battle scene has no trigger volume ") + name);
            continue;
        }
        const engine::WorldShape s = box->Shape();
        int seen = 0;
        for (float side : {-1.f, 1.f}) // the two long edges of its cross-section
            for (float t : {-0.25f, 0.f, 0.25f}) {
                const engine::Vector3 at =
                    s.center +
                    s.rotation * engine::Vector3(s.halfExtents.x * t * 2.f, 0.f, s.halfExtents.z * side);
                float x = 0, y = 0;
                if (!window(at, x, y)) continue;
                ++seen;
                if (!shot.Near(x, y, render::palette::Trigger, 2))
                    Fail(std::string("battle.png: no outline of ") + name + " near (" +
                         std::to_string(int(x)) + ", " + std::to_string(int(y)) + ")");
            }
        if (seen == 0) Fail(std::string("the trigger volume ") + name + " is not in the camera's view");
    }
    for (const char* name : {"PlayerBornPos2", "BossTransferPos1"}) {
        engine::GameObject* go = engine.GetWorld().FindActive(name);
        float x = 0, y = 0;
        if (go == nullptr || !window(go->GetTransform().Position(), x, y)) {
            Fail(std::string("the point ") + name + " is not in the battle scene's view");
            continue;
        }
        if (!shot.Near(x, y, render::palette::Point, 3))
            Fail(std::string("battle.png: no marker of ") + name + " near (" + std::to_string(int(x)) + ", " +
                 std::to_string(int(y)) + ")");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: window_shot_check MENU_PNG BATTLE_PNG CONTENT_DIR\n", stderr);
        return 2;
    }
    {
        const Shot menu(argv[1]);
        if (SizeIs(menu, "menu.png")) CheckMenu(menu, argv[3]);
        const Shot battle(argv[2]);
        if (SizeIs(battle, "battle.png")) CheckBattle(battle, argv[3]);
    }
    if (g_Failures > 0) return 1;
    std::puts("window_shot_check: both screenshots show what they should");
    return 0;
}
