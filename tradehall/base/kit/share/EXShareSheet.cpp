/*
 * Shows a share card with one button over the key window and turns the card into a picture for the
 * album or the system share sheet. `showShareDialog` reads the request, fills the card, installs
 * the callback and adds the sheet; a tap on the background closes it again. The button's action
 * takes the sheet off the window and, after a short delay, moves the card to a larger host view,
 * renders it and passes the picture to the callback. Sheets must be made through `create`, because
 * building needs shared ownership.
 */
#include "tradehall/base/kit/share/EXShareSheet.hpp"

#include <algorithm>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/PhotoAlbum.hpp"
#include "platform/services/UIActivityViewController.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"
#include "tradehall/base/kit/share/EXShareView.hpp"
#include "tradehall/base/kit/share/SaveImageResult.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

constexpr double kActionDelay = 0.4;
constexpr platform::CGSize kCardSize{280, 500};
// The picture is laid out at this size, not at the 280 by 500 of the card on screen.
constexpr platform::CGSize kCaptureSize{375, 667};

// The background tap closes the sheet; a touch on the button stays with it.
class LeaveButtonsAlone : public platform::UIGestureRecognizerDelegate {
public:
    bool shouldReceiveTouch(platform::UIGestureRecognizer&, const platform::UITouch& touch) override {
        // Walks up from the touched view, since a touch on the button may land on a label or image
        // inside it. A control found on the way keeps the tap from closing the sheet.
        for (auto view = touch.view(); view; view = view->superview())
            if (std::dynamic_pointer_cast<platform::UIControl>(view)) return false;
        return true;
    }
};

bool isNumber(std::string_view text) {
    // NaN is refused along with text that does not parse, because it has no place in the
    // comparisons that choose the prompt and the sign.
    const auto value = Keelbase::Decimal::parseExact(text);
    return value && !value->isNaN();
}

// The system share sheet with the picture alone, from the top-most screen.
void presentActivitySheet(const std::shared_ptr<platform::UIImage>& image) {
    auto top = Keelbase::AppService::topViewController();
    if (!top) return;
    auto sheet = platform::UIActivityViewController::create({platform::UIActivityItem::makeImage(image)});
    sheet->excludedActivityTypes = {platform::UIActivityType::copyToPasteboard,
                                    platform::UIActivityType::assignToContact};
    sheet->modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;
    top->presentViewController(sheet, true);
}

}  // namespace

// Picks the prompt by size, with strict bounds tested from the largest inwards; testing 5 first
// would give each larger gain `winPrompt10`. "12.5" is not above 50 or 20 but above 10, so it gets
// `winPrompt20`, and "50" itself gets `winPrompt50`. A minus sign selects the loss side, where
// "-5" gives `losePrompt5` and "-5.01" `losePrompt10`. Zero without a sign gets `winPrompt5`.
std::string shareProfitPromptKey(std::string_view p) {
    if (p.find('-') != std::string_view::npos) {
        if (Swap::lessThan(p, "-50")) return "common_share_losePrompt100";
        if (Swap::lessThan(p, "-20")) return "common_share_losePrompt50";
        if (Swap::lessThan(p, "-10")) return "common_share_losePrompt20";
        if (Swap::lessThan(p, "-5")) return "common_share_losePrompt10";
        return "common_share_losePrompt5";
    }
    if (Swap::greaterThan(p, "50")) return "common_share_winPrompt100";
    if (Swap::greaterThan(p, "20")) return "common_share_winPrompt50";
    if (Swap::greaterThan(p, "10")) return "common_share_winPrompt20";
    if (Swap::greaterThan(p, "5")) return "common_share_winPrompt10";
    return "common_share_winPrompt5";
}

std::shared_ptr<EXShareSheet> EXShareSheet::create(const platform::CGRect& frame) {
    auto sheet = std::make_shared<EXShareSheet>(frame);
    // A separate step after `make_shared`, because `shared_from_this` cannot be used inside the
    // constructor.
    sheet->build();
    return sheet;
}

