#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace ExchangeSim {

class Server;
class ApiEndpoints;

// What the program's start-up asks of the exchange: the application
// configuration, the version announcement, the market-data version and the
// IP-limit poll.
class ShellEndpoints : public std::enable_shared_from_this<ShellEndpoints> {
public:
    // POST {"action": "limit", "on": "1"|"0", "msg": M} makes every IP-limit
    // poll answer "109109" with M (or answer normally again);
    // {"action": "version", "build": B, "force": F, "title": T, "content": C,
    //  "downloadUrl": U} sets the announced build (numbers as texts; an empty
    // field is left out of the reply);
    // {"action": "updateVersion", "value": V} sets the market-data version.
    static constexpr std::string_view kControlPath = "/__control/shell";
    static constexpr std::string_view kLimitCode = "109109";
    static constexpr int kDefaultBuild = 5427;
    static constexpr std::string_view kGesturePassword = "14789";

    static std::shared_ptr<ShellEndpoints> install(Server& server, ApiEndpoints& api);

    void setLimited(bool on, std::string msg = "Access from your region is restricted");
    void setVersion(std::string build, std::string force, std::string title, std::string content,
                    std::string downloadUrl);
    void setUpdateVersion(std::string value);

    std::uint64_t limitPolls() const;
    std::uint64_t configRequests() const;
    std::uint64_t versionRequests() const;

private:
    struct Version {
        std::string build = std::to_string(kDefaultBuild);
        std::string force = "0";
        std::string title;
        std::string content;
        std::string downloadUrl;
    };

    mutable std::mutex mutex_;
    bool limited_ = false;
    std::string limitMsg_;
    Version version_;
    std::string updateVersion_ = "1";
    std::uint64_t limitPolls_ = 0;
    std::uint64_t configRequests_ = 0;
    std::uint64_t versionRequests_ = 0;
};

}  // namespace ExchangeSim
