/*
 * Answers HTTP requests from a record store, a configuration file and a folder of pictures. The
 * constructor registers the routes, bind() opens the store and takes the port, and listen() or
 * start() then serves until stop(). A user-data request has its URL split by readQuery() into key,
 * type, player ids and leftover pairs; userData() checks these, calls the store and turns the
 * outcome into a status and JSON. The handlers share the options and the store, and the store does
 * its own locking.
 */
#include "PublisherServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace publisher {

namespace {

constexpr size_t kMaxPictureKeyLength = 128;

// The key becomes part of a file path in the /image handler. With neither '/' nor '.' allowed, it
// can only name a file directly in the pictures folder.
bool isPlainKey(const std::string& key) {
    if (key.empty() || key.size() > kMaxPictureKeyLength) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

bool readFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    contents = text.str();
    return true;
}

void reply(httplib::Response& response, int status, const std::string& json) {
    response.status = status;
    response.set_content(json, "application/json");
}

void replyError(httplib::Response& response, int status, const char* why) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("error");
    writer.String(why);
    writer.EndObject();
    reply(response, status, buffer.GetString());
}

std::string recordsJson(const std::vector<StoredRecord>& records, bool withId) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const StoredRecord& record : records) {
        writer.StartObject();
        if (withId) {
            writer.Key("id");
            // The id goes out as a string, "42" rather than 42, so a reader that keeps numbers as
            // doubles loses no digits of a large one.
            writer.String(std::to_string(record.id).c_str());
        }
        writer.Key("fbid");
        // Lengths are passed along because a decoded "%00" can put a zero byte inside a value,
        // where a plain C string would end.
        writer.String(record.fbid.data(), static_cast<rapidjson::SizeType>(record.fbid.size()));
        for (const auto& [name, value] : record.fields) {
            writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
            writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
        }
        writer.EndObject();
    }
    writer.EndArray();
    return buffer.GetString();
}

// Debian's server listens with a backlog of 5: the sixth client of a burst would wait out a TCP
// retry of a second. Listening again on the same socket widens the queue.
void widenBacklog(int port) {
    // The listening socket is found by trying descriptors: 0 to 2 are the standard streams, and
    // one at 4096 or above would not be found.
    for (int fd = 3; fd < 4096; ++fd) {
        struct stat info;
        if (fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)) continue;
        int listening = 0;
        socklen_t size = sizeof listening;
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening) continue;
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) continue;
        // Ports are stored in network byte order, hence ntohs. Other address families give -1,
        // which matches no bound port.
        int bound = address.ss_family == AF_INET    ? ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port)
                    : address.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port)
                                                    : -1;
        // The result is not checked: if this call fails, the server goes on with the queue it had.
        if (bound == port) ::listen(fd, SOMAXCONN);
    }
}

// Everything of a user-data request that is not one of its own parameters: the filters of a get.
struct UserDataQuery {
    std::string apiKey, type;
    std::vector<std::string> fbids;
    Pairs others;
};

// "type=get&fbid[]=1&fbid[]=2&level=3" gives type "get", fbids 1 and 2, and level=3 in others. A
// repeated api_key or type keeps its last value, while repeated ids add up.
UserDataQuery readQuery(const std::string& target) {
    UserDataQuery query;
    for (auto& [name, value] : parseForm(queryOf(target))) {
        if (name == "api_key") query.apiKey = value;
        else if (name == "type") query.type = value;
        else if (name == "fbid" || name == "fbid[]") {
            // An empty id is dropped here, so "fbid=" alone ends as "fbid missing". The store
            // relies on this: RecordStore::setFields() takes an empty owner to mean a game id.
            if (!value.empty()) query.fbids.push_back(value);
        } else query.others.emplace_back(std::move(name), std::move(value));
    }
    return query;
}

// The fields of a write; the names the replies use for the record itself are not fields.
Pairs writtenFields(const std::string& body) {
    Pairs fields;
    for (auto& pair : parseForm(body))
        if (!pair.first.empty() && pair.first != "fbid" && pair.first != "id") fields.push_back(std::move(pair));
    return fields;
}

}  // namespace

// The limits are read from the member, as the parameter has been moved from by then. This needs
// _options to stay declared before _server.
PublisherServer::PublisherServer(ServerOptions options)
    : _options(std::move(options)), _server(std::make_unique<BoundedServer>(_options.limits)) {
    route();
}

// Destroying a std::thread that is still joinable ends the program, so the serving thread has to
// be joined first.
PublisherServer::~PublisherServer() { stop(); }

bool PublisherServer::bind(const std::string& host, int port, std::string& error) {
    // The store comes first, so a database that cannot be opened leaves no port taken.
    if (!_store.open(_options.databasePath, error)) return false;
    _host = host;
    _port = port == 0 ? _server->bind_to_any_port(host) : (_server->bind_to_port(host, port) ? port : -1);
    // Both ways of binding report failure as -1. The message names the requested port, since _port
    // no longer holds a usable one.
    if (_port <= 0) {
        error = "cannot listen on " + host + ":" + std::to_string(port);
        return false;
    }
    widenBacklog(_port);
    return true;
}

