/*
 * Runs an HTTPS server on a thread of its own, serving pages that a test registers and misbehaving
 * on request. `Serve` fills a map that `Answer` reads for each GET request, while counts and
 * headers are noted for the test to query. The test and the server's threads share this state
 * under one mutex. Faulty pages are sent piecemeal by `SendPiece`, after `Answer` has returned.
 */
#include "tests/support/web_server.h"

// The packaged library was built with these, and its classes change shape with them.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>
#include <openssl/pem.h>

#include "platform/storage/settings.h"
#include "tests/support/temp_folder.h"

namespace test {
namespace {

using namespace std::chrono_literals;

/// A key and a self-signed certificate for 127.0.0.1, made once a process.
struct Identity {
    Identity() {
        X509_set_version(certificate, X509_VERSION_3);
        // Valid from an hour ago until a day from now, so a small difference between clocks does
        // no harm.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // The issuer is the subject itself, which makes the certificate self-signed. Signing comes
        // last because the signature covers all the fields set above.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());

        std::FILE* out = std::fopen(file.c_str(), "w");
        PEM_write_X509(out, certificate);
        std::fclose(out);
    }
    ~Identity() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }

    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* certificate = X509_new();
    TempFolder folder;
    // Must follow `folder`, since members are initialized in the order of their declaration.
    std::string file = folder / "certificate.pem";
};

const Identity& OurIdentity() {
    static const Identity identity;
    return identity;
}

}  // namespace

struct WebServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        // Drops the leading slash, so "/a/b" is looked up as the "a/b" that was given to `Serve`.
        const std::string path = request.path.substr(1);
        // Counted before the lookup, so requests for pages that are not found count too.
        ++requests[path];
        lastHeaders = request.headers;
        const Page page = pages.contains(path) ? pages[path] : Page{.body = "Not found", .status = 404};
        response.status = page.status;
        if (!page.date.empty()) response.set_header("Date", page.date);
        // A location takes precedence: the page's body and fault are then ignored.
        if (!page.location.empty()) return response.set_redirect(page.location);
        if (page.fault == Fault::None) return response.set_content(page.body, "application/octet-stream");
        response.set_content_provider(
            page.body.size(), "application/octet-stream",
            [this, page](size_t offset, size_t, httplib::DataSink& sink) { return SendPiece(page, offset, sink); });
    }

    bool SendPiece(const Page& page, size_t offset, httplib::DataSink& sink) const {
        const size_t size = page.body.size();
        if (page.fault == Fault::Slow) {
            std::this_thread::sleep_for(30ms);
            // A body of 95 bytes goes out as nine pieces of 10 and one of 5. The added 1 keeps the
            // piece from being empty when the body is shorter than 10 bytes.
            return sink.write(page.body.data() + offset, std::min(size / 10 + 1, size - offset));
        }
        // The full length has been announced, so the client can tell that half is missing. `Cut`
        // skips the loop and ends at once; `Stall` holds the connection until the server stops or
        // the sink is no longer writable.
        sink.write(page.body.data(), size / 2);
        while (page.fault == Fault::Stall && !stopping && sink.is_writable()) std::this_thread::sleep_for(10ms);
        return false;
    }

    httplib::SSLServer server{OurIdentity().certificate, OurIdentity().key};
    int port = server.bind_to_any_port("127.0.0.1");
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::map<std::string, Page> pages;
    std::map<std::string, int> requests;
    httplib::Headers lastHeaders;
    // Declared last, so it is destroyed first: it joins while the server, the mutex and the maps
    // still exist.
    std::jthread thread;
};

WebServer::WebServer() : _state(std::make_unique<State>()) {
    _state->server.Get(".*", std::bind_front(&State::Answer, _state.get()));
    _state->thread = std::jthread([this] { _state->server.listen_after_bind(); });
    while (!_state->server.is_running()) std::this_thread::sleep_for(1ms);
}

WebServer::~WebServer() {
    // Set before the stop, to release a stalled response. Otherwise the thread could not be joined
    // while its client held on.
    _state->stopping = true;
    _state->server.stop();
}

std::string WebServer::Root() const { return "https://127.0.0.1:" + std::to_string(_state->port) + "/"; }
std::string WebServer::CertificateFile() const { return OurIdentity().file; }
void WebServer::Trust() const { platform::Settings::Set("web.extra_authority", CertificateFile()); }

void WebServer::Serve(const std::string& path, Page page) {
    const std::scoped_lock lock(_state->mutex);
    _state->pages[path] = std::move(page);
}

int WebServer::RequestsFor(const std::string& path) const {
    const std::scoped_lock lock(_state->mutex);
    // A path never requested gets a new entry of 0, so this lookup writes to the map and needs the
    // lock even here.
    return _state->requests[path];
}

std::string WebServer::RequestHeader(const std::string& name) const {
    const std::scoped_lock lock(_state->mutex);
    const auto found = _state->lastHeaders.find(name);
    return found == _state->lastHeaders.end() ? "" : found->second;
}

}  // namespace test
