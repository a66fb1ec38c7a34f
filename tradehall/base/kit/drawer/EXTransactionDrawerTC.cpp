#include "tradehall/base/kit/drawer/EXTransactionDrawerTC.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/views/controls/EXTagView.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kDrawerRowLeft = 15;
constexpr platform::CGFloat kDrawerStarSide = 16;
constexpr platform::CGFloat kDrawerPriceWidth = 110;
constexpr platform::CGFloat kDrawerNameGap = 8;

// The tag of the pair's base coin: followed coins first, then all coins.
std::string drawerCoinTag(const std::string& pairName) {
    const auto slash = pairName.find('/');
    const std::string base = slash == std::string::npos ? pairName : pairName.substr(0, slash);
    const auto& vm = *EXAppMarketManager::shared()->marketVm;
    if (const auto* coin = vm.followedCoinNamed(base); coin && *coin) return (*coin)->coinTag;
    return {};
}

}  // namespace

EXTransactionDrawerTC::EXTransactionDrawerTC(const std::string& reuseIdentifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    Keelbase::extSetCell(*this, Keelbase::UIColorEx().bBg1(), platform::UITableViewCellSelectionStyle::none);
    const auto& content = contentView();
    content->addSubview(nameLabel());
    content->addSubview(multipleLabel());
    content->addSubview(tagView());
    content->addSubview(priceLabel());
    content->addSubview(rateLabel());
    content->addSubview(favorateBtn());
    content->addSubview(lineV());
}

const std::shared_ptr<EXTagView>& EXTransactionDrawerTC::tagView() {
    if (!tagView_) {
        tagView_ = EXTagView::makeStandard();
        tagView_->setHidden(true);
    }
    return tagView_;
}

const std::shared_ptr<platform::UILabel>& EXTransactionDrawerTC::nameLabel() {
    if (!nameLabel_) nameLabel_ = platform::UILabel::create();
    return nameLabel_;
}

const std::shared_ptr<platform::UILabel>& EXTransactionDrawerTC::priceLabel() {
    if (!priceLabel_) {
        priceLabel_ = platform::UILabel::create();
        priceLabel_->setFont(Keelbase::ThemeFont::HeadBold());
        priceLabel_->setTextAlignment(platform::NSTextAlignment::right);
        // A coin worth a millionth shows ten decimals, wider than the column: it shrinks a little to stay whole.
        priceLabel_->setAdjustsFontSizeToFitWidth(true);
        priceLabel_->setMinimumScaleFactor(0.75);
        priceLabel_->setTextColor(Keelbase::ThemeLabel::colorMedium());
        priceLabel_->setText("--");
    }
    return priceLabel_;
}

const std::shared_ptr<platform::UILabel>& EXTransactionDrawerTC::rateLabel() {
    if (!rateLabel_) {
        rateLabel_ = platform::UILabel::create();
        rateLabel_->setFont(Keelbase::ThemeFont::SecondaryRegular());
        rateLabel_->setTextAlignment(platform::NSTextAlignment::right);
        rateLabel_->layer()->setCornerRadius(2);
    }
    return rateLabel_;
}

const std::shared_ptr<platform::UIView>& EXTransactionDrawerTC::lineV() {
    if (!lineV_) {
        lineV_ = platform::UIView::create();
        lineV_->setBackgroundColor(Keelbase::ThemeView::seperator());
    }
    return lineV_;
}

const std::shared_ptr<platform::UIButton>& EXTransactionDrawerTC::favorateBtn() {
    if (!favorateBtn_) {
        favorateBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        favorateBtn_->setImage(Keelbase::UIImageTheme::themeImageNamed("quotes_notfavorited"),
                               platform::UIControlStateNormal);
        favorateBtn_->setImage(svgIconImage("public_favorites", true), platform::UIControlStateSelected);
        Keelbase::setEnlargeEdgeWithTop(*favorateBtn_, 10, 10, 10, 10);
        favorateBtn_->addTarget([this](platform::UIControl&, const platform::UIEvent*) { favorateBtnClick(); },
                                platform::UIControlEventTouchUpInside);
    }
    return favorateBtn_;
}

