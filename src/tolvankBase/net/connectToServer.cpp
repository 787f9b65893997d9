/*
 * Builds the GET address for a request, sends it and reports the JSON answer in the log.
 * `ask_toServer` keeps the running request in `request_`, and `onAnswer` sorts the reply by its
 * "log" field; nothing is handed back to the caller.
 */
#include "tolvankBase/net/connectToServer.h"

#include "engine/io/base64.h"

#include <nlohmann/json.hpp>

namespace tolvank {

namespace {

constexpr std::string_view scriptOf(AskKind kind) {
    switch (kind) {
    case AskKind::handOverDataToServer: return "handOverDataToServer.php?";
    case AskKind::putUser: return "putUser.php?";
    case AskKind::getData: return "getData.php?";
    }
    return "";
}

// A field that is missing or not a string reads as "(none)", so a score sent as a JSON number is
// logged that way instead of throwing.
std::string textOf(const Json& answer, const char* key) {
    const auto found = answer.find(key);
    return found != answer.end() && found->is_string() ? found->get<std::string>() : "(none)";
}

} // namespace

std::string ConnectToServer::urlOf(AskKind kind, const UserScore& values) const {
    // A Name of "Ann" becomes "Name=QW5u". The device and score go out with `handOverDataToServer`
    // alone.
    const auto url = address_ + std::string(scriptOf(kind)) + "Name=" + encodeBase64(values.Name);
    if (kind == AskKind::handOverDataToServer)
        return url + "&Device=" + encodeBase64(values.Device) + "&Score=" + encodeBase64(values.Score) +
               "&Password=" + encodeBase64(values.Password);
    return url + "&Password=" + encodeBase64(values.Password);
}

void ConnectToServer::ask_toServer(AskKind kind, const UserScore& values) {
    context_.log("ask_toServer : {}", scriptOf(kind));
    request_ =
        context_.engine.http.get(urlOf(kind, values), [this](const HttpResponse& response) { onAnswer(response); });
}

void ConnectToServer::onAnswer(const HttpResponse& response) {
    if (response.error) {
        context_.log("Network error!");
        return;
    }
    context_.log("in RESPONSE : {}", response.body);
    const auto answer = decodeJson(response.body);
    // Valid JSON that is an array or a bare value is turned away as well, because `textOf` looks
    // fields up by key.
    if (!answer || !answer->is_object()) {
        context_.log("ask_toServer : the answer is not JSON");
        return;
    }
    const auto log = textOf(*answer, "log");
    if (log == "valid")
        context_.log("sever say-------------------\nName : {}\nDevice : {}\nScore : {}\nsever say-------------------",
                     textOf(*answer, "Name"), textOf(*answer, "Device"), textOf(*answer, "Score"));
    else if (log == "inValid")
        context_.log("log is not valid");
    else
        context_.log("ask_toServer : the answer says neither valid nor inValid");
}

} // namespace tolvank
