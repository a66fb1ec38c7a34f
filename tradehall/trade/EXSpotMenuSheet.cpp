/*
 * Shows a titled grid of menu entries as a bottom sheet and reports the chosen one. The owner
 * fills sudokudatas and calls reloadData, which builds one view per entry with hand-computed
 * frames from the sheet's own width. A tap goes by index to choose, which closes the alert first
 * and runs menuItemCallback afterwards. intrinsicContentSize works from the same constants as the
 * frames, so a change to a row's height or gap moves both together.
 */
#include "tradehall/trade/EXSpotMenuSheet.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {

// Within an entry the icon spans 9 to 33, so the card of 40 centred on it spans 1 to 41 and the
// name 51 to 81. The name thus reaches 11 into the gap of 20 below, and a smaller kMenuRowGap has
// to keep at least that much.
constexpr platform::CGFloat kMenuItemHeight = 70;
constexpr platform::CGFloat kMenuRowGap = 20;
constexpr platform::CGFloat kMenuSideInset = 16;
// The title strip's bottom, the grid's 5 below it and its 20 of section inset.
constexpr platform::CGFloat kMenuGridTop = 40 + 5 + 20;
// Room for a name of two lines of 15.
constexpr platform::CGFloat kMenuNameHeight = 30;
constexpr int kMenuColumns = 4;

}  // namespace

// Building is separate from construction because an object has no shared owner yet while its
// constructor runs.
std::shared_ptr<EXMenuItemView> EXMenuItemView::create() {
    auto item = std::make_shared<EXMenuItemView>();
    item->build();
    return item;
}

EXMenuItemView::EXMenuItemView() : platform::UIView(platform::CGRect{}) {}

// Built once the entry is shared, so that its parts know it as their superview.
void EXMenuItemView::build() {
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    auto card = std::make_shared<platform::UIView>();
    card->layer()->setCornerRadius(8);
    card->setBackgroundColor(Keelbase::themeColor("bCard"));
    imgV = std::make_shared<platform::UIImageView>();
    nameLabel = std::make_shared<platform::UILabel>(platform::CGRect{});
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    nameLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    nameLabel->setTextAlignment(platform::NSTextAlignment::center);
    nameLabel->setNumberOfLines(2);
    // The card goes in before the icon, so the icon is drawn on top of it. All three parts need a
    // superview before the constraints below can refer to it.
    addSubview(card);
    addSubview(imgV);
    addSubview(nameLabel);
    constraints::makeConstraints(imgV, [&](constraints::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(9);
        make.centerX().equalToSuperview();
        make.width().height().equalTo(24);
    });
    constraints::makeConstraints(card, [&](constraints::ConstraintMaker& make) {
        make.center().equalTo(imgV);
        make.width().height().equalTo(40);
    });
    // Two lines where a name is wider than its column, rather than running
    // into its neighbour's.
    constraints::makeConstraints(nameLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(5);
        make.right().equalToSuperview().offset(-5);
        make.top().equalTo(constraints::of(card).bottom()).offset(10);
        make.height().equalTo(kMenuNameHeight);
    });
}

void EXMenuItemView::configure(const std::shared_ptr<EXBouncedModel>& entry) {
    // A null entry becomes a fresh blank model, so model can be read without a check here and by
    // later callers.
    model = entry ? entry : EXBouncedModel::create();
    // A ready image of some height wins; otherwise the named icon, tinted.
    if (model->image && model->image->size().height > 0) {
        imgV->setImage(model->image);
    } else if (auto icon = svgIconImage(model->img, true)) {
        imgV->setImage(icon->withTintColor(Keelbase::themeColor("text1")));
    } else {
        // Clears the picture, so that a view configured a second time does not keep the icon of
        // its previous entry.
        imgV->setImage(nullptr);
    }
    // Lines of 15 points, so that a long name fits its two lines.
    platform::NSParagraphStyle style;
    style.alignment = platform::NSTextAlignment::center;
    style.minimumLineHeight = 15;
    style.maximumLineHeight = 15;
    // Attributed text carries its own style, so the colour, font and centring set in build are
    // given again here.
    platform::NSTextAttributes attributes;
    attributes.paragraphStyle = style;
    attributes.foregroundColor = Keelbase::ThemeLabel::colorLite();
    attributes.font = Keelbase::ThemeFont::SecondaryRegular();
    nameLabel->setAttributedText(platform::NSAttributedString::create(model->name, attributes));
}

std::shared_ptr<EXSpotMenuSheet> EXSpotMenuSheet::create(const platform::CGRect& frame) {
    auto sheet = std::make_shared<EXSpotMenuSheet>(frame);
    sheet->build();
    return sheet;
}

