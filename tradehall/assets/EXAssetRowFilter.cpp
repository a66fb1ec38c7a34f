/*
 * Supplies the row filter's two text tests: case folding for the search and the small-balance
 * comparison.
 */
#include "tradehall/assets/EXAssetRowFilter.hpp"

#include "keelbase/foundation/NSStringCaculate.hpp"

namespace Tradehall {

std::string assetSearchFolded(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only A to Z change, so the bytes of multi-byte UTF-8 characters pass through intact.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool isAssetValueAboveSmall(std::string_view value) {
    return Keelbase::isBig(value, kSmallAssetValue);
}

}  // namespace Tradehall
