#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// One verification level as the server lists it for the user.
struct EXIDAuthenticLevelModel : EXBaseModel {
    std::int64_t current = 0;
    bool canKyc = false;
    std::string showName;
    std::string sumsubLevel;
    std::int64_t authConfigId = 0;
    std::string authConfigName;
    std::string requirementsReference;
    std::int64_t depositStatus = 0;
    std::int64_t c2cStatus = 0;
    // Kept as its decimal text: shown as written, trailing zeros dropped.
    std::string withdrawAmount;
    std::int64_t status = 0;
    std::string preLevelName;
    // Why the last submission for this level was not approved; empty otherwise.
    std::string remark;
};
BOOST_DESCRIBE_STRUCT(EXIDAuthenticLevelModel, (EXBaseModel),
                      (current, canKyc, showName, sumsubLevel, authConfigId, authConfigName, requirementsReference,
                       depositStatus, c2cStatus, withdrawAmount, status, preLevelName, remark))

enum class EXIDKYCTYPE { PLATFORM, SUMSUB };

// The kinds of rows of a level card, in card order.
enum class EXIDAuthenticType { right, requirement, btn };

// The requirement names a level may list, each with its text.
namespace EXIDAuthenticRequirement {
// The text key of a requirement name; an unknown name reads as basic information.
std::string titleKey(const std::string& name);
}  // namespace EXIDAuthenticRequirement

struct EXIDAuthenticItemModel {
    EXIDAuthenticType type = EXIDAuthenticType::right;
    std::string title;
    std::string content;
    bool btnEnble = false;
    std::string btnTitle;
    // A requirement row that says why the last submission was refused.
    bool refusal = false;
};

// One level card.
struct EXIDAuthenticModel {
    bool isCurrent = false;
    std::string levelName;
    std::vector<EXIDAuthenticType> sectionArr;
    std::map<EXIDAuthenticType, std::vector<EXIDAuthenticItemModel>> dataList;

    static EXIDAuthenticModel fromLevel(const EXIDAuthenticLevelModel& level);
    // The cards of a level-list reply, in its order; entries that are no record are skipped.
    static std::vector<EXIDAuthenticModel> listFromReply(const platform::Value::Array& list);
    // The card's height on the levels screen, each row of one line.
    double height() const;
    // Whether the level waits for the exchange's review.
    bool underReview = false;
};

}  // namespace Tradehall
