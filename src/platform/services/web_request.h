#pragma once

#include <memory>
#include <string>

namespace korvanta::services {

/// One HTTPS GET with a verified certificate. It works only inside poll(), which never waits, and letting go of it
/// abandons it at once.
class WebRequest {
public:
    static constexpr std::size_t longestReply = 64 << 10;
    static constexpr long timeoutSeconds = 10;

    /// `trustedCertificates` names a PEM file to trust in place of the system's authorities.
    explicit WebRequest(const std::string& address, const std::string& trustedCertificates = {});
    ~WebRequest();

    /// True once the request is over.
    bool poll();
    /// Empty after a success.
    const std::string& error() const;
    const std::string& text() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace korvanta::services
