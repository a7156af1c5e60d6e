/*
 * Turns play requests into sounds on a group's agents and keeps each group's mixer volume.
 * PlaySound numbers a request and queues it in m_Loading; a loader registered with the framework
 * entry calls RunLoads, which hands due requests to Start, where an agent is picked and the
 * outcome is fired as an event. The serial number is the link throughout: stop and state queries
 * look for it in the queue, then among the agents. FrameworkUpdate advances the groups and the
 * volume fades. Load has to run before OnCreate, which builds the groups it read.
 */
#include "framework/SoundComponent.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/core/JsonText.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/events/SoundPlayFailedEvent.h"
#include "framework/events/SoundPlayedEvent.h"

namespace fw {

namespace {

// Reads one authored group and hands its name back through the reference. Keys left out keep the
// defaults of SoundGroupConfig; a key of the wrong kind throws with its full place, such as
// "SoundComponent.groups[2].mute must be true or false".
SoundGroupConfig ReadGroup(const nlohmann::json& g, const std::string& at, std::string& name) {
    if (!g.is_object() || !g.contains("name") || !g["name"].is_string() ||
        g["name"].get<std::string>().empty())
        throw std::runtime_error(at + " needs a non-empty 'name'");
    name = g["name"].get<std::string>();
    SoundGroupConfig config;
    if (g.contains("agents")) {
        // Each agent is made when the group is: the count is held to what a game plays at once.
        auto agents = engine::JsonText::Integer(g["agents"], 0, SoundComponent::MaxAgentsPerGroup);
        if (!agents)
            throw std::runtime_error(at + ".agents must be a whole number from 0 to " +
                                     std::to_string(SoundComponent::MaxAgentsPerGroup) + ", not " +
                                     engine::JsonText::Shown(g["agents"]));
        config.agentCount = static_cast<int>(*agents);
    }
    auto flag = [&](const char* key, bool& out) {
        if (!g.contains(key)) return;
        if (!g[key].is_boolean()) throw std::runtime_error(at + "." + key + " must be true or false");
        out = g[key].get<bool>();
    };
    flag("mute", config.mute);
    flag("keepSamePriority", config.keepSamePriority);
    if (g.contains("volume")) {
        if (!g["volume"].is_number()) throw std::runtime_error(at + ".volume must be a number");
        config.volume = g["volume"].get<float>();
    }
    return config;
}

} // namespace

SoundComponent::SoundComponent() : m_Clips(std::make_unique<engine::ClipManifest>()) {}

SoundComponent::~SoundComponent() {
    // The loader's lambda holds a raw this, so it must be gone before the object is. The weak
    // pointer covers an entry destroyed first, and OnDestroy empties it, so the loader is not
    // removed twice.
    if (auto entry = m_LoaderEntry.lock()) entry->RemoveLoader(m_LoaderId);
}

void SoundComponent::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto groups = fields.find("groups"); groups != fields.end()) {
        if (!groups->is_array()) throw std::runtime_error("SoundComponent.groups must be an array");
        if (groups->size() > static_cast<size_t>(MaxGroups))
            throw std::runtime_error("SoundComponent.groups holds " + std::to_string(groups->size()) +
                                     " groups, more than " + std::to_string(MaxGroups));
        for (size_t i = 0; i < groups->size(); ++i) {
            std::string name;
            SoundGroupConfig config =
                ReadGroup((*groups)[i], "SoundComponent.groups[" + std::to_string(i) + "]", name);
            m_AuthoredGroups.emplace_back(std::move(name), config);
        }
    }
    if (auto fade = fields.find("groupFadeSeconds"); fade != fields.end()) {
        if (!fade->is_number() || fade->get<float>() < 0.f)
            throw std::runtime_error("SoundComponent.groupFadeSeconds must be a number, 0 or more");
        m_GroupFadeSeconds = fade->get<float>();
    }
}

void SoundComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    if (FrameworkEntry* entry = Entry()) {
        m_LoaderEntry = entry->weak_from_this();
        m_LoaderId = entry->AddLoader("SoundComponent.Loads", [this](float, float) { RunLoads(); });
    }
    for (const auto& [name, config] : m_AuthoredGroups)
        AddSoundGroup(name, config);
    m_AuthoredGroups.clear();

    if (engine::Engine* engine = engine::Engine::Current()) {
        // Without a manifest every clip lasts the default length.
        if (engine->Assets().Exists(ClipManifestAsset)) {
            // The manifest is filled in place: the groups added above already hold a pointer to
            // this object, so putting a new one into m_Clips would leave them dangling.
            engine::FileResult loaded = m_Clips->Load(engine->Assets().Resolve(ClipManifestAsset));
            if (!loaded) Log::Warning(loaded.error);
        }
    }
}

