/*
 * Runs HTTP transfers through one libcurl multi handle shared by the whole program. StartGet and
 * StartDownload fill a Transfer and pass it to start, which sets up an easy handle and adds the
 * transfer to the engine's running list. PollTransfers lets libcurl work, and libcurl hands the
 * body to receive in chunks. Ended transfers leave the list, finish turns them into replies, and
 * their handlers run last. The list has no lock, so these calls belong on one thread.
 */
#include "platform/net_http.h"

#include <curl/curl.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace plat::net {

namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Lives on the heap because libcurl keeps plain pointers to it and to errorText: its address must
// hold until the easy handle is cleaned up. Moving the unique_ptr does not change that address.
struct Transfer {
    std::unique_ptr<CURL, EasyDeleter> easy;
    HttpLimits limits;
    HttpDone done;
    std::string body;
    std::string path;  ///< a download's target; empty for a GET
    std::unique_ptr<std::FILE, FileCloser> file;
    std::size_t received = 0;
    bool tooLarge = false;
    bool writeFailed = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

/// The transfers' shared engine, made at the first transfer.
struct Engine {
    // Declared before running and so destroyed after it: at program end the easy handles go first.
    std::unique_ptr<CURLM, MultiDeleter> multi;
    std::vector<std::unique_ptr<Transfer>> running;
};

Engine& engine() {
    static Engine instance = [] {
        // Runs once, before the first handle is made. If curl_multi_init fails, multi stays null
        // and start refuses every transfer.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Engine made;
        made.multi.reset(curl_multi_init());
        return made;
    }();
    return instance;
}

// libcurl's write callback. Returning fewer bytes than were offered makes libcurl end the transfer
// with a write error, so the two flags keep the real reason for finish.
std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // A chunk that would pass the limit is dropped whole. With maxBytes 1048576 and 1040000
    // received, a chunk of 16384 would make 1056384 and ends the transfer; a body of exactly
    // 1048576 bytes is accepted.
    if (transfer.received + bytes > transfer.limits.maxBytes) {
        transfer.tooLarge = true;
        return 0;  // stops the transfer
    }
    transfer.received += bytes;
    if (transfer.file) {
        if (std::fwrite(data, 1, bytes, transfer.file.get()) != bytes) {
            transfer.writeFailed = true;
            return 0;
        }
    } else {
        transfer.body.append(data, bytes);
    }
    return bytes;
}

std::string partPath(const std::string& path) {
    return path + ".part";
}

// Owns the transfer from here on: on false it is destroyed with its handler uncalled, on true the
// engine keeps it until it ends or is cancelled.
bool start(std::unique_ptr<Transfer> transfer, const std::string& url) {
    Engine& e = engine();
    if (!e.multi) return false;
    transfer->easy.reset(curl_easy_init());
    CURL* easy = transfer->easy.get();
    if (!easy) return false;
    const HttpLimits& limits = transfer->limits;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutMs));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeoutMs));
    // Refuses a body whose announced length is over the limit; receive counts the bytes for
    // answers that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (!transfer->path.empty()) {
        // An error page is no package: a status of 400 or more ends the download.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        transfer->file.reset(std::fopen(partPath(transfer->path).c_str(), "wb"));
        if (!transfer->file) return false;
    }
    if (curl_multi_add_handle(e.multi.get(), easy) != CURLM_OK) {
        // The part file was created above, so it must go again; it is closed before it is removed.
        if (transfer->file) {
            transfer->file.reset();
            std::error_code ec;
            std::filesystem::remove(partPath(transfer->path), ec);
        }
        return false;
    }
    e.running.push_back(std::move(transfer));
    return true;
}

/// The reply of an ended transfer; a download's file is closed and put in place.
HttpReply finish(Transfer& transfer, CURLcode result) {
    HttpReply reply;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &reply.status);
    reply.ok = result == CURLE_OK;
    // The flags are tested before libcurl's own result, which would report both cases as a mere
    // write error.
    if (transfer.tooLarge) {
        reply.ok = false;
        reply.error =
            "the answer is larger than " + std::to_string(transfer.limits.maxBytes) + " bytes";
    } else if (transfer.writeFailed) {
        reply.ok = false;
        reply.error = "cannot write " + partPath(transfer.path);
    } else if (!reply.ok) {
        reply.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
    }
    if (!transfer.path.empty()) {
        // fwrite may only have filled a buffer, so a full disk can first show here. The file is
        // then closed before the rename.
        const bool flushed = transfer.file && std::fflush(transfer.file.get()) == 0;
        transfer.file.reset();
        std::error_code ec;
        if (reply.ok && flushed) {
            std::filesystem::rename(partPath(transfer.path), transfer.path, ec);
            if (ec) {
                reply.ok = false;
                reply.error = "cannot replace " + transfer.path + ": " + ec.message();
            }
        } else if (reply.ok) {
            reply.ok = false;
            reply.error = "cannot write " + partPath(transfer.path);
        }
        // After a successful rename nothing is left under this name; otherwise this deletes the
        // incomplete file. Overwriting ec is harmless, as its message is already in the reply.
        std::filesystem::remove(partPath(transfer.path), ec);
    } else {
        // Moved after a failure too, so a reply whose ok is false can carry the part of the body
        // that came.
        reply.body = std::move(transfer.body);
    }
    return reply;
}

}  // namespace

bool StartGet(const std::string& url, const HttpLimits& limits, HttpDone done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->limits = limits;
    transfer->done = std::move(done);
    return start(std::move(transfer), url);
}

bool StartDownload(const std::string& url, const std::string& path, const HttpLimits& limits,
                   HttpDone done) {
    // An empty path marks a GET inside Transfer, so it cannot stand for a download.
    if (path.empty()) return false;
    auto transfer = std::make_unique<Transfer>();
    transfer->limits = limits;
    transfer->done = std::move(done);
    transfer->path = path;
    return start(std::move(transfer), url);
}

void PollTransfers() {
    Engine& e = engine();
    if (e.running.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(e.multi.get(), &stillRunning);

    // Take the ended transfers out first: their handlers may start new ones.
    std::vector<std::pair<std::unique_ptr<Transfer>, CURLcode>> ended;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(e.multi.get(), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* finished = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
        // Copied before the handle is removed, because the removal invalidates the message.
        const CURLcode result = message->data.result;
        curl_multi_remove_handle(e.multi.get(), message->easy_handle);
        for (auto it = e.running.begin(); it != e.running.end(); ++it) {
            if (it->get() != finished) continue;
            ended.emplace_back(std::move(*it), result);
            e.running.erase(it);
            break;
        }
    }
    for (auto& [transfer, result] : ended) {
        const HttpReply reply = finish(*transfer, result);
        if (transfer->done) transfer->done(reply);
    }
}

int RunningTransfers() {
    // PollTransfers takes out all ended transfers before it runs a handler: if the last two end in
    // the same poll, the first one's handler already sees 0 here.
    return static_cast<int>(engine().running.size());
}

void CancelTransfers() {
    Engine& e = engine();
    // Each handle leaves the multi handle before clear() cleans it up.
    for (auto& transfer : e.running) {
        curl_multi_remove_handle(e.multi.get(), transfer->easy.get());
        if (!transfer->path.empty()) {
            transfer->file.reset();
            std::error_code ec;
            std::filesystem::remove(partPath(transfer->path), ec);
        }
    }
    e.running.clear();
}

}  // namespace plat::net
