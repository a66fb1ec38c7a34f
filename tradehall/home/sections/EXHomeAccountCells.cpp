/*
 * Builds the home screen's account rows for logged-in and logged-out users out of plain views
 * placed by hand. In each row onCreate makes the subviews and layoutSubviews computes their frames
 * from the content view's size, so onCreate has to run first or layout would meet null pointers.
 * Amounts come in later through configure or setLoggedIn, which read the shared hide setting in
 * XUserDefault before showing a number. Taps lead out through EXScreenNavigator to the assets page
 * or through BusinessTools to the login.
 */
#include "tradehall/home/sections/EXHomeAccountCells.hpp"

#include <algorithm>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/home/EXHomeViewModel.hpp"

namespace Tradehall {

namespace {

// The label is returned without a parent, so the caller must add it to a view. The empty default
// text suits labels that are filled only when data arrives, such as equivalentLabel.
std::shared_ptr<platform::UILabel> accountLabel(platform::UIFontPtr font, platform::UIColorPtr colour,
                                                const std::string& text = {}) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextColor(std::move(colour));
    label->setText(text);
    return label;
}

// The cell and its content view get the same colour, so no other shade shows where the content
// view doesn't cover the cell.
void homeCellLook(EXBaseCell& cell, const char* colour) {
    cell.setBackgroundColor(Keelbase::themeColor(colour));
    cell.contentView()->setBackgroundColor(Keelbase::themeColor(colour));
}

}  // namespace

// Logged-in row.

void EXLoginAccountCell::onCreate() {
    homeCellLook(*this, "bBg1");
    myassetLabel = accountLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite(),
                                LanguageTools::getString("home_text_assets"));
    hiddenBtn = platform::UIButton::create();
    // Selected means the amounts are hidden: configure sets this state from the stored setting,
    // and the button picks its image from it.
    hiddenBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("login_eyeon"), platform::UIControlStateNormal);
    hiddenBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("login_eyeoff"), platform::UIControlStateSelected);
    hilineV = platform::UIView::create();
    hilineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    allBlanceLabel = accountLabel(Keelbase::ThemeFont::SecondaryBold(), Keelbase::ThemeLabel::colorHighlight(),
                                  LanguageTools::getString("assets_text_total"));
    rightImgV = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"));
    // Gets no font or colour here, unlike its neighbours: configure prefers attributed text, which
    // can carry its own.
    assetsLabel = platform::UILabel::create();
    equivalentLabel = accountLabel(Keelbase::ThemeFont::SecondaryBold(), Keelbase::ThemeLabel::colorMedium());
    iconImgV = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("home_assetentry"));
    for (const auto& view : std::vector<std::shared_ptr<platform::UIView>>{
             myassetLabel, hiddenBtn, hilineV, allBlanceLabel, rightImgV, assetsLabel, equivalentLabel, iconImgV}) {
        contentView()->addSubview(view);
    }
    // The cell owns the button and the recognizer, and they hold these handlers, so a strong
    // capture would form a cycle and the cell would never be freed. shared_from_this needs a
    // shared_ptr that already owns the cell, which is why this can't be done in a constructor.
    std::weak_ptr<EXLoginAccountCell> weak = std::static_pointer_cast<EXLoginAccountCell>(shared_from_this());
    hiddenBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickHiddenBtn();
        },
        platform::UIControlEventTouchUpInside);
    auto tap = std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer& recognizer) {
        auto self = weak.lock();
        if (!self) return;
        // The eye takes its own taps: only the rest of the row opens the assets.
        const auto at = recognizer.locationInView(self->contentView().get());
        // Both the frame and the point are in the content view's coordinates. The negative inset
        // grows the 16-point eye by 10 on each side to 36 by 36: in a row 375 wide, taps from x
        // 334 to 370 and y 5 to 41 don't open the assets.
        if (self->hiddenBtn->frame().insetBy(-10, -10).contains(at)) return;
        self->clickView();
    });
    // Without this, a recognised tap would cancel the touch in the view below it, and the eye
    // could miss its touch-up.
    tap->cancelsTouchesInView = false;
    addGestureRecognizer(tap);
}

// Keeps a copy of the assets so that the eye can redraw the row without new data. clickHiddenBtn
// passes the member itself, so assets and model may be the same object.
void EXLoginAccountCell::configure(const EXHomeAssetModel& assets) {
    model = assets;
    const bool hidden = XUserDefault::isAssetsHidden();
    hiddenBtn->setSelected(hidden);
    if (hidden) {
        assetsLabel->setText(kHomeHiddenAmount);
        equivalentLabel->setText(kHomeHiddenAmount);
    } else {
        if (model.assetsAtt()) {
            assetsLabel->setAttributedText(model.assetsAtt());
        } else {
            // Plain text is the fallback when there is no attributed total: a balance of "1.25"
            // shows as it is, an empty one as "--".
            assetsLabel->setText(model.totalBalance().empty() ? "--" : model.totalBalance());
        }
        equivalentLabel->setText(model.rmb);
    }
}

