/*
 * Turns the referral replies into records and derives two display strings from the spot figures. A
 * dictionary that yields no record becomes a default one, so callers get empty strings and lists
 * rather than a missing value.
 */
#include "tradehall/rewards/referral/EXInvitationModels.hpp"

#include "keelbase/foundation/StringCaculate.hpp"
#include "platform/foundation/URL.hpp"

namespace Tradehall {

std::string EXInvitationSpotDataModel::scaleOfDecimal() const {
    return Keelbase::formatAmountUseDecimal(oneLevelScale, "2", true, Keelbase::AmountSign::nonNegative);
}

// The parse is only a check: a scheme with no host behind it gives "", while an accepted address
// goes back as text, not rebuilt from the parsed parts.
std::string EXInvitationSpotDataModel::recordUrl() const {
    const auto& value = agent_data_query_url;
    if (value.empty()) return {};
    const bool hasScheme = value.starts_with("http://") || value.starts_with("https://");
    // A bare host goes out on https, never in clear.
    auto address = hasScheme ? value : "https://" + value;
    // Parsed after the prefix is added, so that a bare host is read as the host.
    const auto url = platform::URL::parse(address);
    if (!url || url->host().empty()) return {};
    return address;
}

EXInvitationConfigModel EXInvitationConfigModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXInvitationConfigModel>(d).value_or(EXInvitationConfigModel{});
}

EXInvitationPersonsModel EXInvitationPersonsModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXInvitationPersonsModel>(d).value_or(EXInvitationPersonsModel{});
}

EXInvitationRewardDetailsModel EXInvitationRewardDetailsModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXInvitationRewardDetailsModel>(d).value_or(EXInvitationRewardDetailsModel{});
}

}  // namespace Tradehall
