#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// One project category of the staking home.
struct EXPosHomeTypeItem : EXBaseModel {
    std::string langType;
    std::string typeName;
    std::string typeSn;
};
BOOST_DESCRIBE_STRUCT(EXPosHomeTypeItem, (EXBaseModel), (langType, typeName, typeSn))

// The staking home's configuration: categories, banner, footer texts, links.
struct EXPosHomeTypesEntity : EXBaseModel {
    std::string banner;
    std::string footTitle;
    std::vector<EXPosHomeTypeItem> typeConfig;
    std::string detail;
    std::string url;
    std::string footBanner;
    std::string tipMine;
    std::string faqUrl;
    std::string contact;

    static EXPosHomeTypesEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXPosHomeTypesEntity, (EXBaseModel),
                      (banner, footTitle, typeConfig, detail, url, footBanner, tipMine, faqUrl, contact))

// One project of the staking list. `projectType` 3 is a protocol project,
// anything else a position project.
struct EXPosHomeProjectEntity : EXBaseModel {
    std::int64_t id = 0;
    std::string name;
    std::string shortName;
    std::int64_t labelType = 0;
    std::int64_t lockDay = 0;
    double gainRate = 0;
    std::string title;
    std::string logo;
    std::string progress;
    std::string baseCoin;
    std::int64_t projectType = 0;
    std::string configTypes;
    std::int64_t status = 0;
};
BOOST_DESCRIBE_STRUCT(EXPosHomeProjectEntity, (EXBaseModel),
                      (id, name, shortName, labelType, lockDay, gainRate, title, logo, progress, baseCoin, projectType,
                       configTypes, status))

// The project list reply: its `dictAry` entries that are dictionaries, in order.
struct EXPosHomeProjectList {
    std::vector<EXPosHomeProjectEntity> projects;
    static EXPosHomeProjectList fromDictionary(const platform::Value::Object& d);
};

// The state groups of the list's filter, by option index.
enum class EXPosStateGroup { ended = 0, processing = 1, notStarted = 2, all = 3 };

class EXPosInfoServer {
public:
    // The localisation key of a kind's state, "" for a pair the table lacks.
    static std::string_view stateKey(std::int64_t projectType, std::int64_t status);
    // 「text」 of the state, "" without brackets for a pair the table lacks.
    static std::string stateText(std::int64_t projectType, std::int64_t status);
    // Whether a project belongs to the filter's group (every project to "all").
    static bool inGroup(const EXPosHomeProjectEntity& project, EXPosStateGroup group);
};

// A protocol project's state given as text ("+6", "06"), without brackets.
std::string posStateText(std::string_view status);

// The projects a category lists: those whose `configTypes` names the serial
// as one whole token (serials apart by "," or blanks), so "12" is not under
// "1" or "2". An empty serial lists only projects without categories.
bool inCategory(std::string_view configTypes, std::string_view typeSn);
std::vector<EXPosHomeProjectEntity> projectsOfCategory(const std::vector<EXPosHomeProjectEntity>& all,
                                                       std::string_view typeSn);
// The page's rows for a filter option (0 ended, 1 in progress, 2 not started, else all).
std::vector<EXPosHomeProjectEntity> filterProjects(const std::vector<EXPosHomeProjectEntity>& all, int option);

}  // namespace Tradehall
