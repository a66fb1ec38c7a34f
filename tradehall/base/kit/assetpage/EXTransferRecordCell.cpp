#include "tradehall/base/kit/assetpage/EXTransferRecordCell.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

constexpr double kColumnGap = 10;
constexpr double kOuterColumnShare = 0.3;

std::shared_ptr<platform::UILabel> columnLabel(platform::NSTextAlignment alignment, bool title) {
    auto label = platform::UILabel::create();
    label->setFont(title ? Keelbase::ThemeFont::SecondaryRegular() : Keelbase::ThemeFont::BodyRegular());
    label->setTextColor(title ? Keelbase::ThemeLabel::colorMedium() : Keelbase::ThemeLabel::colorLite());
    label->setTextAlignment(alignment);
    return label;
}

// Three columns across `parent`, 15 points in from its sides. The outer two
// take at most 30% of the width each and wrap (a time breaks between date and
// hour, a long direction between its words); the middle one is centred while
// they leave room, and otherwise moves aside, so no column runs into the next;
// it keeps its whole width, and the column after it wraps.
void placeColumns(const std::shared_ptr<platform::UIView>& parent, const std::shared_ptr<platform::UILabel>& left,
                  const std::shared_ptr<platform::UILabel>& middle, const std::shared_ptr<platform::UILabel>& right) {
    for (const auto& label : {left, middle, right}) parent->addSubview(label);
    Keelbase::holdTitleBesideValue(*middle, *right);
    for (const auto& outer : {left, right}) {
        outer->setNumberOfLines(0);
        constraints::makeConstraints(outer, [&](ConstraintMaker& make) {
            make.width().lessThanOrEqualTo(constraints::of(parent).width()).multipliedBy(kOuterColumnShare);
        });
    }
    constraints::makeConstraints(left, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().bottom().equalToSuperview();
    });
    constraints::makeConstraints(middle, [&](ConstraintMaker& make) {
        make.centerX().equalToSuperview().priority(platform::UILayoutPriorityDefaultLow);
        make.left().greaterThanOrEqualTo(constraints::of(left).right()).offset(kColumnGap);
        make.right().lessThanOrEqualTo(constraints::of(right).left()).offset(-kColumnGap);
        make.top().bottom().equalToSuperview();
    });
    constraints::makeConstraints(right, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.top().bottom().equalToSuperview();
    });
}

}  // namespace

void EXTransferRecordCell::onCreate() {
    timeLab = columnLabel(platform::NSTextAlignment::left, false);
    amountLab = columnLabel(platform::NSTextAlignment::center, false);
    typeLab = columnLabel(platform::NSTextAlignment::right, false);
    auto row = platform::UIView::create();
    contentView()->addSubview(row);
    constraints::makeConstraints(row, [&](ConstraintMaker& make) {
        make.edges().equalToSuperview();
        // Gives way while the table still holds the row at its estimated height.
        make.height().equalTo(48).priority(999);
    });
    placeColumns(row, timeLab, amountLab, typeLab);
}

void EXTransferRecordCell::show(const EXTransferRecordTexts& texts) {
    timeLab->setText(texts.time);
    amountLab->setText(texts.amount);
    typeLab->setText(texts.direction);
}

std::shared_ptr<EXTransferRecordSectionHeader> EXTransferRecordSectionHeader::create() {
    auto header = std::make_shared<EXTransferRecordSectionHeader>();
    placeColumns(header, header->leftILab, header->middleLab, header->rightLab);
    return header;
}

EXTransferRecordSectionHeader::EXTransferRecordSectionHeader()
    : leftILab(columnLabel(platform::NSTextAlignment::left, true)),
      middleLab(columnLabel(platform::NSTextAlignment::center, true)),
      rightLab(columnLabel(platform::NSTextAlignment::right, true)) {
    setBackgroundColor(Keelbase::ThemeView::bg());
}

}  // namespace Tradehall
