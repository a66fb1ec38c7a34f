/*
 * Keeps one replaceable lookup function; modelText checks it on each call, so a new lookup applies
 * at once.
 */
#include "tradehall/models/ModelText.hpp"

namespace Tradehall {

std::function<std::string(const std::string&)>& modelTextLookup() {
    static std::function<std::string(const std::string&)> lookup;
    return lookup;
}

std::string modelText(const std::string& key) {
    const auto& lookup = modelTextLookup();
    return lookup ? lookup(key) : key;
}

}  // namespace Tradehall
