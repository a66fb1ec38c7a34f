#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/ListContainerView.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/core/EXDrawViewModel.hpp"
#include "swap/markets/EXContractTickerBuffer.hpp"
#include "swap/markets/EXContractUserVm.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/ui/EXSBaseVC.hpp"

namespace Swap {

// The upper-cased shown name a drawer search matches, none for a row whose
// contract is not stored (it never matches).
std::optional<std::string> exsDrawerSearchName(const EXSwapItemModel& row);
std::string exsUpper(std::string_view text);

// The upper-cased names of a tab's rows, laid end to end, with marks that
// let a keystroke pass over every name that cannot hold its key.
class EXDrawerSearchNames {
public:
    EXDrawerSearchNames() = default;
    explicit EXDrawerSearchNames(const std::vector<EXSwapItemModel>& rows);
    // The rows whose names hold `upperKey` (upper-cased, not empty), ascending.
    void find(std::string_view upperKey, std::vector<std::uint32_t>& found) const;

private:
    std::string joined_;
    // Per named row: where its name starts in `joined_`, and the row. One
    // more start closes the last name.
    std::vector<std::uint32_t> starts_;
    std::vector<std::uint32_t> rows_;
    // Per named row, a mark of the bytes and of the pairs of adjacent bytes
    // its name holds, a bit each by a hash: a name whose marks lack one of
    // the key's cannot hold it, so a keystroke searches only the others.
    std::vector<std::uint64_t> byteMarks_;
    std::vector<std::uint64_t> pairMarks_;
    // How often each byte occurs in `joined_`.
    std::array<std::uint32_t, 256> counts_{};
};

// Which of `count` rows have names holding the key, ignoring case: their
// indices, ascending (all of them for an empty key).
std::vector<std::uint32_t> exsDrawerFilter(std::size_t count, const EXDrawerSearchNames& names,
                                           const std::string& key);
// The same into `at`, in the room it has: a list filters on every keystroke.
void exsDrawerFilter(std::size_t count, const EXDrawerSearchNames& names, std::string_view key,
                     std::vector<std::uint32_t>& at);

// The rows a drawer list shows, in order: rows it holds, picked by index, so
// that a keystroke hands the table positions rather than copies of rows.
class EXDrawerShownRows {
public:
    EXDrawerShownRows(const std::vector<EXSwapItemModel>& rows, const std::vector<std::uint32_t>& picked)
        : rows_(&rows), picked_(&picked) {}
    std::size_t size() const { return picked_->size(); }
    bool empty() const { return picked_->empty(); }
    const EXSwapItemModel& operator[](std::size_t at) const { return (*rows_)[(*picked_)[at]]; }
    const EXSwapItemModel& front() const { return (*this)[0]; }

private:
    const std::vector<EXSwapItemModel>* rows_;
    const std::vector<std::uint32_t>* picked_;
};

// The change colours of the palette now: read once for the rows one
// reload or pass binds rather than by name per row.
struct EXDrawerRowColours {
    EXDrawerRowColours();
    Keelbase::ThemeColor neutral, rise, fall;
};

// What a drawer row shows of its contract: the id and the three figures,
// the model's own or, for a row without a price yet, the review's.
struct EXDrawerRowShown {
    std::int64_t instrument_id = 0;
    std::string last_px, change_rate, qty24;
};

// A drawer row: star, name, last price and change; a long press adds or
// removes the favourite.
class EXDrawerListCell : public platform::UITableViewCell {
public:
    static constexpr const char* kReuseID = "EXDrawerListCell";
    EXDrawerListCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    bool userliker = false;
    std::function<void()> needRefreshList;
    // Kept rather than the whole model: a keystroke binds every row on screen.
    std::optional<EXDrawerRowShown> swapItem;
    std::shared_ptr<platform::UIImageView> starImg;
    std::shared_ptr<platform::UILabel> nameLabel, priceLabel, amplitudeLabel;

