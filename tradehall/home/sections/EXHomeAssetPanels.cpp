/*
 * Builds the home asset panels: a total, a grid of accounts, a logged-out invitation, and a
 * container that stacks the first and the last. A panel comes from its static create, which
 * constructs it and then fills it, and layoutSubviews relies on the views made there. Amounts
 * reach the total through setModel and the grid through collectRowDatas, and the hide setting is
 * read each time amounts are written. An eye tap therefore stores the new setting first and then
 * has the same data drawn again. Taps on the total or on a card open the assets page, and the
 * login button presents the login.
 */
#include "tradehall/home/sections/EXHomeAssetPanels.hpp"

#include <algorithm>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/home/EXHomeViewModel.hpp"
#include "tradehall/home/sections/EXHomeAccountCells.hpp"
#include "tradehall/home/sections/EXHomeBannerAssetView.hpp"

namespace Tradehall {

namespace {

// The grid takes its card width from the screen and not from the panel's frame, so its columns
// line up with the panel only when the panel is as wide as the screen.
double panelScreenWidth() { return platform::UIScreen::mainScreen().bounds().size.width; }

// A null font leaves the label's default in place; the grid card uses this for its amount, which
// is normally set as attributed text.
std::shared_ptr<platform::UILabel> panelLabel(const Keelbase::FontPtr& font, const Keelbase::ThemeColor& colour,
                                              const std::string& text = {}) {
    auto label = platform::UILabel::create();
    if (font) label->setFont(font);
    label->setTextColor(colour);
    label->setText(text);
    return label;
}

std::shared_ptr<platform::UIImageView> panelImage(const char* name) {
    auto image = platform::UIImageView::create();
    image->setImage(Keelbase::UIImageTheme::themeImageNamed(name));
    return image;
}

// The two logged-in panels' eyes show opposite images for the same state.
std::shared_ptr<platform::UIButton> eyeButton(const char* normal, const char* selected) {
    // Selected stands for hidden amounts in both panels, whichever images the caller passes.
    auto button = platform::UIButton::create();
    button->setImage(Keelbase::UIImageTheme::themeImageNamed(normal), platform::UIControlStateNormal);
    button->setImage(Keelbase::UIImageTheme::themeImageNamed(selected), platform::UIControlStateSelected);
    return button;
}

// Only a null pointer gives "--"; an attributed string that exists but is empty is shown as it is.
// Unlike EXLoginAccountCell::configure, this has no plain balance to fall back on.
void showAmount(platform::UILabel& label, const std::shared_ptr<platform::NSMutableAttributedString>& text) {
    if (text) {
        label.setAttributedText(text);
    } else {
        label.setText("--");
    }
}

// Shared by both logged-in panels, so their headers match. At a width of 375 the eye lands at x
// 344, y 15, centred on the 22-point title, which gets 319 points. The line covers y 46 to 46.5,
// which is why the callers count their own positions from 46.5.
void placeTitleAndEye(platform::UILabel& title, platform::UIButton& eye, platform::UIView& line, double width) {
    eye.setFrame({width - 15 - 16, 12 + (22 - 16) / 2.0, 16, 16});
    title.setFrame({15, 12, std::max(0.0, width - 15 - 16 - 10 - 15), 22});
    line.setFrame({0, 46, width, 0.5});
}

}  // namespace

// Total panel.

std::shared_ptr<EXHomeLoginAllAssetsView> EXHomeLoginAllAssetsView::create(const platform::CGRect& frame) {
    // Building is a separate step because build calls shared_from_this, which works only once a
    // shared_ptr owns the view. A panel made by its constructor alone has null subviews, and its
    // layoutSubviews would dereference them.
    auto view = std::make_shared<EXHomeLoginAllAssetsView>(frame);
    view->build();
    return view;
}

void EXHomeLoginAllAssetsView::build() {
    myassetLabel = panelLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite(),
                              LanguageTools::getString("home_text_assets"));
    hiddenBtn = eyeButton("login_eyeoff", "login_eyeon");
    hilineV = platform::UIView::create();
    hilineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    allBlanceLabel = panelLabel(Keelbase::ThemeFont::SecondaryBold(), Keelbase::ThemeLabel::colorHighlight(),
                                LanguageTools::getString("assets_text_total"));
    rightImgV = panelImage("transaction_enter");
    assetsLabel = platform::UILabel::create();
    equivalentLabel = panelLabel(Keelbase::ThemeFont::SecondaryBold(), Keelbase::ThemeLabel::colorMedium());
    iconImgV = panelImage("home_assetentry");
    for (const auto& view : std::vector<std::shared_ptr<platform::UIView>>{
             myassetLabel, hiddenBtn, hilineV, allBlanceLabel, rightImgV, assetsLabel, equivalentLabel, iconImgV})
        addSubview(view);
    // The panel owns the button and the recognizer that keep these handlers; a weak pointer avoids
    // a cycle that would keep the panel alive.
    std::weak_ptr<EXHomeLoginAllAssetsView> weak = std::static_pointer_cast<EXHomeLoginAllAssetsView>(shared_from_this());
    hiddenBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickHiddenBtn();
        },
        platform::UIControlEventTouchUpInside);
    // The point is taken in the panel's own coordinates, the same ones the eye's frame uses, since
    // the eye is a direct subview. The widened area around the eye is 36 by 36 points.
    auto tap = std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer& recognizer) {
        auto self = weak.lock();
        if (!self) return;
        // The eye takes its own taps.
        if (self->hiddenBtn->frame().insetBy(-10, -10).contains(recognizer.locationInView(self.get()))) return;
        self->clickView();
    });
    // Lets the touch still reach the eye when the recognizer sees a tap; otherwise the tap could
    // cancel the button's own event.
    tap->cancelsTouchesInView = false;
    addGestureRecognizer(tap);
}

