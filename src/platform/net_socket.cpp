/*
 * Looks up IPv4 addresses and carries bytes over non-blocking TCP sockets. Connect makes the
 * socket and returns an object that owns it; WriteAll and ReadUntilClosed then try the socket
 * first and go to waitFor only when it is not ready. Each of these three calls sets one deadline
 * at its start, and all its waits share it.
 */
#include "platform/net_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace plat::net {

namespace {

#ifdef MSG_NOSIGNAL
constexpr int kSendFlags = MSG_NOSIGNAL;
#else
constexpr int kSendFlags = 0;  // SO_NOSIGPIPE is set on the socket instead
#endif

using Clock = std::chrono::steady_clock;

/// Milliseconds left until the deadline, never below 0.
int msLeft(Clock::time_point deadline) {
    // Rounds down and stops at 0, because poll takes a negative time-out as a wait without end.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

/// Waits for the socket to become ready for `events`; false on time-out or error.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = poll(&entry, 1, msLeft(deadline));
        // An error or a hang-up also makes poll return above 0, so true does not mean that all is
        // well: the caller's next call on the socket finds out.
        if (ready > 0) return true;
        if (ready == 0) return false;
        // A signal only interrupts the wait. The next round asks msLeft again, so interruptions do
        // not lengthen it.
        if (errno != EINTR) return false;
    }
}

}  // namespace

std::uint32_t LookUpIPv4(const std::string& name) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || !found) return 0;
    std::uint32_t address = 0;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET) continue;
        address = ntohl(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr);
        break;
    }
    freeaddrinfo(found);
    return address;
}

std::unique_ptr<TcpConnection> TcpConnection::Connect(std::uint32_t address, int port,
                                                      int timeoutMs) {
    if (address == 0 || port <= 0 || port > 65535) return nullptr;
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return nullptr;
    // The object owns the socket from here, so every early return below closes it through the
    // destructor.
    std::unique_ptr<TcpConnection> connection(new TcpConnection(fd));
#ifdef SO_NOSIGPIPE
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = 0;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) return nullptr;
    // Must come before connect, which would otherwise block for as long as the system likes
    // instead of reporting EINPROGRESS.
    if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) return nullptr;

    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_addr.s_addr = htonl(address);
    remote.sin_port = htons(static_cast<std::uint16_t>(port));
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0) {
        if (errno != EINPROGRESS) return nullptr;
        if (!waitFor(fd, POLLOUT, deadline)) return nullptr;
        int error = 0;
        socklen_t size = sizeof error;
        // A socket becomes writable when the attempt fails as well; SO_ERROR tells a connection
        // from a refusal.
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            return nullptr;
        }
    }
    return connection;
}

TcpConnection::~TcpConnection() {
    close(fd);
}

// No bytes at all count as success. After false, part of the data may already have been sent.
bool TcpConnection::WriteAll(std::string_view bytes, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!bytes.empty()) {
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), kSendFlags);
        if (sent > 0) {
            // send may take less than it was offered: of 10000 bytes it may take 4096, and the
            // loop goes on with the other 5904.
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) &&
            waitFor(fd, POLLOUT, deadline)) {
            continue;
        }
        return false;
    }
    return true;
}

// Returns what came even after a time-out or an error. `closed` becomes true only when recv
// reports the end of the stream, so it stays false when maxBytes ends the loop first.
std::string TcpConnection::ReadUntilClosed(std::size_t maxBytes, int timeoutMs, bool& closed) {
    closed = false;
    std::string received;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[4096];
    while (received.size() < maxBytes) {
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            // Cuts the last piece to the limit: with maxBytes 5000 and 4096 bytes received, only
            // 904 of the next piece are kept.
            const std::size_t room = maxBytes - received.size();
            received.append(buffer, std::min(static_cast<std::size_t>(got), room));
            continue;
        }
        if (got == 0) {
            closed = true;
            break;
        }
        if (errno == EINTR) continue;
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLIN, deadline)) continue;
        break;  // time-out or a broken connection
    }
    return received;
}

}  // namespace plat::net
