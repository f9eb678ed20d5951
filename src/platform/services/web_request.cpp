/*
 * Runs one transfer on a curl multi handle of its own, so that poll() can advance it without
 * blocking. The constructor only sets options and queues the transfer; the network work happens in
 * poll(), during which curl hands the reply to State::receive piece by piece. The first poll()
 * that finds nothing running records the outcome, and later ones just repeat that the request is
 * over.
 */
#include "platform/services/web_request.h"

#include <curl/curl.h>

namespace korvanta::services {

struct WebRequest::State {
    CURLM* transfers = curl_multi_init();
    CURL* transfer = curl_easy_init();
    std::string error, text;
    bool over = false;

    ~State() {
        // curl wants a transfer taken out of its multi handle before either of them is cleaned up.
        curl_multi_remove_handle(transfers, transfer);
        curl_easy_cleanup(transfer);
        curl_multi_cleanup(transfers);
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        std::string& text = static_cast<State*>(self)->text;
        // A reply of exactly 65536 bytes still passes. Any count returned other than the one
        // received makes curl stop.
        if (text.size() + count > longestReply) return 0; // Ends the transfer with an error.
        text.append(bytes, count);
        return count;
    }
};

WebRequest::WebRequest(const std::string& address, const std::string& trustedCertificates)
    : state(std::make_unique<State>()) {
    CURL* transfer = state->transfer;
    curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "https");
    // A status of 400 or above becomes an error, instead of its error page passing for the reply.
    curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Otherwise letting go waits for a name look-up that hangs.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &State::receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, state.get());
    if (!trustedCertificates.empty()) curl_easy_setopt(transfer, CURLOPT_CAINFO, trustedCertificates.c_str());
    curl_multi_add_handle(state->transfers, transfer);
}

WebRequest::~WebRequest() = default;

bool WebRequest::poll() {
    if (state->over) return true;
    int running = 0, queued = 0;
    curl_multi_perform(state->transfers, &running);
    if (running > 0) return false;
    // Reading takes the message off curl's queue, so this must happen once, which `over` ensures.
    // No message at all means that the transfer never started, and counts as a failure.
    const CURLMsg* outcome = curl_multi_info_read(state->transfers, &queued);
    const CURLcode result = outcome ? outcome->data.result : CURLE_FAILED_INIT;
    if (result != CURLE_OK) state->error = curl_easy_strerror(result);
    return state->over = true;
}

const std::string& WebRequest::error() const { return state->error; }

const std::string& WebRequest::text() const { return state->text; }

} // namespace korvanta::services
