/*
 * Fetches one address over HTTP with curl on a thread of its own, while the game polls for the
 * outcome. Making a WebRequest sets up the curl handles and starts the thread; curl's callbacks
 * then fill in headers and body, and Finish publishes the result as its last step. The progress
 * counters are atomic and the headers have a mutex, so both can be read during the transfer,
 * whereas body, error and status are held back until the result is set. WebAddress::Parse stands
 * apart and only splits an address.
 */
#include "platform/web/web_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/text.h"
#include "platform/storage/settings.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;

// Ties a curl handle to its own free function. The deleter has no state, and unique_ptr does not
// call it for a null handle.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

}  // namespace

/// The worker thread writes `body`, `error` and `status`, then `result`; others read them only once that is set.
class WebRequest::Transfer {
public:
    Transfer(std::string address, const WebRequestOptions& options)
        : url(std::move(address)), _limit(options.sizeLimit) {
        // curl's global setup must come before any handle is made. A static local runs it once,
        // even when several threads make their first request together.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        _easy.reset(curl_easy_init());
        _multi.reset(curl_multi_init());
        Configure(options);
        // The thread starts last because Run uses the handles and options at once.
        _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    // Assigning an empty jthread asks the running one to stop and joins it, so Finish has run by
    // the time this returns. A second call finds no thread and does nothing.
    void Stop() { _thread = {}; }

    // Returns a copy made under the lock, since the worker may clear the map when a redirection is
    // followed.
    std::optional<std::string> Header(std::string_view name) {
        const std::scoped_lock lock(_headersMutex);
        const auto found = _headers.find(engine::ToLower(name));
        return found == _headers.end() ? std::nullopt : std::optional(found->second);
    }

    const std::string url;
    std::atomic<WebResult> result = WebResult::Running;
    std::atomic<std::size_t> received = 0;
    std::atomic<curl_off_t> expected = -1;
    std::string body;
    std::string error;
    long status = 0;

private:
    // curl_easy_setopt takes variable arguments and cannot convert them, so the value must arrive
    // in the exact type that the option expects: long, curl_off_t or a pointer.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    void Configure(const WebRequestOptions& options) {
        Set(CURLOPT_URL, url.c_str());
        // Keeps curl from using signals for its timeouts, which does not go well with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // 1.5 seconds become 1500; 0 stays 0, which curl takes as no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout * 1000));
        // Stops an answer early when its announced length is too great. TakeBody counts the bytes
        // for those that announce none.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_limit));

        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // A request that began with https may not be redirected to plain http. The address is
        // lowered first because a scheme may be written in capitals.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, engine::ToLower(url).starts_with("https:") ? "https" : "http,https");
        // The system's folder of authorities stays trusted beside this file.
        const std::string authority = Settings::GetString("web.extra_authority");
        if (!authority.empty()) Set(CURLOPT_CAINFO, authority.c_str());

        for (const auto& [name, value] : options.headers) {
            // curl_slist_append returns the head of the list, which is the same pointer once the
            // list has an entry. Without release, reset would free the list it had just been
            // given.
            _requestHeaders.reset(curl_slist_append(_requestHeaders.release(), (name + ": " + value).c_str()));
        }
        // curl keeps this pointer without copying the list, so the list must live as long as the
        // handle.
        Set(CURLOPT_HTTPHEADER, _requestHeaders.get());

        Set(CURLOPT_HEADERDATA, this);
        // The plus sign turns the lambda into a plain function pointer, which a variable argument
        // needs. The unnamed parameter is curl's item size, which is always 1.
        Set(
            CURLOPT_HEADERFUNCTION, +[](char* data, std::size_t, std::size_t size, void* self) {
                static_cast<Transfer*>(self)->TakeHeader({data, size});
                return size;
            });
        Set(CURLOPT_WRITEDATA, this);
        Set(
            CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t, std::size_t size, void* self) {
                // Any count other than the one given makes curl end the transfer with a write
                // error, which Run translates.
                return static_cast<Transfer*>(self)->TakeBody({data, size}) ? size : 0;
            });
    }

    void TakeHeader(std::string_view line) {
        const std::scoped_lock lock(_headersMutex);
        if (line.starts_with("HTTP/")) {
            _headers.clear();  // Those of a redirection.
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            // Splits at the first colon only, so "Date: 10:20:30" keeps the colons of its value. A
            // header sent twice keeps the last value.
            _headers[engine::ToLower(line.substr(0, colon))] = engine::Trim(line.substr(colon + 1));
        }
    }

    bool TakeBody(std::string_view piece) {
        // With a limit of 10 and 8 bytes held, a piece of 2 is taken and one of 3 refused whole,
        // leaving the 8 in place.
        if (body.size() + piece.size() > _limit) return false;
        body += piece;
        curl_off_t length = -1;
        curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        expected = length;
        received = body.size();
        return true;
    }

    void Run(std::stop_token stop) {
        // Runs on the thread that asks for the stop. curl_multi_wakeup may be called from there,
        // and it ends the poll below at once instead of after up to a second.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
        curl_multi_add_handle(_multi.get(), _easy.get());
        int running = 1;
        while (!stop.stop_requested() && curl_multi_perform(_multi.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(_multi.get(), nullptr, 0, 1000, nullptr);
        }
        int queued = 0;
        // There is no message when the loop was left before the transfer ended, and that counts as
        // aborted. The code is copied out now because the message does not survive the removal of
        // the handle.
        const CURLMsg* outcome = curl_multi_info_read(_multi.get(), &queued);
        const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(_multi.get(), _easy.get());
        Finish(code == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : code);
    }

    // Each branch stores `result` last, since that store is what allows other threads to read
    // status, error and body. A 404 is a completed transfer to curl, so it is told apart here by
    // its status.
    void Finish(CURLcode code) {
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (code != CURLE_OK) {
            error = code == CURLE_ABORTED_BY_CALLBACK ? "Request aborted" : curl_easy_strerror(code);
            result = code == CURLE_PARTIAL_FILE ? WebResult::Incomplete : WebResult::NetworkError;
        } else if (status >= kFirstErrorStatus) {
            error = fmt::format("HTTP {}", status);
            result = WebResult::HttpError;
        } else {
            result = WebResult::Success;
        }
    }

    const std::size_t _limit;
    Owned<curl_slist, curl_slist_free_all> _requestHeaders;
    Owned<CURLM, curl_multi_cleanup> _multi;
    Owned<CURL, curl_easy_cleanup> _easy;
    std::mutex _headersMutex;
    std::map<std::string, std::string> _headers;
    // Declared last so that it is destroyed first: it stops and joins the worker while the
    // handles, the header list and the mutex still exist.
    std::jthread _thread;
};

