/*
 * Puts the input and the unit label into the bordered box, then connects the input to this field
 * as its delegate.
 */
#include "swap/ui/EXSNewBorderField.hpp"

#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

void EXSNewBorderField::setSubView() {
    styleLabels();
    addSubview(bgView);
    bgView->addSubview(input);
    bgView->addSubview(unitLabel);
    Keelbase::extUseAutoLayout(*input);
    Keelbase::extUseAutoLayout(*unitLabel);
    constraints::makeConstraints(bgView, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    constraints::makeConstraints(input, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(10);
        make.top().equalToSuperview().offset(8);
        make.bottom().equalToSuperview().offset(-8);
    });
    // The label ends 10 points before the box's right edge and starts 10 after the input, so a
    // wider unit leaves the input less room.
    constraints::makeConstraints(unitLabel, [this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-10);
        make.left().equalTo(of(input).right()).offset(10);
        make.centerY().equalToSuperview();
    });
    bindInput(*this, std::static_pointer_cast<EXSNewBorderField>(shared_from_this()));
    // asDelegate uses shared_from_this, so a shared_ptr must already own the field here.
    input->setDelegate(asDelegate());
}

}  // namespace Swap
