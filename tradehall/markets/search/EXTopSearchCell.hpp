#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/emptydata/EmptyDataSet.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/markets/search/EXSearchContracts.hpp"

namespace Tradehall {

// The row of the hot list and of the search results: an optional rank, the
// pair's name, its last price over its daily change and a favourite star.
// It shows a spot ticker record or a contract item.
class EXTopSearchCell : public platform::UITableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "EXTopSearchCell";
    static constexpr platform::CGFloat kRowHeight = 56;

    // A table of these rows as both search pages show them.
    static std::shared_ptr<platform::UITableView> makeTable();
    // Lays `table` over the whole of `view`, `screen` answering its rows and its empty state.
    template <typename Screen>
    static void showTable(const std::shared_ptr<Screen>& screen, platform::UIView& view,
                          const std::shared_ptr<platform::UITableView>& table) {
        table->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(screen));
        table->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(screen));
        emptydata::setEmptyDataSetSource(*table, std::static_pointer_cast<emptydata::EmptyDataSetSource>(screen));
        emptydata::setEmptyDataSetDelegate(*table, std::static_pointer_cast<emptydata::EmptyDataSetDelegate>(screen));
        table->setFrame(view.bounds());
        table->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                   platform::UIViewAutoresizingFlexibleHeight);
        view.addSubview(table);
    }
    // The top three's red, a shade darker than "#CE5449" so that it reads at
    // 4.5:1 on the rows' white.
    static constexpr const char* kTopRankColour = "#C84B40";
    explicit EXTopSearchCell(const std::string& reuseIdentifier = kReuseIdentifier);

    EXMarketSegmentType vcType = EXMarketSegmentType::exchange;
    // Called after a star tap with the pair's symbol (or the contract id) and
    // the star, already flipped.
    std::function<void(const std::string& id, platform::UIButton& star)> favorateBlock;
    std::optional<EXHomeTicker> ticker;
    EXSearchContractItem model;

    const std::shared_ptr<platform::UILabel>& rankingLabel();
    const std::shared_ptr<platform::UILabel>& symbolLabel();
    const std::shared_ptr<platform::UIButton>& favorateBtn();
    const std::shared_ptr<platform::UIView>& priceBg();
    const std::shared_ptr<platform::UILabel>& priceLabel();
    const std::shared_ptr<platform::UILabel>& rateLabel();

    // A spot record; a rank below 1 shows none.
    void configure(const EXHomeTicker& record, bool favourite, int rank);
    // Price and change only.
    void setTicker(const EXHomeTicker& record);
    // The contract item in `model`.
    void configureContract();
    void favorateBtnClick(platform::UIButton& btn);

    void layoutSubviews() override;

private:
    bool afterRank_ = false;
    std::shared_ptr<platform::UILabel> rankingLabel_;
    std::shared_ptr<platform::UILabel> symbolLabel_;
    std::shared_ptr<platform::UIButton> favorateBtn_;
    std::shared_ptr<platform::UIView> priceBg_;
    std::shared_ptr<platform::UILabel> priceLabel_;
    std::shared_ptr<platform::UILabel> rateLabel_;
};

// The contract change as the search shows it: the percentage with two
// decimals, "+" before a rise; its colour goes with it.
struct EXContractChangeText {
    std::string text;
    std::shared_ptr<platform::UIColor> color;
};
EXContractChangeText contractChangeText(const std::string& changeRate);

}  // namespace Tradehall
