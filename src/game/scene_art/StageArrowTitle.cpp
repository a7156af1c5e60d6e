/*
 * Drives the title's look through references that are resolved once. Load only stores the authored
 * child paths; OnCreate then looks them up below the object itself, and the other methods act on
 * the results. A child or animator that was not found leaves its reference empty, and calls that
 * need it do nothing.
 */
#include "game/scene_art/StageArrowTitle.h"

#include <utility>

#include "engine/ContentJson.h"
#include "engine/Transform.h"

namespace game {

namespace {

// An empty path counts as "no such child" and is never looked up.
engine::GameObject* Child(engine::GameObject& self, const std::string& path) {
    if (path.empty()) return nullptr;
    engine::Transform* t = self.GetTransform().FindPath(path);
    return t != nullptr ? &t->GetGameObject() : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& ref, bool value) {
    if (engine::GameObject* go = ref.Get()) go->SetActive(value);
}

} // namespace

void StageArrowTitle::Load(const nlohmann::json& fields) {
    namespace content = engine::content;
    // Pairs each authored name with the member that takes its path, so a further path field needs
    // one more row here.
    static constexpr std::pair<const char*, std::string StageArrowTitle::*> Paths[] = {
        {"m_Effect", &StageArrowTitle::m_EffectPath},
        {"m_Boss", &StageArrowTitle::m_BossPath},
        {"m_Normal", &StageArrowTitle::m_NormalPath},
        {"m_StageTitle", &StageArrowTitle::m_StageTitlePath},
    };
    for (const auto& [member, field] : Paths)
        content::ReadIf(fields, member, this->*field, content::ReadString);
}

void StageArrowTitle::OnCreate() {
    engine::GameObject& self = GetGameObject();
    m_Effect = Child(self, m_EffectPath);
    m_Boss = Child(self, m_BossPath);
    m_Normal = Child(self, m_NormalPath);
    if (engine::GameObject* title = Child(self, m_StageTitlePath))
        m_StageTitle = title->GetComponent<engine::Text3D>();
    m_Ani = self.GetComponent<engine::Animator>();
}

// A point at (4, 2, 0) puts the title at (4, 3.3, 0).
void StageArrowTitle::Show(const std::pair<engine::Vector3, engine::Vector3>& pos) {
    engine::Transform& t = GetGameObject().GetTransform();
    t.SetPosition(pos.first + engine::Vector3(0.f, HeightAbovePoint, 0.f));
    t.SetLocalScale(pos.second);
    GetGameObject().SetActive(true);
    if (engine::Animator* ani = m_Ani.Get()) ani->SetTrigger("open");
}

// Only sets the trigger; the object stays active until Hide is called.
void StageArrowTitle::CloseAni() {
    if (engine::Animator* ani = m_Ani.Get()) ani->SetTrigger("close");
}

void StageArrowTitle::Hide() {
    GetGameObject().SetActive(false);
}

// Sets both children, so the result does not depend on the look shown before.
void StageArrowTitle::SwitchToNormal() {
    SetShown(m_Normal, true);
    SetShown(m_Boss, false);
}

void StageArrowTitle::SwitchToBoss() {
    SetShown(m_Normal, false);
    SetShown(m_Boss, true);
}

void StageArrowTitle::SetTitle(const std::string& str) {
    if (engine::Text3D* title = m_StageTitle.Get()) title->text = str;
}

} // namespace game
