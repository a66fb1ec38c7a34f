#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "exchange-sim/core/HttpRouter.hpp"

namespace ExchangeSim {

// What the personal centre reads and changes: per account the fee-deduction
// switch, the push switches and the in-app messages with their read marks;
// for everyone the notices and the help articles. Seeded, no money moves.
class Profiles {
public:
    struct Message {
        std::string id;
        std::string type;  // a type's `tid`
        Words title;
        Words content;
        std::string ctime;  // as the exchange writes it: seconds or milliseconds
        bool read = false;
    };
    struct MessageType {
        std::string tid;
        Words title;
    };
    struct Notice {
        std::string id;
        Words title;
        std::string timeLong;  // milliseconds
        Words html;
    };
    struct Article {
        std::string id;
        std::string fileName;
        Words title;
    };
    struct Category {
        std::string id;
        Words name;
        std::vector<Article> articles;
    };
    struct PushSwitch {
        std::string type;  // "all" is the device permission's row
        Words title;
        std::string value;
    };

    Profiles();

    // "1" while the account pays fees with the deduction coin, else "0".
    std::string feeStatus(const std::string& account) const;
    // Only "1" and "0" are statuses; false for anything else.
    bool setFeeStatus(const std::string& account, const std::string& status);

    std::vector<PushSwitch> pushSwitches(const std::string& account) const;
    // Flips the kind's switch; false for "all" and for a kind the list lacks.
    bool togglePush(const std::string& account, const std::string& type);

    static const std::vector<MessageType>& messageTypes();
    // The account's messages of a type ("0" or empty: all), newest first, at
    // most `pageSize` from page `page` (from 1).
    std::vector<Message> messages(const std::string& account, const std::string& type, std::size_t page,
                                  std::size_t pageSize) const;
    // Marks the messages of these ids read; "0" marks every one. Returns how
    // many changed.
    std::size_t markRead(const std::string& account, const std::vector<std::string>& ids);
    std::size_t unreadCount(const std::string& account) const;
    // A new system message to the account, unread, before every other; its id is given.
    std::string deliver(const std::string& account, Words title, Words content);

    // One page of notices, newest first (pages from 1).
    std::vector<Notice> notices(std::size_t page, std::size_t pageSize) const;
    std::optional<Notice> notice(const std::string& id) const;
    const std::vector<Category>& helpCategories() const { return categories_; }

private:
    struct Person {
        std::string feeStatus = "0";
        std::vector<PushSwitch> push;
        std::vector<Message> messages;
    };
    Person& person(const std::string& account);
    const Person* find(const std::string& account) const;
    static Person fresh();

    mutable std::mutex mutex_;
    std::map<std::string, Person> people_;
    std::vector<Notice> notices_;
    std::vector<Category> categories_;
};

}  // namespace ExchangeSim
