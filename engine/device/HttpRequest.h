#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace saltpaw {

struct HttpLimits {
    std::chrono::milliseconds time;  ///< Real time, for the whole request.
    std::size_t replyBytes;
};

struct HttpReply {
    std::string text;
    std::string error;  ///< Empty on success. A network fault, a broken limit and an error status are all failures.

    bool Succeeded() const { return error.empty(); }
};

/// One GET over HTTP or HTTPS, with certificates checked, on a thread of its own. Destroying it abandons the request
/// at once. A task waits for it with `WaitUntil([&] { return request.IsDone(); })`.
class HttpRequest {
public:
    HttpRequest(const std::string& url, HttpLimits limits);
    ~HttpRequest();

    bool IsDone() const;
    /// Only once it is done.
    const HttpReply& Reply() const;

private:
    class Transfer;
    std::unique_ptr<Transfer> _transfer;
};

/// Whether the whole text is an IPv4 or IPv6 address.
bool IsIpAddress(const std::string& text);

}  // namespace saltpaw
