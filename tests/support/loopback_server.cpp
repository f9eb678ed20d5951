/*
 * Answers one TLS caller on the loopback address from a worker thread. The constructor is already
 * listening when it returns, so a client may connect at once, and it has written the certificate
 * that the client must trust. With a body it starts the thread, which accepts, shakes hands, reads
 * once and sends a reply made beforehand. The thread writes `request` and finish() reads it only
 * after joining, so that join is what keeps the two threads apart.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <csignal>

namespace korvanta::inline support {

namespace {

// Pairs each OpenSSL object with its own free function, given when the pointer is made.
template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

// The certificate names itself as issuer and is signed with its own key, so a client can take the
// written file as its root. The private key is not written out. The context holds its own
// references to both, so the local owners may let go on return, which also flushes and closes the
// file.
std::shared_ptr<SSL_CTX> makeIdentity(const std::filesystem::path& certificateFile) {
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    X509_set_version(certificate.get(), X509_VERSION_3);
    // The offsets are seconds from now: valid from an hour ago until an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // A client that checks an IP address looks for it among the alternative names, not in the
    // common name, so this must match host().
    const Owned<X509_EXTENSION> address(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                        X509_EXTENSION_free);
    X509_add_ext(certificate.get(), address.get(), -1);
    // The signature covers the fields set above, so signing comes last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const Owned<BIO> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), certificate.get());
    std::shared_ptr<SSL_CTX> identity(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(identity.get(), certificate.get());
    SSL_CTX_use_PrivateKey(identity.get(), key.get());
    return identity;
}

} // namespace

LoopbackServer::LoopbackServer(std::optional<std::string> body, int status)
    : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // Writing to a caller that has hung up would otherwise end the whole test process. The setting
    // is process-wide and stays after the server is gone.
    std::signal(SIGPIPE, SIG_IGN);
    // The port is left at 0, so the system picks a free one and getsockname() reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, general, size) != 0 || listen(listener, 1) != 0 || getsockname(listener, general, &size) != 0)
        fail("cannot listen on the loopback address");
    port = ntohs(address.sin_port);

    const std::shared_ptr<SSL_CTX> identity = makeIdentity(certificate());
    // The system completes connections from the listen queue by itself, so a caller still connects
    // here, but its handshake gets no answer.
    if (!body) return;
    const std::string reply = fmt::format("HTTP/1.1 {} \r\nContent-Length: {}\r\n\r\n{}", status, body->size(), *body);
    worker = std::thread([this, identity, reply] {
        // Comes back negative when finish() shuts the listener before anyone has called; `request`
        // then stays empty.
        const int caller = accept(listener, nullptr, nullptr);
        if (caller < 0) return;
        const Owned<SSL> session(SSL_new(identity.get()), SSL_free);
        SSL_set_fd(session.get(), caller);
        char received[1024]{};
        if (SSL_accept(session.get()) == 1 && SSL_read(session.get(), received, sizeof received - 1) > 0)
            SSL_write(session.get(), reply.data(), static_cast<int>(reply.size()));
        request = received;
        close(caller);
    });
}

LoopbackServer::~LoopbackServer() {
    finish();
    close(listener);
}

std::string LoopbackServer::finish() {
    // On Linux this wakes a thread blocked in accept(), without which the join could wait for
    // ever. A second call finds nothing to join and gives the same request, so the destructor may
    // follow a test's own call.
    shutdown(listener, SHUT_RDWR);
    if (worker.joinable()) worker.join();
    return request;
}

} // namespace korvanta::inline support
