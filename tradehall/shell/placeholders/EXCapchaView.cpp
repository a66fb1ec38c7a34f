#include "tradehall/shell/placeholders/EXCapchaView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Tradehall {

std::shared_ptr<EXCapchaView> EXCapchaView::create() {
    return std::make_shared<EXCapchaView>();
}

EXCapchaView::EXCapchaView() {
    setBackgroundColor(Keelbase::ThemeView::bg());
}

}  // namespace Tradehall
