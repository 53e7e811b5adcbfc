#include "promo/form_sender.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/net_socket.h"
#include "platform/text.h"
#include "promo/endpoints.h"
#include "promo/newsletter_panel.h"

namespace {

constexpr int kExchangeMs = 10000;  // connecting, writing and the whole reply together
constexpr int kConnectTimeoutMs = 5000;
constexpr std::size_t kMaxReplyBytes = std::size_t{64} * 1024;
constexpr std::uintmax_t kMaxFileBytes = 8u << 20;
constexpr int kSendIntervalMs = 1000;
constexpr const char* kCrLf = "\r\n";

/// Each character of a UTF-8 text as one byte: its code up to 255, "?" above, whose low
/// byte could be a line break or a quote.
std::string wireBytes(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 1;
        unsigned code = lead;
        if (lead >= 0xF0 && lead < 0xF8) {
            length = 4, code = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = 3, code = lead & 0x0F;
        } else if (lead >= 0xC0) {
            length = 2, code = lead & 0x1F;
        }
        if (i + length > text.size()) length = 1, code = lead;
        for (int k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out += code <= 0xFF ? static_cast<char>(code) : '?';
        i += static_cast<std::size_t>(length);
    }
    return out;
}

/// The decimal number at the start of a text; digits only, 0 when there are none.
std::uint32_t leadingDigits(const std::string& text) {
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

std::string contentTypeFor(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::pair<const char*, const char*> kTypes[] = {
        {"gif", "image/gif"},       {"png", "image/png"},       {"jpg", "image/jpg"},
        {"jpeg", "image/jpg"},      {"bmp", "image/bmp"},       {"txt", "text/txt"},
        {"htm", "text/htm"},        {"html", "text/html"},      {"doc", "text/doc"},
        {"css", "text/css"},        {"exe", "application/exe"}, {"zip", "application/zip"},
        {"rar", "application/rar"},
    };
    for (const auto& [known, type] : kTypes) {
        if (extension == known) return type;
    }
    return "text/plain";
}

/// The reply cut at line feeds, a CR right before a line feed going with it; last the
/// text after the last line feed.
std::vector<std::string> replyLines(const std::string& reply) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : reply) {
        if (c != '\n') {
            line += c;
            continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(plat::Latin1ToUtf8(line));
        line.clear();
    }
    lines.push_back(plat::Latin1ToUtf8(line));
    return lines;
}

/// True for a status line "HTTP/x.y 2nn ...".
bool successStatus(const std::string& statusLine) {
    if (statusLine.rfind("HTTP/", 0) != 0) return false;
    const std::size_t space = statusLine.find(' ');
    if (space == std::string::npos || statusLine.size() < space + 4) return false;
    const std::string code = statusLine.substr(space + 1, 3);
    return code[0] == '2' && std::isdigit(static_cast<unsigned char>(code[1])) &&
           std::isdigit(static_cast<unsigned char>(code[2])) &&
           (statusLine.size() == space + 4 || statusLine[space + 4] == ' ');
}

}  // namespace

std::uint32_t TSendHttp::ressolvename(const std::string& name) {
    int dots = 0;
    bool numeric = true;
    for (const char c : name) {
        if (c == '.') {
            ++dots;
        } else if (c < '0' || c > '9') {
            numeric = false;
        }
    }
    if (!numeric) return plat::net::LookUpIPv4(name);
    if (dots < 3) return 0;
    std::uint32_t parts[4] = {};
    std::size_t start = 0;
    for (int k = 0; k < 4; ++k) {
        const std::size_t dot = k < 3 ? name.find('.', start) : std::string::npos;
        parts[k] = leadingDigits(name.substr(start, dot - start));
        start = dot + 1;
    }
    return parts[0] * 16777216u + parts[1] * 65536u + parts[2] * 256u + parts[3];
}

THttpInput& TSendHttp::addinput(const std::string& name, const std::string& value) {
    THttpInput& input = inputs.emplace_back();
    input.mode = 0;
    input.name = name;
    input.value = value;
    return input;
}

THttpInput* TSendHttp::addfile(const std::string& name, const std::string& path) {
    if (plat::FileType(path) != plat::FileKind::File) return nullptr;
    try {
        plat::ReadBytes(path);
    } catch (const plat::ReadError&) {
        return nullptr;
    }
    THttpInput& input = inputs.emplace_back();
    input.mode = 1;
    input.name = name;
    input.filepath = path;
    input.filename = std::filesystem::path(path).filename().string();
    input.filecontenttype = contentTypeFor(path);
    return &input;
}

