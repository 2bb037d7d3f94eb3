/*
 * Runs HTTP requests side by side on one libcurl multi handle, without waiting for the network. A
 * request becomes a Transfer, which poll drives forward on each call and answers once it has
 * ended. Success and failure take the same route: a transfer that cannot even start is marked as
 * ended and answered by the next poll. So callbacks run from poll alone, and without calls to it
 * no request moves on.
 */
#include "host/services/curl_http.hpp"

#include "engine/log.hpp"

#include <curl/curl.h>

#include <algorithm>

namespace dunmarrow {
namespace {

constexpr long kMostRedirects = 5;

} // namespace

struct CurlHttp::Transfer {
    Transfer(CURLM* owner, const std::string& url, const Limits& limits)
        : multi(owner), largestBody(limits.largestBody) {
        ended = !multi || !easy || !configure(url, limits) || curl_multi_add_handle(multi, easy) != CURLM_OK;
    }
    // libcurl holds this object's address as write data, so it must neither be copied nor moved.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // libcurl wants an easy handle out of its multi handle before the easy handle is cleaned
        // up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    bool configure(const std::string& url, const Limits& limits) {
        // curl_easy_setopt is variadic and converts nothing, so numbers must arrive as long.
        const auto set = [&](CURLoption option, auto value) {
            return curl_easy_setopt(easy, option, value) == CURLE_OK;
        };
        return set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https") &&
               set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, kMostRedirects) &&
               set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count())) && set(CURLOPT_NOSIGNAL, 1L) &&
               set(CURLOPT_QUICK_EXIT, 1L) && // never wait for a name look-up that has timed out
               set(CURLOPT_WRITEFUNCTION, &Transfer::receive) && set(CURLOPT_WRITEDATA, this);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // A return value below count makes libcurl fail the transfer, so end gets an error and
        // drops the partial body. With the default limit, 4194304 bytes pass and one more does
        // not.
        if (transfer.response.body.size() + count > transfer.largestBody) return 0; // ends the transfer
        transfer.response.body.append(bytes, count);
        return count;
    }

    void end(CURLcode result) {
        ended = true;
        long status = 0;
        // A 404 is still CURLE_OK and keeps its status and body; a failed transfer reports status
        // 0.
        if (result == CURLE_OK) {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        } else {
            logLine("http: {}", curl_easy_strerror(result));
            response.body.clear();
        }
        response.status = static_cast<int>(status);
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::size_t largestBody;
    bool ended = false;
    HttpResponse response;
    std::function<void(const HttpResponse&)> onAnswer;
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
    // Transfers detach from the multi handle as they go, so they must go first. Requests still
    // open are dropped unanswered.
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

void CurlHttp::get(const std::string& url, std::function<void(const HttpResponse&)> onAnswer) {
    if (!multi_ && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
    transfers_.push_back(std::make_unique<Transfer>(multi_, url, limits));
    transfers_.back()->onAnswer = std::move(onAnswer);
}

void CurlHttp::poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count))
        for (const auto& transfer : transfers_)
            if (message->msg == CURLMSG_DONE && transfer->easy == message->easy_handle)
                transfer->end(message->data.result);

    // Taken out first, because an answer may start another request.
    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto& transfer : transfers_)
        if (transfer->ended) ended.push_back(std::move(transfer));
    std::erase(transfers_, nullptr);
    for (const auto& transfer : ended)
        transfer->onAnswer(transfer->response);
}

} // namespace dunmarrow
