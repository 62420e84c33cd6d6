/*
 * Runs the HTTP client against small servers on the loopback interface, each with its own thread
 * and a fixed answer. The client works on the test's event loop, so a test makes a request and
 * runs the loop until an answer or a server counter shows that it is done. A server stays with one
 * client until that client hangs up, so the client has to go before the server can be destroyed.
 */
#include "platform/network/curl_http_client.h"

#include <array>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/real_outside.h"

namespace sarvento {
namespace {

using testing::HasSubstr;

/// Answers every request on a loopback port with `opening`, then sends `forever` until the client hangs up.
class Server {
public:
    explicit Server(std::string opening, std::string forever = "")
        : opening_(std::move(opening)), forever_(std::move(forever)) {
        // The port is left at zero, so the system picks a free one; getsockname then tells which,
        // for the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(socket_, generic, size) != 0 || listen(socket_, 4) != 0) throw std::runtime_error("no port");
        getsockname(socket_, generic, &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
        // Started last, when the members it uses are ready and nothing in the constructor can
        // throw with the thread running.
        thread_ = std::thread([this] {
            for (int client = 0; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client)) serve(client);
        });
    }
    ~Server() {
        // Makes the waiting accept fail, which ends the thread's loop. The socket is closed only
        // after the join, so the thread never uses a descriptor that is gone.
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
    }

    std::string url;
    std::atomic<int> requests = 0;
    std::atomic<int> hangUps = 0;

private:
    void serve(int client) {
        std::array<char, 4096> request{};
        const auto hear = [&] { return recv(client, request.data(), request.size(), 0) > 0; };
        // MSG_NOSIGNAL turns writing to a closed connection into an error; otherwise the signal
        // would end the whole test process.
        const auto say = [&](const std::string& text) { return send(client, text.data(), text.size(), MSG_NOSIGNAL); };
        hear();
        // Counted before the answer is sent, so a test can tell that a silent server has received
        // the request.
        ++requests;
        say(opening_);
        while (forever_.empty() ? hear() : say(forever_) > 0) continue;
        ++hangUps;
    }

    std::string opening_;
    std::string forever_;
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread_;
};

// Each extra header must bring its own line end, because the length header follows directly.
std::string response(const std::string& status, const std::string& body, const std::string& headers = "") {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string redirectTo(const std::string& url) {
    return response("302 Found", "", "Location: " + url + "\r\n");
}

struct CurlHttpClientTest : testing::Test {
    // Keeps a proxy set in the environment from coming between libcurl and the loopback servers.
    CurlHttpClientTest() { setenv("no_proxy", "*", 1); }

    /// Gives the body, or the error.
    std::string get(const std::string& url, FetchLimits limits = {.time = 1h}) {
        // Lives only for this call, so its connection is closed on return. A temporary Server in
        // the caller's expression lasts longer and can then finish its thread.
        CurlHttpClient client(loop, limits);
        std::optional<std::string> answer;
        client.get(url, [&](const HttpReply& reply) { answer = reply.error ? "error: " + *reply.error : reply.body; });
        runUntil(loop, [&] { return answer.has_value(); });
        return answer.value_or("");
    }

    EventLoop loop;
};

TEST_F(CurlHttpClientTest, GivesTheBodyAlsoAfterARedirect) {
    const Server server(response("200 OK", "1800000000\n"));
    EXPECT_EQ(get(server.url), "1800000000\n");
    EXPECT_EQ(get(Server(redirectTo(server.url)).url), "1800000000\n");
}

TEST_F(CurlHttpClientTest, FailsOnAnythingButAWholeSuccessfulReply) {
    // A redirect to "/" leads back to the same server and runs into the limit on redirects. The
    // last two never end, one in its body and one in its headers, so only the length limit stops
    // them.
    const struct {
        std::string opening, forever, error;
    } cases[] = {
        {response("503 Unavailable", "1800000000"), "", "HTTP status 503"},
        {response("300 Multiple Choices", "1800000000"), "", "HTTP status 300"},
        {"1800000000 is no status line\r\n\r\n", "", "Unsupported protocol"},
        {redirectTo("/"), "", "Number of redirects"},
        {redirectTo("ftp://127.0.0.1:1/"), "", "Unsupported protocol"},
        {redirectTo("file:///etc/passwd"), "", "Unsupported protocol"},
        {"HTTP/1.1 200 OK\r\n\r\n", std::string(1000, '1'), "the reply is too long"},
        {"HTTP/1.1 200 OK\r\n", "More: " + std::string(1000, 'x') + "\r\n", "the reply is too long"},
    };
    for (const auto& [opening, forever, error] : cases) {
        EXPECT_THAT(get(Server(opening, forever).url), HasSubstr("error: " + error)) << opening;
    }
    EXPECT_EQ(get("file:///etc/passwd"), "error: Unsupported protocol");
    EXPECT_THAT(get(Server("").url, {.time = 100ms}), HasSubstr("error: Timeout"));
}

TEST_F(CurlHttpClientTest, AbandoningAndClosingHangUpOnASilentServer) {
    const Server silent("");
    const auto unwanted = [](const HttpReply&) { ADD_FAILURE() << "an abandoned request was answered"; };
    // The limit of an hour rules out a timeout as the reason for a hang-up.
    std::optional<CurlHttpClient> client(std::in_place, loop, FetchLimits{.time = 1h});

    const auto request = client->get(silent.url, unwanted);
    runUntil(loop, [&] { return silent.requests == 1; });
    client->abandon(request);
    client->get(silent.url, unwanted);
    // The server takes its next client only after the first has hung up, so a second request also
    // proves that abandoning closed the connection.
    runUntil(loop, [&] { return silent.hangUps == 1 && silent.requests == 2; });
    client.reset();
    runUntil(loop, [&] { return silent.hangUps == 2; });
}

}  // namespace
}  // namespace sarvento
