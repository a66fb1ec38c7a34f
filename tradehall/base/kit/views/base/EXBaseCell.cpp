/*
 * Gives code-built cells their plain look in the constructor and leaves the hooks to
 * `finishCreation`, since virtual calls from a constructor would not reach the subclass.
 */
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Tradehall {

EXBaseCell::EXBaseCell(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    setBackgroundColor(Keelbase::ThemeView::bg());
}

void EXBaseCell::setSelectedAnimated(bool selected, bool animated) {
    platform::UITableViewCell::setSelectedAnimated(selected, animated);
    // Set again so that a style changed since construction does not outlast a selection.
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
}

void EXBaseCell::didMoveToSuperview() {
    platform::UITableViewCell::didMoveToSuperview();
    finishCreation();
}

void EXBaseCell::finishCreation() {
    if (created_) return;
    // Marked before the hooks run, so a hook that re-enters here does not start them twice.
    created_ = true;
    onCreate();
    onBind();
}

}  // namespace Tradehall
