#include "promo/endpoints.h"

#include "datafiles/rcm.h"
#include "frame/folders.h"
#include "platform/text.h"

namespace {

constexpr std::size_t kMaxHostLength = 253;
constexpr int kMaxPort = 65535;

bool isHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-';
}

}  // namespace

TEndpoint ParseEndpoint(const std::string& value) {
    const std::string text = plat::Trim(value);
    TEndpoint endpoint;
    const std::size_t colon = text.find(':');
    const std::string host = text.substr(0, colon);
    if (host.empty() || host.size() > kMaxHostLength) return {};
    for (const char c : host) {
        if (!isHostCharacter(c)) return {};
    }
    int port = 80;
    if (colon != std::string::npos) {
        const std::string digits = text.substr(colon + 1);
        if (digits.empty() || digits.size() > 5) return {};
        for (const char c : digits) {
            if (c < '0' || c > '9') return {};
        }
        port = std::stoi(digits);
        if (port < 1 || port > kMaxPort) return {};
    }
    endpoint.host = host;
    endpoint.port = port;
    endpoint.address = text;
    return endpoint;
}

TEndpoint ReadEndpoint(const std::string& key) {
    const auto file = loadRCMFile(bDir + "data/endpoints.dat");
    return ParseEndpoint(file->getString("endpoints::" + key, 0));
}

std::string LauncherAddress() {
    const TEndpoint endpoint = ReadEndpoint("launcher");
    if (endpoint.host.empty()) return "";
    return "http://" + endpoint.address + kLauncherPath;
}

TEndpoint NewsletterEndpoint() {
    return ReadEndpoint("newsletter");
}
