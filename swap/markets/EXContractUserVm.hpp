#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

enum class EXContractFavoritesActionType { singleAdd = 0, singleDelete = 1, other = 2 };

// The user's favourite contracts: one ordered list of ids in the persisted
// settings, mirrored to the server while the user is logged in with an open
// contract account. The list on disk is the state; every instance reads it
// afresh, so the screens that each hold one agree. A request belongs to the
// instance that sent it and ends with it.
class EXContractUserVm : public std::enable_shared_from_this<EXContractUserVm> {
public:
    // The ids a device kept while logged out, merged into the server's list
    // at the first synced fetch.
    static constexpr const char* kLocalAddsKey = "contractsCollectionLocalAdds";

    // The rows, or none; `failed` tells a fetch that failed from an empty list.
    using ListCallback = std::function<void(const std::optional<std::vector<EXSwapItemModel>>& rows, bool failed)>;

    static std::shared_ptr<EXContractUserVm> create() { return std::make_shared<EXContractUserVm>(); }

    // Logged in to the contract side with an open contract account.
    static bool isSynced();

    // The favourites as ticker rows, after refreshing the list from the
    // server in synced mode. None for an empty local list.
    void getFavoriteList(ListCallback callback);
    std::optional<std::vector<EXSwapItemModel>> getLocalFavoriteList() const;
    // Whether the contracts' information (what the offer of contracts is
    // made from) is there; `fetchContracts` asks for it again, `landed` told
    // once it came.
    static bool contractsKnown();
    void fetchContracts(std::function<void()> landed);
    void updateLocalFavorite(const std::vector<std::string>& itemIds);
    // One id added or removed, or the whole list replaced, and mirrored in
    // synced mode. The callback gets false when the server refused; the local
    // list is then put back as it was. An empty id list ends at once, unanswered.
    void handleCoFavorite(EXContractFavoritesActionType actionType, const std::vector<std::string>& swapIds,
                          std::function<void(bool)> callback);

    rx::DisposeBag disposBag;

private:
    void tip(EXContractFavoritesActionType actionType) const;
    void send(const std::vector<std::string>& ids, std::vector<std::string> before, std::function<void(bool)> done);
};

// The comma-joined text of the ids, and the ids of such a text (an empty text
// gives one empty id, as the server's empty list is stored).
std::string exsJoinIds(const std::vector<std::string>& ids);
std::vector<std::string> exsSplitIds(const std::string& text);

}  // namespace Swap
