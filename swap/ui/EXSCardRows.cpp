#include "swap/ui/EXSCardRows.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "swap/ui/EXAlert.hpp"

namespace Swap {

namespace {

std::shared_ptr<platform::UILabel> cardLabel(const std::shared_ptr<platform::UIFont>& font,
                                             const platform::UIColorPtr& colour,
                                             std::optional<platform::NSTextAlignment> alignment) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(colour);
    if (alignment) label->setTextAlignment(*alignment);
    label->setNumberOfLines(0);
    return label;
}

}  // namespace

void EXSCardRows::place(platform::UIView& card, const EXSCardLook& look) {
    container = platform::UIStackView::create();
    container->setAxis(platform::UILayoutConstraintAxis::vertical);
    container->setDistribution(platform::UIStackViewDistribution::fill);
    container->setBackgroundColor(look.stack);
    titleContainer = platform::UIView::create();
    contentContainer = platform::UIView::create();
    bottomContainer = platform::UIView::create();
    titleLabel = cardLabel(look.titleFont, look.titleColour, look.titleAlignment);
    contentLabel = cardLabel(look.contentFont, look.contentColour, look.contentAlignment);

    card.setBackgroundColor(Keelbase::ThemeView::alertBg());
    card.addSubview(container);
    auto self = card.shared_from_this();
    constraints::of(container).makeConstraints([&](constraints::ConstraintMaker& make) { make.edges().equalTo(self); });
    container->addArrangedSubview(titleContainer);
    container->addArrangedSubview(contentContainer);
    container->addArrangedSubview(bottomContainer);
    titleContainer->addSubview(titleLabel);
}

void closeThenReport(const std::function<void(int)>& callback, int value, double delay) {
    platform::DispatchQueue::main().asyncAfter(delay, [callback, value] {
        if (callback) callback(value);
    });
    EXAlert::dismiss();
}

}  // namespace Swap
