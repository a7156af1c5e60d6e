// The game service's answers: the check of the answer's JSON and "code", then the "data" payload (Base64
// of DES-CBC text) under a fixed key, then the payload's own JSON. Each step gives its value or its own
// failure message; a good answer is a JSON object, and a failed payload never gives text.
#include "FuzzTarget.h"
#include "engine/core/JsonText.h"
#include "game/sdk/services/BrimleaServices.h"

FUZZ_TARGET(publisher_answer) {
    const game::BrimleaAnswer answer = game::BrimleaServices::CheckError("", fuzz::Text(data));
    if (!answer.Good()) {
        if (!answer.document.is_null()) throw fuzz::Fault("a refused answer kept its document");
        return;
    }
    if (!answer.document.is_object()) throw fuzz::Fault("a good answer is not a JSON object");
    std::string message;
    const game::ServicesCodec::Block key = {'k', '3', 'y', 'K', '3', 'y', 'k', '3'};
    const std::optional<std::string> payload =
        game::BrimleaServices::DecryptData(answer.document, key, message);
    if (!payload) {
        if (message.rfind(game::BrimleaServices::DecryptError, 0) != 0)
            throw fuzz::Fault("an undecodable payload gave no reason");
        return;
    }
    if (!message.empty()) throw fuzz::Fault("a decoded payload came with a failure");
    try {
        engine::JsonText::Parse(*payload);
    } catch (const engine::JsonTextError&) {
        // the payload's own JSON reader refused it, with its position
    }
}
