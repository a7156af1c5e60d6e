#pragma once
// A save as one canonical JSON text, read either from a data folder (through the game's module
// services, with the save-file key of a content folder) or from a cloud document:
//
//     {"NewRole":{"CurrentTeamRoleIdList":"[1001,0,0,0,0]",...},
//     "Chapter":{...},
//     ...
//     "Item":{"Item":"{\"1002\":{\"id\":1002,\"num\":5}}"},
//     ...
//     "Settings":{"Setting.MusicMuted":"True",...,"Setting.FrameRateMode":"0"}}
//
// The members come in the cloud document's order, one a line. A module member maps each stored key, in
// byte order, to the JSON text of its value exactly as stored. "Item" holds the item records as the
// item module writes them. "Settings" holds the 20 settings a restore writes back, as a restore reads
// them: the 18 flags "True" or "False" and the 2 whole numbers in decimal ("Setting.GameVerion" is not
// restored and not printed). A folder and a document that hold the same save print the same text.
#include <filesystem>
#include <string>
#include <vector>

namespace savedump {

struct Result {
    bool ok = false;
    // The canonical text, ending in a newline, when ok.
    std::string text;
    // What is wrong, naming the file, the module or member and the key (never a stored value).
    std::string error;
    // Lines the game's readers logged as warnings or errors on the way (an unknown member, a dropped
    // item record).
    std::vector<std::string> warnings;
};

// The modules of a data folder, read through the game's module services with the save-file key of
// the content folder's install settings, and its backed-up settings ("settings.json"; a folder
// without one holds the defaults). Nothing in the folder is changed: a damaged module is reported,
// not moved aside. Every module of the document must have its file.
Result DumpFolder(const std::filesystem::path& contentDir, const std::filesystem::path& dataFolder);

// The members of a cloud document, after the same check a restore makes before it writes anything.
Result DumpDocument(const std::filesystem::path& documentFile);

} // namespace savedump
