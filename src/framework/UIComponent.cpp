/*
 * Turns open requests into live forms in two halves: a request is checked and put in a pending
 * list at once, and a loader callback completes it on a later tick. Completion takes a closed
 * instance from the pool or reads the prefab and instantiates it through the form helper, then
 * both paths join in one open sequence. Closing takes the form out of its group and puts its
 * object back in the pool, which shutdown empties. Groups and helper are built on first use from
 * the names that loading recorded, so the calls that need groups start with the setup step.
 */
#include "framework/UIComponent.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Guard.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkError.h"
#include "framework/ReferencePool.h"
#include "framework/events/FormClosedEvent.h"
#include "framework/events/FormOpenFailedEvent.h"
#include "framework/events/FormOpenedEvent.h"
#include "framework/ui/DefaultUIFormHelper.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIFormLogic.h"
#include "framework/ui/UIGroup.h"

namespace fw {
namespace {

// An empty name gives null without asking the registry, which is how an unconfigured helper ends
// up as the framework's default.
std::unique_ptr<engine::Component> MakeByName(const std::string& name) {
    engine::Engine* engine = engine::Engine::Current();
    if (name.empty() || engine == nullptr) return nullptr;
    return engine->Components().Create(name);
}

} // namespace

UIComponent::UIComponent() = default;

// Covers a component that goes away without OnDestroy: the loader callback captures `this`, so it
// must not outlive the object. After OnDestroy the weak pointer is already reset and this does
// nothing.
UIComponent::~UIComponent() {
    if (auto entry = m_LoaderEntry.lock()) entry->RemoveLoader(m_LoaderId);
}

// Records names and depths but creates no groups or helpers; EnsureSetup does that later. Missing
// keys are fine, while a key of the wrong type throws with the path of the bad member, such as
// `UIComponent.groups[2].depth`.
void UIComponent::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto groups = fields.find("groups"); groups != fields.end()) {
        if (!groups->is_array()) throw std::runtime_error("UIComponent.groups must be an array");
        // Exactly MaxGroups entries still pass; 65 against a limit of 64 throws before any group
        // is recorded.
        if (groups->size() > static_cast<size_t>(MaxGroups))
            throw std::runtime_error("UIComponent.groups holds " + std::to_string(groups->size()) +
                                     " groups, more than " + std::to_string(MaxGroups));
        for (size_t i = 0; i < groups->size(); ++i) {
            const auto& g = (*groups)[i];
            std::string at = "UIComponent.groups[" + std::to_string(i) + "]";
            if (!g.is_object() || !g.contains("name") || !g["name"].is_string() ||
                g["name"].get<std::string>().empty())
                throw std::runtime_error(at + " needs a non-empty 'name'");
            if (g.contains("depth") && !g["depth"].is_number_integer())
                throw std::runtime_error(at + ".depth must be a whole number");
            m_AuthoredGroups.emplace_back(g["name"].get<std::string>(), g.value("depth", 0));
        }
    }
    // A missing key reads as an empty string, the same as a helper left blank; a present key must
    // be a string.
    auto str = [&](const char* key) {
        auto it = fields.find(key);
        if (it == fields.end()) return std::string();
        if (!it->is_string())
            throw std::runtime_error(std::string("UIComponent.") + key + " must be a string");
        return it->get<std::string>();
    };
    m_FormHelperName = str("formHelper");
    m_GroupHelperName = str("groupHelper");
}

void UIComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    // Loads run from an entry loader rather than from FrameworkUpdate, so m_Ticks counts loader
    // passes. The entry is held weakly, so this component does not keep it alive.
    if (FrameworkEntry* entry = Entry()) {
        m_LoaderEntry = entry->weak_from_this();
        m_LoaderId = entry->AddLoader("UIComponent.Loads", [this](float, float) { RunLoads(); });
    }
}

void UIComponent::OnDestroy() {
    if (auto entry = m_LoaderEntry.lock()) entry->RemoveLoader(m_LoaderId);
    m_LoaderEntry.reset();
    FrameworkComponent::OnDestroy();
}

