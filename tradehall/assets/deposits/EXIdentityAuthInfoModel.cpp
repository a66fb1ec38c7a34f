/*
 * Builds the identity record and masks its two values for display. Both display methods return an
 * empty or already starred value unchanged; otherwise they count user-perceived characters through
 * identityCharacters, so an accented letter of several bytes becomes one star.
 */
#include "tradehall/assets/deposits/EXIdentityAuthInfoModel.hpp"

#include "platform/foundation/TextUnits.hpp"

namespace Tradehall {

namespace {

bool alreadyMasked(const std::string& text) {
    return text.find('*') != std::string::npos;
}

// The text's characters (user-perceived), so a name in any script masks whole.
std::vector<std::string> identityCharacters(const std::string& text) {
    const auto bounds = platform::TextUnits::graphemeBoundaries(text);
    std::vector<std::string> out;
    // n + 1 boundaries enclose n characters; comparing i + 1 with the size, not i with size() - 1,
    // keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i)
        out.push_back(text.substr(bounds[i], bounds[i + 1] - bounds[i]));
    return out;
}

}  // namespace

std::string EXIdentityAuthInfoModel::displayUserName() const {
    if (userName.empty() || alreadyMasked(userName)) return userName;
    const auto characters = identityCharacters(userName);
    if (characters.size() == 1) return "*";
    // "Li Wei" has six characters, the space included, and becomes "L*****".
    return characters.front() + std::string(characters.size() - 1, '*');
}

std::string EXIdentityAuthInfoModel::displayIdNumber() const {
    if (idNumber.empty() || alreadyMasked(idNumber)) return idNumber;
    const auto characters = identityCharacters(idNumber);
    // With four or fewer characters, the two kept at each end would reveal them all, and size() -
    // 4 could wrap. "1234567" becomes "12***67".
    if (characters.size() <= 4) return std::string(characters.size(), '*');
    std::string out = characters[0] + characters[1] + std::string(characters.size() - 4, '*');
    return out + characters[characters.size() - 2] + characters.back();
}

EXIdentityAuthInfoModel EXIdentityAuthInfoModel::fromDictionary(const platform::Value::Object& d) {
    return *makeRecord<EXIdentityAuthInfoModel>(d);
}

}  // namespace Tradehall
