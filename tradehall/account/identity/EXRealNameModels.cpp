/*
 * Holds the rules of the real-name forms apart from the screens: which country to start with,
 * which page to open, which rows to show and how they become a submission. Rows are recognised by
 * their localized titles, so the language must not change between building rows and reading them.
 * Typed and chosen values are read from a row's info, not its text. The dialing code decides
 * between the "+86" form and the general one throughout. Records that cannot be read become
 * default ones.
 */
#include "tradehall/account/identity/EXRealNameModels.hpp"

#include "platform/core/AppContext.hpp"
#include "platform/foundation/URL.hpp"
#include "tradehall/base/core/config/CountryList.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/models/EXAppConfigModel.hpp"

namespace Tradehall {

// The instance belongs to the current AppContext, so the token model is shared by whatever runs in
// that context.
EXRealNameModelManager& EXRealNameModelManager::shared() {
    return platform::AppContext::current().get<EXRealNameModelManager>();
}

namespace EXRealNameRules {

namespace {

// Compared as a whole string, plus sign included: "86" does not match.
constexpr const char* kChina = "+86";

// Characters as a person counts them: code points, not bytes.
std::size_t realNameLength(const std::string& text) {
    std::size_t n = 0;
    // Counts every byte except UTF-8 continuation bytes, so two Han characters of three bytes each
    // count as 2, not 6.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

std::string realNameText(const char* key) {
    return LanguageTools::getString(key);
}

// Returns the first row with the title, or null. The pointer refers into the caller's vector and
// is valid only while that vector is unchanged.
const EXRealNameEntity* rowTitled(const std::vector<EXRealNameEntity>& rows, const char* key) {
    const std::string title = realNameText(key);
    for (const auto& row : rows)
        if (row.title == title) return &row;
    return nullptr;
}

std::string infoOf(const std::vector<EXRealNameEntity>& rows, const char* key) {
    const auto* row = rowTitled(rows, key);
    // A missing row reads as empty, which lets stepOneForm ask for the certificate type on a form
    // that has no such row.
    return row ? row->info : std::string();
}

}  // namespace

// Tries the user's own country, then default_country_code_real, then default_country_code. A code
// that is set but not found falls through to the next source. The middle one is looked up by
// number code, the other two by dialing code.
std::optional<RegionEntity> defaultRegion(const std::string& userCountryCode, const EXAppConfigModel& config) {
    if (!userCountryCode.empty())
        if (auto region = CountryList::regionWithDialingCode(userCountryCode)) return region;
    if (!config.default_country_code_real.empty())
        if (auto region = CountryList::regionForNumberCode(config.default_country_code_real)) return region;
    if (!config.default_country_code.empty()) return CountryList::regionWithDialingCode(config.default_country_code);
    return std::nullopt;
}

std::string regionName(const RegionEntity& region) {
    return LanguageTools::isHan() ? region.cnName : region.enName;
}

bool asksKycToken(const std::string& interfaceSwitch, const std::string& dialingCode) {
    return interfaceSwitch == "1" && dialingCode == kChina;
}

bool opensTokenPage(const EXRealNameModel& model, const std::string& dialingCode) {
    // All four conditions must hold; a limitFlag of "1" rules the token page out even with a valid
    // address.
    return model.openAuto == "1" && dialingCode == kChina && model.limitFlag != "1" && isSecurePage(model.toKenUrl);
}

bool isSecurePage(const std::string& address) {
    const auto url = platform::URL::parse(address);
    // Text that does not parse, another scheme, or an empty host is refused.
    return url && url->scheme() == "https" && url->hasHost() && !url->host().empty();
}

std::optional<std::string> verificationPage(const EXKYCConfigModel& config) {
    std::string page;
    // openSingPass wins over the template. If its address is refused, the result is the form, not
    // the template's page.
    if (config.openSingPass == "1") {
        page = config.h5_singpass_url;
    } else if (config.verfyTemplet == "2") {
        page = config.h5_templet2_url;
    } else {
        return std::nullopt;
    }
    // A page that would go out in the clear, or is no address, falls back to the form.
    if (!isSecurePage(page)) return std::nullopt;
    return page;
}

std::string pageWithCountry(const std::string& address, const RegionEntity& region) {
    const auto url = platform::URL::parse(address);
    if (!url || url->scheme().empty()) return address;
    std::string digits;
    for (char c : region.dialingCode)
        if (c != '+') digits += c;
    // For dialing code "+1" and number code "840", an address without a query gains
    // "?country=840&countryKeyCode=1"; one with a query gains the same with "&" in front. The plus
    // is dropped because a query commonly reads it as a space.
    return address + (url->query() ? "&country=" : "?country=") + region.numberCode + "&countryKeyCode=" + digits;
}

// The order here is the order on screen, and the country has to come first because stepOneForm
// takes it from the first row.
std::vector<std::string> stepOneTitleKeys(const std::string& dialingCode) {
    if (dialingCode == kChina) return {"kyc_text_country", "kyc_text_name", "kyc_text_certificateNumber"};
    return {"kyc_text_country", "kyc_text_givenName", "kyc_text_familyName", "kyc_text_certificateType",
            "kyc_text_certificateNumber"};
}

// The first key is the preselected type, so the list must never be empty.
std::vector<std::string> certificateTypeKeys(const std::string& dialingCode) {
    if (dialingCode == kChina) return {"noun_user_identitycard"};
    return {"kyc_text_passport", "kyc_text_otherLegal", "kyc_text_drivingLicense"};
}

std::vector<EXRealNameEntity> stepOneRows(const RegionEntity& region) {
    const auto types = certificateTypeKeys(region.dialingCode);
    std::vector<EXRealNameEntity> rows;
    for (const auto& key : stepOneTitleKeys(region.dialingCode)) {
        EXRealNameEntity row;
        row.title = LanguageTools::getString(key);
        if (key == "kyc_text_country") {
            row.type = "1";
            row.placeholder = realNameText("common_action_select");
            row.text = regionName(region);
            row.info = region.dialingCode;
            row.numberCode = region.numberCode;
        } else if (key == "kyc_text_certificateType") {
            row.type = "1";
            row.placeholder = realNameText("common_action_select");
            // A selection row needs both values: text is shown, while info is what rowsComplete
            // and stepOneForm read.
            row.text = row.info = LanguageTools::getString(types.front());
        } else {
            row.type = "2";
            // These limits match the ones stepOneForm checks, so change them together.
            row.count = key == "kyc_text_certificateNumber" ? 35 : 50;
            row.placeholder = key == "kyc_text_name"                ? realNameText("common_tip_inputRealName")
                              : key == "kyc_text_certificateNumber" ? realNameText("personal_tip_inputIdnumber")
                                                                    : LanguageTools::getString(key);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Maps the shown text back to its code. Empty text, as on the "+86" form without a type row, gives
// "1", and so does any unknown text.
std::string certificateCode(const std::string& certificateTypeText) {
    if (certificateTypeText.empty()) return "1";
    if (certificateTypeText == realNameText("kyc_text_passport")) return "2";
    if (certificateTypeText == realNameText("kyc_text_otherLegal")) return "3";
    if (certificateTypeText == realNameText("kyc_text_drivingLicense")) return "4";
    return "1";
}

// Looks at info alone, so a row that shows text but has no info counts as incomplete. An empty
// list counts as complete.
bool rowsComplete(const std::vector<EXRealNameEntity>& rows) {
    for (const auto& row : rows)
        if (row.info.empty()) return false;
    return true;
}

// Turns the rows into a submission, or returns no form and the key of an error text. The region
// must be the one the rows were built for, since it decides which name rows are read. Only lengths
// are checked here; empty values are left to rowsComplete.
StepOneResult stepOneForm(const std::vector<EXRealNameEntity>& rows, const RegionEntity& region) {
    EXRealNameTwoEntity entity;
    if (!rows.empty()) {
        entity.countryCode = rows.front().info;
        entity.numberCode = rows.front().numberCode;
    }
    entity.certificateType = certificateCode(infoOf(rows, "kyc_text_certificateType"));
    entity.certificateNumber = infoOf(rows, "kyc_text_certificateNumber");
    if (region.dialingCode == kChina) {
        entity.userName = infoOf(rows, "kyc_text_name");
        // Exactly 50 characters pass and 51 do not. Names are checked before the number, so a form
        // with both too long reports the name.
        if (realNameLength(entity.userName) > 50) return {std::nullopt, "common_text_nameMaxLenthError"};
    } else {
        entity.familyName = infoOf(rows, "kyc_text_familyName");
        entity.name = infoOf(rows, "kyc_text_givenName");
        // The given name has the same limit as the family name.
        if (realNameLength(entity.familyName) > 50 || realNameLength(entity.name) > 50)
            return {std::nullopt, "common_text_nameMaxLenthError"};
    }
    if (realNameLength(entity.certificateNumber) > 35) return {std::nullopt, "common_text_idMaxLenthError"};
    return {entity, {}};
}

// The order is fixed as front, back, then hand-held, and firstMissingSlot's index refers to it.
std::vector<EXRealBtnEntity> photoSlots() {
    const std::pair<const char*, const char*> slots[] = {
        {"common_action_uploadFrontView", "personal_positiveupload"},
        {"common_action_uploadBackView", "personal_uploadreverse"},
        {"personal_Center_text24", "personal_handhelddocuments"},
    };
    std::vector<EXRealBtnEntity> result;
    for (const auto& [title, placeholder] : slots) {
        EXRealBtnEntity slot;
        slot.title = realNameText(title);
        slot.placeholderImg = placeholder;
        result.push_back(std::move(slot));
    }
    return result;
}

// With slots 0 and 2 uploaded the result is 1; no value means nothing is missing, which also holds
// for an empty list.
std::optional<std::size_t> firstMissingSlot(const std::vector<EXRealBtnEntity>& slots) {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].uploaded()) return i;
    return std::nullopt;
}

}  // namespace EXRealNameRules

EXRealNameModel EXRealNameModel::fromDictionary(const platform::Value::Object& d) {
    // A dictionary that makes no record yields a default model, so the caller cannot tell this
    // failure from a record of defaults.
    return makeRecord<EXRealNameModel>(d).value_or(EXRealNameModel{});
}

EXRealNameWriteModel EXRealNameWriteModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXRealNameWriteModel>(d).value_or(EXRealNameWriteModel{});
}

EXKYCConfigModel EXKYCConfigModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXKYCConfigModel>(d).value_or(EXKYCConfigModel{});
}

}  // namespace Tradehall
