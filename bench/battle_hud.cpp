// The battle's head-up display under heavy fire: 300 enemies taking 10 hits a frame each show their
// damage numbers, and 1,000 health bars follow their owners' health, every frame of 1/60 s.
//
// The game's way: each enemy queues its numbers (at most six waiting, one released every 0.1 s), the
// screen shows them on pooled text items with their timelines, and a bar only eases its lagging fill
// while a gap is left (a third of the bars are hit each frame). The peer makes a text object for every
// number and animates it until it ends, and redraws every fill of every bar every frame. Counters: the
// texts shown per frame, and the text items made after the warm-up (0 when the pools hold).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/core/FlyTextComponent.h"
#include "game/core/GameEntry.h"
#include "game/entity/FlyTextController.h"
#include "game/entity/HPController.h"
#include "uikit/Image.h"
#include "uikit/TextField.h"

namespace {

constexpr int Enemies = 300;
constexpr int HitsPerEnemy = 10;
constexpr int Bars = 1000;
constexpr float Dt = 1.f / 60.f;
constexpr int WarmUpFrames = 240;

struct Scene {
    std::unique_ptr<engine::Engine> engine =
        std::make_unique<engine::Engine>(engine::FrameConfig{}, engine::Services{});
    std::vector<engine::Transform*> enemies;
    std::vector<engine::Transform*> owners;
    engine::Camera* camera = nullptr;