const std::shared_ptr<platform::UILabel>& EXTransactionDrawerTC::multipleLabel() {
    if (!multipleLabel_) {
        multipleLabel_ = platform::UILabel::create();
        multipleLabel_->setTextColor(Keelbase::ThemeLabel::colorHighlight());
        multipleLabel_->setFont(Keelbase::ThemeFont::TagRegular());
        multipleLabel_->setBackgroundColor(Keelbase::ThemeView::highlight15());
        multipleLabel_->setHidden(true);
    }
    return multipleLabel_;
}

void EXTransactionDrawerTC::configure(const std::shared_ptr<CoinDetailsEntity>& record, bool isFavourite,
                                      bool isLever) {
    if (!record) return;
    std::string shown = record->name;
    if (!record->name.empty()) {
        const auto* pair = EXAppMarketManager::shared()->marketVm->pairNamed(record->name);
        if (pair && *pair && !(*pair)->name.empty()) shown = (*pair)->showName;
    }
    Keelbase::setCoinMap(*nameLabel(), shown, Keelbase::UIColorEx().bText1(), Keelbase::UIFontEx::medium(16),
                         Keelbase::UIColorEx().bText2(), Keelbase::UIFontEx::medium(14), 0);
    priceLabel()->setText(record->close);
    rateLabel()->setText(record->rose);
    priceLabel()->setTextColor(record->color);
    rateLabel()->setTextColor(record->color);

    entity = record;
    favorateBtn()->setSelected(isFavourite);
    isLever_ = isLever;
    multipleLabel()->setHidden(!isLever);
    multipleLabel()->setText(" 3X ");

    const std::string tag = drawerCoinTag(record->name);
    if (tag.empty()) {
        tagView()->setHidden(true);
    } else {
        tagView()->setHidden(false);
        tagView()->setText(tag);
        tagView()->adjustBaseline(1, 4);
    }
    setNeedsLayout();
}

void EXTransactionDrawerTC::favorateBtnClick() {
    if (clickFavorityBlock) clickFavorityBlock();
}

void EXTransactionDrawerTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto bounds = contentView()->bounds();
    const platform::CGFloat width = bounds.size.width;
    const platform::CGFloat midY = bounds.size.height / 2;

    favorateBtn()->setFrame(
        {width - kDrawerRowLeft - kDrawerStarSide, midY - kDrawerStarSide / 2, kDrawerStarSide, kDrawerStarSide});
    const platform::CGFloat priceRight = width - kDrawerRowLeft - kDrawerStarSide - 10;
    // The figures take what they need, up to their column; the name has the rest of a drawer row.
    const platform::CGFloat priceWidth =
        std::min(kDrawerPriceWidth,
                 std::max(priceLabel()->sizeThatFits({0, 20}).width, rateLabel()->sizeThatFits({0, 16}).width));
    const platform::CGFloat priceLeft = priceRight - priceWidth;
    priceLabel()->setFrame({priceLeft, midY - 20, priceWidth, 20});
    rateLabel()->setFrame({priceLeft, midY, priceWidth, 16});

    const platform::CGFloat nameRoom = std::max<platform::CGFloat>(0, priceLeft - kDrawerNameGap - kDrawerRowLeft);
    const platform::CGFloat nameWidth = std::min(nameLabel()->sizeThatFits({nameRoom, 19}).width, nameRoom);
    nameLabel()->setFrame({kDrawerRowLeft, midY - 9.5, nameWidth, 19});
    const auto multipleSize = multipleLabel()->sizeThatFits({100, 12});
    multipleLabel()->setFrame({kDrawerRowLeft + nameWidth + 5, midY - 6, multipleSize.width, 12});

    if (!tagView()->isHidden()) {
        const auto tag = tagView()->frame().size;
        // After the name as the row draws it: its own font, not the record's.
        const platform::CGFloat left = (isLever_ ? multipleLabel()->frame().maxX() : nameLabel()->frame().maxX()) + 5;
        const platform::CGFloat tagWidth = std::max<platform::CGFloat>(0, std::min(tag.width, priceLeft - left));
        tagView()->setFrame({left, midY + 9.5 - tag.height, tagWidth, tag.height});
    }
    lineV()->setFrame(
        {kDrawerRowLeft, bounds.size.height - 0.5, std::max<platform::CGFloat>(0, width - kDrawerRowLeft), 0.5});
}

}  // namespace Tradehall