// The model is stored even while amounts are hidden, so showing them again needs no new data. The
// eye's state is taken from the setting on each call, which also picks up a change made elsewhere.
void EXHomeLoginAllAssetsView::setModel(const EXHomeAssetModel& assets) {
    model = assets;
    const bool hidden = XUserDefault::isAssetsHidden();
    hiddenBtn->setSelected(hidden);
    if (hidden) {
        assetsLabel->setText(kHomeHiddenAmount);
        equivalentLabel->setText(kHomeHiddenAmount);
        // Leaves before the real amounts are written over the mask.
        return;
    }
    showAmount(*assetsLabel, model.assetsAtt());
    equivalentLabel->setText(model.rmb);
}

// The setting has to be written before setModel, which reads it again and resets the eye from it;
// the other way round, the tap would undo itself.
void EXHomeLoginAllAssetsView::clickHiddenBtn() {
    hiddenBtn->setSelected(!hiddenBtn->isSelected());
    // One masking source: the contract amounts hide with the rest.
    setAllAssetsHidden(hiddenBtn->isSelected());
    setModel(model);
}

void EXHomeLoginAllAssetsView::clickView() { EXScreenNavigator::shared().openAssets("coin"); }

void EXHomeLoginAllAssetsView::layoutSubviews() {
    const double w = bounds().width();
    placeTitleAndEye(*myassetLabel, *hiddenBtn, *hilineV, w);
    // Keeps the texts 10 points clear of the 140-point icon: a width of 375 leaves 210.
    const double labelW = std::max(0.0, w - 140 - 10 - 15);
    // The caption is only as wide as its text, so the arrow can follow it closely: a 60-point text
    // puts the arrow at x 78. A long text is cut at labelW.
    const double textW = std::min(labelW, allBlanceLabel->sizeThatFits({labelW, 17}).width);
    allBlanceLabel->setFrame({15, 46.5 + 15, textW, 17});
    rightImgV->setFrame({15 + textW + 3, 46.5 + 15 + (17 - 8.5) / 2, 8.5, 8.5});
    assetsLabel->setFrame({15, 46.5 + 15 + 17 + 10, labelW, 19});
    equivalentLabel->setFrame({15, 46.5 + 15 + 17 + 10 + 19 + 3, labelW, 14});
    iconImgV->setFrame({w - 140, 46.5, 140, 94});
}