EXSpotMenuSheet::EXSpotMenuSheet(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXSpotMenuSheet::build() {
    // shared_from_this needs an existing shared owner, which is why create calls build after
    // make_shared.
    auto self = std::static_pointer_cast<EXSpotMenuSheet>(shared_from_this());
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    titleBg = std::make_shared<platform::UIView>();
    titleBg->setBackgroundColor(Keelbase::ThemeView::alertBg());
    titleLabel = std::make_shared<platform::UILabel>(platform::CGRect{});
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    titleLabel->setText(Keelbase::localized("cp_contract_setting_title"));
    closeBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    closeBtn->setImage(svgIconImage("sheet_cancel", true), platform::UIControlStateNormal);
    // The sheet owns the button and the button owns this handler, so a strong capture would keep
    // the sheet alive for good.
    std::weak_ptr<EXSpotMenuSheet> weak = self;
    closeBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto sheet = weak.lock()) sheet->dismiss();
        },
        platform::UIControlEventTouchUpInside);
    addSubview(titleBg);
    titleBg->addSubview(titleLabel);
    titleBg->addSubview(closeBtn);
    constraints::makeConstraints(titleBg, [&](constraints::ConstraintMaker& make) {
        make.left().right().equalTo(self);
        // The strip runs from 20 to 40. kMenuGridTop counts on that bottom edge, so a change here
        // has to be made there too.
        make.top().equalTo(self).offset(20);
        make.height().equalTo(20);
    });
    constraints::makeConstraints(titleLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(titleBg).offset(15);
        make.centerY().equalTo(titleBg);
        make.height().equalTo(20);
    });
    constraints::makeConstraints(closeBtn, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(titleBg).offset(-15);
        make.centerY().equalTo(titleBg);
        make.width().height().equalTo(24);
    });
}

// Reads the width from the frame, so the sheet needs its final width before this call. Entries are
// placed by frames, not constraints, and do not move if the width changes later.
void EXSpotMenuSheet::reloadData() {
    for (const auto& item : items_) item->removeFromSuperview();
    items_.clear();
    // On a sheet 375 wide each column gets (375 - 32) / 4 = 85.75.
    const platform::CGFloat width = (frame().size.width - 2 * kMenuSideInset) / kMenuColumns;
    std::weak_ptr<EXSpotMenuSheet> weak = std::static_pointer_cast<EXSpotMenuSheet>(shared_from_this());
    for (std::size_t i = 0; i < sudokudatas.size(); ++i) {
        auto item = EXMenuItemView::create();
        item->configure(sudokudatas[i]);
        item->setTag(static_cast<int>(1000 + i));
        // Integer division gives the row and the remainder the column. Entry 5 lands in row 1,
        // column 1: with columns of 85.75 its x is 16 + 85.75 = 101.75 and its y is 65 + 90 = 155.
        const auto row = static_cast<platform::CGFloat>(i / kMenuColumns);
        const auto column = static_cast<platform::CGFloat>(i % kMenuColumns);
        item->setFrame({kMenuSideInset + column * width, kMenuGridTop + row * (kMenuItemHeight + kMenuRowGap), width,
                        kMenuItemHeight});
        // The handler keeps the index, not the entry, so reloadData has to follow a change of
        // sudokudatas to keep views and entries in step.
        item->addGestureRecognizer(
            std::make_shared<platform::UITapGestureRecognizer>([weak, i](platform::UIGestureRecognizer&) {
                if (auto sheet = weak.lock()) sheet->choose(i);
            }));
        addSubview(item);
        items_.push_back(item);
    }
}

void EXSpotMenuSheet::choose(std::size_t index) {
    std::weak_ptr<EXSpotMenuSheet> weak = std::static_pointer_cast<EXSpotMenuSheet>(shared_from_this());
    Keelbase::KeelbaseAlert::dismissEnd(
        [weak, index] {
            auto sheet = weak.lock();
            // The list is read again after the delay and may have shrunk since the tap, so the
            // index is checked once more. The callback may also be unset. In either case the
            // choice is dropped without a report.
            if (!sheet || index >= sheet->sudokudatas.size() || !sheet->menuItemCallback) return;
            sheet->menuItemCallback(sheet->sudokudatas[index]->action);
        },
        kChoiceDelay);
}

void EXSpotMenuSheet::dismiss() {
    Keelbase::KeelbaseAlert::dismiss();
}

platform::CGSize EXSpotMenuSheet::intrinsicContentSize() const {
    // Rounds up to whole rows: 4 entries give (4 + 3) / 4 = 1 row, 5 give 2, and none give 0.
    const auto rows = static_cast<platform::CGFloat>((sudokudatas.size() + kMenuColumns - 1) / kMenuColumns);
    // Gaps lie between rows only, so two rows take 140 + 20 = 160. The lower bound of 0 keeps an
    // empty sheet from getting a negative gap.
    const platform::CGFloat grid = rows * kMenuItemHeight + std::max<platform::CGFloat>(0, rows - 1) * kMenuRowGap;
    const platform::CGFloat height = kMenuGridTop + grid + 55 + EXAppUIDefines::bottomSafeAreaInset();
    // One row needs 65 + 70 + 55 = 190 plus the safe area, so without a bottom inset the minimum
    // of 220 applies.
    return {frame().size.width, std::max<platform::CGFloat>(height, 220)};
}

void EXSpotMenuSheet::layoutSubviews() {
    // The base layout runs first, and the rounding is repeated at each layout so that it follows
    // the current bounds.
    platform::UIView::layoutSubviews();
    Keelbase::roundCorners(*this, platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight, 10);
}

}  // namespace Tradehall