WebRequest::WebRequest(std::string url, WebRequestOptions options)
    : _transfer(std::make_unique<Transfer>(std::move(url), options)) {}

// Defined here, where Transfer is a complete type. It waits for the worker to end.
WebRequest::~WebRequest() = default;

const std::string& WebRequest::Url() const { return _transfer->url; }
WebResult WebRequest::Result() const { return _transfer->result; }
std::size_t WebRequest::DownloadedBytes() const { return _transfer->received; }
std::optional<std::string> WebRequest::Header(std::string_view name) const { return _transfer->Header(name); }
int WebRequest::StatusCode() const { return IsDone() ? static_cast<int>(_transfer->status) : 0; }
std::string WebRequest::Error() const { return IsDone() ? _transfer->error : std::string(); }
void WebRequest::Abort() { _transfer->Stop(); }

float WebRequest::Progress() const {
    if (Succeeded()) return 1;
    const auto expected = static_cast<float>(_transfer->expected);
    // 50 of 200 bytes give 0.25. The cap covers the moment when all bytes are in but the result is
    // not yet set. An unknown length is -1 and gives 0.
    return expected > 0 ? std::min(static_cast<float>(DownloadedBytes()) / expected, 0.9999f) : 0;
}

// While the request runs this refers to a shared empty text, because the worker may still be
// appending to the real one. Afterwards the reference lasts as long as the request.
const std::string& WebRequest::Body() const {
    static const std::string none;
    return IsDone() ? _transfer->body : none;
}

std::optional<WebAddress> WebAddress::Parse(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    // c_str would end at an embedded null character and only the front would be checked, so such
    // an address is refused. The flag admits schemes that curl cannot fetch, which leaves judging
    // the scheme to the caller.
    if (url.find('\0') != std::string::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    // A part that is absent leaves the pointer null and gives an empty text. The owner frees
    // curl's string after the result has been built from it.
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, 0);
        const Owned<char, curl_free> owner(text);
        return engine::ToLower(text ? text : "");
    };
    return WebAddress{.scheme = part(CURLUPART_SCHEME), .host = part(CURLUPART_HOST)};
}

}  // namespace platform