void SoundComponent::OnDestroy() {
    if (auto entry = m_LoaderEntry.lock()) entry->RemoveLoader(m_LoaderId);
    m_LoaderEntry.reset();
    FrameworkComponent::OnDestroy();
}

bool SoundComponent::AddSoundGroup(const std::string& name, const SoundGroupConfig& config) {
    if (name.empty()) {
        Log::Warning("Sound group name is invalid.");
        return false;
    }
    if (HasSoundGroup(name)) {
        Log::Warning("Sound group {0} is already exist.", engine::JsonText::Quoted(name));
        return false;
    }
    // Each group sits behind a unique_ptr, so raw pointers given out by GetSoundGroup stay valid
    // when the vector grows.
    m_Groups.push_back(std::make_unique<SoundGroup>(name, config, m_Clips.get()));
    // 0 dB is full volume. A parameter that already exists under this name keeps its level.
    if (!m_Mixer.HasParam(name)) m_Mixer.AddParam(name, 0.f);
    return true;
}

SoundGroup* SoundComponent::GetSoundGroup(std::string_view name) const {
    for (const auto& g : m_Groups)
        if (g->Name() == name) return g.get();
    return nullptr;
}

std::vector<SoundGroup*> SoundComponent::GetAllSoundGroups() const {
    std::vector<SoundGroup*> out;
    for (const auto& g : m_Groups)
        out.push_back(g.get());
    return out;
}

int SoundComponent::PlaySound(const std::string& assetPath, const std::string& groupName, int assetPriority,
                              const PlaySoundParams& params, engine::GameObject* bindingEntity,
                              const std::any& userData) {
    SoundRequest request;
    request.assetPath = assetPath;
    request.groupName = groupName;
    request.assetPriority = assetPriority;
    request.params = params;
    request.bindingEntity = bindingEntity;
    // Remembers that an object was asked for, so Start can tell a sound that follows nothing from
    // one whose object has gone since.
    request.hasBindingEntity = bindingEntity != nullptr;
    request.userData = userData;
    return Request(std::move(request));
}

int SoundComponent::PlaySound(const std::string& assetPath, const std::string& groupName, int assetPriority,
                              const PlaySoundParams& params, const engine::Vector3& worldPosition,
                              const std::any& userData) {
    SoundRequest request;
    request.assetPath = assetPath;
    request.groupName = groupName;
    request.assetPriority = assetPriority;
    request.params = params;
    request.worldPosition = worldPosition;
    request.userData = userData;
    return Request(std::move(request));
}

int SoundComponent::Request(SoundRequest request) {
    request.serialId = s_NextSerialId++;
    const int serial = request.serialId;
    if (!HasSoundGroup(request.groupName)) {
        const std::string message = Text::Format("Sound group '{0}' is not exist.", request.groupName);
        Log::Warning("Can not play sound '{0}': {1}", request.assetPath, message);
        // An unknown group fails right here, not in the loader step. The caller still gets the
        // serial, which the failure event carries too.
        FireFailure(request, message);
        return serial;
    }
    m_Loading.push_back(Loading{std::move(request), Now()});
    return serial;
}

uint64_t SoundComponent::Now() const {
    FrameworkEntry* entry = Entry();
    return entry != nullptr ? entry->Tick() : 0;
}

// Starts due requests in the order they were made. One queued at tick 7 is passed over while Now
// is 7 and started by the first run at tick 8 or later.
void SoundComponent::RunLoads() {
    // A request made during this framework update (or after it began) waits for the next one.
    const uint64_t now = Now();
    // Due requests leave the queue before the first one starts, so code reached from Start can
    // change m_Loading without upsetting the loop.
    std::vector<Loading> due;
    for (auto it = m_Loading.begin(); it != m_Loading.end();) {
        if (it->requestedAt < now) {
            due.push_back(std::move(*it));
            it = m_Loading.erase(it);
        } else {
            ++it;
        }
    }
    for (const Loading& l : due)
        Start(l.request);
}

void SoundComponent::Start(const SoundRequest& request) {
    SoundGroup* group = GetSoundGroup(request.groupName);
    if (group == nullptr) {
        FireFailure(request, Text::Format("Sound group '{0}' is not exist.", request.groupName));
        return;
    }
    if (request.hasBindingEntity && !request.bindingEntity) {
        FireFailure(request, "The object the sound follows is gone.");
        return;
    }
    // With no agent to be had, the request ends in a failure event; it is not put back in the
    // queue.
    SoundAgent* agent = group->PickAgent(request.params.priority);
    if (agent == nullptr) {
        FireFailure(request,
                    Text::Format("Sound '{0}' is ignored: group '{1}' has no agent free for priority {2}.",
                                 request.assetPath, request.groupName, request.params.priority));
        return;
    }
    const std::string clip = ClipName(request.assetPath);
    agent->Play(request, clip);
    if (FrameworkEntry* entry = Entry())
        if (auto* events = entry->Get<EventComponent>())
            events->Fire(this,
                         SoundPlayedEvent::Create(request.serialId, request.assetPath, request.groupName,
                                                  m_Clips->Length(clip), request.userData));
}

