#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/object.hpp>

#include "exchange-sim/core/Features.hpp"

namespace ExchangeSim {

// What the program's start-up asks of the exchange: the application
// configuration, the announced version, the market-data version, the IP limit
// and the gesture pattern; and how often each was asked.
class Shell {
public:
    static constexpr std::string_view kLimitCode = "109109";
    static constexpr int kDefaultBuild = 5427;
    static constexpr std::string_view kGesturePassword = "14789";

    struct Version {
        std::string build = std::to_string(kDefaultBuild);
        std::string force = "0";
        std::string title;
        std::string content;
        std::string downloadUrl;
    };

    // The configuration, counted as asked; `ownAddress` ("http://HOST:PORT",
    // as the request named the exchange) places the support page.
    boost::json::object configuration(std::string_view ownAddress = {});
    // The limit's message while the region is limited, counted as polled.
    std::optional<std::string> pollLimit();
    // The announced version, counted as asked.
    Version version();
    std::string updateVersion() const;
    // Whether a user's gesture pattern is the one the exchange knows.
    static bool gesturePasses(std::string_view uid, std::string_view pattern);
    // The same, asking the accounts' gesture locks first once they are wired.
    bool gestureAccepted(const std::string& uid, const std::string& given) const;
    void setGestureCheck(std::function<bool(const std::string& uid, const std::string& given)> check);

    void setLimited(bool on, std::string msg = "Access from your region is restricted");
    void setVersion(std::string build, std::string force, std::string title, std::string content,
                    std::string downloadUrl);
    void setUpdateVersion(std::string value);
    // "1" switches the support chat on; an empty page leaves the exchange's own.
    void setSupport(std::string chatSwitch, std::string page = {});
    explicit Shell(Features features = {});

    // The configuration's "futuresType"; none unless a test sets it, and then
    // money leaves the contract account through the contract host.
    void setFuturesType(std::string value);
    // The configuration's "red_packet_open": "1" on, anything else off.
    void setRedPacketOpen(std::string value);

    // The configuration's "deposite_kyc_open": deposits need a verified identity.
    void setDepositIdentityRequired(bool on);
    bool depositIdentityRequired() const;

    std::uint64_t limitPolls() const;
    std::uint64_t configRequests() const;
    std::uint64_t versionRequests() const;

private:
    mutable std::mutex mutex_;
    bool limited_ = false;
    bool depositIdentity_ = false;
    std::string limitMsg_;
    Version version_;
    std::string updateVersion_ = "1";
    std::string supportChat_ = "0";
    std::string supportPage_;
    Features features_;
    std::string futuresType_;
    std::uint64_t limitPolls_ = 0;
    std::uint64_t configRequests_ = 0;
    std::uint64_t versionRequests_ = 0;
    std::function<bool(const std::string&, const std::string&)> gestureCheck_;
};

}  // namespace ExchangeSim
