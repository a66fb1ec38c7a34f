#pragma once

#include <memory>
#include <string>

#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "swap/models/EXContractOrderEnums.hpp"

namespace platform {
class UIControl;
class UILabel;
class UITableViewCell;
}  // namespace platform

// The pieces the order cells share.
namespace Swap {

class SLSwapHorDetailView;

// The cell and its content on the card colour, without a selection highlight.
void orderCellCard(platform::UITableViewCell& cell);
std::shared_ptr<platform::UILabel> orderCellLabel(const platform::UIFontPtr& font, const platform::UIColorPtr& color,
                                                  platform::NSTextAlignment alignment = platform::NSTextAlignment::left);
// A small tag: highlight text on the "main3" colour, rounded by 2.
std::shared_ptr<platform::UILabel> orderCellTag(const std::string& text);
// A title and value row with its title in the secondary bold font.
std::shared_ptr<SLSwapHorDetailView> orderDetailRow(const std::string& title);
// The source marker: a label ("--") and the instructions icon 5 to its right.
std::shared_ptr<platform::UIControl> orderSourceMarker();
// Buying ways in the rise colour, selling ways in the fall colour.
platform::UIColorPtr orderWayColor(BTContractOrderWay way);

}  // namespace Swap
