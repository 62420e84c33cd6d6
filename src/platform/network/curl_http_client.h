#pragma once

#include <map>
#include <memory>

#include "platform/network/curl_fetch.h"
#include "platform/system/worker.h"
#include "runtime/event_loop.h"
#include "runtime/outside.h"

namespace sarvento {

/// libcurl on a thread of its own, one request after another. Destruction abandons them all.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(EventLoop& loop, FetchLimits limits = {}) : loop_(loop), limits_(limits) {}
    ~CurlHttpClient() override;

    Request get(const std::string& url, Handler onDone) override;
    void abandon(Request request) override;

private:
    struct Pending {
        Handler onDone;
        std::shared_ptr<std::atomic<bool>> abandoned;
    };

    void answer(Request request, const HttpReply& reply);

    EventLoop& loop_;
    const FetchLimits limits_;
    std::uint64_t lastRequest_ = 0;
    std::map<Request, Pending> pending_;
    Worker worker_;
};

}  // namespace sarvento
