/*
 * Builds one row of the line list from nested views: the cell holds a name and two tappable sides,
 * and a side holds a host text, a response text and a round mark. Calling configure stores copies
 * of the two rows and pushes their texts, colours and marks into the sides. The tap targets are
 * attached once and look up the stored copies when a tap arrives, so a reused cell reports the row
 * it shows now.
 */
#include "tradehall/profile/lines/EXChangeHostTableViewCell.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"

namespace Tradehall {

namespace {
constexpr platform::CGFloat kMark = 14;
}

std::shared_ptr<EXHostSelectorView> EXHostSelectorView::create() {
    return std::make_shared<EXHostSelectorView>();
}

EXHostSelectorView::EXHostSelectorView() : platform::UIView(platform::CGRect{0, 0, kMark, kMark}) {
    layer()->setCornerRadius(kMark / 2);
    layer()->setBorderWidth(1);
    // An inset of 3 on both sides leaves a dot 14 - 6 = 8 wide; its radius 4, like the outer
    // radius 7, makes a full circle.
    dot_ = platform::UIView::create({3, 3, kMark - 6, kMark - 6});
    dot_->layer()->setCornerRadius((kMark - 6) / 2);
    addSubview(dot_);
    configure(false, false);
}

void EXHostSelectorView::configure(bool chosen, bool automatic) {
    // The choice is kept even while the mark is hidden, so isChosen still answers for an automatic
    // line.
    chosen_ = chosen;
    automatic_ = automatic;
    auto colour = chosen ? Keelbase::ThemeLabel::colorHighlight() : Keelbase::ThemeLabel::colorMedium();
    layer()->setBorderColor(colour);
    dot_->setBackgroundColor(colour);
    dot_->setHidden(!chosen);
    // While the choice is automatic the marks would only mislead: none shows.
    setHidden(automatic);
}

std::shared_ptr<EXHostSideView> EXHostSideView::create() {
    return std::make_shared<EXHostSideView>();
}

EXHostSideView::EXHostSideView() {
    hostLabel = platform::UILabel::create();
    hostLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    hostLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    rttLabel = platform::UILabel::create();
    rttLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    selectorView = EXHostSelectorView::create();
    // The side takes the touch as a whole.
    for (const auto& view :
         {std::static_pointer_cast<platform::UIView>(hostLabel), std::static_pointer_cast<platform::UIView>(rttLabel),
          std::static_pointer_cast<platform::UIView>(selectorView)}) {
        view->setUserInteractionEnabled(false);
        addSubview(view);
    }
}

void EXHostSideView::layoutSubviews() {
    const auto size = bounds().size;
    // The mark is centred and the texts meet at the middle: at height 52 the mark starts at 19,
    // the host at 10 and the response at 26.
    selectorView->setFrame({0, (size.height - kMark) / 2, kMark, kMark});
    const platform::CGFloat x = kMark + 6;
    hostLabel->setFrame({x, size.height / 2 - 16, size.width - x, 16});
    rttLabel->setFrame({x, size.height / 2, size.width - x, 16});
}

EXChangeHostTableViewCell::EXChangeHostTableViewCell(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)) {
    setUp();
}

void EXChangeHostTableViewCell::setUp() {
    setBackgroundColor(platform::UIColor::clearColor());
    nameLabel = platform::UILabel::create();
    nameLabel->setFont(Keelbase::ThemeFont::SecondaryMedium());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    apiSide = EXHostSideView::create();
    wsSide = EXHostSideView::create();
    contentView()->addSubview(nameLabel);
    contentView()->addSubview(apiSide);
    contentView()->addSubview(wsSide);
}

void EXChangeHostTableViewCell::configure(const std::optional<EXHostEntity>& api, const std::optional<EXHostEntity>& ws,
                                          bool automatic) {
    // The targets wait for the first configure because setUp runs in the constructor, where
    // shared_from_this is not yet usable. The flag keeps a reused cell from adding them again,
    // which would run the callback twice for one tap.
    if (!wired_) {
        wired_ = true;
        std::weak_ptr<EXChangeHostTableViewCell> weak =
            std::static_pointer_cast<EXChangeHostTableViewCell>(shared_from_this());
        apiSide->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                auto self = weak.lock();
                if (self && self->api_ && self->domainCallback) self->domainCallback(*self->api_);
            },
            platform::UIControlEventTouchUpInside);
        wsSide->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                auto self = weak.lock();
                if (self && self->ws_ && self->wsCallback) self->wsCallback(*self->ws_);
            },
            platform::UIControlEventTouchUpInside);
    }
    api_ = api;
    ws_ = ws;
    auto show = [automatic](EXHostSideView& side, const std::optional<EXHostEntity>& row, bool ws) {
        // A side without a row keeps its old texts but is hidden; returning here also avoids
        // reading an empty optional.
        side.setHidden(!row);
        if (!row) return;
        side.hostLabel->setText(row->host);
        side.rttLabel->setText(ws ? row->wsRtt : row->apiRtt);
        auto colour = ws ? row->wsrttColor : row->rttColor;
        side.rttLabel->setTextColor(colour ? colour : Keelbase::ThemeLabel::colorMedium());
        side.selectorView->configure(ws ? row->wsSelected : row->selected, automatic);
    };
    show(*apiSide, api, false);
    show(*wsSide, ws, true);
}

void EXChangeHostTableViewCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // At width 375 the name ends near 103, the API side runs from about 107 to 264, and the
    // websocket side from 270 to 359, 16 short of the edge.
    nameLabel->setFrame({16, 0, size.width * 0.285 - 20, size.height});
    apiSide->setFrame({size.width * 0.285, 0, size.width * 0.42, size.height});
    wsSide->setFrame({size.width * 0.72, 0, size.width * 0.28 - 16, size.height});
}

}  // namespace Tradehall