// Builds the helper object and the authored groups once, on the first call that needs them.
void UIComponent::EnsureSetup() {
    if (m_SetUp) return;
    // Set before the work, not after it: the AddUIGroup calls below enter EnsureSetup again, and
    // this flag is what makes that inner call return at once.
    m_SetUp = true;
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) return;
    engine::GameObject& helperObject = engine->GetWorld().CreateObject("UI Form Helper", &GetTransform());
    m_HelperObject = &helperObject;
    std::unique_ptr<engine::Component> made = MakeByName(m_FormHelperName);
    // The type is checked before Attach takes ownership, which makes the static_cast after it
    // valid. A registered component that is not a form helper is discarded and handled like an
    // unknown name.
    if (made && dynamic_cast<UIFormHelperBase*>(made.get()) != nullptr) {
        m_FormHelper = static_cast<UIFormHelperBase*>(&helperObject.Attach(std::move(made), nullptr));
    } else {
        if (!m_FormHelperName.empty())
            engine::Logger::Write(engine::LogLevel::Error, "UI form helper '" + m_FormHelperName +
                                                               "' is not a registered form helper.");
        m_FormHelper = &helperObject.AddComponent<DefaultUIFormHelper>();
    }
    for (const auto& [name, depth] : m_AuthoredGroups)
        if (!AddUIGroup(name, depth))
            engine::Logger::Write(engine::LogLevel::Error,
                                  "UI group " + engine::JsonText::Quoted(name) + " is listed twice.");
}

UIFormHelperBase* UIComponent::FormHelper() {
    EnsureSetup();
    return m_FormHelper;
}

// An empty name throws, while a duplicate returns false and leaves the first group and its depth
// unchanged. The duplicate check comes before CreateObject, so a refused name leaves no stray
// scene object.
bool UIComponent::AddUIGroup(const std::string& name, int depth) {
    EnsureSetup();
    if (name.empty()) throw FrameworkError("UI group name is invalid.");
    for (const auto& g : m_Groups)
        if (g->Name() == name) return false;
    UIGroupHelperBase* helper = nullptr;
    if (engine::Engine* engine = engine::Engine::Current()) {
        engine::GameObject& obj = engine->GetWorld().CreateObject("UI Group - " + name, &GetTransform());
        std::unique_ptr<engine::Component> made = MakeByName(m_GroupHelperName);
        // An unknown or unsuitable group helper name falls back to the default without a log line,
        // unlike the form helper name.
        if (made && dynamic_cast<UIGroupHelperBase*>(made.get()) != nullptr)
            helper = static_cast<UIGroupHelperBase*>(&obj.Attach(std::move(made), nullptr));
        else
            helper = &obj.AddComponent<DefaultUIGroupHelper>();
    }
    m_Groups.push_back(std::make_unique<UIGroup>(name, depth, helper));
    return true;
}

bool UIComponent::HasUIGroup(std::string_view name) {
    return GetUIGroup(name) != nullptr;
}

UIGroup* UIComponent::GetUIGroup(std::string_view name) {
    EnsureSetup();
    for (const auto& g : m_Groups)
        if (g->Name() == name) return g.get();
    return nullptr;
}

std::vector<UIGroup*> UIComponent::GetAllUIGroups() {
    EnsureSetup();
    std::vector<UIGroup*> out;
    for (const auto& g : m_Groups)
        out.push_back(g.get());
    return out;
}

int UIComponent::UIGroupCount() {
    EnsureSetup();
    return static_cast<int>(m_Groups.size());
}

// Both checks run before the serial is taken, so a rejected call uses no number and the first
// accepted request gets 1. The request is then queued even when a closed instance is ready for
// reuse.
int UIComponent::OpenUIForm(const std::string& assetName, const std::string& groupName, int priority,
                            bool pauseCoveredUIForm, const std::any& userData) {
    (void)priority; // loads complete in request order
    EnsureSetup();
    if (assetName.empty()) throw FrameworkError("UI form asset name is invalid.");
    if (GetUIGroup(groupName) == nullptr) throw FrameworkError("UI group '" + groupName + "' is not exist.");
    int serial = ++m_Serial;
    // With a delay of 1 at tick 10 the load is due at 11, which the next RunLoads reaches when it
    // raises the counter. A delay of 0 or less stores 0, the mark RunLoads skips, so the request
    // stays pending until it is closed or cleared.
    uint64_t due = m_Delay > 0 ? m_Ticks + static_cast<uint64_t>(m_Delay) : 0;
    m_Pending.push_back(Pending{serial, assetName, groupName, pauseCoveredUIForm, userData, due});
    return serial;
}