std::string TSendHttp::request(const std::string& host, const std::string& path) const {
    const std::string delimiter = std::string("--") + kBoundary + kCrLf;
    std::string body;
    for (const THttpInput& input : inputs) {
        if (input.mode == 0) {
            body += delimiter;
            body +=
                "Content-Disposition: form-data; name=\"" + wireBytes(input.name) + "\"" + kCrLf;
            body += kCrLf;
            body += wireBytes(input.value) + kCrLf;
        } else if (input.mode == 1) {
            std::string bytes;
            std::error_code ec;
            if (std::filesystem::file_size(input.filepath, ec) <= kMaxFileBytes && !ec) {
                try {
                    bytes = plat::ReadBytes(input.filepath);
                } catch (const plat::ReadError&) {
                    // A file that went away is sent empty.
                }
            }
            body += delimiter;
            body += "Content-Disposition: form-data; name=\"" + wireBytes(input.name) +
                    "\"; filename=\"" + wireBytes(input.filename) + "\"" + kCrLf;
            body += "Content-Type: " + input.filecontenttype + kCrLf;
            body += kCrLf;
            body += bytes + kCrLf;
        }
    }
    body += std::string("--") + kBoundary + "--" + kCrLf;
    body += kCrLf;

    std::string head = "POST http://" + wireBytes(host) + wireBytes(path) + " HTTP/1.0" + kCrLf;
    head += std::string("Content-Type: multipart/form-data; boundary=") + kBoundary + kCrLf;
    head += "Content-Length: " + std::to_string(body.size()) + kCrLf;
    head += kCrLf;
    return head + body;
}

std::vector<std::string> TSendHttp::send(const std::string& host, int port, const std::string& path,
                                         bool* complete) const {
    // The host may carry its port ("example.org:8080"); only the name is resolved.
    return sendTo(ressolvename(host.substr(0, host.find(':'))), port, host, path, complete);
}

std::vector<std::string> TSendHttp::sendTo(std::uint32_t address, int port, const std::string& host,
                                           const std::string& path, bool* complete) const {
    if (complete) *complete = false;
    const std::string bytes = request(host, path);
    const auto start = std::chrono::steady_clock::now();
    const auto remainingMs = [start] {
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        return std::max(0, kExchangeMs - static_cast<int>(spent.count()));
    };
    const auto connection = plat::net::TcpConnection::Connect(address, port, kConnectTimeoutMs);
    if (!connection) return {};
    connection->WriteAll(bytes, remainingMs());  // a failed write still reads the reply
    bool closed = false;
    std::vector<std::string> lines =
        replyLines(connection->ReadUntilClosed(kMaxReplyBytes, remainingMs(), closed));
    if (complete) *complete = closed;
    return lines;
}

void TNewsletterSender::init(const std::string& script, const std::string& host, int port,
                             const std::string& refererText) {
    target_script = script;
    target_host = host;
    target_port = port;
    referer = refererText;
    http_post = std::make_unique<TSendHttp>();
}

std::optional<std::string> TNewsletterSender::SendSub(const std::string& name,
                                                      const std::string& email) {
    if (plat::Millisecs() - lastSendTime < kSendIntervalMs) return kTooFastReply;
    lastSendTime = plat::Millisecs();
    saveVar("name", name);
    saveVar("email", email);
    saveVar("list", NewsLetter ? NewsLetter->MacList : std::string());
    saveVar("boolean", "true");
    return SendToServer();
}

void TNewsletterSender::saveVar(const std::string& name, const std::string& value) {
    http_post->addinput(name, value);
}

std::optional<std::string> TNewsletterSender::SendToServer() {
    if (target_host.empty()) return std::nullopt;
    bool complete = false;
    const std::vector<std::string> lines =
        http_post->send(target_host, target_port, target_script, &complete);
    if (lines.empty()) return std::nullopt;
    // A refused address is told whatever came with it; otherwise only a whole reply with a
    // 2xx status is a sign-up: an empty, cut-off or failed one signed nobody up.
    if (lines.back() == kInvalidAddressReply) return lines.back();
    if (!complete || !successStatus(lines.front())) return std::nullopt;
    return lines.back();
}

std::optional<std::string> SendToNewsletter(const std::string& name, const std::string& email) {
    static TNewsletterSender sender;
    const TEndpoint endpoint = NewsletterEndpoint();
    sender.init(kNewsletterPath, endpoint.address, endpoint.port, "");
    return sender.SendSub(name, email);
}