// Grid card.

EXHomeLoginAssetsDetailCC::EXHomeLoginAssetsDetailCC(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame),
      nameBtn(platform::UIButton::create()),
      rightBtn(platform::UIButton::create()),
      moneyLabel(panelLabel(nullptr, Keelbase::ThemeLabel::colorLite())),
      rmbLabel(panelLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium())) {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    // Interaction is off for the card's contents so that a touch anywhere goes to the cell and the
    // collection view reports a selection. An active nameBtn would take the touch for itself, and
    // didSelectItemAtIndexPath wouldn't run.
    nameBtn->setUserInteractionEnabled(false);
    nameBtn->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryBold());
    nameBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    rightBtn->setUserInteractionEnabled(false);
    rightBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("home_enter"), platform::UIControlStateNormal);
    moneyLabel->setUserInteractionEnabled(false);
    rmbLabel->setUserInteractionEnabled(false);
    for (const auto& view : std::vector<std::shared_ptr<platform::UIView>>{nameBtn, rightBtn, moneyLabel, rmbLabel})
        contentView()->addSubview(view);
}

// Fills the amounts only; cellForItemAtIndexPath sets the name. Cells are reused, so both branches
// write both labels, or an amount from the account shown before could remain.
void EXHomeLoginAssetsDetailCC::setEntity(const HomeAssetsEntity& entity) {
    if (XUserDefault::isAssetsHidden()) {
        moneyLabel->setText(kHomeHiddenAmount);
        rmbLabel->setText(kHomeHiddenAmount);
        return;
    }
    showAmount(*moneyLabel, entity.assetsAtt());
    rmbLabel->setText(entity.rmb);
}

void EXHomeLoginAssetsDetailCC::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    // Caps the name so that the arrow stays inside a half-screen card. On a screen 375 wide the
    // cap is 157.5; a name that long puts the arrow at x 177.5 to 186, and the card ends at 187.5.
    const double nameMax = std::max(0.0, panelScreenWidth() / 2 - 30);
    const double nameW = std::min(nameMax, nameBtn->sizeThatFits({nameMax, 17}).width);
    nameBtn->setFrame({15, 14, nameW, 17});
    rightBtn->setFrame({15 + nameW + 5, 14 + (17 - 8.5) / 2, 8.5, 8.5});
    moneyLabel->setFrame({15, 14 + 17 + 10, std::max(0.0, w - 30), 19});
    rmbLabel->setFrame({15, 14 + 17 + 10 + 19 + 2, std::max(0.0, w - 30), 14});
}

// Grid panel.

std::shared_ptr<EXHomeLoginAssetsView> EXHomeLoginAssetsView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXHomeLoginAssetsView>(frame);
    view->build();
    return view;
}

void EXHomeLoginAssetsView::build() {
    const double screen = panelScreenWidth();
    myassetLabel = panelLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite(),
                              LanguageTools::getString("home_text_assets"));
    hiddenBtn = eyeButton("login_eyeon", "login_eyeoff");
    hilineV = platform::UIView::create();
    hlineV = platform::UIView::create();
    vLineV = platform::UIView::create();
    for (const auto& line : {hilineV, hlineV, vLineV}) line->setBackgroundColor(Keelbase::ThemeView::seperator());
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    // With zero spacing, two half-screen cards fill a line, and the 180-point collection holds two
    // lines of 90. Four accounts fit at once; further ones are reached by scrolling.
    layout->itemSize = {screen / 2, 90};
    collectionV = platform::UICollectionView::create({0, 46, screen, 180}, layout);
    collectionV->showsVerticalScrollIndicator = false;
    collectionV->showsHorizontalScrollIndicator = false;
    // The class must be registered under this identifier before cellForItemAtIndexPath dequeues a
    // cell with it.
    collectionV->registerClass<EXHomeLoginAssetsDetailCC>(EXHomeLoginAssetsDetailCC::kIdentifier);
    collectionV->setBackgroundColor(Keelbase::ThemeView::bg());
    auto self = std::static_pointer_cast<EXHomeLoginAssetsView>(shared_from_this());
    collectionV->setDataSource(std::static_pointer_cast<platform::UICollectionViewDataSource>(self));
    collectionV->setDelegate(std::static_pointer_cast<platform::UICollectionViewDelegate>(self));
    // Later subviews are drawn over earlier ones, so hlineV and vLineV have to come after
    // collectionV, whose background would cover them.
    for (const auto& view : std::vector<std::shared_ptr<platform::UIView>>{myassetLabel, hiddenBtn, hilineV, collectionV,
                                                                          hlineV, vLineV})
        addSubview(view);
    // The handler captures this weak pointer and not the strong self above, which is gone once
    // build returns.
    std::weak_ptr<EXHomeLoginAssetsView> weak = self;
    hiddenBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto panel = weak.lock()) panel->clickHiddenBtn();
        },
        platform::UIControlEventTouchUpInside);
}

