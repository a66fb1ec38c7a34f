/*
 * Shows three texts side by side in one row. create() adds the labels and pins them to equal
 * widths; later calls can swap that layout for weighted widths or for just the two outer labels.
 * Each layout method remakes the constraints of the labels it keeps, so the last one called
 * decides the arrangement. Texts, fonts and colours are set separately and do not touch the
 * constraints.
 */
#include "swap/ui/EXShorizontalThreeLabelView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"

namespace Swap {

using namespace platform;
using constraints::ConstraintMaker;
using constraints::of;

// Colours are only switched on here: a false entry leaves its label as it is and does not restore
// the normal colour. With {true, false, false} just the first label changes. The pointers for true
// entries must not be null.
void highlightLabels(const std::array<platform::UILabel*, 3>& labels, std::array<bool, 3> highlight) {
    for (std::size_t i = 0; i < 3; ++i)
        if (highlight[i]) labels[i]->setTextColor(Keelbase::ThemeLabel::colorLite());
}

std::shared_ptr<EXShorizontalThreeLabelView> EXShorizontalThreeLabelView::create(EXShorizontalThreeLabelViewUser user) {
    auto row = std::make_shared<EXShorizontalThreeLabelView>(user);
    // The labels need their superview before pinEqual(), whose constraints refer to it.
    for (const auto& label : {row->firstLabel, row->secondLabel, row->thirdLabel}) row->addSubview(label);
    row->pinEqual();
    return row;
}

EXShorizontalThreeLabelView::EXShorizontalThreeLabelView(EXShorizontalThreeLabelViewUser user)
    : UIView(CGRect{}), firstLabel(getLabel(user)), secondLabel(getLabel(user)), thirdLabel(getLabel(user)) {
    setBackgroundColor(Keelbase::ThemeView::bg());
    // The first label keeps the alignment it was created with; only the other two are set.
    secondLabel->setTextAlignment(NSTextAlignment::left);
    thirdLabel->setTextAlignment(NSTextAlignment::right);
}

std::shared_ptr<UILabel> EXShorizontalThreeLabelView::getLabel(EXShorizontalThreeLabelViewUser user) {
    auto label = UILabel::create();
    Keelbase::extUseAutoLayout(*label);
    label->setTextColor(Keelbase::ThemeLabel::colorMedium());
    label->setFont(user == EXShorizontalThreeLabelViewUser::cell ? Keelbase::ThemeFont::BodyRegular()
                                                                 : Keelbase::ThemeFont::SecondaryRegular());
    return label;
}

void EXShorizontalThreeLabelView::pinEqual() {
    // The first and second labels take the width of the third, and the second fills the space
    // between its neighbours, so the insets settle all three. In a row 330 wide, 15 at each end
    // leaves 300, or 100 for each label.
    constraints::remakeConstraints(firstLabel, [this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().bottom().equalToSuperview();
        make.width().equalTo(thirdLabel);
    });
    constraints::remakeConstraints(secondLabel, [this](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().equalTo(of(firstLabel).right());
        make.right().equalTo(of(thirdLabel).left());
        make.width().equalTo(thirdLabel);
    });
    constraints::remakeConstraints(thirdLabel, [](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.top().bottom().equalToSuperview();
    });
}

void EXShorizontalThreeLabelView::setData(const std::string& left, const std::string& middle,
                                          const std::string& right) {
    firstLabel->setText(left);
    secondLabel->setText(middle);
    thirdLabel->setText(right);
}

void EXShorizontalThreeLabelView::config(std::shared_ptr<UIColor> titleColor, UIFontPtr font) {
    // This replaces the colour of all three labels, highlighted ones included, so setHighlight()
    // has to come after it to be seen.
    for (const auto& label : {firstLabel, secondLabel, thirdLabel}) {
        label->setTextColor(titleColor);
        label->setFont(font);
    }
}

void EXShorizontalThreeLabelView::setHighlight(std::array<bool, 3> highlight) {
    highlightLabels({firstLabel.get(), secondLabel.get(), thirdLabel.get()}, highlight);
}

void EXShorizontalThreeLabelView::hideMiddleLabel() {
    // Remaking without a width drops the tie to the third label, so the outer labels are no longer
    // forced to be equally wide.
    constraints::remakeConstraints(firstLabel, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().bottom().equalToSuperview();
    });
    // Hiding a view does not switch off its constraints. Left in place, they would still join the
    // outer labels through the hidden one.
    constraints::removeConstraints(secondLabel);
    secondLabel->setHidden(true);
    constraints::remakeConstraints(thirdLabel, [](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.top().bottom().equalToSuperview();
    });
}

// The three widths fill the whole row while the insets take 30 more points;
// the trailing inset gives way so the weights hold.
void EXShorizontalThreeLabelView::setLabelsWeight(std::array<float, 3> weight) {
    const float sum = weight[0] + weight[1] + weight[2];
    // Dividing by a zero sum would give unusable widths, so the present layout stays as it is.
    if (sum == 0) return;
    const auto self = shared_from_this();
    constraints::remakeConstraints(firstLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().bottom().equalToSuperview();
        // Only the proportions count: {2, 1, 1} and {4, 2, 2} both give a half and two quarters,
        // which in a row 400 wide is 200, 100 and 100. The share is taken of the whole row, not of
        // the space between the insets.
        make.width().equalTo(self).multipliedBy(weight[0] / sum);
    });
    constraints::remakeConstraints(secondLabel, [&](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().equalTo(of(firstLabel).right());
        make.right().equalTo(of(thirdLabel).left());
        make.width().equalTo(self).multipliedBy(weight[1] / sum);
    });
    constraints::remakeConstraints(thirdLabel, [&](ConstraintMaker& make) {
        // The width constraints keep their default priority, so when not everything fits it is
        // this low-priority inset that is broken and not the proportions.
        make.right().equalToSuperview().offset(-15).priority(250);
        make.width().equalTo(self).multipliedBy(weight[2] / sum);
        make.top().bottom().equalToSuperview();
    });
}

}  // namespace Swap