    Keelbase::UIColorEx colorModue() const { return colorModue_; }
    void setColorModue(Keelbase::UIColorEx mode);
    // Without `colours` or `favourites`, the row reads what it needs itself.
    void bindSwapModel(const EXSwapItemModel& model, const EXDrawerRowColours* colours = nullptr,
                       const EXFavouriteIds* favourites = nullptr);
    // A live update of the bound contract: its price and change only.
    void bindTicker(const EXSwapItemModel& model, const EXDrawerRowColours* colours = nullptr);
    // Whether the row is a favourite, and the menu title that offers the change.
    std::pair<bool, std::string> getCollectionStateAndTitle() const;
    void updataCollection(bool isCollecion, std::function<void()> callBack);
    void longCell();
    void setHighlighted(bool highlighted, bool animated) override;

private:
    void addConstraint();
    void showTicker(const EXDrawerRowShown& item, const EXDrawerRowColours* colours);
    // The background of the palette now, plain or highlighted.
    const Keelbase::ThemeColor& fill(bool highlighted);
    std::shared_ptr<EXContractUserVm> covm_ = EXContractUserVm::create();
    Keelbase::UIColorEx colorModue_ = Keelbase::UIColorEx::global;
    // The two backgrounds as last looked up, and the scope and mode they are
    // of: a row is recycled by the dozen a keystroke and looks again only
    // when the palette changed.
    std::optional<std::pair<Keelbase::UIColorEx, Keelbase::UIColorEx::Color>> fillsOf_;
    Keelbase::ThemeColor fill3_, fill6_;
};

// The list of one drawer tab: filtered by the search text, its visible rows
// kept live once a second while it is not scrolling, a tap reporting the pick.
class EXDrawLsitVC : public EXSBaseVC,
                     public platform::UITableViewDataSource,
                     public platform::UITableViewDelegate,
                     public segmentedtitle::ListContainerList,
                     public Keelbase::EXEmptyDataSetable {
public:
    static constexpr double kFlushInterval = 1.0;
    static std::shared_ptr<EXDrawLsitVC> create() { return std::make_shared<EXDrawLsitVC>(); }
    ~EXDrawLsitVC() override;

    bool isUserLike = false;
    Keelbase::UIColorEx colorModle = Keelbase::UIColorEx::global;
    std::string searchkey;
    std::shared_ptr<EXDrawViewModel> vm = std::make_shared<EXDrawViewModel>();
    bool isRolling = true;
    std::vector<platform::NSIndexPath> subIdxPaths;

    // Every row of the tab; each row's name is upper-cased once here, not per keystroke.
    const std::vector<EXSwapItemModel>& orinDatas() const { return orinDatas_; }
    void setOrinDatas(std::vector<EXSwapItemModel> rows);
    // The rows shown; valid until the rows change.
    EXDrawerShownRows rowDatas() const { return {heldRows(), shown_}; }
    void setRowDatas(std::vector<EXSwapItemModel> rows);
    // The contract of each shown row, worked out when asked for.
    const std::vector<EXContractsModel>& subcirDatas();
    const std::shared_ptr<platform::UITableView>& marketListTable();

    void eventSub();
    void updateData(const std::string& key);
    void handleTicker();
    void updatePass();
    void loadFavorites();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    std::shared_ptr<platform::UIView> listView() override { return view(); }
    void listWillAppear() override;
    void listDidAppear() override;
    void listWillDisappear() override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(shown_.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;
    void scrollViewDidScroll(platform::UIScrollView&) override;
    void scrollViewWillBeginDragging(platform::UIScrollView&) override { isRolling = true; }
    void scrollViewWillBeginDecelerating(platform::UIScrollView&) override { isRolling = true; }
    void scrollViewDidEndDragging(platform::UIScrollView&, bool decelerate) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView&) override;
    platform::CGFloat verticalOffsetForEmptyDataSet(platform::UIScrollView&) override { return -135; }
    std::shared_ptr<platform::UIImage> imageForEmptyDataSet(platform::UIScrollView&) override { return nullptr; }
    std::shared_ptr<platform::NSAttributedString> descriptionForEmptyDataSet(platform::UIScrollView&) override {
        return nullptr;
    }

private:
    void scheduleFlush();
    void stoppedScrolling();
    // The rows the shown ones are picked from: the tab's own, or those last set as shown.
    const std::vector<EXSwapItemModel>& heldRows() const { return showsOwnRows_ ? ownRows_ : orinDatas_; }
    std::vector<EXSwapItemModel>& heldRows() { return showsOwnRows_ ? ownRows_ : orinDatas_; }
    std::vector<EXSwapItemModel> orinDatas_;
    // The upper-cased shown names of `orinDatas_`; a row whose contract is not stored has none.
    EXDrawerSearchNames names_;
    // Rows set as shown from outside, and whether they are the held rows
    // (until the next filter picks from `orinDatas_` again).
    std::vector<EXSwapItemModel> ownRows_;
    bool showsOwnRows_ = false;
    // The shown rows: indices into the held rows, ascending.
    std::vector<std::uint32_t> shown_;
    std::vector<EXContractsModel> subcirDatas_;
    // The shown rows changed since their contracts were worked out, and the
    // held rows since their channels were: a keystroke does not pay for
    // them, the next pass or read that needs them does.
    bool rowsChanged_ = true;
    bool heldChanged_ = true;
    // While a keystroke's reload binds rows: the colours and favourites they share.
    std::optional<EXDrawerRowColours> passColours_;
    std::optional<EXFavouriteIds> passFavourites_;
    EXContractTickerBuffer tickerReceiver_;
    std::optional<platform::TaskId> flushTask_;
    std::shared_ptr<EXContractUserVm> useLike_ = EXContractUserVm::create();
    std::shared_ptr<platform::UITableView> table_;
    rx::DisposeBag exs_disposeBag;
};

}  // namespace Swap