// Without an entry or an event component the failure goes to the log instead.
void SoundComponent::FireFailure(const SoundRequest& request, const std::string& message) {
    FrameworkEntry* entry = Entry();
    EventComponent* events = entry != nullptr ? entry->Get<EventComponent>() : nullptr;
    if (events == nullptr) {
        Log::Warning("Play sound failure: {0}", message);
        return;
    }
    events->Fire(this, SoundPlayFailedEvent::Create(request.serialId, request.assetPath, request.groupName,
                                                    message, request.userData));
}

// A sound still waiting is dropped from the queue at once, without an event and whatever the fade;
// otherwise the agent playing it is told to stop. False means the serial was found in neither
// place.
bool SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
    for (auto it = m_Loading.begin(); it != m_Loading.end(); ++it) {
        if (it->request.serialId == serialId) {
            m_Loading.erase(it);
            return true;
        }
    }
    if (SoundAgent* agent = PlayingAgent(serialId)) {
        agent->Stop(fadeOutSeconds);
        return true;
    }
    return false;
}

// Needs a sound that already has an agent: for one still in the queue it returns false and leaves
// the request as it is.
bool SoundComponent::PauseSound(int serialId) {
    SoundAgent* agent = PlayingAgent(serialId);
    if (agent != nullptr) agent->Pause();
    return agent != nullptr;
}

bool SoundComponent::ResumeSound(int serialId) {
    SoundAgent* agent = PlayingAgent(serialId);
    if (agent != nullptr) agent->Resume();
    return agent != nullptr;
}

bool SoundComponent::IsLoadingSound(int serialId) const {
    return std::any_of(m_Loading.begin(), m_Loading.end(),
                       [&](const Loading& l) { return l.request.serialId == serialId; });
}

std::vector<int> SoundComponent::GetAllLoadingSoundSerialIds() const {
    std::vector<int> out;
    for (const Loading& l : m_Loading)
        out.push_back(l.request.serialId);
    return out;
}

void SoundComponent::StopAllLoadingSounds() {
    // The dropped requests fire neither a played nor a failed event.
    m_Loading.clear();
}

void SoundComponent::StopAllLoadedSounds(float fadeOutSeconds) {
    for (const auto& g : m_Groups)
        g->StopAllLoadedSounds(fadeOutSeconds);
}

// Unknown covers a serial held by neither the queue nor an agent, so a failed request and a number
// never given out look the same.
SoundComponent::SoundState SoundComponent::GetSoundState(int serialId) const {
    if (IsLoadingSound(serialId)) return SoundState::Loading;
    const SoundAgent* agent = FindAgent(serialId);
    if (agent == nullptr) return SoundState::Unknown;
    return agent->IsPaused() ? SoundState::Paused : SoundState::Playing;
}

// The result points into the queue or the agent, not to a copy. A pointer into m_Loading can go
// bad when the queue grows or loses an entry, so use it before the next request or loader step.
const SoundRequest* SoundComponent::FindSound(int serialId) const {
    for (const Loading& l : m_Loading)
        if (l.request.serialId == serialId) return &l.request;
    const SoundAgent* agent = FindAgent(serialId);
    return agent != nullptr ? &agent->Request() : nullptr;
}

SoundAgent* SoundComponent::PlayingAgent(int serialId) {
    for (const auto& g : m_Groups)
        if (SoundAgent* agent = g->FindAgent(serialId)) return agent;
    return nullptr;
}

const SoundAgent* SoundComponent::FindAgent(int serialId) const {
    for (const auto& g : m_Groups)
        if (const SoundAgent* agent = g->FindAgent(serialId)) return agent;
    return nullptr;
}

std::vector<const SoundRequest*> SoundComponent::PlayingSounds() const {
    std::vector<const SoundRequest*> out;
    for (const auto& g : m_Groups)
        for (const auto& agent : g->Agents())
            if (agent->IsBusy()) out.push_back(&agent->Request());
    return out;
}

std::vector<const SoundRequest*> SoundComponent::PlayingSounds(std::string_view groupName) const {
    std::vector<const SoundRequest*> out;
    if (const SoundGroup* g = GetSoundGroup(groupName))
        for (const auto& agent : g->Agents())
            if (agent->IsBusy()) out.push_back(&agent->Request());
    return out;
}

