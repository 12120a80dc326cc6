#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/Descriptor.h"

namespace saltpaw {

/// A web server on a free port of the loopback address, for as long as it lives.
class LoopbackHttpServer {
public:
    struct Answer {
        std::string text;
        int status = 200;
        bool hangs = false;  ///< Keeps the connection open and says nothing.
    };

    /// `respond` runs on the server's thread.
    explicit LoopbackHttpServer(std::function<Answer(const std::string& path)> respond);
    ~LoopbackHttpServer();

    /// With no slash at its end.
    const std::string& Url() const { return _url; }
    /// The paths asked for so far, in order.
    std::vector<std::string> Requests() const;

private:
    void Serve();

    std::function<Answer(const std::string&)> _respond;
    Descriptor _socket;
    std::string _url;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::jthread _thread;
};

}  // namespace saltpaw
