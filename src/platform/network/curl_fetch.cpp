/*
 * Fetches one address per call, blocking its thread. `fetch` sets up a Transfer and steps it until
 * curl reports an outcome or the caller abandons it, and each failure leaves as an exception. The
 * callbacks collect the body and count bytes as they arrive, so a reply that is too long ends
 * early.
 */
#include "platform/network/curl_fetch.h"

#include <memory>
#include <stdexcept>

#include <curl/curl.h>

namespace sarvento {
namespace {

constexpr long maxRedirects = 5;
constexpr int abandonCheckMillis = 50;

/// Not before the first request, and on its thread, because it takes a while.
void initialiseCurl() {
    // A static is initialised once, even with several threads. A failed status stays, so later
    // requests throw it again.
    static const CURLcode status = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (status != CURLE_OK) throw std::runtime_error(curl_easy_strerror(status));
}

/// Driven through curl's multi interface, the one way to drop a silent connection without delay.
class Transfer {
public:
    Transfer(const std::string& url, const FetchLimits& limits) : maxBytes_(limits.bytes) {
        // If the constructor throws, the destructor does not run, but the two smart pointers still
        // free their handles.
        if (!easy_ || !multi_) throw std::runtime_error("the request cannot be started");
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");  // Holds for redirects too.
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, maxRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Does not wait for a name lookup that hangs.
        set(CURLOPT_HEADERFUNCTION, &Transfer::receiveHeader);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receiveBody);
        set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_.get(), easy_.get());
    }
    // Curl holds `this` for its callbacks, so a copy would have its data delivered to the
    // original.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // This runs before the members are destroyed, because curl wants the handles parted before
    // either is freed.
    ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    /// Moves on for a moment, and gives the outcome once there is one.
    const CURLMsg* step() {
        // Serves twice: first for the transfers still running, then for the messages left to read.
        int count = 0;
        const CURLMcode status = curl_multi_perform(multi_.get(), &count);
        if (status != CURLM_OK) throw std::runtime_error(curl_multi_strerror(status));
        // Sleeps until the connection stirs, for 50 ms at most, which bounds how late `fetch`
        // notices that it was abandoned. A finished transfer skips the wait.
        if (count > 0) curl_multi_poll(multi_.get(), nullptr, 0, abandonCheckMillis, nullptr);
        return curl_multi_info_read(multi_.get(), &count);
    }

    const std::string& body(CURLcode outcome) const {
        // This outcome arises when `admit` refuses data.
        if (outcome == CURLE_WRITE_ERROR) throw std::runtime_error("the reply is too long");
        if (outcome != CURLE_OK) throw std::runtime_error(curl_easy_strerror(outcome));
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // Integer division lets 200 to 299 through: 204 gives 2, 404 gives 4.
        if (status / 100 != 2) throw std::runtime_error("HTTP status " + std::to_string(status));
        return body_;
    }

private:
    template <typename Value>
    void set(CURLoption option, Value value) {
        const CURLcode status = curl_easy_setopt(easy_.get(), option, value);
        if (status != CURLE_OK) throw std::runtime_error(curl_easy_strerror(status));
    }

    /// Headers count towards the limit, because curl keeps them all.
    static std::size_t receiveHeader(char* /*bytes*/, std::size_t /*one*/, std::size_t count, void* self) {
        return static_cast<Transfer*>(self)->admit(count);
    }

    static std::size_t receiveBody(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // The chunk that breaks the limit is still appended, but the body is then never handed
        // out.
        transfer.body_.append(bytes, count);
        return transfer.admit(count);
    }

    std::size_t admit(std::size_t count) {
        receivedBytes_ += count;
        // With a limit of 65536 and 65000 bytes received, 536 more pass and 537 end the transfer.
        return receivedBytes_ <= maxBytes_ ? count : CURL_WRITEFUNC_ERROR;
    }

    std::size_t maxBytes_;
    std::size_t receivedBytes_ = 0;
    std::string body_;
    std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{curl_multi_init(), curl_multi_cleanup};
};

}  // namespace

std::string fetch(const std::string& url, const FetchLimits& limits, const std::atomic<bool>& abandoned) {
    initialiseCurl();
    Transfer transfer(url, limits);
    while (!abandoned) {
        // The body is copied into the result before the transfer is destroyed.
        if (const CURLMsg* outcome = transfer.step()) return transfer.body(outcome->data.result);
    }
    throw std::runtime_error("the request was abandoned");
}

}  // namespace sarvento
