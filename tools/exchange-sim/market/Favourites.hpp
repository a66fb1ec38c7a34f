#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ExchangeSim {

// The spot favourites of each user, keyed by the login token: a list of
// symbols without repeats, and whether the user's device list has been
// uploaded once ("synchronised").
class Favourites {
public:
    struct List {
        std::vector<std::string> symbols;
        bool synced = false;
    };
    // What an update does: "0" uploads a device's list (adds and marks it
    // synchronised), "1" adds, "2" removes.
    enum class Update { upload, add, remove };
    static std::optional<Update> updateOf(std::string_view operationType);
    // "a,b,,c" -> {"a", "b", "c"}.
    static std::vector<std::string> symbolsOf(std::string_view text);

    List list(const std::string& user) const;
    void update(const std::string& user, Update update, const std::vector<std::string>& symbols);
    void replaceAll(const std::string& user, const std::vector<std::string>& symbols);

    // A user's list and whether it has been synchronised, as tests set and read them.
    void setFavourites(const std::string& user, std::vector<std::string> symbols, bool synced);
    std::vector<std::string> favourites(const std::string& user) const { return list(user).symbols; }
    bool synced(const std::string& user) const { return list(user).synced; }

private:
    mutable std::mutex mutex_;
    std::map<std::string, List> users_;
};

}  // namespace ExchangeSim