    Scene() {
        engine::World& world = engine->GetWorld();
        camera = &world.CreateObject("Main").AddComponent<engine::Camera>();
        camera->SetMain(true);
        camera->GetTransform().SetPosition({0.f, 20.f, -20.f});
        camera->GetTransform().SetForward({0.f, -0.7f, 0.7f});
        for (int i = 0; i < Enemies; ++i) {
            engine::GameObject& go = world.CreateObject("enemy");
            go.GetTransform().SetPosition(
                {static_cast<float>(i % 20) - 10.f, 0.f, static_cast<float>(i / 20)});
            enemies.push_back(&go.GetTransform());
        }
        for (int i = 0; i < Bars; ++i) {
            engine::GameObject& go = world.CreateObject("owner");
            go.GetTransform().SetPosition(
                {static_cast<float>(i % 40) - 20.f, 0.f, static_cast<float>(i / 40)});
            owners.push_back(&go.GetTransform());
        }
    }
};

int Damage(int frame, int enemy, int hit) {
    return -(1 + (frame * 7 + enemy * 13 + hit * 31) % 20000);
}

void BM_BattleHud_Pooled(benchmark::State& state) {
    Scene scene;
    engine::World& world = scene.engine->GetWorld();
    auto& screen = world.CreateObject("FlyText").AddComponent<game::FlyTextComponent>();
    screen.CreateObjectPool(game::FlyTextTypeEnum::ADD, 10);
    screen.CreateObjectPool(game::FlyTextTypeEnum::REDUCE, 100);
    screen.CreateObjectPool(game::FlyTextTypeEnum::REDUCE_CRIT, 5);
    screen.CreateObjectPool(game::FlyTextTypeEnum::INVINCIBLE, 10);
    screen.SetStageCamera(scene.camera);
    game::GameEntry::SetFlyText(&screen);
    std::vector<std::unique_ptr<game::FlyTextController>> texts;
    for (engine::Transform* enemy : scene.enemies)
        texts.push_back(std::make_unique<game::FlyTextController>(enemy));
    std::vector<game::HPController*> bars;
    for (engine::Transform* owner : scene.owners) {
        engine::GameObject& bar = world.CreateObject("HP_Enemy", owner);
        bars.push_back(&bar.AddComponent<game::HPController>());
        bars.back()->InitHp(100000.f);
    }
    int frame = 0;
    auto step = [&] {
        for (int e = 0; e < Enemies; ++e) {
            game::FlyTextController& t = *texts[static_cast<size_t>(e)];
            for (int h = 0; h < HitsPerEnemy; ++h)
                t.AddFlyText(game::FlyTextTypeEnum::REDUCE, game::FlyTextColorEnum::WHITE, 1,
                             Damage(frame, e, h));
            t.Update(Dt);
        }
        screen.Advance(Dt);
        for (int b = 0; b < Bars; ++b) {
            game::HPController& bar = *bars[static_cast<size_t>(b)];
            if ((b + frame) % 3 == 0) bar.UpdateHp(bar.Hp() > 1000.f ? bar.Hp() - 37.f : 100000.f);
            bar.OnFrameUpdate();
        }
        ++frame;
    };
    for (int i = 0; i < WarmUpFrames; ++i)
        step();
    const int madeBefore = screen.GetPool(game::FlyTextTypeEnum::REDUCE)->created;
    const int shownBefore = screen.Shown()[1];
    int frames = 0;
    for (auto _ : state) {
        step();
        ++frames;
    }
    state.counters["texts_per_frame"] =
        static_cast<double>(screen.Shown()[1] - shownBefore) / static_cast<double>(std::max(1, frames));
    state.counters["items_made_after_warm_up"] =
        screen.GetPool(game::FlyTextTypeEnum::REDUCE)->created - madeBefore;
    state.counters["items"] = screen.GetPool(game::FlyTextTypeEnum::REDUCE)->created;
}
BENCHMARK(BM_BattleHud_Pooled)->Unit(benchmark::kMicrosecond);

// ---- The peer ----

struct NaiveText {
    std::shared_ptr<uikit::TextField> text;
    float age = 0.f;
};

struct NaiveBar {
    std::shared_ptr<uikit::Image> top, cost, shield;
    engine::Transform* bar = nullptr;
    float max = 100000.f, hp = 100000.f, lag = 100000.f;
};

void BM_BattleHud_Peer(benchmark::State& state) {
    Scene scene;
    engine::World& world = scene.engine->GetWorld();
    std::vector<NaiveText> live;
    std::vector<NaiveBar> bars;
    for (engine::Transform* owner : scene.owners) {
        NaiveBar bar;
        bar.top = std::make_shared<uikit::Image>();
        bar.cost = std::make_shared<uikit::Image>();
        bar.shield = std::make_shared<uikit::Image>();
        bar.bar = &world.CreateObject("HP_Enemy", owner).GetTransform();
        bars.push_back(std::move(bar));
    }
    int frame = 0;
    auto step = [&] {
        for (int e = 0; e < Enemies; ++e) {
            const engine::Vector3 at =
                scene.camera->WorldToScreen(scene.enemies[static_cast<size_t>(e)]->Position());
            for (int h = 0; h < HitsPerEnemy; ++h) {
                NaiveText t;
                t.text = std::make_shared<uikit::TextField>();
                t.text->SetText(std::to_string(-Damage(frame, e, h)));
                t.text->SetColor("#FFFFFF");
                t.text->SetXY(at.x, at.y);
                live.push_back(std::move(t));
            }
        }
        // Every text animates for 0.75 s and is then destroyed.
        size_t kept = 0;
        for (NaiveText& t : live) {
            t.age += Dt;
            if (t.age >= 0.75f) continue; // the text object goes with its entry
            const float p = std::min(1.f, t.age / 0.75f);
            t.text->SetAlpha(1.f - p);
            t.text->SetScale(1.6f - 0.8f * p, 1.6f - 0.8f * p);
            t.text->SetXY(t.text->X() + Dt * 30.f, t.text->Y() + Dt * 10.f);
            live[kept++] = std::move(t);
        }
        live.resize(kept);
        const engine::Vector3 forward = scene.camera->GetTransform().Forward();
        for (size_t b = 0; b < bars.size(); ++b) {
            NaiveBar& bar = bars[b];
            if ((static_cast<int>(b) + frame) % 3 == 0) bar.hp = bar.hp > 1000.f ? bar.hp - 37.f : 100000.f;
            bar.lag -= (bar.lag - bar.hp) * 0.08f;
            bar.top->SetFillAmount(bar.hp / bar.max * 0.74f + 0.13f);
            bar.cost->SetFillAmount(bar.lag / bar.max * 0.74f + 0.13f);
            bar.shield->SetFillAmount(0.f);
            bar.bar->SetForward(forward);
        }
        ++frame;
    };
    for (int i = 0; i < WarmUpFrames; ++i)
        step();
    for (auto _ : state)
        step();
    state.counters["live_texts"] = static_cast<double>(live.size());
}
BENCHMARK(BM_BattleHud_Peer)->Unit(benchmark::kMicrosecond);

} // namespace
