#include "keelbase/ui/extensions/UILabelEx.hpp"

#include "keelbase/foundation/ThemeFont.hpp"

namespace Keelbase {

namespace {
void style(platform::UILabel& label, platform::CGFloat size, platform::UIFontWeight weight) {
    label.setFont(UIFontEx::fontWith(size, weight));
}
}  // namespace

using W = platform::UIFontWeight;

void bodyRegular(platform::UILabel& label) {
    style(label, 14, W::regular);
}
void bodyBold(platform::UILabel& label) {
    style(label, 14, W::medium);
}
void h1Medium(platform::UILabel& label) {
    style(label, 28, W::medium);
}
void h2Medium(platform::UILabel& label) {
    style(label, 24, W::medium);
}
void headBold(platform::UILabel& label) {
    style(label, 16, W::medium);
}
void headRegular(platform::UILabel& label) {
    style(label, 16, W::regular);
}
void secondaryBold(platform::UILabel& label) {
    style(label, 12, W::medium);
}
void secondaryRegular(platform::UILabel& label) {
    style(label, 12, W::regular);
}
void minimumBold(platform::UILabel& label) {
    style(label, 10, W::medium);
}
void minimumRegular(platform::UILabel& label) {
    style(label, 10, W::regular);
}

}  // namespace Keelbase
