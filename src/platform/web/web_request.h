#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct WebRequestOptions {
    std::map<std::string, std::string> headers;
    float timeout = 0;                  ///< Wall-clock seconds for the whole request; 0 waits for ever.
    std::size_t sizeLimit = 64u << 20;  ///< Bytes. A longer answer is a network error.
};

enum class WebResult {
    Running,
    Success,
    HttpError,     ///< The server answered with a status of 400 or more.
    Incomplete,    ///< The answer ended before its announced length.
    NetworkError,  ///< Unreachable, untrusted, too slow, too long or aborted.
};

/// An http or https GET. It starts when it is made, runs beside the game and is aborted when destroyed; a routine
/// waits until `IsDone`. Certificates are always verified; the setting `web.extra_authority` names a PEM file that
/// is trusted beside the system's authorities.
class WebRequest {
public:
    explicit WebRequest(std::string url, WebRequestOptions options = {});
    ~WebRequest();

    const std::string& Url() const;
    WebResult Result() const;
    bool IsDone() const { return Result() != WebResult::Running; }
    bool Succeeded() const { return Result() == WebResult::Success; }

    /// 0 to 1. It stays 0 while the length is unknown, and is 1 only after a success.
    float Progress() const;
    std::size_t DownloadedBytes() const;
    /// A header of the answer, whatever its case, as soon as it has arrived.
    std::optional<std::string> Header(std::string_view name) const;

    /// 0 until done, and when no server answered.
    int StatusCode() const;
    /// Empty until done, and after a success.
    std::string Error() const;
    /// Empty until done.
    const std::string& Body() const;

    /// The request is done when this returns.
    void Abort();

private:
    class Transfer;
    std::unique_ptr<Transfer> _transfer;
};

/// The parts of a well-formed absolute address.
struct WebAddress {
    std::string scheme;  ///< Lower case.
    std::string host;

    static std::optional<WebAddress> Parse(const std::string& url);
};

}  // namespace platform
