#pragma once
// What the cross-promotion tests share: a tiny HTTP server of the test's own on 127.0.0.1
// (port 0, so the system picks a free one), a writer of small zip archives that can also
// write the entries a safe unpacker must refuse, a recorder in place of the browser, and
// a wait that moves the network transfers on in real time, as the frame loop would.
//
// The server never talks to any other address, serves one connection at a time and stops
// by itself when the test ends it or after a minute at most.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/net_http.h"
#include "platform/open_url.h"

namespace promo_test {

using namespace std::chrono_literals;

/// What the server does with one request.
struct Answer {
    std::string bytes;   ///< written whole, then the connection is closed
    bool stall = false;  ///< say nothing and keep the connection open until the server stops
};

/// A plain HTTP/1.0 answer with a body.
inline Answer Reply(const std::string& body, int status = 200) {
    return {"HTTP/1.0 " + std::to_string(status) +
            " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body};
}

class LoopbackServer {
public:
    using Handler = std::function<Answer(const std::string& request)>;

    explicit LoopbackServer(Handler handler) : handler(std::move(handler)) {
        // A proxy from the environment would carry the transfers off this machine.
        for (const char* name :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            unsetenv(name);
        }
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (listener < 0 ||
            bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 8) != 0) {
            throw std::runtime_error("the test server cannot listen on 127.0.0.1");
        }
        socklen_t size = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        portNumber = ntohs(address.sin_port);
        worker = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        stopping = true;
        worker.join();
        close(listener);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return portNumber; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(portNumber) + path;
    }
    /// Every request received so far, as raw bytes.
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex);
        return received;
    }

private:
    static constexpr auto kLifetime = 60s;

    bool ready(int fd, int ms) const {
        pollfd entry{fd, POLLIN, 0};
        return poll(&entry, 1, ms) > 0;
    }

    /// Reads the headers and, when they give a Content-Length, the body.
    std::string readRequest(int fd) const {
        std::string request;
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        char buffer[4096];
        while (std::chrono::steady_clock::now() < deadline && !stopping) {
            const std::size_t end = request.find("\r\n\r\n");
            if (end != std::string::npos) {
                const std::size_t at = request.find("Content-Length: ");
                const std::size_t length =
                    at != std::string::npos && at < end ? std::stoul(request.substr(at + 16)) : 0;
                if (request.size() >= end + 4 + length) break;
            }
            if (!ready(fd, 20)) continue;
            const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        return request;
    }

    void serve() {
        const auto end = std::chrono::steady_clock::now() + kLifetime;
        while (!stopping && std::chrono::steady_clock::now() < end) {
            if (!ready(listener, 20)) continue;
            const int fd = accept(listener, nullptr, nullptr);
            if (fd < 0) continue;
            const std::string request = readRequest(fd);
            {
                std::lock_guard lock(mutex);
                received.push_back(request);
            }
            const Answer answer = handler(request);
            while (answer.stall && !stopping && std::chrono::steady_clock::now() < end) {
                std::this_thread::sleep_for(10ms);
            }
            std::string_view rest = answer.bytes;
            while (!rest.empty()) {
                const ssize_t sent = send(fd, rest.data(), rest.size(), MSG_NOSIGNAL);
                if (sent <= 0) break;
                rest.remove_prefix(static_cast<std::size_t>(sent));
            }
            close(fd);
        }
    }

    Handler handler;
    int listener = -1;
    int portNumber = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::vector<std::string> received;
    std::thread worker;
};