EXShareSheet::EXShareSheet(const platform::CGRect& frame) : platform::UIView(frame) {}

std::shared_ptr<EXShareSheet> EXShareSheet::showShareDialog(std::string_view data) {
    auto model = makeRecordFromJson<JSShareDialogModel>(data);
    if (!model) return nullptr;
    auto window = platform::UIApplication::shared().keyWindow();
    if (!window) return nullptr;
    const auto screen = platform::UIScreen::mainScreen().bounds();
    auto sheet = create({0, 0, screen.width(), screen.height()});
    sheet->shareDialog = std::move(*model);
    // Reads the stored model, as the local one has just been moved from.
    sheet->configureContract(*sheet->shareDialog);
    // Captures nothing, so the sheet does not keep itself alive through its own callback. A
    // cancelled sheet reports a null picture and stops at the first test.
    sheet->alertCallback = [](int action, const std::shared_ptr<platform::UIImage>& image) {
        if (!image) return;
        if (action == save)
            platform::UIImageWriteToSavedPhotosAlbum(image, showSaveImageResult);
        else if (action == share)
            presentActivitySheet(image);
    };
    window->addSubview(sheet);
    return sheet;
}

void EXShareSheet::build() {
    shareV = EXShareView::create({{0, 0}, kCardSize});
    shareV->setClipsToBounds(false);
    saveBtn = EXButton::create();
    saveBtn->setSelectStyle(EXButtonStyles::defultColor);
    saveBtn->setTitle(Keelbase::localized("common_share_confirm"), platform::UIControlStateNormal);
    std::weak_ptr<EXShareSheet> weak = std::static_pointer_cast<EXShareSheet>(shared_from_this());
    saveBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickWechat();
        },
        platform::UIControlEventTouchUpInside);
    // Adds and constrains both the card and the button, so they must exist by now.
    setupViews();
    // Recognisers in UIKit do not own their delegate; the member keeps the filter alive as long as
    // the sheet.
    tapFilter_ = std::make_shared<LeaveButtonsAlone>();
    auto tap = std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->dismiss();
    });
    tap->delegate = tapFilter_;
    addGestureRecognizer(tap);
}

void EXShareSheet::setupViews() {
    setBackgroundColor(Keelbase::ThemeView::mask());
    addSubview(shareV);
    addSubview(saveBtn);
    auto sheet = shared_from_this();
    // Worked out once from the bounds at build time, so `create` needs the final frame. At a
    // height of 844 the card starts at (844 - 560) / 2 = 142 and ends at 642, with the button from
    // 682 to 726; an empty frame would give -280.
    const auto top = (bounds().height() - 476 - 84) / 2;
    of(shareV).makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalTo(sheet);
        make.top().equalTo(sheet).offset(top);
        make.width().equalTo(kCardSize.width);
        make.height().equalTo(kCardSize.height);
    });
    of(saveBtn).makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalTo(sheet);
        make.top().equalTo(of(shareV).bottom()).offset(40);
        make.width().equalTo(140);
        make.height().equalTo(44);
    });
}

const std::shared_ptr<platform::UIView>& EXShareSheet::shareBgView() {
    if (!shareBgView_) shareBgView_ = platform::UIView::create({{0, 0}, kCaptureSize});
    return shareBgView_;
}

std::shared_ptr<platform::UIImage> EXShareSheet::captureShareImage() {
    // The card moves over for good and is not put back into the sheet. Its constraints are remade
    // because the old ones tied it to the sheet. The host is in no window, so the layout pass has
    // to be forced before rendering, or the picture would show the earlier geometry.
    shareV->removeFromSuperview();
    const auto& host = shareBgView();
    host->addSubview(shareV);
    of(shareV).remakeConstraints([&](ConstraintMaker& make) { make.edges().equalTo(host); });
    shareV->applyCaptureLayout();
    host->layoutIfNeeded();
    return Swap::asImage(*shareV);
}

