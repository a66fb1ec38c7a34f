#include "tradehall/base/kit/fields/EXTextFieldStyle.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/EditingHighlight.hpp"
#include "platform/core/AppContext.hpp"

namespace Tradehall {

namespace {

struct SharedFieldStyle {
    std::shared_ptr<EXTextFieldStyle> style = EXTextFieldStyle::create();
};

}  // namespace

EXTextFieldStyle::EXTextFieldStyle() : highlightColor(Keelbase::ThemeView::highlight()) {}

std::shared_ptr<EXTextFieldStyle> EXTextFieldStyle::create() {
    return std::make_shared<EXTextFieldStyle>();
}

const std::shared_ptr<EXTextFieldStyle>& EXTextFieldStyle::shared() {
    return platform::AppContext::current().get<SharedFieldStyle>().style;
}

void EXTextFieldStyle::bind(const std::shared_ptr<platform::UITextField>& input,
                            const std::shared_ptr<platform::UIView>& view, bool borderMode) {
    std::weak_ptr<EXTextFieldStyle> weakSelf = shared_from_this();
    Keelbase::EditingHighlightColors colors{[weakSelf] {
                                                auto self = weakSelf.lock();
                                                return self ? self->highlightColor : Keelbase::ThemeView::highlight();
                                            },
                                            [] { return Keelbase::ThemeView::border(); },
                                            [] { return Keelbase::ThemeTextField::seperator(); }};
    Keelbase::bindEditingHighlight(input, view, borderMode, std::move(colors), weakSelf, disposebg);
}

}  // namespace Tradehall
