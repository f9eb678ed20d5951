#pragma once

#include "platform/storage/temporary_folder.h"

#include <optional>
#include <thread>

namespace korvanta::inline support {

/// An HTTPS server on 127.0.0.1, with a certificate of its own making, that takes one request.
class LoopbackServer {
public:
    /// Without a body it lets the caller connect and then says nothing.
    explicit LoopbackServer(std::optional<std::string> body, int status = 200);
    ~LoopbackServer();

    std::string host() const { return "127.0.0.1:" + std::to_string(port); }
    std::filesystem::path certificate() const { return folder.path() / "server.pem"; }
    /// Stops the server and gives what it was sent.
    std::string finish();

private:
    TemporaryFolder folder;
    int listener = -1, port = 0;
    std::string request;
    std::thread worker;
};

} // namespace korvanta::inline support
