/*
 * Shared building blocks for the wallet screens: coin names, labels, verification code rows, a
 * scrolling column and a way back to the assets screen. A screen first makes the column with
 * walletScrollColumn, then fills it with walletColumnParts. The parts' constraints give the column
 * its height, and each layout pass of the column copies its size into the scroll view.
 */
#include "tradehall/assets/deposits/EXWalletSupport.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/assets/EXAssetsVc.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"

namespace Tradehall {

namespace {

// Constraints place a scroll view's parts but do not size what it scrolls:
// the column hands its own size over whenever it changes.
class WalletScrollColumn : public platform::UIView {
public:
    void layoutSubviews() override {
        platform::UIView::layoutSubviews();
        // The base layout runs first, then the size is handed over. Under a parent that is not a
        // scroll view the column does nothing more.
        if (auto scroll = std::dynamic_pointer_cast<platform::UIScrollView>(superview()))
            scroll->setContentSize(bounds().size);
    }
};

}  // namespace

std::string walletCoinName(const std::string& code) {
    return EXAppMarketManager::shared()->marketVm->coinDisplayName(code);
}

std::shared_ptr<platform::UILabel> walletLabel(const platform::UIFontPtr& font,
                                               const std::shared_ptr<platform::UIColor>& color) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

std::optional<std::string> walletCode(const std::map<std::string, std::string>& codes, const char* key) {
    // find leaves an absent key apart from a key with an empty code: the first gives nothing, the
    // second an empty string.
    auto it = codes.find(key);
    return it == codes.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::shared_ptr<EXInputSheetModel> smsCodeRow() {
    return EXInputSheetModel::make(UserInfoEntity::sharedInstance()->mobileNumber, "smsValidCode", "",
                                   Keelbase::localized("personal_text_smsCode"), SheetFieldItemlStyle::sms, false,
                                   platform::UIKeyboardType::numberPad, "", "");
}

// Same row as for the phone, but with the e-mail address as destination and "emailValidCode" as
// its key, so both codes can sit in one form without overwriting each other.
std::shared_ptr<EXInputSheetModel> emailCodeRow() {
    return EXInputSheetModel::make(UserInfoEntity::sharedInstance()->email, "emailValidCode", "",
                                   Keelbase::localized("personal_text_mailCode"), SheetFieldItemlStyle::sms, false,
                                   platform::UIKeyboardType::numberPad, "", "");
}

std::shared_ptr<platform::UIView> walletScrollColumn(const std::shared_ptr<platform::UIScrollView>& scroll,
                                                     platform::CGFloat width) {
    auto column = std::make_shared<WalletScrollColumn>();
    // The column needs its superview before the constraints below can refer to it.
    scroll->addSubview(column);
    constraints::makeConstraints(column, [&](constraints::ConstraintMaker& make) {
        // No height or bottom is set here; until parts are chained from top to bottom, nothing in
        // these constraints decides how tall the column is.
        make.top().left().equalToSuperview();
        make.width().equalTo(width);
    });
    return column;
}

std::vector<std::shared_ptr<constraints::Constraint>> walletColumnParts(
    const std::shared_ptr<platform::UIView>& column, const std::vector<std::shared_ptr<platform::UIView>>& parts,
    platform::CGFloat top, platform::CGFloat gap, platform::CGFloat inset, platform::CGFloat bottom) {
    // With top 10, gap 8 and bottom 20, two parts 40 and 30 high make the column 10 + 40 + 8 + 30
    // + 20 = 108 high.
    std::vector<std::shared_ptr<constraints::Constraint>> tops;
    std::shared_ptr<platform::UIView> above;
    for (const auto& part : parts) {
        column->addSubview(part);
        constraints::makeConstraints(part, [&](constraints::ConstraintMaker& make) {
            make.left().equalToSuperview().offset(inset);
            // Offsets count rightwards and downwards, so the right and bottom insets are negated
            // to move inwards.
            make.right().equalToSuperview().offset(-inset);
        });
        // The top constraint is made in a call of its own, so front() is that constraint and
        // nothing else. Keeping its place in tops equal to the part's place in parts lets a caller
        // adjust the space above a chosen part.
        tops.push_back(constraints::makeConstraints(part, [&](constraints::ConstraintMaker& make) {
                           if (above)
                               make.top().equalTo(constraints::of(above).bottom()).offset(gap);
                           else
                               make.top().equalToSuperview().offset(top);
                       }).front());
        above = part;
    }
    // After the loop above is the last part; tying it to the column's end closes the chain. With
    // no parts there is nothing to tie and the answer is empty.
    if (above)
        constraints::makeConstraints(
            above, [&](constraints::ConstraintMaker& make) { make.bottom().equalToSuperview().offset(-bottom); });
    return tops;
}

void popToAssetsOrRoot(platform::UINavigationController* nav) {
    if (!nav) return;
    for (const auto& screen : nav->viewControllers()) {
        if (std::dynamic_pointer_cast<EXAssetsVc>(screen)) {
            nav->popToViewController(screen, true);
            // Leaving here keeps the pop to root below from running as well; that one is only for
            // a stack without an assets screen.
            return;
        }
    }
    nav->popToRootViewControllerAnimated(true);
}

}  // namespace Tradehall