void EXShareSheet::configureContract(const JSShareDialogModel& model) {
    auto& card = *shareV;
    // The page sends the return in percent, the unit the card shows it in, so
    // the prompt reads the same number: a page's 12.5 is 12.50% and its
    // prompt the one for 12.5%. A rate that is no number keeps the card's
    // "--%" and says nothing.
    const std::string& rate = model.rate;
    const bool known = isNumber(rate);
    card.defineLabel->setText(known ? "\"" + Keelbase::localized(shareProfitPromptKey(rate)) + "\"" : "");
    // Starting from the label's own text lets the later `setText` run in each case and leave an
    // unknown rate unchanged.
    std::string shown = card.rateLabel->text();
    if (known) {
        shown = Keelbase::formatAmountUseDecimal(rate, "2", true, Keelbase::AmountSign::signedValue) + "%";
        // Zero counts as a gain and shows "+0.00%". Only a loss changes the colour; a gain keeps
        // the one the card was built with.
        if (Swap::greaterThanOrEqual(rate, Swap::BTZERO))
            shown = "+" + shown;
        else
            card.rateLabel->setTextColor(Keelbase::ThemekLine::down());
    }
    // Any side other than "2", an empty one included, leaves the button as the card made it.
    if (model.side == "2") {
        card.directBtn->setBackgroundColor(Keelbase::ThemekLine::down());
        card.directBtn->setTitle(Keelbase::localized("newContract_openShort"), platform::UIControlStateNormal);
    }
    card.openLabel->setText(Keelbase::localized("contract_following_trader"));
    card.rateLabel->setText(shown);
    card.swapName->setText(model.symbol);
    card.nameLabel->setText(Keelbase::localized("contract_perpetual_contract"));
    card.fairLabel->setText(Keelbase::localized("contract_last_price"));
    // The price is shown as the page sent it, with no number check or rounding.
    card.fairPrice->setText(model.avg_cost_px);
    // Goes with the trader caption set on `openLabel` above, so this label shows a name and not a
    // price.
    card.openPrice->setText(model.kol_name);
}

// Called by the sheet's one button; it asks for the general share action, which the callback from
// `showShareDialog` answers with the system share sheet.
void EXShareSheet::clickWechat() {
    scheduleAction(share);
}

void EXShareSheet::clickSave() {
    scheduleAction(save);
}

void EXShareSheet::clickCancel() {
    scheduleAction(cancel);
}

// Closes without a word to `alertCallback`, unlike `clickCancel`, which reports `cancel` after the
// delay.
void EXShareSheet::dismiss() {
    removeFromSuperview();
}

void EXShareSheet::scheduleAction(int action) {
    // The sheet leaves the window at once; the delayed work keeps it alive.
    auto self = std::static_pointer_cast<EXShareSheet>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(kActionDelay, [self, action] {
        if (action == cancel)
            self->finishCancelled();
        else
            self->finishWithAction(action);
    });
    auto window = platform::UIApplication::shared().keyWindow();
    if (!window) return;
    const auto subviews = window->subviews();
    // Looks for a sheet of this type directly under the key window, not for this one in
    // particular. With none there, the sheet stays where it is hosted.
    if (std::any_of(subviews.begin(), subviews.end(),
                    [](const auto& view) { return std::dynamic_pointer_cast<EXShareSheet>(view) != nullptr; }))
        removeFromSuperview();
}

void EXShareSheet::finishWithAction(int action) {
    // Works on the card alone, so it does not matter that the sheet may have left the window. A
    // null picture is passed on as well, which the callback has to allow for.
    auto image = captureShareImage();
    if (alertCallback) alertCallback(action, image);
}

void EXShareSheet::finishCancelled() {
    if (alertCallback) alertCallback(cancel, nullptr);
}

}  // namespace Tradehall