// The setting must be stored before configure runs, because configure reads it back and sets the
// eye from it; in the other order the eye would jump back. From visible amounts, selected goes
// from false to true, true is stored, and configure then writes the mask into both labels.
void EXLoginAccountCell::clickHiddenBtn() {
    hiddenBtn->setSelected(!hiddenBtn->isSelected());
    XUserDefault::setAssetsHidden(hiddenBtn->isSelected());
    configure(model);
}

void EXLoginAccountCell::clickView() { EXScreenNavigator::shared().openAssets("coin"); }

// The frames build on each other, so their order matters: the title ends 10 points before the eye,
// the arrow follows the total's caption, and the two amounts stack below it. At a width of 375 the
// icon starts at x 235, which leaves the amounts 210 points, at y 88.5 and 110.5.
void EXLoginAccountCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    hiddenBtn->setFrame({w - 15 - 16, 12 + 3, 16, 16});
    myassetLabel->setFrame({15, 12, std::max(0.0, hiddenBtn->frame().minX() - 10 - 15), 22});
    hilineV->setFrame({0, 46, w, 0.5});
    const auto totalSize = allBlanceLabel->sizeThatFits({w, 17});
    // The cap leaves room for the arrow: at most the caption ends at w - 25, and the arrow, after
    // a gap of 3, at w - 13.5.
    allBlanceLabel->setFrame({15, 46.5 + 15, std::min(totalSize.width, w - 40), 17});
    rightImgV->setFrame({allBlanceLabel->frame().maxX() + 3, allBlanceLabel->frame().midY() - 4.25, 8.5, 8.5});
    iconImgV->setFrame({w - 140, 46.5, 140, 94});
    const double textW = std::max(0.0, iconImgV->frame().minX() - 10 - 15);
    assetsLabel->setFrame({15, allBlanceLabel->frame().maxY() + 10, textW, 19});
    equivalentLabel->setFrame({15, assetsLabel->frame().maxY() + 3, textW, 14});
}

// Logged-out row.

void EXNoLoginAccountCell::onCreate() {
    homeCellLook(*this, "bBg1");
    assetsLabel = accountLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite(),
                               LanguageTools::getString("home_text_assets"));
    promptLoginLabel = accountLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium(),
                                    LanguageTools::getString("home_action_notLogin"));
    loginBtn = platform::UIButton::create();
    loginBtn->setTitle(LanguageTools::getString("login_action_login"), platform::UIControlStateNormal);
    loginBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    loginBtn->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryBold());
    loginBtn->layer()->setCornerRadius(4);
    loginBtn->layer()->setBorderWidth(0.5);
    loginBtn->layer()->setBorderColor(Keelbase::ThemeView::border()->colorWithAlphaComponent(0.5));
    loginBtn->setBackgroundColor(Keelbase::ThemeTab::bg()->colorWithAlphaComponent(0.5));
    // Read once: the style is fixed for the run.
    imgV = platform::UIImageView::create(
        Keelbase::UIImageTheme::themeImageNamed(EXHomeViewModel::accountPlaceholderImageName()));
    contentView()->addSubview(assetsLabel);
    contentView()->addSubview(promptLoginLabel);
    contentView()->addSubview(loginBtn);
    contentView()->addSubview(imgV);
    std::weak_ptr<EXNoLoginAccountCell> weak = std::static_pointer_cast<EXNoLoginAccountCell>(shared_from_this());
    loginBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickLoginBtn();
        },
        platform::UIControlEventTouchUpInside);
}

void EXNoLoginAccountCell::clickLoginBtn() { BusinessTools::presentLogin(""); }

// The picture sits in the bottom right corner, and the texts stop 10 points before it. At a width
// of 375 it starts at x 195, so the texts get 170 points; the button then spans y 71 to 101. max
// keeps the text width from going negative in a narrow row.
void EXNoLoginAccountCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const auto b = contentView()->bounds();
    imgV->setFrame({b.width() - 180, b.height() - 116, 180, 116});
    const double textW = std::max(0.0, imgV->frame().minX() - 10 - 15);
    assetsLabel->setFrame({15, 15, textW, 22});
    promptLoginLabel->setFrame({15, assetsLabel->frame().maxY() + 2, textW, 17});
    loginBtn->setFrame({15, promptLoginLabel->frame().maxY() + 15, 110, 30});
}

// Card layout.

void EXJapanAccountCell::onCreate() {
    homeCellLook(*this, "bBg1");
    // Only balanceLabel is kept as a member, since its text changes; the other labels are reached
    // through their parent's subviews. Both sides start visible, so setLoggedIn has to run before
    // the row is shown.
    noLoginView = platform::UIView::create();
    noLoginView->addSubview(accountLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite(),
                                         LanguageTools::getString("home_action_notLogin")));
    loginView = platform::UIView::create();
    loginView->addSubview(accountLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium(),
                                       LanguageTools::getString("home_text_assets")));
    balanceLabel = accountLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite(), "--");
    loginView->addSubview(balanceLabel);
    contentView()->addSubview(noLoginView);
    contentView()->addSubview(loginView);
}

