#pragma once

#include "platform/ui/UILabel.hpp"

namespace Keelbase {

// Label styles: each sets only the font (the theme face of the weight at the
// size, else the system font), never the colour. The "Bold" styles are the
// medium weight.
void bodyRegular(platform::UILabel& label);       // regular 14
void bodyBold(platform::UILabel& label);          // medium 14
void h1Medium(platform::UILabel& label);          // medium 28
void h2Medium(platform::UILabel& label);          // medium 24
void headBold(platform::UILabel& label);          // medium 16
void headRegular(platform::UILabel& label);       // regular 16
void secondaryBold(platform::UILabel& label);     // medium 12
void secondaryRegular(platform::UILabel& label);  // regular 12
void minimumBold(platform::UILabel& label);       // medium 10
void minimumRegular(platform::UILabel& label);    // regular 10

}  // namespace Keelbase
