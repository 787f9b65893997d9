// Sends a user's name, password, device and score to the user and score server, and logs its answer.
#pragma once

#include "tolvankBase/services/shared_context.h"

namespace tolvank {

/// Each is an HTTP GET of the server's address followed by its script, "handOverDataToServer.php?" and so on.
enum class AskKind { handOverDataToServer, putUser, getData };

/// A request sends only the fields that it names, each as Base64 text, as the server expects them.
struct UserScore {
    std::string Name;
    std::string Password;
    std::string Device;
    std::string Score;
};

/// The answer is only logged. Neither the password nor an address that holds it is ever logged.
class ConnectToServer {
public:
    /// The address is the host's setting: scheme, host and the path before the scripts, ending in "/"; it may be https.
    ConnectToServer(SharedContext& context, std::string address) : context_(context), address_(std::move(address)) {}

    /// Takes the place of a request still waiting for its answer.
    void ask_toServer(AskKind kind, const UserScore& values);

    /// The address of the request, for the tests of the wire format.
    std::string urlOf(AskKind kind, const UserScore& values) const;

private:
    void onAnswer(const HttpResponse& response);

    SharedContext& context_;
    std::string address_;
    Task request_;
};

} // namespace tolvank
