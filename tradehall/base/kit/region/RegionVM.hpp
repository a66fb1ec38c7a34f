#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tradehall/base/core/config/RegionEntity.hpp"

namespace Tradehall {

// Regions by the capital initial of their name, in catalogue order inside a group.
using RegionGroups = std::map<std::string, std::vector<RegionEntity>>;

// Groups regions by the Latin initial of a name: Chinese names give their
// pinyin's initial, marks are dropped ("CÔTE" is under "C"). The groups
// accumulate across calls on one object.
class RegionVM {
public:
    RegionGroups arr;
    std::string server;

    const RegionGroups& groupByCnName(const std::vector<RegionEntity>& regions);
    const RegionGroups& groupByEnName(const std::vector<RegionEntity>& regions);

    // "A".."Z" (or "@"), or "" when the name's initial is none of them. The
    // transliterator is made once per process and each name's initial is
    // remembered, so a search keystroke transliterates nothing it saw before.
    static std::string initialOf(const std::string& name);
    // The same without any cache: a new transliterator per call.
    static std::string initialOfUncached(const std::string& name);
};

// The picker's search over the full grouping, as one keystroke runs it. In
// Chinese the Chinese name or the dialling code must contain the text; in
// any other language the English name, in whatever case the text is typed,
// or the dialling code. The matches are grouped again by their initial.
class RegionSearchIndex {
public:
    RegionSearchIndex(const RegionGroups& all, bool han);
    RegionGroups search(const std::string& text) const;

private:
    struct Row {
        RegionEntity entity;
        std::string upper;
        std::string initial;
        std::size_t groupSize = 0;  // rows sharing the initial: the most a result group holds
    };
    std::vector<Row> rows_;
    bool han_;
};

// Small letters for the catalogue's names: ASCII and the Latin-1 capitals.
std::string regionNameLower(const std::string& name);
std::string regionNameUpper(const std::string& name);

}  // namespace Tradehall
