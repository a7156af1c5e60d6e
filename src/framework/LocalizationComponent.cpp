/*
 * Keeps the key-to-text dictionary and fills it from assets. ReadData starts a load whose
 * callbacks may come after the call has returned; on success the asset goes through ParseData to
 * the helper, which gets this component to fill, and Announce then reports the outcome as an
 * event. The callbacks reach the component only through the shared m_Alive cell, which the
 * destructor nulls. The helper is made on first need from a registry that all instances share, so
 * its type must be registered by then.
 */
#include "framework/LocalizationComponent.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/ResourceComponent.h"
#include "framework/events/DictionaryLoadFailedEvent.h"
#include "framework/events/DictionaryLoadedEvent.h"

namespace fw {

namespace {

std::map<std::string, LocalizationComponent::HelperFactory, std::less<>>& HelperTypes() {
    // A function-local static is built on first call, so a type can be registered even during
    // static initialisation of another source file.
    static std::map<std::string, LocalizationComponent::HelperFactory, std::less<>> types;
    return types;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    // The size test must come first: the subtraction is unsigned and would wrap for a shorter s.
    // For "a.bytes" and ".bytes" it compares from index 7 - 6 = 1.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

} // namespace

fw::Language LocalizationComponent::Language() const {
    // The result can still be Unspecified, when the device reports a language the framework cannot
    // tell.
    return m_Language == fw::Language::Unspecified ? SystemLanguage() : m_Language;
}

fw::Language LocalizationComponent::SystemLanguage() {
    engine::App* app = engine::App::Current();
    if (app == nullptr) return fw::Language::English;
    switch (app->SystemLanguage()) {
    case engine::SystemLanguage::Chinese:
    // Chinese without a stated script counts as Simplified.
    case engine::SystemLanguage::ChineseSimplified:
        return fw::Language::ChineseSimplified;
    case engine::SystemLanguage::ChineseTraditional:
        return fw::Language::ChineseTraditional;
    case engine::SystemLanguage::English:
        return fw::Language::English;
    case engine::SystemLanguage::Korean:
        return fw::Language::Korean;
    case engine::SystemLanguage::Japanese:
        return fw::Language::Japanese;
    case engine::SystemLanguage::Unknown:
        break;
    }
    return fw::Language::Unspecified;
}

void LocalizationComponent::RegisterHelperType(std::string name, HelperFactory factory) {
    HelperTypes().insert_or_assign(std::move(name), std::move(factory));
}

LocalizationHelperBase* LocalizationComponent::Helper() {
    // Once made, the helper is kept, so a later change of the type name has no effect while it is
    // set. An unknown name or an empty factory gives null, and the next call looks again.
    if (!m_Helper) {
        auto it = HelperTypes().find(m_HelperTypeName);
        if (it != HelperTypes().end() && it->second) m_Helper = it->second();
    }
    return m_Helper.get();
}

bool LocalizationComponent::ParseData(std::string_view text, const std::any& userData) {
    LocalizationHelperBase* helper = Helper();
    if (helper == nullptr) {
        Log::Error("Localization helper '{0}' is not available.", m_HelperTypeName);
        return false;
    }
    return helper->ParseData(*this, text, userData);
}

bool LocalizationComponent::ParseData(std::span<const uint8_t> bytes, const std::any& userData) {
    LocalizationHelperBase* helper = Helper();
    if (helper == nullptr) {
        Log::Error("Localization helper '{0}' is not available.", m_HelperTypeName);
        return false;
    }
    return helper->ParseData(*this, bytes, 0, static_cast<int>(bytes.size()), userData);
}

void LocalizationComponent::ReadData(std::string dictionaryAssetName, int priority, std::any userData) {
    FrameworkEntry* entry = Entry();
    ResourceComponent* resources = entry != nullptr ? entry->Get<ResourceComponent>() : nullptr;
    if (resources == nullptr) {
        Announce(false, dictionaryAssetName, "no resource component to load the dictionary", 0.f, userData);
        return;
    }
    LoadAssetCallbacks callbacks;
    // The lambda holds its own reference to the cell, so the cell outlives the component and reads
    // null once that is gone.
    callbacks.success = [alive = m_Alive](const std::string& name, std::shared_ptr<const Asset> asset,
                                          float duration, const std::any& ud) {
        LocalizationComponent* self = *alive;
        if (self == nullptr) return;
        if (!asset) {
            self->Announce(false, name, "the asset was loaded without an object", duration, ud);
            return;
        }
        const auto started = std::chrono::steady_clock::now();
        // The match is case-sensitive: a name ending in ".BYTES" is parsed as text.
        const bool ok = EndsWith(name, ".bytes")
                            ? self->ParseData(std::span<const uint8_t>(asset->Bytes()), ud)
                            : self->ParseData(asset->Text(), ud);
        // The asset is given back whether or not the parse succeeded, and only after it, since the
        // parse reads the asset's own content.
        if (FrameworkEntry* e = self->Entry())
            if (auto* res = e->Get<ResourceComponent>()) res->UnloadAsset(asset);
        // Load time plus parse time in seconds: a load of 0.20 and a parse of 0.05 announce 0.25.
        // Only the success event carries it.
        const float total =
            duration + std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
        self->Announce(ok, name,
                       ok ? std::string()
                          : "Load dictionary failure in dictionary helper, asset name '" + name + "'.",
                       total, ud);
    };
    callbacks.failure = [alive = m_Alive](const std::string& name, LoadStatus status,
                                          const std::string& message, const std::any& ud) {
        if (LocalizationComponent* self = *alive)
            self->Announce(false, name,
                           "Can not load dictionary '" + name + "' with status '" + engine::EnumName(status) +
                               "' and error message '" + message + "'.",
                           0.f, ud);
    };
    resources->LoadAsset(std::move(dictionaryAssetName), priority, std::move(callbacks), std::move(userData));
}

void LocalizationComponent::Announce(bool ok, const std::string& assetName, const std::string& error,
                                     float duration, const std::any& userData) {
    // Logged before the event component is looked up, so a failure leaves a trace even when there
    // is nobody to send the event through.
    if (!ok) Log::Warning("{0}", error);
    FrameworkEntry* entry = Entry();
    EventComponent* events = entry != nullptr ? entry->Get<EventComponent>() : nullptr;
    if (events == nullptr) return;
    if (ok)
        events->Fire(this, DictionaryLoadedEvent::Create(assetName, duration, userData));
    else
        events->Fire(this, DictionaryLoadFailedEvent::Create(assetName, error, userData));
}

bool LocalizationComponent::AddRawString(std::string key, std::string value) {
    if (key.empty()) return false;
    return m_Texts.emplace(std::move(key), std::move(value)).second;
}

std::string LocalizationComponent::GetRawString(std::string_view key) const {
    auto it = m_Texts.find(key);
    // An absent key and a key with an empty text look the same here; HasRawString tells them
    // apart.
    return it == m_Texts.end() ? std::string() : it->second;
}

bool LocalizationComponent::RemoveRawString(std::string_view key) {
    auto it = m_Texts.find(key);
    if (it == m_Texts.end()) return false;
    // Erased by iterator because the lookup takes a string_view, which the map's transparent
    // comparator accepts without building a std::string.
    m_Texts.erase(it);
    return true;
}

void LocalizationComponent::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    // A missing field keeps the current name, while one of another type throws. The name matters
    // only until Helper() has made its instance.
    if (auto it = fields.find("m_LocalizationHelperTypeName"); it != fields.end()) {
        if (!it->is_string()) throw std::runtime_error("m_LocalizationHelperTypeName must be a text");
        m_HelperTypeName = it->get<std::string>();
    }
}

} // namespace fw