float SoundComponent::LinearToDb(float volume) {
    // The negated comparison makes NaN count as silence too, along with zero and negative values,
    // none of which log10 can turn into a level.
    if (!(volume > 0.0001f)) return SilentDb;
    // 0.5 gives 20 * log10(0.5), about -6 dB; 1 gives 0 dB, and louder values are held there.
    return std::max(SilentDb, 20.f * std::log10(std::min(volume, 1.f)));
}

float SoundComponent::DbToLinear(float db) {
    if (db <= SilentDb) return 0.f;
    // Undoes LinearToDb for levels above SilentDb: -20 dB gives 10^-1 = 0.1. A level over 0 dB is
    // capped, so it reads back as 1.
    return std::min(1.f, std::pow(10.f, db / 20.f));
}

bool SoundComponent::SetMixerVolumeDb(std::string_view groupName, float db) {
    if (!m_Mixer.HasParam(groupName)) return m_Mixer.SetParam(groupName, db); // logs the miss
    // A running fade has to go, or the next FrameworkUpdate would overwrite the level set here.
    if (auto it = m_GroupFades.find(groupName); it != m_GroupFades.end()) m_GroupFades.erase(it);
    return m_Mixer.SetParam(groupName, db);
}

float SoundComponent::GetMixerVolume(std::string_view groupName) const {
    float db = 0.f;
    if (!m_Mixer.GetParam(groupName, db)) return 1.f;
    return DbToLinear(db);
}

bool SoundComponent::FadeGroupVolume(std::string_view groupName, float from, float to) {
    if (!m_Mixer.HasParam(groupName)) {
        Log::Warning("Sound group '{0}' has no mixer volume to fade.", std::string(groupName));
        return false;
    }
    // NaN is the one value not equal to itself. It becomes 0 here, since clamp would let it
    // through.
    from = std::clamp(from == from ? from : 0.f, 0.f, 1.f);
    to = std::clamp(to == to ? to : 0.f, 0.f, 1.f);
    m_Mixer.SetParam(groupName, LinearToDb(from));
    if (from == to || m_GroupFadeSeconds <= 0.f) {
        m_Mixer.SetParam(groupName, LinearToDb(to));
        if (auto it = m_GroupFades.find(groupName); it != m_GroupFades.end()) m_GroupFades.erase(it);
        return true;
    }
    // Replaces a fade already running for the group, so the volume goes on from the new start
    // value, not from where the old fade stood.
    m_GroupFades.insert_or_assign(std::string(groupName), GroupFade{from, to});
    return true;
}

bool SoundComponent::IsGroupFading(std::string_view groupName) const {
    return m_GroupFades.find(groupName) != m_GroupFades.end();
}

std::string SoundComponent::ClipName(std::string_view assetPath) {
    constexpr std::string_view folder = SoundFolder;
    // substr stops at the end of a path shorter than the folder, so no length check is needed. A
    // path outside the folder is kept whole.
    if (assetPath.substr(0, folder.size()) == folder) assetPath.remove_prefix(folder.size());
    return std::string(assetPath);
}

void SoundComponent::FrameworkUpdate(float elapse, float realElapse) {
    (void)elapse;
    // Only real time counts, so an elapse of 0 does not hold up sounds or fades. A negative or NaN
    // value counts as no time.
    const float dt = realElapse > 0.f ? realElapse : 0.f;
    for (const auto& g : m_Groups)
        g->Update(dt);
    // The rate is that of a fade over the full range. With a fade time of 2 seconds and a dt of
    // 0.1 the step is 0.05, so going from 0 to 1 takes 2 seconds and from 0.2 to 0.7 about one.
    // Should the fade time have become 0, a single step finishes the fade.
    const float step = m_GroupFadeSeconds > 0.f ? dt / m_GroupFadeSeconds : 1.f;
    for (auto it = m_GroupFades.begin(); it != m_GroupFades.end();) {
        GroupFade& f = it->second;
        if (f.current < f.target)
            f.current = std::min(f.target, f.current + step);
        else
            f.current = std::max(f.target, f.current - step);
        m_Mixer.SetParam(it->first, LinearToDb(f.current));
        // The min and max above land exactly on the target, so comparing the floats for equality
        // does end the fade.
        if (f.current == f.target)
            it = m_GroupFades.erase(it);
        else
            ++it;
    }
}

void SoundComponent::FrameworkShutdown() {
    m_Loading.clear();
    // Fades end where they stand: their targets are not applied and the mixer keeps its present
    // levels.
    m_GroupFades.clear();
    for (const auto& g : m_Groups)
        g->StopAllLoadedSounds(0.f);
}

} // namespace fw