// True from the request until RunLoads takes it out of the list, so it is already false while the
// form's own open callbacks run.
bool UIComponent::IsLoadingUIForm(int serialId) const {
    return std::any_of(m_Pending.begin(), m_Pending.end(),
                       [&](const Pending& p) { return p.serial == serialId; });
}

bool UIComponent::IsLoadingUIForm(std::string_view assetName) const {
    return std::any_of(m_Pending.begin(), m_Pending.end(),
                       [&](const Pending& p) { return p.asset == assetName; });
}

std::vector<UIForm*> UIComponent::GetAllLoadedUIForms() const {
    std::vector<UIForm*> out;
    for (const auto& g : m_Groups)
        for (UIForm* f : g->Forms())
            out.push_back(f);
    return out;
}

UIForm* UIComponent::GetUIForm(int serialId) const {
    for (UIForm* f : GetAllLoadedUIForms())
        if (f->SerialId() == serialId) return f;
    return nullptr;
}

// The same asset can be open several times; this returns the first match, going through the groups
// in the order they were added. GetUIForms returns every match.
UIForm* UIComponent::GetUIForm(std::string_view assetName) const {
    for (UIForm* f : GetAllLoadedUIForms())
        if (f->UIFormAssetName() == assetName) return f;
    return nullptr;
}

std::vector<UIForm*> UIComponent::GetUIForms(std::string_view assetName) const {
    std::vector<UIForm*> out;
    for (UIForm* f : GetAllLoadedUIForms())
        if (f->UIFormAssetName() == assetName) out.push_back(f);
    return out;
}

bool UIComponent::HasUIForm(int serialId) const {
    return GetUIForm(serialId) != nullptr;
}

bool UIComponent::HasUIForm(std::string_view assetName) const {
    return GetUIForm(assetName) != nullptr;
}

// Counts the references that still point to an object; entries whose object has since been
// destroyed stay in the list but are left out.
int UIComponent::PooledInstanceCount(std::string_view assetName) const {
    auto it = m_Pool.find(assetName);
    if (it == m_Pool.end()) return 0;
    return static_cast<int>(
        std::count_if(it->second.begin(), it->second.end(), [](const auto& r) { return bool(r); }));
}

// Pending requests are looked up first. Dropping one calls no form logic, fires no closed event
// and ignores userData. A serial that is neither pending nor open, including one already closed,
// throws.
void UIComponent::CloseUIForm(int serialId, const std::any& userData) {
    auto it = std::find_if(m_Pending.begin(), m_Pending.end(),
                           [&](const Pending& p) { return p.serial == serialId; });
    if (it != m_Pending.end()) {
        m_Pending.erase(it);
        return;
    }
    UIForm* form = GetUIForm(serialId);
    if (form == nullptr) throw FrameworkError("Can not find UI form '" + std::to_string(serialId) + "'.");
    CloseUIForm(form, userData);
}

void UIComponent::CloseUIForm(UIForm* form, const std::any& userData) {
    if (form == nullptr) throw FrameworkError("UI form is invalid.");
    UIGroup* group = form->GetUIGroup();
    if (group == nullptr || !group->HasUIForm(form)) throw FrameworkError("UI group is invalid.");
    // The form leaves the group before OnClose runs, so a second close of it from inside that
    // callback fails the membership check above instead of closing twice. Refresh follows OnClose,
    // so the remaining forms are re-sorted without it.
    group->RemoveUIForm(*form);
    form->OnClose(false, userData);
    group->Refresh();
    FireFrameworkEvent(
        FormClosedEvent::Create(form->SerialId(), form->UIFormAssetName(), group->Name(), userData));
    // Pooled under its asset name with the object kept alive, so the next open of that asset can
    // skip reading and instantiating.
    m_Pool[form->UIFormAssetName()].push_back(engine::Ref<engine::GameObject>(&form->GetGameObject()));
}

void UIComponent::CloseAllLoadedUIForms(const std::any& userData) {
    // Works on a list taken up front, since closing changes the groups. A form's OnClose may close
    // others in that list; the lookup by serial skips those, which would otherwise throw.
    for (UIForm* f : GetAllLoadedUIForms())
        if (GetUIForm(f->SerialId()) == f) CloseUIForm(f, userData);
}