// Matches on displayed text, so the name must be in the language LanguageTools uses now. A name
// kept from before a language change matches none of the keys and falls through to "coin". If two
// keys had the same text, the earlier one would win.
std::string EXHomeLoginAssetsView::actionForAccount(const std::string& name) {
    for (const auto& [key, action] : std::vector<std::pair<const char*, const char*>>{
             {"assets_text_otc", "otc"}, {"assets_text_contract", "contract"}, {"leverage_asset", "leverage"}}) {
        if (name == LanguageTools::getString(key)) return action;
    }
    return "coin";
}

void EXHomeLoginAssetsView::clickHiddenBtn() {
    hiddenBtn->setSelected(!hiddenBtn->isSelected());
    setAllAssetsHidden(hiddenBtn->isSelected());
    // Cards hold no hidden state of their own: reloading asks for them again, and setEntity reads
    // the setting just stored. Without it, the visible cards would keep their old text.
    collectionV->reloadData();
}

void EXHomeLoginAssetsView::layoutSubviews() {
    const double w = bounds().width();
    placeTitleAndEye(*myassetLabel, *hiddenBtn, *hilineV, w);
    // The collection keeps the frame it got in build, and the cross lines are placed around it.
    // The horizontal line is centred between the two card rows: 46 + 90 - 0.25 gives y 135.75.
    const auto grid = collectionV->frame();
    hlineV->setFrame({0, grid.origin.y + grid.size.height / 2 - 0.25, w, 0.5});
    // Starts under the header line and runs to the panel's bottom: a height of 226 gives a line of
    // 179.5. Half its thickness falls on each side of the middle.
    vLineV->setFrame({(w - 0.5) / 2, 46.5, 0.5, std::max(0.0, bounds().height() - 46.5)});
}

// The section is ignored because the accounts form one list. After changing collectRowDatas, the
// owner must reload collectionV, since nothing here watches the vector.
int EXHomeLoginAssetsView::numberOfItemsInSection(platform::UICollectionView&, int) {
    return static_cast<int>(collectRowDatas.size());
}

std::shared_ptr<platform::UICollectionViewCell> EXHomeLoginAssetsView::cellForItemAtIndexPath(
    platform::UICollectionView& collection, const platform::NSIndexPath& indexPath) {
    auto card = std::dynamic_pointer_cast<EXHomeLoginAssetsDetailCC>(
        collection.dequeueReusableCell(EXHomeLoginAssetsDetailCC::kIdentifier, indexPath));
    const auto i = static_cast<std::size_t>(indexPath.item());
    // The rows can change between the count and this request, so the index is checked again. A
    // card without a row is returned unfilled.
    if (card && i < collectRowDatas.size()) {
        card->nameBtn->setTitle(collectRowDatas[i].name, platform::UIControlStateNormal);
        card->setEntity(collectRowDatas[i]);
    }
    return card;
}

