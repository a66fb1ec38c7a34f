#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange-sim/core/HttpRouter.hpp"

namespace ExchangeSim {

// The talk about OTC orders: what the two parties of an order said to each
// other, and the problem reports' conversations with customer service. The
// sender is always the caller, and only the parties of an order (or the
// owner of a report) read or write its conversation.
class OtcChat {
public:
    // The order's buyer and seller uids; none for an unknown order.
    using PartiesOf = std::function<std::optional<std::pair<std::string, std::string>>(const std::string& orderId)>;
    // A report's owner uid with what it was filed with; none for an unknown one.
    struct Report {
        std::string owner;
        std::string describe;
        std::string image;
    };
    using ReportOf = std::function<std::optional<Report>(const std::string& rqId)>;
    using Clock = std::function<std::int64_t()>;  // ms since 1970

    static constexpr std::string_view kNotPartyCode = "2003";
    static constexpr std::string_view kEmptyCode = "10001";
    // What a text may hold at most, in bytes, whatever the client checks.
    static constexpr std::size_t kMostBytes = 4000;

    struct Message {
        std::string chatId;
        std::string fromId;
        std::string toId;
        std::string content;
        std::string orderId;
        std::int64_t ctime = 0;
    };
    struct Entry {
        std::string id;
        std::string rqId;
        std::string replayContent;
        std::string contentType;  // "1" text, "2" a picture's address
        std::string userType;     // "2" the user, "1" customer service
        std::int64_t ctime = 0;
        // The desk's acknowledgement of the report, said in the reader's language.
        bool acknowledgement = false;
    };
    // What the desk says as a report is filed.
    static const Words& acknowledgement();
    struct Said {
        std::string code;  // empty on success
        std::string msg;
        Message message = {};
    };

    OtcChat(PartiesOf partiesOf, ReportOf reportOf, Clock clock);

    // A message from `sender` about the order to its other party; the order's
    // conversation id is issued with its first message.
    Said say(const std::string& sender, const std::string& orderId, const std::string& content);
    // The order's messages, oldest first, for one of its parties; none otherwise.
    std::optional<std::vector<Message>> history(const std::string& uid, const std::string& orderId) const;
    // Whether the uid is a party of the order.
    bool isParty(const std::string& uid, const std::string& orderId) const;

    // A report's conversation for its owner: what it was filed with, the
    // desk's acknowledgement, then every entry since; none for anyone else.
    std::optional<std::vector<Entry>> entries(const std::string& uid, const std::string& rqId);
    // An entry by the report's owner.
    Said reply(const std::string& uid, const std::string& rqId, const std::string& content,
               const std::string& contentType);
    // Customer service answers a report.
    bool serviceReply(const std::string& rqId, const std::string& content);

private:
    std::vector<Entry>& entriesLocked(const std::string& rqId, const Report& report);
    Entry entryLocked(const std::string& rqId, const std::string& content, const std::string& type,
                      const std::string& userType);

    PartiesOf partiesOf_;
    ReportOf reportOf_;
    Clock clock_;
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<Message>> messages_;
    std::map<std::string, std::string> chatIds_;
    std::map<std::string, std::vector<Entry>> entries_;
    std::int64_t nextChat_ = 7001;
    std::int64_t nextEntry_ = 1;
};

}  // namespace ExchangeSim