void UIComponent::CloseAllLoadingUIForms() {
    m_Pending.clear();
}

void UIComponent::RefocusUIForm(UIForm* form, const std::any& userData) {
    if (form == nullptr || form->GetUIGroup() == nullptr) throw FrameworkError("UI form is invalid.");
    UIGroup* group = form->GetUIGroup();
    // Order first, then depths and pauses, then the callback, so the form's logic runs OnRefocus
    // with its new place already applied.
    group->RefocusUIForm(*form);
    group->Refresh();
    form->OnRefocus(userData);
}

// Returns the cached asset when there is one, else reads it from the custom source or the engine's
// database. On the engine path every failure, thrown ones included, becomes null with the error
// text set.
std::shared_ptr<const Asset> UIComponent::ReadAsset(const std::string& asset, std::string& error) {
    if (auto it = m_Assets.find(asset); it != m_Assets.end()) return it->second;
    std::shared_ptr<const Asset> loaded;
    if (m_Source) {
        loaded = m_Source(asset, error);
    } else {
        engine::Engine* engine = engine::Engine::Current();
        if (engine == nullptr) {
            error = "asset not found: " + asset;
            return nullptr;
        }
        auto bytes = engine->Assets().ReadBytes(asset, &error);
        if (!bytes) return nullptr;
        try {
            auto made = std::make_shared<Asset>(asset, Asset::KindOf(asset), std::move(*bytes));
            // The kind is checked before LoadPrefab, so an asset of another type is reported as
            // such and is not parsed as a prefab.
            if (made->Kind() != AssetKind::Prefab) {
                error = asset + ": a form asset must be a prefab";
                return nullptr;
            }
            made->SetPrefab(engine->Assets().LoadPrefab(asset));
            loaded = made;
        } catch (const std::exception& e) {
            error = e.what();
            return nullptr;
        }
    }
    // Failures are not cached, so a later open of the same path tries the read again.
    if (loaded) m_Assets[asset] = loaded;
    return loaded;
}

// Hands out the instance that was closed first and removes it from the list, so no two forms share
// it. References whose object is gone are dropped on the way; null means a new instance is needed.
engine::GameObject* UIComponent::TakePooled(const std::string& asset) {
    auto it = m_Pool.find(asset);
    if (it == m_Pool.end()) return nullptr;
    auto& list = it->second;
    while (!list.empty()) {
        engine::GameObject* obj = list.front().Get();
        list.erase(list.begin());
        if (obj != nullptr) return obj;
    }
    return nullptr;
}

void UIComponent::RunLoads() {
    ++m_Ticks;
    // Loads that fall due together complete in request order; opens asked for during this pass wait.
    std::vector<int> due;
    // Serials are collected rather than pointers or iterators, because completing a load runs form
    // code that may add or erase pending entries. A request made during this pass is not in the
    // list and, at tick 11 with a delay of 1, is due at 12.
    for (const Pending& p : m_Pending)
        if (p.dueAt != 0 && p.dueAt <= m_Ticks) due.push_back(p.serial);
    for (int serial : due) {
        auto it = std::find_if(m_Pending.begin(), m_Pending.end(),
                               [&](const Pending& p) { return p.serial == serial; });
        if (it == m_Pending.end()) continue; // closed while loading
        // Moved out and erased before completing, so the entry is gone even if the open fails, and
        // changes to m_Pending from callbacks cannot touch the load in use.
        Pending load = std::move(*it);
        m_Pending.erase(it);
        engine::RunGuarded("UIComponent.Open " + load.asset, [&] { CompleteLoad(load); });
    }
}

