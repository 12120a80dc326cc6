/*
 * Answers HTTP requests on a thread of its own, one after another, with whatever the test's
 * callback returns for the path. The constructor binds and listens before the thread starts, so a
 * client can connect as soon as the object exists. The list of requests is shared between the
 * threads under a mutex. Shutting the socket down is what ends the thread.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <list>
#include <stdexcept>

namespace saltpaw {
namespace {

// Reads byte by byte up to the blank line that ends the head, then takes what lies between the
// first two spaces: "GET /a HTTP/1.1" gives "/a". A connection that closes without a word gives an
// empty path.
std::string ReadPath(int connection) {
    std::string head;
    for (char c = 0; !head.ends_with("\r\n\r\n") && recv(connection, &c, 1, 0) == 1;) head += c;
    const std::size_t start = head.find(' ') + 1;
    return head.substr(start, head.find(' ', start) - start);
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::function<Answer(const std::string&)> respond)
    : _respond(std::move(respond)), _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "*", true);  // A proxy in the environment would take the requests elsewhere.

    // The port stays 0, which lets the system pick a free one; `getsockname` then writes it back
    // into `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    const int number = _socket.Number();
    if (bind(number, name, size) != 0 || listen(number, 8) != 0 || getsockname(number, name, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    _url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    _thread = std::jthread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Makes the waiting `accept` fail, which ends the loop. The thread is the last member and so
    // is joined first, while all that it uses still exists.
    shutdown(_socket.Number(), SHUT_RDWR);
}

std::vector<std::string> LoopbackHttpServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void LoopbackHttpServer::Serve() {
    std::list<Descriptor> connections;
    while (connections.emplace_back(accept(_socket.Number(), nullptr, nullptr)).IsOpen()) {
        const int connection = connections.back().Number();
        const std::string path = ReadPath(connection);
        {
            const std::scoped_lock lock(_mutex);
            _requests.push_back(path);
        }
        const Answer answer = _respond(path);
        // The connection stays in the list, and thereby open, until the server ends.
        if (answer.hangs) continue;

        const std::string reply = fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                              answer.status, answer.text.size(), answer.text);
        // If the client has gone, the flag turns a signal that would kill the process into a mere
        // error.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        connections.pop_back();
    }
}

}  // namespace saltpaw
