#pragma once
// HTTP transfers that never hold up a frame: a transfer is started, the frame loop moves
// every running transfer on once a frame (PollTransfers, from the frame timer's update),
// and a transfer's handler runs there, on the main thread, when it has ended. Nothing
// waits for a running transfer when the program ends.
//
// Only http and https addresses are fetched, also after a redirect; every transfer has a
// time limit and a size limit.

#include <cstddef>
#include <functional>
#include <string>

namespace plat::net {

struct HttpLimits {
    int timeoutMs = 30000;  ///< the whole transfer
    int connectTimeoutMs = 10000;
    std::size_t maxBytes = 1 << 20;  ///< a longer body fails the transfer
};

struct HttpReply {
    bool ok = false;    ///< the transfer completed (whatever its status)
    long status = 0;    ///< the HTTP status; 0 when no answer came
    std::string body;   ///< a fetched body; empty for a download into a file
    std::string error;  ///< why the transfer failed, for the console
};

using HttpDone = std::function<void(const HttpReply& reply)>;

/// Starts a GET whose body is kept in memory. False when it could not start; `done` then
/// never runs.
bool StartGet(const std::string& url, const HttpLimits& limits, HttpDone done);
/// Starts fetching an address into a file. The body is written to `path` + ".part" and
/// renamed over `path` only once it is complete and its status is below 400; a failed
/// download leaves `path` as it was.
bool StartDownload(const std::string& url, const std::string& path, const HttpLimits& limits,
                   HttpDone done);

/// Moves every running transfer on without waiting and runs the handlers of those that
/// ended. Handlers may start new transfers.
void PollTransfers();
/// Transfers started and not yet handed to their handler.
int RunningTransfers();
/// Drops every running transfer; their handlers never run.
void CancelTransfers();

}  // namespace plat::net
