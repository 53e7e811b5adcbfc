// The newsletter's form sender: the exact bytes of a sign-up as a server of the test's own
// receives them, the reply cut into lines, and the one-second rule.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

#include "frame/folders.h"
#include "platform/headless.h"
#include "promo/form_sender.h"
#include "promo/newsletter_panel.h"
#include "promo_fixture.h"
#include "rig/rig.h"

namespace {

using namespace promo_test;

// A part opens with the header's boundary and two more dashes in front; the closing line adds two
// dashes at the end as well. With line breaks this is 45 bytes, and kClose is 49.
const std::string kDelimiter = "-----------------------------23281168279961\r\n";

// The empty line separates the header from the value. Without name and value a part is 90 bytes:
// 45 for the delimiter, 43 for the header and empty line, 2 for the last line break.
std::string textPart(const std::string& name, const std::string& value) {
    return kDelimiter + "Content-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value +
           "\r\n";
}

const std::string kClose = "-----------------------------23281168279961--\r\n\r\n";

/// Points the newsletter's setting at a host and makes the panel that holds the list.
class NewsletterSending : public ::testing::Test {
protected:
    void SetUp() override {
        resources = rig::MakeTempDir() + "/";
        // bDir is a global, so the sender finds the endpoints file that setHost writes here.
        // TearDown has to point it back at the real resources for the tests that follow.
        bDir = resources;
        NewsLetter = std::make_unique<TNewsLetter>();
        NewsLetter->MacList = "LIST42";
        plat::headless::Advance(5000);  // well past the last post of any other test
    }
    void TearDown() override {
        bDir = rig::Resources();
        NewsLetter.reset();
    }
    void setHost(const std::string& host) {
        rig::WriteFile(resources + "data/endpoints.dat",
                       "endpoints {\n\tlauncher = \"\"\n\tnewsletter = \"" + host + "\"\n}\n");
    }

