/*
 * Builds a bar as wide as the device and 44 points high that shows the network error between two
 * images, under a button that covers it all and calls `checkNetAction`. Cells come from `create`,
 * which builds the content only once a shared pointer owns the cell. A separate function opens the
 * application's settings.
 */
#include "keelbase/ui/lists/EXEmptyNetworkCell.hpp"

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace Keelbase {

using constraints::ConstraintMaker;

void openApplicationSettings() {
    const std::string url = platform::UIApplicationURLs::openSettingsURLString;
    // With no settings address, or one that cannot be opened, the call ends without telling the
    // caller.
    if (url.empty() || !platform::UIApplicationURLs::canOpenURL(url)) return;
    platform::UIApplicationURLs::open(url);
}

// `build` takes `weak_from_this`, which is still empty inside the constructor, so it runs as a
// second step; a cell made without it has no content.
std::shared_ptr<EXEmptyNetworkCell> EXEmptyNetworkCell::create(const platform::CGRect& frame) {
    auto cell = std::make_shared<EXEmptyNetworkCell>(frame);
    cell->build();
    return cell;
}

EXEmptyNetworkCell::EXEmptyNetworkCell(const platform::CGRect& frame)
    : UIView(frame),
      bgbutton(platform::UIButton::create()),
      image1(platform::UIImageView::create()),
      titleLable(platform::UILabel::create()),
      image2(platform::UIImageView::create()) {}

void EXEmptyNetworkCell::build() {
    const auto face = extColorWithHex("FA6474", 1);
    setBackgroundColor(face);
    // Replaces the frame given to `create`, position and size alike.
    setFrame({0, 0, Device_W(), 44});

    image1->setImage(UIImageTheme::themeImageNamedFromPod("remind"));
    addSubview(image1);
    constraints::makeConstraints(image1, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.centerY().equalToSuperview();
        make.size().equalTo(platform::CGSize{14, 14});
    });

    // The font comes before the colour, which is chosen from its point size.
    titleLable->setFont(ThemeFont::BodyRegular());
    // White does not read on this red at body size.
    titleLable->setTextColor(titleColorOn(face, titleLable->font()->pointSize()));
    titleLable->setText(EXUIDatasource::shared().networkError);
    addSubview(titleLable);
    constraints::makeConstraints(titleLable, [this](ConstraintMaker& make) {
        // The words start 35 points from the left: 16 to the image, 14 for its width and 5
        // between.
        make.left().equalTo(constraints::of(image1).right()).offset(5);
        make.centerY().equalToSuperview();
    });

    image2->setImage(UIImageTheme::themeImageNamedFromPod("enterwhite"));
    addSubview(image2);
    constraints::makeConstraints(image2, [](ConstraintMaker& make) {
        // The width is read once, here: at 375 points the image runs from 347 to 353, 22 short of
        // the right edge.
        make.left().equalToSuperview().offset(Device_W() - 28);
        make.centerY().equalToSuperview();
        make.width().equalTo(6);
        make.height().equalTo(10);
    });

    // Last, so that it lies over everything and takes every tap.
    std::weak_ptr<platform::UIView> weak = weak_from_this();
    // The cell owns the button and the button its handler, so a strong capture would keep the cell
    // alive for good; a tap after the cell is gone does nothing.
    bgbutton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = std::static_pointer_cast<EXEmptyNetworkCell>(weak.lock())) self->checkNetAction();
        },
        platform::UIControlEventTouchUpInside);
    addSubview(bgbutton);
    constraints::makeConstraints(bgbutton, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

}  // namespace Keelbase
