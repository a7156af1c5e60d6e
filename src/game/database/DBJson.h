#pragma once
// The one place where the player database turns its values into JSON text and back. Records list
// their members through Visit(v), v("ExactName", field), base members first.
//
// The texts follow the save-file conventions, which are the framework JSON writer's: no spaces; UTF-8
// written raw; integers in decimal; floats in the shortest text that reads back to the same float,
// with at least one decimal place (3 is "3.0"); bools as true/false; enumerations as their integers;
// date-times as "yyyy-MM-ddTHH:mm:ss[.fffffff]" plus the zone of their kind; time spans as
// "[-][d.]hh:mm:ss[.fffffff]"; lists as arrays; maps as objects whose member names are the decimal
// keys, or the enumerator names for enumeration keys, in the map's order; an empty record as null.
// A byte of a text that is not well-formed UTF-8 is saved as U+FFFD, so a save always reads back.
//
// Reading constructs each record first and leaves members that are absent at their constructor
// values (FromText can list them: a save written by the game holds every member, so an absent one is
// damage); unknown members are ignored; a value of the wrong type throws DBJsonError naming the member.
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/JsonError.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"
#include "game/database/DBTypes.h"

namespace game {

// A database text that does not read as its value's type; the message and details are the framework
// reader's (member path, or byte position for text that is not JSON).
class DBJsonError : public fw::JsonError {
public:
    explicit DBJsonError(const fw::JsonError& cause) : fw::JsonError(cause) {}
};

class DBJson {
public:
    template <class T> static std::string ToText(const T& value) {
        fw::JsonWriter writer;
        writer.SetReplaceInvalidUtf8(true);
        writer.Write(value);
        return writer.TakeText();
    }

    // Throws DBJsonError when the text is not JSON of the value's type. With `missing`, the path of
    // every record member absent from the text is appended to it.
    template <class T> static T FromText(std::string_view text, std::vector<std::string>* missing = nullptr) {
        try {
            fw::JsonReadOptions options;
            options.missingMembers = missing;
            return fw::JsonReader::FromText<T>(text, options);
        } catch (const fw::JsonError& e) {
            throw DBJsonError(e);
        }
    }
};

} // namespace game
