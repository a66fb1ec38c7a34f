#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Views registered by identifier and kept for reuse once they leave the
// screen, so a long list needs only about a screen of them.
template <typename View>
class UIReusePool {
public:
    using Factory = std::function<std::shared_ptr<View>(const std::string& identifier)>;

    void registerFactory(const std::string& identifier, Factory factory) {
        if (factory) {
            factories_[identifier] = std::move(factory);
        } else {
            factories_.erase(identifier);
        }
    }
    bool isRegistered(std::string_view identifier) const { return factories_.find(identifier) != factories_.end(); }

    // A queued view of that identifier, readied by `prepare`; else a new one
    // when `create` is set and a factory is registered; else null. Looked up
    // by view: a list dequeues a row for every row it shows.
    std::shared_ptr<View> dequeue(std::string_view identifier, bool create,
                                  const std::function<void(View&)>& prepare) {
        auto q = queues_.find(identifier);
        if (q != queues_.end() && !q->second.empty()) {
            auto view = std::move(q->second.back());
            q->second.pop_back();
            if (prepare) prepare(*view);
            return view;
        }
        if (!create) return nullptr;
        auto f = factories_.find(identifier);
        if (f == factories_.end()) return nullptr;
        ++created_;
        return f->second(f->first);
    }

    void enqueue(std::string_view identifier, std::shared_ptr<View> view) {
        if (!view) return;
        auto q = queues_.find(identifier);
        if (q == queues_.end()) q = queues_.emplace(std::string(identifier), std::vector<std::shared_ptr<View>>{}).first;
        q->second.push_back(std::move(view));
    }

    std::size_t queuedCount() const {
        std::size_t n = 0;
        for (const auto& [id, q] : queues_) n += q.size();
        return n;
    }
    // How many views the factories made.
    std::size_t createdCount() const { return created_; }

private:
    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, std::vector<std::shared_ptr<View>>, std::less<>> queues_;
    std::size_t created_ = 0;
};

}  // namespace platform
