#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/market/UserSymbolsVM.hpp"
#include "tradehall/base/core/stores/CoinDetailsEntity.hpp"
#include "tradehall/base/kit/views/EXPopMenuView.hpp"

namespace platform {
class UILongPressGestureRecognizer;
}  // namespace platform

namespace Tradehall {

class EXTagView;

// The row of a spot pair in the market lists: name with tag, favourite star
// and volume on the left, the last price over its fiat value and a coloured
// change badge on the right. Values arrive formatted on the record.
class HomePageTC : public platform::UITableViewCell {
public:
    explicit HomePageTC(const std::string& reuseIdentifier = "HomePageTC");

    std::shared_ptr<CoinDetailsEntity> entity = CoinDetailsEntity::create();
    // The long-press handler of a favourites row; a plain row never calls it.
    std::function<void(const std::shared_ptr<CoinDetailsEntity>&)> longCellBlock;
    // The row's own favourites client.
    std::shared_ptr<UserSymbolsVM> vm = UserSymbolsVM::create();
    // Kept so a list can turn the long press off.
    std::shared_ptr<platform::UILongPressGestureRecognizer> longPressGesture;

    const std::shared_ptr<platform::UILabel>& nameLabel();
    const std::shared_ptr<platform::UIImageView>& starImg();
    const std::shared_ptr<EXTagView>& tagView();
    const std::shared_ptr<platform::UILabel>& dealLabel();
    const std::shared_ptr<platform::UILabel>& priceLabel();
    const std::shared_ptr<platform::UILabel>& rmbLabel();
    const std::shared_ptr<platform::UILabel>& amplitudeLabel();

    // The record's identity: the record itself, the star, the name and tag.
    void bindName(const std::shared_ptr<CoinDetailsEntity>& record);
    // The record's figures.
    void bindTicker(const CoinDetailsEntity& record);
    // The star shows exactly for a pair in the device's favourites.
    void updateStar();
    // Whether the row shows no quote yet.
    bool hasNoQuote();

    // Each reported state of a press: the add-or-remove menu above the row.
    virtual void longCell();
    // The menu's one item: removal for a favourite, addition otherwise.
    PopMenuItem favoriteMenuItem();
    // Adds the pair, or removes it when it is a favourite; the star follows a success.
    void toggleFavorite(bool isFavorite);

    void layoutSubviews() override;

private:
    void layoutRow();

    std::shared_ptr<platform::UIView> leftView_;
    std::shared_ptr<platform::UILabel> nameLabel_;
    std::shared_ptr<platform::UIImageView> starImg_;
    std::shared_ptr<EXTagView> tagView_;
    std::shared_ptr<platform::UILabel> dealLabel_;
    std::shared_ptr<platform::UILabel> priceLabel_;
    std::shared_ptr<platform::UILabel> rmbLabel_;
    std::shared_ptr<platform::UILabel> amplitudeLabel_;
};

// The favourites list's row: its long press goes to the list.
class FavoriteTC : public HomePageTC {
public:
    explicit FavoriteTC(const std::string& reuseIdentifier = "FavoriteTC");
    void longCell() override;
};

// What the market lists share around their pair rows.
namespace PairRows {

// A table of 56-point pair rows of type `Row`, registered under `identifier`:
// no separators, clear background, no scroll indicator.
template <class Row>
std::shared_ptr<platform::UITableView> makeTable(const std::string& identifier) {
    auto table = platform::UITableView::create();
    table->rowHeight = 56;
    table->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    table->setBackgroundColor(platform::UIColor::clearColor());
    table->showsVerticalScrollIndicator = false;
    table->registerCell(identifier, [](const std::string& reuse) -> platform::UITableViewCellPtr {
        return std::make_shared<Row>(reuse);
    });
    return table;
}

// The rows of section 0 on screen: what the next ticker subscription covers.
std::vector<int> visibleRows(platform::UITableView& table);
// Binds the row's cell to `record` again, if the row is on screen: its
// figures, and its name when the cell showed another record.
void rebind(platform::UITableView& table, int row, const std::shared_ptr<CoinDetailsEntity>& record);
// Fills `record` from the stream's last review snapshot, when the snapshot has the pair.
void fillFromReview(CoinDetailsEntity& record);

}  // namespace PairRows

}  // namespace Tradehall