void EXHomeLoginAssetsView::didSelectItemAtIndexPath(platform::UICollectionView&, const platform::NSIndexPath& indexPath) {
    const auto i = static_cast<std::size_t>(indexPath.item());
    // A tap may arrive for a card drawn before the list got shorter; it is then ignored instead of
    // reading past the end.
    if (i >= collectRowDatas.size()) return;
    EXScreenNavigator::shared().openAssets(actionForAccount(collectRowDatas[i].name));
}

// Logged-out panel.

std::shared_ptr<EXHomeUnLoginAssetsView> EXHomeUnLoginAssetsView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXHomeUnLoginAssetsView>(frame);
    view->build();
    return view;
}

void EXHomeUnLoginAssetsView::build() {
    assetsLabel = panelLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite(),
                             LanguageTools::getString("home_text_assets"));
    promptLoginLabel = panelLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium(),
                                  LanguageTools::getString("home_action_notLogin"));
    loginBtn = platform::UIButton::create();
    loginBtn->layer()->setCornerRadius(4);
    loginBtn->setTitle(LanguageTools::getString("login_action_login"), platform::UIControlStateNormal);
    loginBtn->layer()->setBorderWidth(0.5);
    loginBtn->layer()->setBorderColor(Keelbase::ThemeView::border()->colorWithAlphaComponent(0.5));
    loginBtn->setBackgroundColor(Keelbase::ThemeTab::bg()->colorWithAlphaComponent(0.5));
    loginBtn->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryBold());
    loginBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    // The handler captures nothing from the panel, so it needs no weak pointer.
    loginBtn->addTarget([](platform::UIControl&, const platform::UIEvent*) { BusinessTools::presentLogin(""); },
                        platform::UIControlEventTouchUpInside);
    // The style is read while building, so a panel that already exists keeps its picture.
    imgV = panelImage(EXHomeViewModel::homePageStyle() == HomePageStyle::second ? "home_king" : "home");
    for (const auto& view : std::vector<std::shared_ptr<platform::UIView>>{assetsLabel, promptLoginLabel, loginBtn, imgV})
        addSubview(view);
}

void EXHomeUnLoginAssetsView::layoutSubviews() {
    const auto b = bounds();
    imgV->setFrame({b.width() - 180, b.height() - 116, 180, 116});
    const double textW = std::max(0.0, b.width() - 180 - 10 - 15);
    // The positions are written as sums of the heights and gaps above them, not read from the
    // other frames. Changing a height or gap here means changing the same term in the lines that
    // follow.
    assetsLabel->setFrame({15, 15, textW, 22});
    promptLoginLabel->setFrame({15, 15 + 22 + 2, textW, 17});
    loginBtn->setFrame({15, 15 + 22 + 2 + 17 + 15, 110, 30});
}

// Container.

std::shared_ptr<EXHomeAssetsView> EXHomeAssetsView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXHomeAssetsView>(frame);
    view->setBackgroundColor(Keelbase::ThemeView::bg());
    // The panels are created without a size; layoutSubviews sizes them from the container.
    view->homeLoginAssetsView = EXHomeLoginAllAssetsView::create();
    view->homeUnLoginAssetsView = EXHomeUnLoginAssetsView::create();
    view->bottomV = platform::UIView::create();
    view->bottomV->setBackgroundColor(Keelbase::ThemeNav::bg());
    view->addSubview(view->homeLoginAssetsView);
    // Added after the logged-in panel, so it lies on top of it. Nothing here hides either one, so
    // the code using the container has to choose which is visible.
    view->addSubview(view->homeUnLoginAssetsView);
    view->addSubview(view->bottomV);
    return view;
}

void EXHomeAssetsView::layoutSubviews() {
    const auto b = bounds();
    // The strip takes the bottom 10 points and both panels share the rest: a height of 150 gives
    // panels of 140 and a strip from y 140 to 150. Below 10 the panels get zero height, not a
    // negative one.
    const double panels = std::max(0.0, b.height() - 10);
    homeLoginAssetsView->setFrame({0, 0, b.width(), panels});
    homeUnLoginAssetsView->setFrame({0, 0, b.width(), panels});
    bottomV->setFrame({0, panels, b.width(), 10});
}

}  // namespace Tradehall
