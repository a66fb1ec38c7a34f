/*
 * Builds a row of four choices in code, registered under a nib name, and keeps track of the chosen
 * one. The builder connects the buttons to the menu and onCreate styles them; a tap then runs
 * through didSelectAlgorithm to selectType and on to the owner's callback. Position in menuBtns,
 * button tag and raw enum value are the same number throughout, so the title keys must stay in the
 * enum's order.
 */
#include "tradehall/markets/EXHorizontalMainMenu.hpp"

#include <mutex>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"

namespace Tradehall {

namespace {

// The choices' titles by raw value; the hide toggle shows an image instead.
constexpr const char* kMainMenuTitleKeys[EXHorizontalMainMenu::kChoiceCount] = {"kline_action_main", "kline_action_ma",
                                                                                "kline_action_boll", ""};

int rawMasterType(MasterAlgorithmType type) {
    return static_cast<int>(type);
}

}  // namespace

std::shared_ptr<EXHorizontalMainMenu> EXHorizontalMainMenu::create(const platform::CGRect& frame) {
    static std::once_flag once;
    // Registration runs once even if menus are created on several threads, and a builder already
    // registered under this name is left in place.
    std::call_once(once, [] {
        if (NibBaseView::hasNib("EXHorizontalMainMenu")) return;
        // The shipped interface file: the choices left to right, 20 points
        // apart and centred in the row, the toggle a 16-point icon.
        NibBaseView::registerNib("EXHorizontalMainMenu", [](NibBaseView& owner) {
            auto& menu = static_cast<EXHorizontalMainMenu&>(owner);
            auto content = platform::UIView::create();
            // The menu owns these buttons, so a strong pointer in their tap handlers would keep it
            // alive for good.
            std::weak_ptr<EXHorizontalMainMenu> weak =
                std::static_pointer_cast<EXHorizontalMainMenu>(menu.shared_from_this());
            // Building twice for one owner would otherwise append four more buttons, and positions
            // would no longer equal raw values.
            menu.menuBtns.clear();
            std::shared_ptr<platform::UIView> previous;
            for (int raw = 0; raw < kChoiceCount; ++raw) {
                auto button = CMLocalizedButton::create();
                button->setTag(raw);
                if (*kMainMenuTitleKeys[raw] != '\0') {
                    button->setTitle(std::string(kMainMenuTitleKeys[raw]), platform::UIControlStateNormal);
                }
                // These buttons are created in code, so the call a nib loader would make is made
                // by hand, once tag and title are set.
                button->awakeFromNib();
                button->addTarget(
                    [weak](platform::UIControl& sender, const platform::UIEvent*) {
                        if (auto self = weak.lock()) self->didSelectAlgorithm(sender);
                    },
                    platform::UIControlEventTouchUpInside);
                content->addSubview(button);
                // The button must already be in the content view, since its constraints refer to
                // that view or to the previous button. The first starts 15 points from the left
                // edge and each later one 20 points after its neighbour; the last alone has a
                // fixed size.
                constraints::makeConstraints(button, [&](constraints::ConstraintMaker& make) {
                    make.centerY().equalTo(content);
                    if (previous) {
                        make.left().equalTo(constraints::of(previous).right()).offset(20);
                    } else {
                        make.left().equalTo(content).offset(15);
                    }
                    if (raw == kChoiceCount - 1) make.width().height().equalTo(16);
                });
                previous = button;
                menu.menuBtns.push_back(button);
            }
            // This is the same object as the last entry of menuBtns, so selectType switches its
            // selected state too.
            menu.hideBtn = menu.menuBtns.back();
            return content;
        });
    });
    return NibBaseView::create<EXHorizontalMainMenu>(frame);
}

// Sets the starting look without marking a choice; that takes a selectType call. The fonts given
// here last until that call, which sets the font of each button again.
void EXHorizontalMainMenu::onCreate() {
    using Keelbase::ThemekLine;
    for (std::size_t i = 0; i < menuBtns.size(); ++i) {
        auto& button = *menuBtns[i];
        if (i == 0) {
            button.titleLabel()->setFont(Keelbase::ThemeFont::MinimumRegular());
            button.setTitleColor(ThemekLine::labcolorDark(), platform::UIControlStateNormal);
            button.setTitleColor(ThemekLine::labcolorDark(), platform::UIControlStateSelected);
        } else {
            button.titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
            button.setTitleColor(ThemekLine::labcolorMedium(), platform::UIControlStateNormal);
            button.setTitleColor(ThemekLine::labcolorLite(), platform::UIControlStateSelected);
        }
    }
    // The image follows the selected state, so it changes when selectType picks or leaves the last
    // choice.
    if (hideBtn) {
        hideBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("visible_highlight"), platform::UIControlStateNormal);
        hideBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("hide_lightcolor"), platform::UIControlStateSelected);
    }
}

void EXHorizontalMainMenu::selectType(MasterAlgorithmType type) {
    currentType = type;
    // Visiting each button clears the earlier choice in the same pass: type 2 selects the third
    // button and deselects the rest.
    for (std::size_t i = 0; i < menuBtns.size(); ++i) {
        auto& button = *menuBtns[i];
        const bool chosen = static_cast<int>(i) == rawMasterType(type);
        button.setSelected(chosen);
        button.titleLabel()->setFont(chosen ? Keelbase::ThemeFont::SecondaryBold()
                                            : Keelbase::ThemeFont::SecondaryRegular());
    }
}

void EXHorizontalMainMenu::didSelectAlgorithm(platform::UIControl& sender) {
    const int raw = sender.tag();
    // Tags outside 0 to 3 are ignored, and so is the current choice: a second tap on the toggle
    // does not undo the first, and leaving it takes a tap on another button.
    if (raw < 0 || raw >= kChoiceCount || raw == rawMasterType(currentType)) return;
    const auto type = static_cast<MasterAlgorithmType>(raw);
    // The state is updated first, so a callback that reads currentType finds the new choice.
    selectType(type);
    if (masterAlgorithmCallback) masterAlgorithmCallback(type);
}

}  // namespace Tradehall
