#include "tradehall/account/identity/EXIDAuthenticModel.hpp"

#include <utility>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

namespace {

std::string kycText(const char* key) {
    return LanguageTools::getString(key);
}

std::vector<std::string> kycParts(const std::string& text) {
    std::vector<std::string> parts{""};
    for (char c : text) {
        if (c == ',') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

EXIDAuthenticItemModel rightRow(const char* titleKey, std::string content) {
    EXIDAuthenticItemModel row;
    row.type = EXIDAuthenticType::right;
    row.title = kycText(titleKey);
    row.content = std::move(content);
    return row;
}

std::string limitText(std::int64_t status) {
    return kycText(status == 1 ? "kyc_page_benefits_state_nolimit" : "kyc_page_benefits_state_limit");
}

}  // namespace

std::string EXIDAuthenticRequirement::titleKey(const std::string& name) {
    static const std::pair<const char*, const char*> table[] = {
        {"APPLICANT_DATA", "kyc_page_require_basicinfo"},
        {"IDENTITY_DOCUMENT", "kyc_page_require_identity"},
        {"SELFIE", "kyc_page_require_selfie"},
        {"TWO_SELFIE", "kyc_page_require_selfie2"},
        {"PROOF_OF_RESIDENCE", "kyc_page_require_address"},
        {"TWO_PROOF_OF_RESIDENCE", "kyc_page_require_address2"},
        {"QUESTIONNAIRE", "kyc_page_require_questionnaires"},
        {"PHONE_VERIFICATION", "kyc_page_require_phone"},
        {"EMAIL_VERIFICATION", "kyc_page_require_email"},
        {"FACE_RECOGNITION", "kyc_page_require_facial"},
        {"REGISTRATION_SUCCESSFUL", "kyc_page_require_unverified"},
    };
    for (const auto& [raw, key] : table)
        if (name == raw) return key;
    return "kyc_page_require_basicinfo";
}

EXIDAuthenticModel EXIDAuthenticModel::fromLevel(const EXIDAuthenticLevelModel& level) {
    EXIDAuthenticModel card;
    card.isCurrent = level.current == 1;
    card.levelName = level.showName;
    card.sectionArr = {EXIDAuthenticType::right, EXIDAuthenticType::requirement};

    const bool hasAmount = !level.withdrawAmount.empty() && Keelbase::isBig(level.withdrawAmount, "0");
    // An allowance that is no figure ("1e400", "NaN") draws "--", never the exchange's text.
    const std::string allowance = Keelbase::isShowableAmount(level.withdrawAmount, Keelbase::AmountSign::nonNegative)
                                      ? Keelbase::removeTrailingZeros(level.withdrawAmount)
                                      : std::string(Keelbase::kNoAmount);
    auto& rights = card.dataList[EXIDAuthenticType::right];
    rights.push_back(
        rightRow("kyc_page_benefits_withdrawal", hasAmount ? allowance + " " + kycText("kyc_page_benefits_amount")
                                                           : kycText("kyc_page_benefits_state_limit")));
    rights.push_back(rightRow("kyc_page_benefits_deposit", limitText(level.depositStatus)));
    rights.push_back(rightRow("kyc_page_benefits_P2P", limitText(level.c2cStatus)));

    auto& requirements = card.dataList[EXIDAuthenticType::requirement];
    for (const auto& part : kycParts(level.requirementsReference)) {
        EXIDAuthenticItemModel row;
        row.type = EXIDAuthenticType::requirement;
        row.title = LanguageTools::getString(EXIDAuthenticRequirement::titleKey(part));
        requirements.push_back(std::move(row));
    }
    if (!level.remark.empty()) {
        EXIDAuthenticItemModel row;
        row.type = EXIDAuthenticType::requirement;
        row.title = Keelbase::formatWithArguments(kycText("kyc_page_refused_reason"), {level.remark});
        row.refusal = true;
        requirements.push_back(std::move(row));
    }
    card.underReview = level.authConfigId >= 1 && level.status == 2;
    if (level.authConfigId >= 1) {
        EXIDAuthenticItemModel button;
        button.type = EXIDAuthenticType::btn;
        button.btnEnble = level.current != 1 && level.status == 0;
        switch (level.status) {
            case 0:
                button.btnTitle = kycText("kyc_page_button_verify");
                break;
            case 1:
                button.btnTitle = kycText("kyc_page_button_verified");
                break;
            case 2:
                button.btnTitle = kycText("kyc_page_button_verifying");
                break;
            default:
                break;
        }
        if (!level.preLevelName.empty()) {
            button.btnTitle = Keelbase::formatWithArguments(kycText("kyc_page_button_more"), {level.preLevelName});
            button.btnEnble = false;
        }
        requirements.push_back(std::move(button));
    }
    return card;
}

std::vector<EXIDAuthenticModel> EXIDAuthenticModel::listFromReply(const platform::Value::Array& list) {
    std::vector<EXIDAuthenticModel> cards;
    for (const auto& entry : list) {
        const auto* object = entry.object();
        if (!object) continue;
        auto level = makeRecord<EXIDAuthenticLevelModel>(*object);
        if (!level) continue;
        cards.push_back(fromLevel(*level));
    }
    return cards;
}

double EXIDAuthenticModel::height() const {
    double h = 44 + 16;
    for (auto type : sectionArr) {
        h += type == EXIDAuthenticType::requirement ? 40 : 32;
        const auto it = dataList.find(type);
        if (it == dataList.end()) continue;
        for (const auto& row : it->second) h += row.type == EXIDAuthenticType::btn ? 60 : 32;
    }
    return h + 16;
}

}  // namespace Tradehall
