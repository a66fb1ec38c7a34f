/*
 * Reads the staking home's replies and sorts its projects by state and category. A status number
 * means something only together with its project type, so texts and filter groups both test the
 * pair. Unknown pairs yield empty text and fall under no group but "all".
 */
#include "tradehall/staking/EXPosHomeModels.hpp"

#include "platform/foundation/NumberText.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

EXPosHomeProjectList EXPosHomeProjectList::fromDictionary(const platform::Value::Object& d) {
    EXPosHomeProjectList out;
    const auto* list = d.find("dictAry");
    // A reply without the list, or with one that cannot be read as records, gives an empty project
    // list, not an error.
    if (!list) return out;
    if (auto records = makeRecords<EXPosHomeProjectEntity>(*list)) out.projects = std::move(*records);
    return out;
}

// The same number differs by kind: status 1 is "pos_state_start" for type 1 but "pos_state_buying"
// for type 3. The views returned point at literals, so they stay valid.
std::string_view EXPosInfoServer::stateKey(std::int64_t projectType, std::int64_t status) {
    if (projectType == 1) {
        switch (status) {
            case 1: return "pos_state_start";
            case 2: return "pos_state_processing";
            case 3: return "pos_state_end";
            default: return {};
        }
    }
    if (projectType == 3) {
        switch (status) {
            case 0: return "pos_state_start";
            case 1: return "pos_state_buying";
            case 2: return "pos_state_waitInterest";
            case 3: return "pos_state_InterestIng";
            case 4: return "pos_state_InterestEnd";
            case 5: return "pos_state_release";
            case 6: return "pos_state_fulled";
            default: return {};
        }
    }
    return {};
}

std::string EXPosInfoServer::stateText(std::int64_t projectType, std::int64_t status) {
    const auto key = stateKey(projectType, status);
    // Returns before the brackets are added, so an unknown state does not draw an empty pair.
    if (key.empty()) return {};
    return "\u300C" + LanguageTools::getString(key) + "\u300D";
}

bool EXPosInfoServer::inGroup(const EXPosHomeProjectEntity& project, EXPosStateGroup group) {
    const auto kind = project.projectType;
    const auto status = project.status;
    switch (group) {
        case EXPosStateGroup::ended:
            // For type 3, all states from 2 on count as ended here, including the one where
            // interest is still running.
            return (kind == 1 && status == 3) || (kind == 3 && status >= 2 && status <= 6);
        case EXPosStateGroup::processing:
            return (kind == 1 && status == 2) || (kind == 3 && status == 1);
        case EXPosStateGroup::notStarted:
            return (kind == 1 && status == 1) || (kind == 3 && status == 0);
        case EXPosStateGroup::all:
            return true;
    }
    return true;
}

std::string posStateText(std::string_view status) {
    const auto value = platform::NumberText::parseInt64(status);
    if (!value) return {};
    // The kind is fixed at 3, so "+6" parses to 6 and gives the text of "pos_state_fulled"; text
    // that is no number gives an empty string.
    const auto key = EXPosInfoServer::stateKey(3, *value);
    return key.empty() ? std::string() : LanguageTools::getString(key);
}

bool inCategory(std::string_view configTypes, std::string_view typeSn) {
    const auto separator = [](char c) { return c == ',' || c == ' ' || c == ';' || c == '|' || c == '\t'; };
    bool anyToken = false;
    std::size_t start = 0;
    // `<=` allows a last pass at the very end, which finds an empty token; `end + 1` then stops
    // the loop. In "1, 12" the comma and the blank enclose another empty token, skipped the same
    // way.
    while (start <= configTypes.size()) {
        std::size_t end = start;
        while (end < configTypes.size() && !separator(configTypes[end])) ++end;
        const auto token = configTypes.substr(start, end - start);
        if (!token.empty()) {
            anyToken = true;
            if (token == typeSn) return true;
        }
        start = end + 1;
    }
    // An empty serial matches no token, so it is decided here: "" or " , " belongs to it, "12"
    // does not.
    return typeSn.empty() && !anyToken;
}

std::vector<EXPosHomeProjectEntity> projectsOfCategory(const std::vector<EXPosHomeProjectEntity>& all,
                                                       std::string_view typeSn) {
    std::vector<EXPosHomeProjectEntity> out;
    for (const auto& project : all)
        if (inCategory(project.configTypes, typeSn)) out.push_back(project);
    return out;
}

std::vector<EXPosHomeProjectEntity> filterProjects(const std::vector<EXPosHomeProjectEntity>& all, int option) {
    // The range is checked before the cast, so -1 or 7 becomes `all` and the list comes back
    // whole, in its order.
    const auto group = option >= 0 && option <= 2 ? static_cast<EXPosStateGroup>(option) : EXPosStateGroup::all;
    if (group == EXPosStateGroup::all) return all;
    std::vector<EXPosHomeProjectEntity> out;
    for (const auto& project : all)
        if (EXPosInfoServer::inGroup(project, group)) out.push_back(project);
    return out;
}

EXPosHomeTypesEntity EXPosHomeTypesEntity::fromDictionary(const platform::Value::Object& d) {
    // A dictionary that cannot be read gives a default record with empty texts and no categories.
    return makeRecord<EXPosHomeTypesEntity>(d).value_or(EXPosHomeTypesEntity{});
}

}  // namespace Tradehall