// The argument carries only the amount. The saved login token decides which side shows, and
// exactly one of them is visible afterwards.
void EXJapanAccountCell::setLoggedIn(const std::string& totalBalance) {
    const bool loggedIn = savedLoginToken().has_value();
    noLoginView->setHidden(loggedIn);
    loginView->setHidden(!loggedIn);
    // The hide setting wins over an empty balance: with hiding on, the mask shows even where "--"
    // would stand.
    balanceLabel->setText(XUserDefault::isAssetsHidden() ? kHomeHiddenAmount
                                                         : (totalBalance.empty() ? std::string("--") : totalBalance));
}

void EXJapanAccountCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const auto b = contentView()->bounds();
    // Both sides are laid out, the hidden one too, so setLoggedIn can swap them without a new
    // layout. Labels go in the order they were added, 28 points apart: the caption at y 20, the
    // balance at y 48.
    for (const auto& side : {noLoginView, loginView}) {
        side->setFrame(b);
        double y = 20;
        for (const auto& label : side->subviews()) {
            label->setFrame({20, y, b.width() - 40, 22});
            y += 28;
        }
    }
}

// Logged-out section.

void EXHomeOffLineCell::onCreate() {
    homeCellLook(*this, "nav.bg");
    imgV = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("illustration_guest_top"));
    // Layout may make the picture's frame lower than its proportions ask for; aspect fit then
    // shrinks the picture instead of distorting it.
    imgV->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    imgV->setClipsToBounds(true);
    // This text is a literal and doesn't go through LanguageTools, so it stays the same in each
    // language.
    oneL = accountLabel(platform::UIFont::systemFontOfSize(20, platform::UIFontWeight::bold),
                        Keelbase::themeColor("bText1"), "OSTRELL");
    oneL->setTextAlignment(platform::NSTextAlignment::center);
    twoL = accountLabel(platform::UIFont::systemFontOfSize(14), Keelbase::themeColor("bText1"),
                        LanguageTools::getString("other_2"));
    twoL->setTextAlignment(platform::NSTextAlignment::center);
    // Zero lifts the line limit, so the text can wrap and layoutSubviews can measure its full
    // height.
    twoL->setNumberOfLines(0);
    toLoginBtn = EXButton::create();
    toLoginBtn->setSelectStyle(EXButtonStyles::blueColor);
    toLoginBtn->setTitle(LanguageTools::getString("other_1"), platform::UIControlStateNormal);
    toLoginBtn->titleLabel()->setFont(platform::UIFont::systemFontOfSize(14, platform::UIFontWeight::bold));
    // Half of the 44-point height set in layoutSubviews, which makes the ends round; change the
    // two together.
    toLoginBtn->setCornerRadius(22);
    contentView()->addSubview(imgV);
    contentView()->addSubview(oneL);
    contentView()->addSubview(twoL);
    contentView()->addSubview(toLoginBtn);
}

void EXHomeOffLineCell::onBind() {
    toLoginBtn->addTarget([](platform::UIControl&, const platform::UIEvent*) { BusinessTools::presentLogin(""); },
                          platform::UIControlEventTouchUpInside);
}

void EXHomeOffLineCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const auto b = contentView()->bounds();
    const double imageW = std::max(0.0, b.width() - 140);
    const auto image = imgV->image();
    // Scales the height to the shown width. A missing image or one of zero width takes half the
    // width instead, which also avoids a division by zero.
    const double imageH =
        image && image->size().width > 0 ? imageW * image->size().height / image->size().width : imageW * 0.5;
    const double buttonTop = b.height() - 10 - 44;
    const double textW = std::max(0.0, b.width() - 40);
    const double twoH = twoL->sizeThatFits({textW, 1000}).height;
    const double oneH = 26;
    // The texts and the button keep their sizes; the picture gives way when the row is short.
    const double spare = buttonTop - 20 - twoH - oneH - 20 - 10;
    // The inner max matters because std::clamp needs an upper bound no lower than the lower one,
    // and spare can be negative. With a row height of 300 and a text height of 34, the button top
    // is 246 and spare is 136; a taller picture is cut to 136, and the button ends at 290, 10
    // above the edge.
    const double shownH = std::clamp(imageH, 0.0, std::max(0.0, spare));
    imgV->setFrame({(b.width() - imageW) / 2, 10, imageW, shownH});
    oneL->setFrame({20, imgV->frame().maxY() + 20, textW, oneH});
    twoL->setFrame({20, oneL->frame().maxY(), textW, twoH});
    toLoginBtn->setFrame({58, twoL->frame().maxY() + 20, std::max(0.0, b.width() - 116), 44});
}

}  // namespace Tradehall
