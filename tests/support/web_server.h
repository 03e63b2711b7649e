#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace test {

/// A real HTTPS server on loopback, with a certificate of its own that nobody trusts until `Trust` is called.
class WebServer {
public:
    enum class Fault {
        None,
        Stall,  ///< Sends half of the body, and then nothing.
        Cut,    ///< Sends half of the body, and hangs up.
        Slow,   ///< Sends the body in ten pieces, with pauses.
    };
    struct Page {
        std::string body;
        int status = 200;
        Fault fault = Fault::None;
        std::string location;  ///< For a redirection.
        std::string date;      ///< The header of that name; left out when empty.
    };

    WebServer();
    ~WebServer();

    /// Ends in "/".
    std::string Root() const;
    std::string CertificateFile() const;
    /// Makes this process trust every such server.
    void Trust() const;

    /// `path` is relative to the root. Any other path is not found.
    void Serve(const std::string& path, Page page);
    int RequestsFor(const std::string& path) const;
    /// Of the last request.
    std::string RequestHeader(const std::string& name) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace test
