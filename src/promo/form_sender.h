#pragma once
// The newsletter's sign-up over the wire: a small blocking HTTP/1.0 client that posts a
// form as multipart/form-data over a plain TCP connection and hands back the reply cut
// into lines, and the newsletter sender on top of it, which posts the four sign-up
// fields at most once a second.
//
// Every character of a text goes out as one byte: its code up to 255, "?" above. The waits
// are bounded: a server that neither answers nor closes is given up after a while.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The answer of SendToNewsletter when a sign-up came within a second of the last post.
inline constexpr const char* kTooFastReply = "Too Fast";
/// The newsletter server's answer to an address that it refuses.
inline constexpr const char* kInvalidAddressReply = "Invalid email address.";
/// Where the sign-up form is posted on the newsletter's host.
inline constexpr const char* kNewsletterPath = "/newsletter/subscribe";

/// One form field: a text, or the bytes of a file.
struct THttpInput {
    int mode = 0;  ///< 0 text, 1 file; a field of another mode is not sent
    std::string name;
    std::string filepath;         ///< a file field's file
    std::string filename;         ///< its name without folders, as the part names it
    std::string filecontenttype;  ///< its media type, by its extension
    std::string value;            ///< a text field's value
};

class TSendHttp {
public:
    /// The boundary between the parts of every request.
    static constexpr const char* kBoundary = "---------------------------23281168279961";

    /// An IPv4 address, highest byte first: a name of digits and three or more dots is
    /// read as its four numbers (each overflowing into the next byte up), a name with
    /// fewer dots gives 0, any other name is looked up.
    static std::uint32_t ressolvename(const std::string& name);

    THttpInput& addinput(const std::string& name, const std::string& value);
    /// A file field for an existing, readable file; null (and nothing added) otherwise.
    THttpInput* addfile(const std::string& name, const std::string& path);

    /// The whole request that `send` writes: request line, two header lines, the parts.
    std::string request(const std::string& host, const std::string& path) const;
    /// Posts every field to host:port under path and returns the reply's lines: each line
    /// without its CR LF or LF, and last what followed the last line feed. Empty when no
    /// connection was made. `complete`, when given, says whether the server closed the
    /// connection in time, so that the reply is whole.
    std::vector<std::string> send(const std::string& host, int port, const std::string& path,
                                  bool* complete = nullptr) const;
    /// As `send`, to an address already resolved; `host` only goes into the request line.
    std::vector<std::string> sendTo(std::uint32_t address, int port, const std::string& host,
                                    const std::string& path, bool* complete = nullptr) const;

    std::vector<THttpInput> inputs;  ///< in the order added; never shrinks
};

/// The sign-up sender; one lives from the first sign-up to the end of the run.
class TNewsletterSender {
public:
    /// Where to post; every call starts a fresh form.
    void init(const std::string& script, const std::string& host, int port,
              const std::string& referer);
    /// The one-second rule, the four fields and the post.
    std::optional<std::string> SendSub(const std::string& name, const std::string& email);
    void saveVar(const std::string& name, const std::string& value);
    /// The text after the reply's last line feed. Unless that is kInvalidAddressReply,
    /// none when no server was reached or its reply was empty, cut short or not a 2xx.
    std::optional<std::string> SendToServer();

    std::string target_script;
    std::string target_host;  ///< as the setting gives it, with its port when one is set
    int target_port = 80;
    std::string referer;   ///< not sent
    int lastSendTime = 0;  ///< the clock when the last post was let through
    std::unique_ptr<TSendHttp> http_post;
};

/// Posts a sign-up to the newsletter's host: "name", "email", the panel's mailing list
/// as "list", and "boolean" = "true". The text after the reply's last line feed, or
/// kTooFastReply within a second of the last post; none when the host is not set, could
/// not be reached or did not answer with a whole 2xx reply, so nothing was signed up.
std::optional<std::string> SendToNewsletter(const std::string& name, const std::string& email);
