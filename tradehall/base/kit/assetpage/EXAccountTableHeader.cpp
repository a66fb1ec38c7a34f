/*
 * Builds the headers of the account pages in code. Each create registers a builder under its
 * class's name once, then has NibBaseView make the view. The builder creates the subviews, stores
 * them in the header's public fields and returns the content view that holds them. The onCreate
 * overrides style those subviews and skip the styling when fields they need are null. Figures are
 * not set here.
 */
#include "tradehall/base/kit/assetpage/EXAccountTableHeader.hpp"

#include <mutex>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/models/EXContractAccountModel.hpp"
#include "tradehall/base/kit/assetpage/EXAssetToolBar.hpp"
#include "tradehall/base/kit/assetpage/EXAssetsInfoView.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;

std::shared_ptr<EXAccountTableHeader> EXAccountTableHeader::create() {
    // call_once makes threads that arrive together wait for one registration, so no create goes on
    // before the builder is in place.
    static std::once_flag once;
    std::call_once(once, [] {
        // A builder already registered under this name is kept, so another layout can take over if
        // it is registered before the first create.
        if (NibBaseView::hasNib("EXAccountTableHeader")) return;
        // The summary, the tool bar under it, an 8-point spacer at the bottom.
        NibBaseView::registerNib("EXAccountTableHeader", [](NibBaseView& owner) {
            // The cast is unchecked, so this name may be used only to create an
            // EXAccountTableHeader.
            auto& header = static_cast<EXAccountTableHeader&>(owner);
            auto content = platform::UIView::create();
            header.assetsInfoView = EXAssetsInfoView::create();
            header.toolBar = EXAssetToolBar::create();
            header.spaceView = platform::UIView::create();
            content->addSubview(header.assetsInfoView);
            content->addSubview(header.toolBar);
            content->addSubview(header.spaceView);
            constraints::makeConstraints(header.assetsInfoView, [&](ConstraintMaker& make) {
                make.left().right().top().equalTo(content);
                make.height().equalTo(84);
            });
            constraints::makeConstraints(header.toolBar, [&](ConstraintMaker& make) {
                make.left().right().equalTo(content);
                make.top().equalTo(constraints::of(header.assetsInfoView).bottom());
                make.height().equalTo(64);
            });
            constraints::makeConstraints(header.spaceView, [&](ConstraintMaker& make) {
                make.left().right().bottom().equalTo(content);
                // The spacer hangs from the bottom and not from the tool bar. A frame of 84 + 64 +
                // 8 = 156 points therefore leaves neither a gap nor an overlap between them.
                make.height().equalTo(8);
            });
            return content;
        });
    });
    return NibBaseView::create<EXAccountTableHeader>();
}

void EXAccountTableHeader::onCreate() {
    // Null when the builder in use did not set it.
    if (spaceView) spaceView->setBackgroundColor(Keelbase::UIColorEx().named("fill3"));
}

std::shared_ptr<EXContractTableHeader> EXContractTableHeader::create() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (NibBaseView::hasNib("EXContractTableHeader")) return;
        // Three columns, a caption over each value.
        NibBaseView::registerNib("EXContractTableHeader", [](NibBaseView& owner) {
            auto& header = static_cast<EXContractTableHeader&>(owner);
            auto content = platform::UIView::create();
            header.balanceLabel = platform::UILabel::create();
            header.marginLabel = platform::UILabel::create();
            header.positionMargin = platform::UILabel::create();
            header.balanceValue = platform::UILabel::create();
            header.marginValue = platform::UILabel::create();
            header.positionValue = platform::UILabel::create();
            const std::pair<std::shared_ptr<platform::UILabel>, std::shared_ptr<platform::UILabel>> columns[] = {
                {header.balanceLabel, header.balanceValue},
                {header.marginLabel, header.marginValue},
                {header.positionMargin, header.positionValue}};
            // The caption of the column before. It is null for the first column, which is how the
            // loop knows to start from the content's left edge.
            std::shared_ptr<platform::UIView> left;
            for (const auto& column : columns) {
                // Named copies: lambdas cannot capture structured bindings on every compiler.
                const auto& caption = column.first;
                const auto& value = column.second;
                content->addSubview(caption);
                content->addSubview(value);
                constraints::makeConstraints(caption, [&](ConstraintMaker& make) {
                    make.top().equalTo(content).offset(12);
                    if (left) {
                        make.left().equalTo(constraints::of(left).right());
                        // Widths are only tied to each other here; the pin after the loop gives
                        // them a size. A content width of 392 makes each column (392 - 16 - 16) /
                        // 3 = 120.
                        make.width().equalTo(left);
                    } else {
                        make.left().equalTo(content).offset(16);
                    }
                });
                constraints::makeConstraints(value, [&](ConstraintMaker& make) {
                    make.top().equalTo(constraints::of(caption).bottom()).offset(6);
                    // A value takes both edges from its caption, so a long amount does not widen
                    // its column.
                    make.left().right().equalTo(caption);
                });
                // Moved on only after the column's constraints are made, because the caption's
                // closure reads left by reference.
                left = caption;
            }
            // After the loop left is the last caption. Without this pin the equal widths would
            // have no fixed size.
            constraints::makeConstraints(left,
                                         [&](ConstraintMaker& make) { make.right().equalTo(content).offset(-16); });
            return content;
        });
    });
    return NibBaseView::create<EXContractTableHeader>();
}

EXContractTableHeader::~EXContractTableHeader() = default;

void EXContractTableHeader::onCreate() {
    // Made before the label check, so the model exists even when the styling below is skipped.
    accountModel = std::make_shared<EXContractAccountModel>();
    const std::pair<std::shared_ptr<platform::UILabel>, const char*> captions[] = {
        {balanceLabel, "withdraw_text_available"},
        {marginLabel, "contract_text_orderMargin"},
        {positionMargin, "contract_text_positionMargin"}};
    // One missing label leaves them all unstyled; in return the loops below can use every label
    // without a check.
    for (const auto& label : {balanceLabel, marginLabel, positionMargin, balanceValue, marginValue, positionValue})
        if (!label) return;
    for (const auto& [label, key] : captions) {
        label->setTextColor(Keelbase::ThemeLabel::colorMedium());
        label->setFont(Keelbase::ThemeFont::SecondaryRegular());
        label->setText(LanguageTools::getString(key));
    }
    for (const auto& value : {balanceValue, marginValue, positionValue}) {
        value->setTextColor(Keelbase::ThemeLabel::colorLite());
        value->setFont(Keelbase::ThemeFont::BodyMedium());
    }
}

}  // namespace Tradehall
