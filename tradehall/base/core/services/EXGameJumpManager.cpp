/*
 * Turns an opened game address into key and value pairs and leads the user to the authorisation
 * screen. handleGameJumpUrl() parses the address and stores the pairs in the manager's paraDic,
 * then either calls presentAuthorVc() or opens the login. The stored request is what links the two
 * steps, since presentAuthorVc() can be called again once the login is done.
 */
#include "tradehall/base/core/services/EXGameJumpManager.hpp"

#include <cctype>
#include <string_view>
#include <vector>

#include "platform/core/AppContext.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace Tradehall {

namespace {

constexpr std::string_view kScheme = "gameJump://";
constexpr std::size_t kMaxValueLength = 512;

bool validKey(std::string_view key) {
    // The length is checked in bytes, and an empty key is refused, so "=5" adds no pair.
    if (key.empty() || key.size() > 64) return false;
    // Read as unsigned char because std::isalnum is undefined for negative values, which bytes
    // above 0x7f could otherwise give.
    for (unsigned char c : key) {
        if (!std::isalnum(c) && c != '_') return false;
    }
    return true;
}

// Printable ASCII without spaces: what game names, schemes, ids and tokens use.
bool validValue(std::string_view value) {
    // Only the upper length is limited: an empty value passes, so "id=" is kept with an empty
    // string.
    if (value.size() > kMaxValueLength) return false;
    for (unsigned char c : value) {
        if (c <= 0x20 || c >= 0x7f) return false;
    }
    return true;
}

// Keeps empty pieces and returns at least one: "a&&b" gives "a", "" and "b". The pieces are views
// into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

platform::SeamSlot<EXGameJumpPresenter>& gameJumpPresenterSlot() {
    return platform::SeamSlot<EXGameJumpPresenter>::current();
}

}  // namespace

EXGameJumpPresenter& EXGameJumpPresenter::shared() {
    return gameJumpPresenterSlot().get();
}

std::shared_ptr<EXGameJumpPresenter> EXGameJumpPresenter::install(std::shared_ptr<EXGameJumpPresenter> presenter) {
    return gameJumpPresenterSlot().install(std::move(presenter));
}

EXGameJumpManager& EXGameJumpManager::shareInstance() {
    return platform::AppContext::current().get<EXGameJumpManager>();
}

void EXGameJumpManager::presentAuthorVc() {
    // Tests whether a request is present, not whether it has pairs, so an empty map still counts.
    // The request is left in place on every path here.
    if (!paraDic || !savedLoginToken()) return;
    if (UserInfoEntity::sharedInstance()->mobileNumber.empty()) return;
    EXGameJumpPresenter::shared().presentAuthorScreen();
}

void handleGameJumpUrl(const std::string& absoluteString) {
    auto& manager = EXGameJumpManager::shareInstance();
    if (!std::string_view(absoluteString).starts_with(kScheme)) {
        manager.paraDic.reset();
        return;
    }
    std::string rest;
    for (std::size_t i = 0; i < absoluteString.size();) {
        if (std::string_view(absoluteString).substr(i).starts_with(kScheme)) {
            i += kScheme.size();
        } else {
            rest += absoluteString[i++];
        }
    }
    std::map<std::string, std::string> pairs;
    for (auto part : split(rest, '&')) {
        const auto pieces = split(part, '=');
        // Exactly one "=" is required, so "a=1=2" splits into three pieces and is skipped without
        // affecting the other pairs.
        if (pieces.size() != 2 || !validKey(pieces[0]) || !validValue(pieces[1])) continue;
        // A repeated key keeps its last valid value: "a=1&a=2" stores "2".
        pairs[std::string(pieces[0])] = std::string(pieces[1]);
    }
    // Stored before the login check so that the request survives the login; it replaces an earlier
    // request whole instead of merging with it.
    manager.paraDic = std::move(pairs);
    if (savedLoginToken()) {
        manager.presentAuthorVc();
    } else {
        BusinessTools::presentLogin("");
    }
}

}  // namespace Tradehall
