/*
 * Requests run on the worker, and their replies return through the event loop, where `answer`
 * calls the handler.
 */
#include "platform/network/curl_http_client.h"

#include "platform/system/failure.h"

namespace sarvento {

CurlHttpClient::~CurlHttpClient() {
    // Set before `worker_` is destroyed, so that a running fetch gives up soon.
    for (const auto& [request, pending] : pending_) *pending.abandoned = true;
}

HttpClient::Request CurlHttpClient::get(const std::string& url, Handler onDone) {
    const Request request{++lastRequest_};
    // Shared, because the worker may read the flag after the entry is gone.
    const auto abandoned = std::make_shared<std::atomic<bool>>(false);
    pending_.emplace(request, Pending{std::move(onDone), abandoned});
    worker_.add([this, request, url, abandoned] {
        HttpReply reply;
        reply.error = failureOf([&] { reply.body = fetch(url, limits_, *abandoned); });
        if (*abandoned) return;
        loop_.post([this, request, reply = std::move(reply)] { answer(request, reply); });
    });
    return request;
}

void CurlHttpClient::abandon(Request request) {
    if (const auto pending = pending_.extract(request)) *pending.mapped().abandoned = true;
}

void CurlHttpClient::answer(Request request, const HttpReply& reply) {
    // A request abandoned after its reply was posted has no entry left, so its handler is not
    // called.
    if (const auto pending = pending_.extract(request)) pending.mapped().onDone(reply);
}

}  // namespace sarvento
