/*
 * Fetches one URL with libcurl on a worker thread. The constructor sets up the transfer and starts
 * the worker, which alone writes the reply until it sets the done flag; the owner polls that flag
 * and reads the reply only afterwards. Destruction asks the worker to stop, wakes it from its wait
 * and joins it.
 */
#include "engine/device/HttpRequest.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <array>
#include <atomic>
#include <thread>

namespace saltpaw {

class HttpRequest::Transfer {
public:
    Transfer(const std::string& url, HttpLimits limits) : _room(limits.replyBytes) {
        if (!_easy || !_multi) throw std::bad_alloc();
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Saltpaw");
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _detail.data());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // Started last, since the worker uses the handle and all the options set above.
        _worker = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    bool IsDone() const { return _isDone; }
    const HttpReply& Reply() const { return _reply; }

private:
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Returning an error here ends the transfer. With 10 bytes of room, a chunk of 6 leaves 4,
        // and a following chunk of 5 is refused whole.
        if (size > transfer._room) return CURL_WRITEFUNC_ERROR;
        transfer._room -= size;
        transfer._reply.text.append(data, size);
        return size;
    }

    void Run(const std::stop_token& stop) {
        CURLM* multi = _multi.get();
        // Without the wake-up, a stop could go unnoticed until the poll below times out, up to a
        // second later.
        const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
        curl_multi_add_handle(multi, _easy.get());
        int running = 0;
        while (!stop.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        int queued = 0;
        const CURLMsg* end = curl_multi_info_read(multi, &queued);
        // There is no message when the loop was left early, by a stop or a multi error. The result
        // is copied now because removing the handle invalidates the message.
        const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi, _easy.get());

        // Replaces the whole reply, so a failure leaves no partial text behind.
        if (result != CURLE_OK) _reply = {.error = Explain(result)};
        // Must follow the last write to `_reply`: this atomic store is what makes the reply
        // visible to the thread that sees it done.
        _isDone = true;
    }

    std::string Explain(CURLcode failure) const {
        // This is how the refusal in `Receive` comes back from libcurl.
        if (failure == CURLE_WRITE_ERROR) return "The reply is too long";
        return _detail[0] != '\0' ? _detail.data() : curl_easy_strerror(failure);
    }

    std::size_t _room;
    std::array<char, CURL_ERROR_SIZE> _detail{};
    HttpReply _reply;
    std::atomic<bool> _isDone = false;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::jthread _worker;  // Last, so that it has ended before the rest goes.
};

HttpRequest::HttpRequest(const std::string& url, HttpLimits limits)
    : _transfer(std::make_unique<Transfer>(url, limits)) {}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const {
    return _transfer->IsDone();
}

const HttpReply& HttpRequest::Reply() const {
    return _transfer->Reply();
}

bool IsIpAddress(const std::string& text) {
    in6_addr parsed;
    const auto parses = [&](int family) { return inet_pton(family, text.c_str(), &parsed) == 1; };
    return text.find('\0') == std::string::npos && (parses(AF_INET) || parses(AF_INET6));
}

}  // namespace saltpaw
