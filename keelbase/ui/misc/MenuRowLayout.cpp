/*
 * Makes a row's five loose views its subviews and pins them with constraints, using the text label
 * as the vertical reference for arrow and icon, while hasIcon picks one of two label layouts.
 */
#include "keelbase/ui/misc/MenuRowLayout.hpp"

#include <initializer_list>

#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace Keelbase {

using constraints::ConstraintMaker;
using constraints::of;

void layoutMenuRow(platform::UIView& row, const MenuRowParts& parts, bool hasIcon) {
    // Adding comes before any constraint because equalToSuperview needs a superview. The order is
    // also the stacking order: the button goes in first, so the text, icon and arrow draw over its
    // background.
    for (const std::shared_ptr<platform::UIView>& view : std::initializer_list<std::shared_ptr<platform::UIView>>{
             parts.bgBtn, parts.seprator, parts.imgV, parts.label, parts.arrowIcon}) {
        row.addSubview(view);
    }
    const auto& label = parts.label;
    constraints::makeConstraints(parts.bgBtn, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    constraints::makeConstraints(parts.seprator, [](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(0.5);
    });
    constraints::makeConstraints(parts.arrowIcon, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-12);
        make.width().equalTo(7);
        make.height().equalTo(9);
        make.centerY().equalTo(of(label).centerY());
    });
    if (hasIcon) {
        constraints::makeConstraints(parts.imgV, [&](ConstraintMaker& make) {
            make.left().equalToSuperview().offset(16);
            make.width().equalTo(20);
            make.centerY().equalTo(of(label).centerY());
        });
        constraints::makeConstraints(label, [](ConstraintMaker& make) {
            make.left().equalToSuperview().offset(45);
            // In a row 200 wide the right edge asks for 145 points (45 to 190), so the cap wins
            // and the label ends at 145; in a row 140 wide it gets 85.
            make.width().lessThanOrEqualTo(100);
            // A row wider than the text's 100 points keeps the cap: the right edge gives way.
            make.right().equalToSuperview().offset(-10).priority(750);
            make.centerY().equalToSuperview();
            make.height().equalTo(20);
        });
    } else {
        // No width or right edge is set here, so the label takes its width from its text.
        constraints::makeConstraints(label, [](ConstraintMaker& make) {
            make.left().equalToSuperview().offset(12);
            make.centerY().equalToSuperview();
            make.height().equalTo(20);
        });
    }
}

}  // namespace Keelbase
