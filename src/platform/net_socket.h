#pragma once
// Plain TCP connections over IPv4 for the game's one hand-written protocol client (the
// newsletter form). Every wait is bounded, so a silent server cannot hold the game for
// ever, and no write can raise a signal.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace plat::net {

/// The first IPv4 address of a host name from the system's resolver, highest byte first
/// (127.0.0.1 is 0x7f000001); 0 when the name has none.
std::uint32_t LookUpIPv4(const std::string& name);

/// One connection, closed when the object goes.
class TcpConnection {
public:
    /// Connects from any local address and a port that the system picks, waiting at most
    /// `timeoutMs`. Null when there is no socket, the address is 0, or no connection came.
    static std::unique_ptr<TcpConnection> Connect(std::uint32_t address, int port, int timeoutMs);
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    /// Writes every byte, waiting at most `timeoutMs` in all. False when the peer is gone
    /// or the time ran out.
    bool WriteAll(std::string_view bytes, int timeoutMs);
    /// Reads until the peer closes the connection, `maxBytes` have come or `timeoutMs`
    /// have passed in all, and returns what came. `closed` tells whether the peer closed.
    std::string ReadUntilClosed(std::size_t maxBytes, int timeoutMs, bool& closed);

private:
    explicit TcpConnection(int fd) : fd(fd) {}
    int fd;
};

}  // namespace plat::net
