#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keelbase/foundation/DecimalPlain.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/markets/EXCODoubleArrorwIconButton.hpp"
#include "swap/markets/EXCOMarketSortType.hpp"
#include "swap/markets/EXContractUserVm.hpp"

namespace Swap {

// The sort header of the contract lists: name, latest price and change. A
// tap resets the other two titles and hands the tapped one to the owner.
class EXSHomePageHV : public platform::UIView {
public:
    static std::shared_ptr<EXSHomePageHV> create(const platform::CGRect& frame = {});
    explicit EXSHomePageHV(const platform::CGRect& frame = {});

    std::function<void(EXCODoubleArrorwIconButton&)> clickBtnBlock;
    std::shared_ptr<EXCODoubleArrorwIconButton> nameBtn;
    std::shared_ptr<EXCODoubleArrorwIconButton> newpriceBtn;
    std::shared_ptr<EXCODoubleArrorwIconButton> amplitudeBtn;
    std::vector<std::shared_ptr<EXCODoubleArrorwIconButton>> btnArr;

    // The column a header button sorts; none for a button not of this header.
    std::optional<EXCOSortColumn> columnOf(const EXCODoubleArrorwIconButton& button) const;
    void clickBtn(EXCODoubleArrorwIconButton& sender);

private:
    void build();
};

// What a contract row shows of a ticker item: the change text and its
// direction (1 rise, -1 fall, 0 neutral).
struct EXSRowChange {
    std::string text;
    int direction = 0;
};
EXSRowChange exsRowChange(const std::string& change_rate);
// The same badge by the decimal kit alone, which the whole-number path must match.
EXSRowChange exsDecimalRowChange(const std::string& change_rate);
// The row's 24-hour volume in base coins with its unit, as
// `EXSwapItemFormats::qty24BaseCoinUnit` gives it.
std::string exsRowVolume(const std::string& qty24, const EXContractsModel* contract);
// How many digits `value` has without leading zeros (none for 0).
int exsSignificantDigits(std::uint64_t value);
// A plain unsigned decimal of at most 18 digits as one whole number, its
// significant digits and its decimals: what a row multiplies in whole numbers.
struct EXSPlainDigits {
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
};
std::optional<EXSPlainDigits> exsPlainDigits(std::string_view text);
// The row's latest price in the user's fiat money ("" without a rate).
std::string exsRowRatePrice(const EXSwapItemModel& item, const EXContractsModel* contract);

// What every row of one pass shows alike, read once per pass rather than
// per row: the volume's caption, the badge colours of the palette now, and
// the fiat money's sign and usable rate.
struct EXSRowPass {
    // The shipped caption.
    EXSRowPass();
    explicit EXSRowPass(std::string volumeTitle);
    std::string volumeTitle;
    platform::UIColorPtr neutral, rise, fall;
    std::string fiatSign, usdtToUsdRate;
    std::optional<std::string> fiatRate;

    // The row's latest price in fiat money, as `exsRowRatePrice` gives it.
    std::string ratePrice(const EXSwapItemModel& item, const EXContractsModel* contract) const;
    // The same where the row knows already whether the contract is quoted in "usd".
    std::string ratePrice(const EXSwapItemModel& item, const EXContractsModel* contract, bool usdQuote) const;

private:
    // The rate as whole digits, read once a pass rather than per row, beside
    // the text it was read from.
    mutable std::optional<std::string> rateRead_;
    mutable std::optional<Keelbase::PlainDecimal> rateDigits_;
};

// One contract ticker row: name, 24-hour volume, star, latest price, fiat
// value and the change badge; a long press adds or removes the favourite.
class EXSHomePageTC : public platform::UITableViewCell {
public:
    static constexpr const char* kReuseID = "EXSHomePageTC";
    // Where the volume starts while the star shows.
    static constexpr platform::CGFloat kStarShift = 15;

    EXSHomePageTC(platform::UITableViewCellStyle style = platform::UITableViewCellStyle::defaultStyle,
                  const std::string& reuseIdentifier = kReuseID);

    std::function<void()> longCellBlock;
    std::shared_ptr<EXContractUserVm> covm = EXContractUserVm::create();
    std::optional<EXSwapItemModel> swapItem;

    std::shared_ptr<platform::UIImageView> starImg;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> dealLabel;
    std::shared_ptr<platform::UILabel> priceLabel;
    std::shared_ptr<platform::UILabel> rmbLabel;
    std::shared_ptr<platform::UILabel> amplitudeLabel;

    void bindSwapModel(const EXSwapItemModel& model);
    // A live update of the bound contract: volume, price, fiat value and change only.
    void bindTicker(const EXSwapItemModel& model, const EXSRowPass& pass);
    virtual void upateStarState();
    virtual void longCell();
    // Removes (`isCollecion`) or adds the bound contract; the star follows
    // once the change went through, then `callBack` runs.
    void updataCollection(bool isCollecion, bool iswap, std::function<void()> callBack);
    bool isEmptyUI() const;
    bool isEmptyData() const;
    // The volume label's offset from the name's left edge now.
    platform::CGFloat dealOffset() const { return dealOffset_; }
    void layoutSubviews() override;

protected:
    void addConstraint();
    void placeDealLabel(platform::CGFloat offset);
    // The figures of `swapItem` a pass shows anew.
    enum : unsigned { kPriceFigure = 1, kChangeFigure = 2, kVolumeFigure = 4, kAllFigures = 7 };
    void showTicker(EXSwapItemModel& item, const EXContractsModel* contract, const EXSRowPass& pass,
                    unsigned changed);

private:
    platform::CGFloat dealOffset_ = -1;
    // Beside the bound item's figures, what else the volume and fiat texts
    // were made from: a pass formats only what changed.
    std::string shownFace_, shownCoin_, shownVolume_, shownVolumeTitle_;
    std::optional<EXSPlainDigits> shownFaceDigits_;
    int shownDirection_ = 0;
    // What the fiat value was made from besides the price.
    std::optional<std::string> shownFiatRate_;
    std::string shownFiatSign_, shownUsdtRate_;
    bool shownUsdQuote_ = false;
};

// The row of the favourites screen: its long press goes to the owner.
class EXSFavoriteTC : public EXSHomePageTC {
public:
    static constexpr const char* kReuseID = "EXSFavoriteTC";
    EXSFavoriteTC(platform::UITableViewCellStyle style = platform::UITableViewCellStyle::defaultStyle,
                  const std::string& reuseIdentifier = kReuseID);
    void longCell() override;
};

}  // namespace Swap
