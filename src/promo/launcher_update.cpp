// The launcher's version check and package download. Once a run the web service is asked
// for its newest package; its answer is "VelmoraLauncherPackage|version|archive address".
// When the version is above the installed one, the archive is fetched beside the package
// folder and unpacked over it, for the next start. Everything completes in later frames;
// nothing here waits.

#include <climits>

#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/unzip.h"
#include "promo/launcher.h"

plat::net::HttpLimits launcherCheckLimits{
    .timeoutMs = 30000, .connectTimeoutMs = 10000, .maxBytes = std::size_t{64} * 1024};
plat::net::HttpLimits launcherDownloadLimits{
    .timeoutMs = 60000, .connectTimeoutMs = 10000, .maxBytes = 32u << 20};

namespace {

constexpr const char* kMarker = "VelmoraLauncherPackage";

/// Every part between "|" separators, empty ones included.
std::vector<std::string> splitAll(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) return parts;
        start = bar + 1;
    }
}

/// A decimal integer at the start of the text: white space, an optional sign, digits.
bool leadingInteger(const std::string& text, long long& value) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
    value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = std::min<long long>(value * 10 + (text[at] - '0'), INT_MAX);
    }
    if (negative) value = -value;
    return true;
}

/// A plain http or https address: the scheme, "//", a host, and only printable ASCII
/// without blanks. Anything else (a file: address, a line break at the end) is never
/// handed to the download.
bool plainWebAddress(const std::string& url) {
    for (const unsigned char c : url) {
        if (c <= ' ' || c >= 0x7f) return false;
    }
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos) return false;
    const std::string scheme = plat::UpperCase(url.substr(0, colon));
    if (scheme != "HTTP" && scheme != "HTTPS") return false;
    if (url.compare(colon + 1, 2, "//") != 0) return false;
    const std::size_t host = colon + 3;
    return host < url.size() && url.find_first_of("/?#", host) != host;
}

void unpackDownload(const std::string& packageFolder) {
    std::string error;
    if (!InstallPackage(packageFolder + ".zip", packageFolder, error)) {
        plat::Print("Launcher package not installed: " + error);
    }
}

}  // namespace

std::string ArchiveOffered(const std::string& body, int installedVersion) {
    if (plat::SanitizeUtf8(body) != body) return "";
    const std::vector<std::string> parts = splitAll(body);
    if (parts.size() < 3 || parts[0] != kMarker) return "";
    long long newest = 0;
    if (!leadingInteger(parts[1], newest) || newest <= installedVersion) return "";
    return plainWebAddress(parts[2]) ? parts[2] : "";
}

void RequestForPackage(const std::string& url, int installedVersion,
                       const std::string& packageFolder) {
    plat::net::StartGet(url, launcherCheckLimits,
                        [installedVersion, packageFolder](const plat::net::HttpReply& reply) {
                            if (!reply.ok) return;
                            const std::string archive =
                                ArchiveOffered(reply.body, installedVersion);
                            if (!archive.empty()) DownloadPackage(archive, packageFolder);
                        });
}

void DownloadPackage(const std::string& archiveUrl, const std::string& packageFolder) {
    plat::net::StartDownload(
        archiveUrl, packageFolder + ".zip", launcherDownloadLimits,
        [packageFolder](const plat::net::HttpReply& reply) {
            // Only a whole 2xx answer is an archive.
            if (reply.ok && reply.status >= 200 && reply.status < 300) {
                unpackDownload(packageFolder);
            } else {
                plat::Print(
                    "Launcher package not downloaded: " +
                    (reply.error.empty() ? "status " + std::to_string(reply.status) : reply.error));
            }
        });
}

bool InstallPackage(const std::string& archive, const std::string& packageFolder,
                    std::string& error) {
    // Unpacked beside the package first: only a complete, accepted archive replaces it.
    const std::string fresh = packageFolder + ".new";
    plat::RemoveTree(fresh);
    if (!plat::UnzipSafely(archive, fresh, plat::UnzipLimits{}, error)) return false;
    plat::RemoveTree(packageFolder);
    if (!plat::MovePath(fresh, packageFolder)) {
        error = "cannot move " + fresh + " to " + packageFolder;
        return false;
    }
    return true;
}

void TLauncher::Request() {
    if (loading || packageUrl.empty()) return;
    RequestForPackage(packageUrl, version, packageFolder());
}
