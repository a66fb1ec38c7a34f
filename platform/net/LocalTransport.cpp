/*
 * Keeps one table for the whole process that maps a host and port to an in-process peer, plus a
 * switch that refuses other hosts. Attaching, detaching and lookup share the table's mutex. The
 * switch is a separate atomic and ignores the table, so an attached peer does not exempt its host
 * from refusal.
 */
#include "platform/net/LocalTransport.hpp"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

#include "platform/core/NoDestructor.hpp"

namespace platform {

namespace {

struct Peers {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<LocalPeer>, std::less<>> byAddress;
};

Peers& peers() {
    static NoDestructor<Peers> table;
    return *table;
}

std::atomic<bool> outsideHostsReachable{true};

bool isThisMachine(std::string_view host) {
    return host == "localhost" || host == "::1" || host.starts_with("127.");
}

// "::1" and "80" give the key "::1 80"; hosts are matched by exact spelling.
std::string addressOf(std::string_view host, std::string_view port) {
    std::string address(host);
    address += ' ';
    address += port;
    return address;
}

}  // namespace

void attachLocalPeer(std::string_view host, std::string_view port, std::shared_ptr<LocalPeer> peer) {
    auto& table = peers();
    // Declared before the lock because locals are destroyed in reverse order.
    std::shared_ptr<LocalPeer> replaced;
    std::lock_guard lock(table.mutex);
    auto& slot = table.byAddress[addressOf(host, port)];
    // Released outside the lock: a peer's end may reach back in.
    replaced = std::exchange(slot, std::move(peer));
}

void detachLocalPeer(std::string_view host, std::string_view port) {
    auto& table = peers();
    // Outlives the lock too, so the peer's destructor can call these functions without deadlock.
    std::shared_ptr<LocalPeer> removed;
    std::lock_guard lock(table.mutex);
    auto it = table.byAddress.find(addressOf(host, port));
    if (it == table.byAddress.end()) return;
    removed = std::move(it->second);
    table.byAddress.erase(it);
}

std::shared_ptr<LocalPeer> localPeer(std::string_view host, std::string_view port) {
    auto& table = peers();
    std::lock_guard lock(table.mutex);
    if (table.byAddress.empty()) return nullptr;
    auto it = table.byAddress.find(addressOf(host, port));
    // The returned copy shares ownership, so a peer detached meanwhile stays alive for the caller.
    return it == table.byAddress.end() ? nullptr : it->second;
}

void setOutsideHostsReachable(bool on) {
    outsideHostsReachable.store(on, std::memory_order_relaxed);
}

std::optional<NetworkError> outsideHostRefusal(std::string_view host) {
    if (outsideHostsReachable.load(std::memory_order_relaxed) || isThisMachine(host)) return std::nullopt;
    return makeNetworkError(NetworkErrorCode::CannotFindHost);
}

}  // namespace platform