void UIComponent::CompleteLoad(Pending& load) {
    UIGroup* group = GetUIGroup(load.group);
    // Single exit for a failed open: one error line and one failure event carrying the original
    // request's serial and userData, so the caller can match it to its open.
    auto fail = [&](const std::string& message) {
        engine::Logger::Write(engine::LogLevel::Error, "Open UI form failure, asset name '" + load.asset +
                                                           "', error message '" + message + "'.");
        FireFrameworkEvent(FormOpenFailedEvent::Create(load.serial, load.asset, load.group, load.pauseCovered,
                                                       message, load.userData));
    };
    if (group == nullptr) return fail("UI group '" + load.group + "' is not exist.");
    // A reused instance skips the asset read and the instantiation and goes on with isNew false; a
    // fresh one below passes true.
    if (engine::GameObject* pooled = TakePooled(load.asset)) {
        UIForm* form = FormHelper()->CreateUIForm(pooled, *group, load.userData);
        if (form == nullptr) return fail("UI form instance is invalid.");
        InternalOpen(load.serial, load.asset, *group, *form, load.pauseCovered, false, load.userData);
        return;
    }
    std::string error;
    std::shared_ptr<const Asset> asset = ReadAsset(load.asset, error);
    if (!asset) return fail(error);
    engine::GameObject* instance = nullptr;
    try {
        instance = FormHelper()->InstantiateUIForm(asset);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    UIForm* form = FormHelper()->CreateUIForm(instance, *group, load.userData);
    if (form == nullptr) {
        // The instance belongs to no form at this point, so nothing else would remove it from the
        // world.
        if (instance != nullptr) engine::Object::Destroy(instance);
        return fail("Can not create UI form in UI form helper.");
    }
    InternalOpen(load.serial, load.asset, *group, *form, load.pauseCovered, true, load.userData);
}

// Shared by the pooled and fresh paths. The form gets its serial and group in OnInit before it
// joins the group, and it is a member by the time OnOpen runs, so its logic can already find or
// close itself by serial.
void UIComponent::InternalOpen(int serial, const std::string& asset, UIGroup& group, UIForm& form,
                               bool pauseCovered, bool isNew, const std::any& userData) {
    form.OnInit(serial, asset, group, pauseCovered, isNew, userData);
    group.AddUIForm(form);
    form.OnOpen(userData);
    group.Refresh();
    // OnOpen or the refresh may have closed the form again; the completion callback is then
    // skipped.
    if (group.HasUIForm(&form)) form.OnOpenComplete();
    FireFrameworkEvent(FormOpenedEvent::Create(serial, asset, &form, form.Logic(), 0.f, userData));
}

void UIComponent::FrameworkUpdate(float elapse, float realElapse) {
    std::vector<UIGroup*> groups;
    for (const auto& g : m_Groups)
        groups.push_back(g.get());
    // Lower depths update first. The sort is stable, so groups of equal depth keep the order they
    // were added: depths 10, 0, 10 update as second, first, third. Sorting a copy leaves m_Groups
    // alone and lets an update add a group without disturbing this loop.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const UIGroup* a, const UIGroup* b) { return a->Depth() < b->Depth(); });
    for (UIGroup* g : groups) {
        for (UIForm* f : g->Forms()) {
            if (!g->HasUIForm(f)) continue; // closed by an earlier update
            f->OnUpdate(elapse, realElapse);
        }
    }
}

// Closes every form with the shutdown flag true, without refreshing groups or firing closed
// events, then releases the instances. Open forms go into the pool first so that one loop handles
// them together with those closed earlier.
void UIComponent::FrameworkShutdown() {
    m_Pending.clear();
    for (UIForm* f : GetAllLoadedUIForms()) {
        UIGroup* group = f->GetUIGroup();
        if (group == nullptr || !group->HasUIForm(f)) continue;
        group->RemoveUIForm(*f);
        f->OnClose(true, {});
        m_Pool[f->UIFormAssetName()].push_back(engine::Ref<engine::GameObject>(&f->GetGameObject()));
    }
    for (auto& [asset, list] : m_Pool) {
        std::shared_ptr<const Asset> a;
        if (auto it = m_Assets.find(asset); it != m_Assets.end()) a = it->second;
        for (auto& ref : list)
            if (engine::GameObject* obj = ref.Get()) {
                // The helper gets the asset along with the object so it can undo its own
                // instantiation; the asset is null when the cache has no entry for that name.
                // m_Assets is cleared after this loop because it is read here.
                if (m_FormHelper != nullptr)
                    m_FormHelper->ReleaseUIForm(a, obj);
                else
                    engine::Object::Destroy(obj);
            }
    }
    m_Pool.clear();
    m_Assets.clear();
}

} // namespace fw
