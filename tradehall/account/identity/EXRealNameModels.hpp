#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tradehall/base/core/config/RegionEntity.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace platform {
class UIImage;
}

namespace Tradehall {

struct EXAppConfigModel;

// The reply of the verification token request: whether the outside
// verification page is on for this user, and its address.
struct EXRealNameModel : EXBaseModel {
    std::string openAuto;
    std::string language;
    std::string limitFlag;
    std::string limitMsg;
    std::string toKenUrl;
    std::string toResultUrl;
    static EXRealNameModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXRealNameModel, (EXBaseModel), (openAuto, language, limitFlag, limitMsg, toKenUrl, toResultUrl))

struct EXRealNameWriteModel : EXBaseModel {
    std::string language;
    static EXRealNameWriteModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXRealNameWriteModel, (EXBaseModel), (language))

// Which outside verification page, if any, the server chooses.
struct EXKYCConfigModel : EXBaseModel {
    std::string openSingPass;
    std::string verfyTemplet;
    std::string h5_templet2_url;
    std::string h5_singpass_url;
    static EXKYCConfigModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXKYCConfigModel, (EXBaseModel), (openSingPass, verfyTemplet, h5_templet2_url, h5_singpass_url))

// The last token reply of this run, from the entry's Next to its routing.
class EXRealNameModelManager {
public:
    static EXRealNameModelManager& shared();
    EXRealNameModel model;
};

// What the classic form submits.
struct EXRealNameTwoEntity {
    std::string userName;
    std::string familyName;
    std::string name;
    std::string certificateType;
    std::string countryCode;
    std::string certificateNumber;
    std::string firstPhoto;
    std::string secondPhoto;
    std::string thirdPhoto;
    std::string numberCode;
};

// One photo slot of step two.
struct EXRealBtnEntity {
    std::string title;
    std::string imgUrl;
    std::string placeholderImg;
    std::shared_ptr<platform::UIImage> image;

    // Uploaded: a reference that is neither empty nor "0".
    bool uploaded() const { return !imgUrl.empty() && imgUrl != "0"; }
};

// One row of a real-name form: "1" a selection row, "2" a typed row.
struct EXRealNameEntity {
    int count = 0;
    std::string title;
    std::string placeholder;
    bool isUserInteractionEnabled = true;
    std::string type;
    std::string info;
    std::string text;
    std::string numberCode;
};

// The rules of the classic flow, apart from its screens.
namespace EXRealNameRules {

// The country preselected: the user's own (a dialling code, "+" optional),
// else the configuration's numeric default, else its dialling default.
std::optional<RegionEntity> defaultRegion(const std::string& userCountryCode, const EXAppConfigModel& config);
// The name a region shows under in the interface language.
std::string regionName(const RegionEntity& region);
// Next asks for the token first only for China with the switch on.
bool asksKycToken(const std::string& interfaceSwitch, const std::string& dialingCode);
// The token page opens for China when it is on and not limited.
bool opensTokenPage(const EXRealNameModel& model, const std::string& dialingCode);
// The outside page the configuration picks; none: the classic form. Only
// https addresses are opened.
std::optional<std::string> verificationPage(const EXKYCConfigModel& config);
// The page address with the country appended ("?" or "&" by its query);
// a text that is no URL unchanged.
std::string pageWithCountry(const std::string& address, const RegionEntity& region);
// Whether an address may open as an outside verification page.
bool isSecurePage(const std::string& address);

// Step one's row titles (keys) and certificate types (keys) by country.
std::vector<std::string> stepOneTitleKeys(const std::string& dialingCode);
std::vector<std::string> certificateTypeKeys(const std::string& dialingCode);
// The rows for a country, every value empty but the country's.
std::vector<EXRealNameEntity> stepOneRows(const RegionEntity& region);
// "1" identity card, "2" passport, "3" other, "4" driving licence; "1" otherwise.
std::string certificateCode(const std::string& certificateTypeText);
// The step-two form from step one's rows, or the failure key that stops Next.
struct StepOneResult {
    std::optional<EXRealNameTwoEntity> entity;
    std::string failureKey;
};
StepOneResult stepOneForm(const std::vector<EXRealNameEntity>& rows, const RegionEntity& region);
// Whether every row has its value.
bool rowsComplete(const std::vector<EXRealNameEntity>& rows);

// Step two's slots, titles localised, placeholders by title.
std::vector<EXRealBtnEntity> photoSlots();
// The first slot without an upload, none when all are.
std::optional<std::size_t> firstMissingSlot(const std::vector<EXRealBtnEntity>& slots);

}  // namespace EXRealNameRules

}  // namespace Tradehall
