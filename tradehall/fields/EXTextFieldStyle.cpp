#include "tradehall/fields/EXTextFieldStyle.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/core/NoDestructor.hpp"
#include "platform/ui/CALayer.hpp"

namespace Tradehall {

namespace {
std::shared_ptr<EXTextFieldStyle>& fieldStyleSlot() {
    static platform::NoDestructor<std::shared_ptr<EXTextFieldStyle>> style;
    return *style;
}
}  // namespace

EXTextFieldStyle::EXTextFieldStyle() : highlightColor(Keelbase::ThemeView::highlight()) {}

std::shared_ptr<EXTextFieldStyle> EXTextFieldStyle::create() {
    return std::make_shared<EXTextFieldStyle>();
}

const std::shared_ptr<EXTextFieldStyle>& EXTextFieldStyle::shared() {
    auto& slot = fieldStyleSlot();
    if (!slot) slot = create();
    return slot;
}

void EXTextFieldStyle::resetShared() {
    fieldStyleSlot().reset();
}

void EXTextFieldStyle::bind(const std::shared_ptr<platform::UITextField>& input,
                            const std::shared_ptr<platform::UIView>& view, bool borderMode) {
    std::weak_ptr<EXTextFieldStyle> weakSelf = shared_from_this();
    std::weak_ptr<platform::UIView> weakView = view;
    rx::ui::controlEvent(input, platform::UIControlEventEditingDidBegin)
        .subscribe([weakSelf, weakView, borderMode](const rx::Unit&) {
            auto self = weakSelf.lock();
            auto target = weakView.lock();
            if (!self || !target) return;
            if (borderMode) {
                target->layer()->setBorderColor(self->highlightColor);
            } else {
                target->setBackgroundColor(self->highlightColor);
            }
        })
        .disposed(disposebg);
    rx::ui::controlEvent(input, platform::UIControlEventEditingDidEnd)
        .subscribe([weakSelf, weakView, borderMode](const rx::Unit&) {
            auto self = weakSelf.lock();
            auto target = weakView.lock();
            if (!self || !target) return;
            if (borderMode) {
                target->layer()->setBorderColor(Keelbase::ThemeView::border());
            } else {
                target->setBackgroundColor(Keelbase::ThemeTextField::seperator());
            }
        })
        .disposed(disposebg);
}

}  // namespace Tradehall
