#pragma once

#include <memory>
#include <string>
#include <vector>

#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

// One tab of a contract picker: its title and rows. The standard tab set
// comes from the public contract data: all contracts, favourites, then one
// tab per area that has contracts.
class EXSwapDrawerViewData {
public:
    EXSwapDrawerViewData(std::string name, std::vector<EXSwapItemModel> searData,
                         std::vector<EXSwapItemModel> originData);

    std::string name;
    std::vector<EXSwapItemModel> searData;
    std::vector<EXSwapItemModel> originData;

    // Rows by their contracts' `sort`, then by id. A row whose contract is
    // not stored goes after those that are, by id: one total order, so a
    // sort of any rows is well defined.
    static void sortInDrawerOrder(std::vector<EXSwapItemModel>& rows);

    static std::vector<std::shared_ptr<EXSwapDrawerViewData>> getSwapDataSoure(bool containerUserLike,
                                                                               bool containAll);
    static std::vector<std::string> getSwapDataSoureTitlelist(bool containerUserLike, bool containAll);
};

}  // namespace Swap