std::string PublisherServer::baseUrl() const { return "http://" + _host + ":" + std::to_string(_port) + "/"; }

void PublisherServer::listen() { _server->listen_after_bind(); }

// Needs a successful bind() first. The wait is capped at five seconds, so a server that does not
// get running cannot hang the caller.
void PublisherServer::start() {
    _thread = std::thread([this] { listen(); });
    // stop() is ignored by a server that has not started listening yet.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!_server->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

// May be called again: after the join the thread is no longer joinable. When listen() runs on the
// caller's own thread there is nothing to join.
void PublisherServer::stop() {
    _server->stop();
    if (_thread.joinable()) _thread.join();
}

void PublisherServer::route() {
    if (_options.logRequests) {
        // The path only: the query carries the API key.
        _server->set_logger([](const httplib::Request& request, const httplib::Response& response) {
            std::printf("%s %s %d\n", request.method.c_str(), request.path.c_str(), response.status);
            std::fflush(stdout);
        });
    }

    // The page is served from the same address as the services, so the game in it may call them.
    if (!_options.pageFolder.empty()) {
        // A missing folder is only reported; the other routes still work.
        if (!_server->set_mount_point("/play", _options.pageFolder))
            std::fprintf(stderr, "publisher_server: no page folder %s\n", _options.pageFolder.c_str());
        // Browsers compile WebAssembly while it streams in only when it arrives with this type.
        _server->set_file_extension_and_mimetype_mapping("wasm", "application/wasm");
        _server->set_file_extension_and_mimetype_mapping("data", "application/octet-stream");
    }

    _server->Get("/",
                 [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "text/plain"); });

    _server->Get("/appData", [this](const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("appId").empty()) return replyError(response, 400, "appId missing");
        std::string document;
        // The file is read again for each request, so an edited configuration is served without a
        // restart. It is not parsed on the way.
        if (!readFile(_options.configurationFile, document)) return replyError(response, 404, "no configuration");
        reply(response, 200, document);
    });

    _server->Get("/image", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string key = request.get_param_value("blob-key");
        if (!isPlainKey(key)) return replyError(response, 400, "bad picture key");
        std::string picture;
        if (!readFile(_options.picturesFolder + "/" + key + ".png", picture))
            return replyError(response, 404, "no such picture");
        response.set_content(picture, "image/png");
    });

    // Registers GET and POST for both record kinds. The handlers copy "games", because the loop
    // variable is gone by the time a request comes.
    for (const bool games : {false, true}) {
        const std::string path = games ? "/getapi/complete/" : "/getapi/member/";
        _server->Get(path, [this, games](const httplib::Request& request, httplib::Response& response) {
            userData(request, "", response, games);
        });
        // The body is read here, under the cap, whatever its length header or chunking says.
        _server->Post(path, [this, games](const httplib::Request& request, httplib::Response& response,
                                          const httplib::ContentReader& reader) {
            std::string body;
            if (!_server->readBody(reader, response, body)) {
                // A 413 already set on the response is kept for the client; any other reading
                // failure becomes 400.
                return replyError(response, response.status == 413 ? 413 : 400, "body not readable or too long");
            }
            userData(request, body, response, games);
        });
    }
}

void PublisherServer::userData(const httplib::Request& request, const std::string& body, httplib::Response& response,
                               bool games) {
    UserDataQuery query = readQuery(request.target);
    // The empty check matters: without it, a server with no key set would accept a request that
    // sends none.
    if (_options.apiKey.empty() || query.apiKey != _options.apiKey) return replyError(response, 403, "wrong api key");
    if (query.fbids.empty()) return replyError(response, 400, "fbid missing");

    if (query.type == "get") {
        std::vector<StoredRecord> records;
        // The leftover pairs filter game records only; a member get ignores them.
        bool read = games ? _store.getGames(query.fbids, query.others, records) : _store.getMembers(query.fbids, records);
        if (!read) return replyError(response, 500, "store failed");
        return reply(response, 200, recordsJson(records, games));
    }

    const bool append = query.type == "append";
    // Lets through "append" for both kinds and "update" for members alone. So from here on, games
    // implies an append, which the choice of store call below relies on.
    if (!append && (query.type != "update" || games)) return replyError(response, 400, "unknown type");
    if (query.fbids.size() != 1) return replyError(response, 400, "one fbid per write");
    Pairs fields = writtenFields(body);
    const std::string& fbid = query.fbids.front();
    RecordStore::Outcome outcome = games    ? _store.appendGame(fbid, fields)
                                   : append ? _store.appendMember(fbid, fields)
                                            : _store.updateMember(fbid, fields);
    if (outcome == RecordStore::Outcome::NO_RECORD) return replyError(response, 404, "no such player");
    if (outcome == RecordStore::Outcome::FAILED) return replyError(response, 500, "store failed");
    reply(response, 200, "{\"status\":\"ok\"}");
}

}  // namespace publisher