    std::string resources;
};

TEST_F(NewsletterSending, ASignUpIsPostedAsExactlyTheseBytes) {
    LoopbackServer server(
        [](const std::string&) { return Answer{"HTTP/1.0 200 OK\r\n\r\nThank you"}; });
    const std::string host = "127.0.0.1:" + std::to_string(server.port());
    setHost(host);

    EXPECT_EQ(SendToNewsletter("Ann", "a@b.example"), "Thank you");
    ASSERT_EQ(server.requests().size(), 1u);
    const std::string body = textPart("name", "Ann") + textPart("email", "a@b.example") +
                             textPart("list", "LIST42") + textPart("boolean", "true") + kClose;
    ASSERT_EQ(body.size(), 453u);
    EXPECT_EQ(server.requests()[0], "POST http://" + host +
                                        "/newsletter/subscribe HTTP/1.0\r\n"
                                        "Content-Type: multipart/form-data; "
                                        "boundary=---------------------------23281168279961\r\n"
                                        "Content-Length: 453\r\n"
                                        "\r\n" +
                                        body);
}

TEST_F(NewsletterSending, ASecondSignUpWithinASecondIsNotSent) {
    LoopbackServer server([](const std::string&) { return Reply("ok"); });
    setHost("127.0.0.1:" + std::to_string(server.port()));
    EXPECT_EQ(SendToNewsletter("Ann", "a@b.example"), "ok");
    plat::headless::Advance(999);
    // The refused try does not restart the wait: it comes 999 ms after the first post, and 1 ms
    // later a sign-up goes through. The server counts two requests, so the refused one was never
    // sent.
    EXPECT_EQ(SendToNewsletter("Ann", "a@b.example"), kTooFastReply);
    plat::headless::Advance(1);
    EXPECT_EQ(SendToNewsletter("Ann", "a@b.example"), "ok");
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(NewsletterSending, WithoutAHostOrAServerNothingIsSignedUp) {
    setHost("");
    EXPECT_EQ(SendToNewsletter("Ann", "a@b.example"), std::nullopt);

    // A port on this machine where nobody listens.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname reads back. The socket is bound
    // but never listens, so connecting fails, and keeping it open until after the send stops
    // another program from taking the port.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    setHost("127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
    // Without this step the one-second rule might answer instead of the failed connection.
    plat::headless::Advance(1000);
    EXPECT_EQ(SendToNewsletter("Ann", "a@b.example"), std::nullopt);
    close(fd);
}

TEST_F(NewsletterSending, OnlyAWhole2xxReplyCountsAsASignUp) {
    struct Case {
        const char* what;
        std::string reply;
        // An empty string is a sign-up whose reply had no body, while nullopt means no sign-up.
        // The refused address is the exception: its text is passed on although the status is 400.
        std::optional<std::string> answer;
    };
    const Case cases[] = {
        {"accepted", Reply("Thanks").bytes, "Thanks"},
        {"accepted without a body", "HTTP/1.1 204 No Content\r\n\r\n", ""},
        {"a server error", Reply("Thanks", 500).bytes, std::nullopt},
        {"a redirect", Reply("Thanks", 302).bytes, std::nullopt},
        {"closed without a word", "", std::nullopt},
        {"no status line", "Thanks", std::nullopt},
        {"a refused address, whatever the status", Reply("Invalid email address.", 400).bytes,
         "Invalid email address."},
    };
    for (const Case& c : cases) {
        LoopbackServer server([&](const std::string&) { return Answer{c.reply}; });
        setHost("127.0.0.1:" + std::to_string(server.port()));
        // The case before has just posted; without a full second between them this one would get
        // kTooFastReply.
        plat::headless::Advance(1000);
        EXPECT_EQ(SendToNewsletter("Ann", "a@b.example"), c.answer) << c.what;
    }
}

// A line ends at LF and loses a CR directly before it. What follows the last LF is a line of its
// own even when empty, so a final CR LF adds an empty string and an empty reply gives exactly one.
TEST(FormSender, TheReplyIsCutIntoLinesWithItsTailLast) {
    struct Case {
        const char* what;
        std::string reply;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"no final line break",
         "HTTP/1.0 200 OK\r\n\r\nInvalid email address.",
         {"HTTP/1.0 200 OK", "", "Invalid email address."}},
        {"a final CR LF",
         "HTTP/1.0 200 OK\r\n\r\nInvalid email address.\r\n",
         {"HTTP/1.0 200 OK", "", "Invalid email address.", ""}},
        {"line feeds alone", "HTTP/1.0 200 OK\n\nDone", {"HTTP/1.0 200 OK", "", "Done"}},
        {"a lone carriage return stays", "a\rb\r\n", {"a\rb", ""}},
        {"no line feed at all", "just this", {"just this"}},
        {"nothing", "", {""}},
    };
    for (const Case& c : cases) {
        LoopbackServer server([&](const std::string&) { return Answer{c.reply}; });
        TSendHttp sender;
        sender.addinput("email", "a@b.example");
        EXPECT_EQ(sender.send("127.0.0.1", server.port(), "/x"), c.lines) << c.what;
    }
}

TEST(FormSender, TheBodyLengthCountsEveryByteOfTheParts) {
    TSendHttp empty;
    EXPECT_EQ(
        empty.request("h", "/p"),
        "POST http://h/p HTTP/1.0\r\n"
        "Content-Type: multipart/form-data; boundary=---------------------------23281168279961\r\n"
        "Content-Length: 49\r\n\r\n" +
            kClose);

    // A field of another kind is neither counted nor sent.
    TSendHttp withOdd = empty;
    THttpInput odd;
    odd.mode = 2;
    odd.name = "odd";
    odd.value = "x";
    // Pushed straight into inputs because addinput is given no mode. The identical request shows
    // that the length count and the body both skip the field; if just one did, Content-Length
    // would not match the body.
    withOdd.inputs.push_back(odd);
    EXPECT_EQ(withOdd.request("h", "/p"), empty.request("h", "/p"));

    // A character above 255 goes out as "?" and counts as one: its low byte could be a
    // line break ("Ċ", U+010A) that cuts the part short.
    TSendHttp wide;
    wide.addinput("name", "Zo\xc4\x8a");  // "ZoĊ"
    const std::string request = wide.request("h", "/p");
    // 90 fixed bytes, 4 for the name, 3 for Zo? and 49 for the closing line make 146. The value
    // takes 4 bytes in UTF-8, but the length follows what is sent.
    EXPECT_NE(request.find("Content-Length: " + std::to_string(90 + 4 + 3 + 49)),
              std::string::npos);
    EXPECT_NE(request.find("\r\n\r\nZo?\r\n"), std::string::npos);
}

TEST(FormSender, AFileFieldCarriesItsBytesAndItsType) {
    const std::string dir = rig::MakeTempDir();
    rig::WriteFile(dir + "/note.TXT", "hello");
    TSendHttp sender;
    // A file that is not there gives null and adds no part, which the Content-Length below
    // confirms.
    EXPECT_EQ(sender.addfile("f", dir + "/missing.txt"), nullptr);
    ASSERT_NE(sender.addfile("f", dir + "/note.TXT"), nullptr);
    const std::string part = kDelimiter +
                             "Content-Disposition: form-data; name=\"f\"; filename=\"note.TXT\"\r\n"
                             "Content-Type: text/txt\r\n\r\nhello\r\n";
    // 119 fixed bytes, 1 for the field name, 8 for note.TXT, 8 for text/txt and 5 for hello make
    // 141; the closing line brings Content-Length to 190. The file name loses its folder but keeps
    // its case, while the type has the ending in lower case.
    EXPECT_EQ(part.size(), 119u + 1 + 8 + 8 + 5);
    const std::string request = sender.request("h", "/p");
    EXPECT_NE(request.find("Content-Length: " + std::to_string(part.size() + 49)),
              std::string::npos);
    EXPECT_NE(request.find(part + kClose), std::string::npos);
}

TEST(FormSender, NumericNamesAreReadWithoutALookUp) {
    struct Case {
        const char* name;
        std::uint32_t address;
    };
    const Case cases[] = {
        {"10.20.30.40", 0x0a141e28u},
        {"1.2.3.300", 0x0102042cu},
        {"1.2.3.4.5", 0x01020304u},
        {"1.2.3", 0},
        {"", 0},
        {"localhost", 0x7f000001u},
    };
    for (const Case& c : cases) EXPECT_EQ(TSendHttp::ressolvename(c.name), c.address) << c.name;
}

}  // namespace
