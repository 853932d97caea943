// The local publisher server under a burst like a busy test run's: 1,000 user-data requests
// (appends and gets in turn) from 8 concurrent clients on 127.0.0.1, each on a new connection.
// Counters: "lost" (requests without a successful reply, must be 0), latency percentiles in ms,
// and "p99_budget_pct", the 99th percentile as a share of a 50 ms budget.

#include <benchmark/benchmark.h>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "PublisherServer.h"
#include "support/EngineFixture.h"

namespace {

constexpr int kRequests = 1000;
constexpr int kClients = 8;
constexpr double kBudgetMs = 50.0;
constexpr const char* kKey = "bench-key";

// Takes its input already sorted ascending and rounds to the nearest rank: with 1,000 values and a
// share of 0.99, 0.99 * 999 + 0.5 = 989.51 is cut to index 989, the 990th smallest. An empty list
// gives 0.
double percentile(std::vector<double> sorted, double share) {
    if (sorted.empty()) return 0.0;
    size_t index = static_cast<size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

void BM_PublisherServerBurst(benchmark::State& state) {
    const std::string folder = testing_support::makeTempFolder();
    publisher::ServerOptions options;
    options.databasePath = folder + "records.sqlite";
    options.apiKey = kKey;
    publisher::PublisherServer server(options);
    std::string error;
    // Port 0 lets the system pick a free port, which the clients then read from server.port().
    if (!server.bind("127.0.0.1", 0, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    server.start();

    std::vector<double> latencies;
    std::atomic<int> lost{0};
    for (auto _ : state) {
        // Cleared on each pass, so the counters describe the last iteration alone.
        latencies.clear();
        lost = 0;
        // Sized before any thread starts and never resized after, so each client can append to its
        // own list without a lock.
        std::vector<std::vector<double>> perClient(kClients);
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c) {
            // The index is captured by value because the loop changes c while the threads run.
            clients.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", server.port());
                // Client c takes every eighth request: client 3 sends 3, 11, 19 and so on, 125 in
                // all. The even step keeps i's parity, so even-numbered clients only append and
                // odd-numbered ones only get.
                for (int i = c; i < kRequests; i += kClients) {
                    const std::string player = "player" + std::to_string(i % 50);
                    const std::string target = std::string("/getapi/member/?api_key=") + kKey +
                                               (i % 2 ? "&type=get" : "&type=append") + "&fbid=" + player;
                    const auto start = std::chrono::steady_clock::now();
                    auto result = i % 2 ? client.Get(target.c_str())
                                        : client.Post(target.c_str(), "chips=" + std::to_string(i) + "&name=n%20" + player,
                                                      "application/x-www-form-urlencoded");
                    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
                    // The result is tested first, as without a response there is no status to
                    // read. A lost request's time still counts among the latencies.
                    if (!result || result->status != 200) ++lost;
                    perClient[c].push_back(took.count());
                }
            });
        }
        // The lists may be merged only once every client has finished writing.
        for (std::thread& client : clients) client.join();
        for (const auto& each : perClient) latencies.insert(latencies.end(), each.begin(), each.end());
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["requests"] = static_cast<double>(latencies.size());
    state.counters["lost"] = lost.load();
    state.counters["p50_ms"] = percentile(latencies, 0.50);
    state.counters["p90_ms"] = percentile(latencies, 0.90);
    state.counters["p99_ms"] = percentile(latencies, 0.99);
    state.counters["max_ms"] = latencies.empty() ? 0.0 : latencies.back();
    state.counters["p99_budget_pct"] = 100.0 * percentile(latencies, 0.99) / kBudgetMs;
    server.stop();
    testing_support::removeFolder(folder);
}

// Wall-clock time is what counts here, since the benchmark's own thread mostly waits in join.
BENCHMARK(BM_PublisherServerBurst)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
