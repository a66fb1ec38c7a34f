/*
 * Keeps each user's symbols in one map behind one mutex, in insertion order. Requests are parsed
 * by the static helpers without the lock; the methods that touch the map take it themselves, so
 * none may call another while holding it.
 */
#include "exchange-sim/market/Favourites.hpp"

#include <algorithm>

namespace ExchangeSim {

namespace {

void addOnce(std::vector<std::string>& list, const std::string& symbol) {
    if (std::find(list.begin(), list.end(), symbol) == list.end()) list.push_back(symbol);
}

}  // namespace

std::optional<Favourites::Update> Favourites::updateOf(std::string_view operationType) {
    if (operationType == "0") return Update::upload;
    if (operationType == "1") return Update::add;
    if (operationType == "2") return Update::remove;
    return std::nullopt;
}

std::vector<std::string> Favourites::symbolsOf(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // `<=` lets "a," take one last turn with `start` equal to the size: the piece is empty, is
    // dropped, and the loop ends.
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto piece = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (!piece.empty()) out.emplace_back(piece);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

Favourites::List Favourites::list(const std::string& user) const {
    std::lock_guard lock(mutex_);
    // `find` rather than `[]`, so asking about an unknown user stores no entry and gives an empty,
    // unsynced list.
    auto it = users_.find(user);
    return it == users_.end() ? List{} : it->second;
}

void Favourites::update(const std::string& user, Update update, const std::vector<std::string>& symbols) {
    std::lock_guard lock(mutex_);
    auto& list = users_[user];
    switch (update) {
        case Update::upload:
            for (const auto& symbol : symbols) addOnce(list.symbols, symbol);
            list.synced = true;
            break;
        case Update::add:
            for (const auto& symbol : symbols) addOnce(list.symbols, symbol);
            break;
        case Update::remove:
            for (const auto& symbol : symbols) std::erase(list.symbols, symbol);
            break;
    }
}

void Favourites::replaceAll(const std::string& user, const std::vector<std::string>& symbols) {
    std::lock_guard lock(mutex_);
    auto& list = users_[user];
    // Only the symbols go; `synced` keeps its value.
    list.symbols.clear();
    for (const auto& symbol : symbols) addOnce(list.symbols, symbol);
}

// Stored as given: repeats aren't filtered here, unlike in `update` and `replaceAll`.
void Favourites::setFavourites(const std::string& user, std::vector<std::string> symbols, bool synced) {
    std::lock_guard lock(mutex_);
    users_[user] = List{std::move(symbols), synced};
}

}  // namespace ExchangeSim
