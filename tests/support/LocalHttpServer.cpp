/*
 * Serves real HTTP or HTTPS on the loopback address for tests. The constructor prepares a
 * certificate when asked, binds a port, then starts a thread that listens until the destructor
 * stops it. Binding happens before the thread starts, so the port is known to the caller as soon
 * as construction ends. The certificate and key live in a temporary folder that goes away with the
 * server.
 */
#include "support/LocalHttpServer.h"

#include <chrono>
#include <cstdio>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "support/EngineFixture.h"

namespace testing_support {

namespace {

bool addExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate, because it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) return false;
    // X509_add_ext stores its own copy, so the extension is freed whether or not it was added; -1
    // appends it at the end.
    bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

// Writes the certificate when one is given, otherwise the key, unencrypted; callers pass null for
// the other.
bool writePem(const std::string& path, X509* certificate, EVP_PKEY* key) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    bool written = certificate ? PEM_write_X509(file, certificate) == 1
                               : PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    std::fclose(file);
    return written;
}

// A self-signed certificate for 127.0.0.1 and localhost, valid for a day, and its key.
bool makeCertificate(const std::string& certificatePath, const std::string& keyPath) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    bool made = key && certificate;
    if (made) {
        // The field counts from zero, so 2 means X.509 version 3, the version that allows
        // extensions.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Starting a minute in the past makes the certificate valid already when a client checks
        // it at once.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate, name);
        // The extensions must be in place before signing, because the signature covers them. The
        // chain stops at the first failure, so nothing is written for an unsigned certificate.
        made = addExtension(certificate, NID_basic_constraints, "critical,CA:TRUE") &&
               addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
               X509_sign(certificate, key, EVP_sha256()) > 0 && writePem(certificatePath, certificate, nullptr) &&
               writePem(keyPath, nullptr, key);
    }
    // Both free functions accept null, so this also covers a failed allocation above.
    X509_free(certificate);
    EVP_PKEY_free(key);
    return made;
}

}  // namespace

LocalHttpServer::LocalHttpServer(bool secure) : _secure(secure) {
    if (secure) {
        _folder = makeTempFolder();
        _certificateFile = _folder + "server.pem";
        std::string keyFile = _folder + "server.key";
        if (makeCertificate(_certificateFile, keyFile))
            _server = std::make_unique<httplib::SSLServer>(_certificateFile.c_str(), keyFile.c_str());
    }
    if (!_server) _server = std::make_unique<httplib::Server>();
    // One request per connection: a client still holding a connection open cannot delay stop().
    _server->set_keep_alive_max_count(1);
    _port = _server->bind_to_any_port("127.0.0.1");
    // Without a port no thread is started; the destructor copes because it checks joinable().
    if (_port <= 0) return;
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // stop() is ignored by a server that has not started listening yet.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!_server->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

LocalHttpServer::~LocalHttpServer() {
    // Stopping makes the listening call return, which lets the join finish; only then is the
    // folder removed. A plain server has no folder.
    _server->stop();
    if (_thread.joinable()) _thread.join();
    if (!_folder.empty()) removeFolder(_folder);
}

std::string LocalHttpServer::baseUrl() const {
    return std::string(_secure ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) + "/";
}

// Binding to port 0, left by the zeroed address, lets the system choose a free port; getsockname
// reads it back, and closing the socket leaves nobody listening there. The port comes in network
// byte order, hence ntohs.
std::string unreachableUrl() {
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
}

}  // namespace testing_support
