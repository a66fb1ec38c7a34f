#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange-sim/ledger/Ledger.hpp"

namespace ExchangeSim {

// Red packets: the coins that may be sent with their limits, packets created
// and then paid from the sender's spot balance into the sender's account of
// the coin under the sub-key "redpacket", shares claimed by other accounts
// (only through the control path: the program sends no claim), and expiry,
// which returns the rest. Every movement goes through the ledger.
class RedPackets {
public:
    using Decimal = Keelbase::Decimal;
    static constexpr std::string_view kHeldSub = "redpacket";
    static constexpr std::string_view kOperationType = "27";
    // Refusals.
    static constexpr std::string_view kBadInputCode = "40001";
    static constexpr std::string_view kUnknownOrderCode = "40002";
    static constexpr std::string_view kWrongCodeCode = "40003";
    static constexpr std::string_view kInsufficientCode = "40004";
    static constexpr std::string_view kClaimCode = "40005";

    struct CoinRule {
        std::string coin;
        std::string singleAmountMin, singleAmountMax, singleCountMax, expiredHour;
        bool random = true;
        bool general = true;
    };
    struct Claim {
        std::string account;
        std::string nickName;
        Decimal amount;
        std::int64_t ctime = 0;  // milliseconds
        bool isNew = false;
        bool isLucky = false;
    };
    struct Packet {
        std::string packetSn;
        std::string orderNum;
        std::string sender;
        std::string nickName;
        std::string type;  // "1" lucky, "0" identical
        std::string coin;
        Decimal amount;  // the whole packet
        int count = 0;
        std::string tip;
        bool onlyNew = false;
        bool paid = false;
        std::string status = "0";  // "0" unpaid, "1" open, "2" all claimed, "3" expired
        std::vector<Decimal> shares;  // what is left to claim, in claim order
        std::vector<Claim> claims;
        std::int64_t stime = 0;  // seconds
        Decimal claimed() const;
    };
    struct Result {
        std::string code;  // empty on success
        std::string msg;
    };
    // Checks the codes a payment carries for the account: the SMS code sent
    // last, the authenticator's.
    using CodeCheck = std::function<bool(const std::string& account, const std::string& sms, const std::string& google)>;
    using NickOf = std::function<std::string(const std::string& account)>;

    RedPackets(std::shared_ptr<Ledger> ledger,
               std::function<Ledger::AccountId(const std::string&, const std::string&)> spot, CodeCheck codes,
               NickOf nickOf, std::string payAddress);

    std::vector<CoinRule> rules() const;
    // The older payment style: `toPayUri` names the exchange's own address.
    void setOlderPayment(bool on);
    bool olderPayment() const;
    const std::string& payAddress() const { return payAddress_; }

    struct Created {
        Result result;
        std::optional<Packet> packet;
    };
    Created create(const std::string& sender, const std::string& type, const std::string& coin,
                   const std::string& amount, const std::string& count, const std::string& tip,
                   const std::string& onlyNew);
    // Pays an order of the sender: the whole amount leaves the spot balance.
    Created pay(const std::string& sender, const std::string& orderNum, const std::string& sms,
                const std::string& google);
    // Another account claims the next share.
    Result claim(const std::string& packetSn, const std::string& account, bool isNew = false);
    // Ends an open packet; what is left returns to the sender.
    Result expire(const std::string& packetSn);

    std::optional<Packet> packet(const std::string& packetSn) const;
    // Paid packets of a sender, newest first.
    std::vector<Packet> sentBy(const std::string& sender) const;
    // Claims of an account with their packets, newest first.
    std::vector<std::pair<Packet, Claim>> receivedBy(const std::string& account) const;
    Decimal held(const std::string& sender, const std::string& coin);

private:
    Packet* find(const std::string& packetSn);
    Ledger::AccountId heldAccount(const std::string& user, const std::string& coin);
    std::vector<Decimal> split(const Packet& p);

    std::shared_ptr<Ledger> ledger_;
    std::function<Ledger::AccountId(const std::string&, const std::string&)> spot_;
    CodeCheck codes_;
    NickOf nickOf_;
    std::string payAddress_;
    mutable std::mutex mutex_;
    std::vector<CoinRule> rules_;
    std::vector<Packet> packets_;
    std::uint64_t serial_ = 1000;
    bool olderPayment_ = false;
};

}  // namespace ExchangeSim
