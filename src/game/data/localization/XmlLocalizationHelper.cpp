/*
 * Fills a localization component from XML text. The text is parsed into a document, the
 * dictionaries under the root are filtered by the component's language, and their strings go to
 * AddRawString one by one. Parse errors and a missing root are thrown and caught within the same
 * function, so they end as a warning and a false result.
 */
#include "game/data/localization/XmlLocalizationHelper.h"

#include <exception>
#include <stdexcept>
#include <string>

#include <tinyxml2.h>

#include "engine/core/JsonText.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"

namespace game {

// Returns true even when no dictionary matches the current language, since nothing was refused. A
// false result does not mean nothing was added: strings accepted before the refused one are not
// taken back here.
bool XmlLocalizationHelper::ParseData(fw::LocalizationComponent& localization, std::string_view text,
                                      const std::any& userData) {
    (void)userData;
    try {
        tinyxml2::XMLDocument document;
        // The explicit length matters because a string_view need not end in a null character.
        // Empty text counts as a parse error in tinyxml2.
        if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
            throw std::runtime_error(
                std::string(document.ErrorStr() != nullptr ? document.ErrorStr() : "bad XML"));
        }
        const tinyxml2::XMLElement* root = document.FirstChildElement("Dictionaries");
        if (root == nullptr) throw std::runtime_error("the document has no element 'Dictionaries'");
        const std::string language = engine::EnumName(localization.Language());
        for (const tinyxml2::XMLElement* dictionary = root->FirstChildElement(); dictionary != nullptr;
             dictionary = dictionary->NextSiblingElement()) {
            if (std::string_view(dictionary->Name()) != "Dictionary") continue;
            const char* dictionaryLanguage = dictionary->Attribute("Language");
            // The comparison is exact and case-sensitive, so "english" does not match "English".
            // The loop goes on after a match, so a second dictionary of the same language is read
            // too.
            if (dictionaryLanguage == nullptr || language != dictionaryLanguage) continue;
            for (const tinyxml2::XMLElement* entry = dictionary->FirstChildElement(); entry != nullptr;
                 entry = entry->NextSiblingElement()) {
                if (std::string_view(entry->Name()) != "String") continue;
                const char* key = entry->Attribute("Key");
                const char* value = entry->Attribute("Value");
                // A missing Key becomes an empty string because constructing std::string from a
                // null pointer is undefined. AddRawString then decides whether to accept it.
                const std::string keyText = key != nullptr ? key : "";
                if (!localization.AddRawString(keyText, value != nullptr ? value : "")) {
                    fw::Log::Warning(
                        "Can not add raw string with key {0} at line {1} which may be invalid or "
                        "duplicate.",
                        engine::JsonText::Quoted(keyText), entry->GetLineNum());
                    return false;
                }
            }
        }
        return true;
    } catch (const std::exception& e) {
        fw::Log::Warning("Can not parse dictionary data with exception '{0}'.", std::string(e.what()));
        return false;
    }
}

} // namespace game