/// Moves the transfers on, as the frame loop does, until `done` holds or `limit` passes.
inline bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        plat::net::PollTransfers();
        if (done()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

/// One entry of a test archive. `mode` is the Unix file mode kept in the entry.
struct ZipEntry {
    std::string name;
    std::string data;
    std::uint32_t mode = 0100644;
};

/// A zip archive of stored (uncompressed) entries, written by hand so that it can hold
/// what no careful tool would write: absolute paths, "..", links.
inline std::string ZipArchive(const std::vector<ZipEntry>& entries) {
    auto crc32 = [](const std::string& data) {
        std::uint32_t crc = 0xffffffffu;
        for (const unsigned char byte : data) {
            crc ^= byte;
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    auto put16 = [](std::string& out, std::uint32_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>((v >> 8) & 0xff);
    };
    auto put32 = [&](std::string& out, std::uint32_t v) {
        put16(out, v & 0xffff);
        put16(out, v >> 16);
    };
    constexpr std::uint32_t kDosDate = 0x21;  // 1980-01-01
    std::string archive, directory;
    for (const ZipEntry& entry : entries) {
        const auto offset = static_cast<std::uint32_t>(archive.size());
        const std::uint32_t crc = crc32(entry.data);
        const auto size = static_cast<std::uint32_t>(entry.data.size());
        const auto nameLength = static_cast<std::uint32_t>(entry.name.size());
        put32(archive, 0x04034b50);
        put16(archive, 20), put16(archive, 0), put16(archive, 0), put16(archive, 0);
        put16(archive, kDosDate), put32(archive, crc), put32(archive, size);
        put32(archive, size), put16(archive, nameLength), put16(archive, 0);
        archive += entry.name + entry.data;

        put32(directory, 0x02014b50);
        put16(directory, (3u << 8) | 20), put16(directory, 20), put16(directory, 0);
        put16(directory, 0), put16(directory, 0), put16(directory, kDosDate);
        put32(directory, crc), put32(directory, size), put32(directory, size);
        put16(directory, nameLength), put16(directory, 0), put16(directory, 0);
        put16(directory, 0), put16(directory, 0), put32(directory, entry.mode << 16);
        put32(directory, offset);
        directory += entry.name;
    }
    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    put32(archive, 0x06054b50);
    put16(archive, 0), put16(archive, 0);
    put16(archive, static_cast<std::uint32_t>(entries.size()));
    put16(archive, static_cast<std::uint32_t>(entries.size()));
    put32(archive, static_cast<std::uint32_t>(directory.size()));
    put32(archive, directoryOffset), put16(archive, 0);
    return archive;
}

/// Takes the browser's place for as long as it lives, and keeps the addresses handed on.
class RecordingOpener {
public:
    RecordingOpener() {
        plat::SetURLOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~RecordingOpener() {
        // Tests never start the system's opener: the next recorder takes over, and
        // between tests nothing is opened at all.
        plat::SetURLOpener([](const std::string&) { return false; });
    }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    std::vector<std::string> opened;
};

/// A resource folder made of links to the built resources, with files of its own laid over
/// them (switch files such as "noLauncher.txt", or "data/endpoints.dat"): the folders on
/// the way to such a file are real, everything beside them is linked. With a trailing "/".
inline std::string ResourcesWith(const std::string& resources,
                                 const std::vector<std::pair<std::string, std::string>>& files,
                                 const std::string& under) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(under) / "resources";
    const std::function<void(const fs::path&, const fs::path&)> lay = [&](const fs::path& from,
                                                                          const fs::path& to) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            const fs::path target = to / entry.path().filename();
            const std::string inside = fs::relative(target, root).string() + "/";
            bool onTheWay = false;
            for (const auto& [path, text] : files) onTheWay |= path.rfind(inside, 0) == 0;
            if (onTheWay && entry.is_directory()) {
                lay(entry.path(), target);
            } else if (!fs::exists(fs::symlink_status(target))) {
                fs::create_symlink(entry.path(), target);
            }
        }
    };
    lay(resources, root);
    for (const auto& [path, text] : files) {
        fs::remove(root / path);
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    return root.string() + "/";
}

/// The endpoints file with the newsletter's host.
inline std::pair<std::string, std::string> NewsletterHost(const std::string& host) {
    return {"data/endpoints.dat",
            "endpoints {\n\tlauncher = \"\"\n\tnewsletter = \"" + host + "\"\n}\n"};
}

}  // namespace promo_test
