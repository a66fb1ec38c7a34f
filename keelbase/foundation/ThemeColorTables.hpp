/*
 * Declares the string keys of the theme's colours and, grouped by interface role, structs whose
 * static functions return the matching colours. The function bodies join the two by passing a
 * constant to the theme lookup. The structs hold no data and need no instance, so callers write
 * ThemeBtn::normal() directly. Adding a plain colour takes three matching edits: a key constant, a
 * declaration in the struct of its role and a one-line definition. ThemeView::mask() and four
 * ThemekLine accessors do not follow this plain pattern.
 */
#pragma once

#include <string_view>

#include "keelbase/foundation/UIColorEx.hpp"

namespace Keelbase {

// Colour keys of the theme configuration. Keys that begin with "kline." are
// resolved in the K-line scope, all others in the global scope.
inline constexpr std::string_view view_yellow_key = "view.yellow";
// The word inline gives each constant one definition across all source files that include this
// header, and a string_view on a literal allocates nothing and stays valid for the whole run. The
// text, not the identifier, reaches the lookup, and the two can differ in case: view_alertbg_key
// holds "view.alertBg".
inline constexpr std::string_view view_alertbg_key = "view.alertBg";
inline constexpr std::string_view view_markbg_key = "view.markbg";
// Here the case differs the other way round, with Bg in the identifier and "view.midbg" in the
// text. Copy the literal and not the identifier when writing a theme entry.
inline constexpr std::string_view view_midBg_key = "view.midbg";
inline constexpr std::string_view view_card1_key = "view.card1";
inline constexpr std::string_view view_card2_key = "view.card2";
// Names the source colour only. ThemeView::mask() returns that colour with its alpha set to 0.5,
// so a direct lookup of this key and a call of mask() can give different results.
inline constexpr std::string_view view_mask_key = "view.mask";
inline constexpr std::string_view view_toast_key = "view.toast";
inline constexpr std::string_view view_highlight_key = "view.highlight";
// The number is part of the key's text and is not parsed in this code. The 50, 25 and 15 variants
// are independent entries beside "view.highlight".
inline constexpr std::string_view view_highlight50_key = "view.highlight50";
inline constexpr std::string_view view_highlight25_key = "view.highlight25";
inline constexpr std::string_view view_highlight15_key = "view.highlight15";
inline constexpr std::string_view view_bg_key = "view.bg";
inline constexpr std::string_view view_newbg_key = "view.newbg";
inline constexpr std::string_view view_bgIcon_key = "view.bgIcon";
inline constexpr std::string_view view_bgIcon50_key = "view.bgIcon50";
inline constexpr std::string_view view_bgIcon25_key = "view.bgIcon25";
inline constexpr std::string_view view_bgIconh_key = "view.bgIconh";
inline constexpr std::string_view view_bgIconh50_key = "view.bgIconh50";
inline constexpr std::string_view view_bggap_key = "view.bgGap";
inline constexpr std::string_view view_bgtab_key = "view.bgTab";
inline constexpr std::string_view view_seperator_key = "view.seperator";
inline constexpr std::string_view view_border_key = "view.border";
inline constexpr std::string_view view_bgcard_key = "view.bgCard";
inline constexpr std::string_view view_mySign_key = "view.mySign";
inline constexpr std::string_view view_alertImage_key = "view.alertImage";
inline constexpr std::string_view view_badge5_key = "view.badge5";
inline constexpr std::string_view view_badge10_key = "view.badge10";
inline constexpr std::string_view btn_normal_key = "btn.normal";
inline constexpr std::string_view btn_touch_key = "btn.touch";
inline constexpr std::string_view btn_touch2_key = "btn.touch2";
inline constexpr std::string_view btn_disable_key = "btn.disable";
inline constexpr std::string_view btn_highlight_key = "btn.highlight";
inline constexpr std::string_view btn_title_key = "btn.title";
inline constexpr std::string_view label_litecolor_key = "label.colorLite";
// The identifier and the text are spelled differently, so a search for "label.colorMedium" finds
// this line but not the places that use the constant.
inline constexpr std::string_view label_medidumcolor_key = "label.colorMedium";
inline constexpr std::string_view label_darkcolor_key = "label.colorDark";
inline constexpr std::string_view label_highlight_key = "label.colorHighlight";
inline constexpr std::string_view label_white_key = "label.white";
inline constexpr std::string_view label_share_key = "label.share";
// The accessors up(), down(), up15() and down15() call RiseFallColor and do not name this constant
// or the three after it. Editing these texts does not change which calls those accessors make.
inline constexpr std::string_view kline_up_key = "kline.up";
inline constexpr std::string_view kline_down_key = "kline.down";
inline constexpr std::string_view kline_up15_key = "kline.up15";
inline constexpr std::string_view kline_down15_key = "kline.down15";
// The "kline." prefix decides the scope in which a key is resolved, so it carries meaning beyond
// grouping. Dropping it from a key would move the lookup to the global scope.
inline constexpr std::string_view kline_yellow_key = "kline.yellow";
inline constexpr std::string_view kline_green_key = "kline.green";
inline constexpr std::string_view kline_purple_key = "kline.purple";
inline constexpr std::string_view kline_pink_key = "kline.pink";
inline constexpr std::string_view kline_tagbg_key = "kline.tagbg";
inline constexpr std::string_view kline_seperator_key = "kline.seperator";
// The words after the prefix are joined without a second dot: "kline.labelcolorLite" stands beside
// the global "label.colorLite".
inline constexpr std::string_view kline_label_litecolor_key = "kline.labelcolorLite";
inline constexpr std::string_view kline_label_medidumcolor_key = "kline.labelcolorMedium";
inline constexpr std::string_view kline_label_darkcolor_key = "kline.labelcolorDark";
// Unlike the other K-line label keys, this one has a second dot after "label". The text has to
// match the theme entry exactly as written.
inline constexpr std::string_view kline_label_white_key = "kline.label.white";
inline constexpr std::string_view kline_label_highlight_key = "kline.labelcolorHighlight";
// A K-line view key cannot be formed by putting "kline." before the global key. For "view.bg" that
// would give "kline.view.bg", while the constant below holds "kline.viewbg".
inline constexpr std::string_view kline_view_seperator_key = "kline.viewseperator";
inline constexpr std::string_view kline_view_highlight_key = "kline.viewhighlight";
inline constexpr std::string_view kline_view_bg_key = "kline.viewbg";
inline constexpr std::string_view kline_view_bgtab_key = "kline.viewbgTab";
inline constexpr std::string_view kline_view_bggap_key = "kline.viewbgGap";
inline constexpr std::string_view kline_view_highlight50_key = "kline.viewhighlight50";
inline constexpr std::string_view kline_view_bgIcon_key = "kline.viewbgIcon";
inline constexpr std::string_view kline_view_bgIcon25_key = "kline.viewbgIcon25";
inline constexpr std::string_view kline_view_border_key = "kline.viewborder";
inline constexpr std::string_view kline_nav_bg_key = "kline.navbg";
inline constexpr std::string_view kline_btn_highlight_key = "kline.btnhighlight";
// Each of the four states has a plain key and an 80 key, and a theme sets the two separately.
inline constexpr std::string_view state_normal_key = "state.normal";
inline constexpr std::string_view state_normal80_key = "state.normal80";
inline constexpr std::string_view state_success_key = "state.success";
inline constexpr std::string_view state_success80_key = "state.success80";
inline constexpr std::string_view state_fail_key = "state.fail";
inline constexpr std::string_view state_fail80_key = "state.fail80";
inline constexpr std::string_view state_warning_key = "state.warning";
inline constexpr std::string_view state_warning80_key = "state.warning80";
inline constexpr std::string_view nav_bg_key = "nav.bg";
inline constexpr std::string_view tab_bg_key = "tab.bg";
inline constexpr std::string_view tab_icon_key = "tab.icon";
inline constexpr std::string_view pagecontrol_select_key = "pagecontrol.select";
inline constexpr std::string_view pagecontrol_unselect_key = "pagecontrol.unselect";
inline constexpr std::string_view pagecontrol_bannerSelect_key = "pagecontrol.bannerSelect";
inline constexpr std::string_view pagecontrol_bannerUnselect_key = "pagecontrol.bannerUnselect";
inline constexpr std::string_view redpacket_normalRed_key = "redpacket.normalRed";
// The text begins with "redpacket", like the key above it, although the identifier is spelled
// otherwise. Renaming the identifier would not affect the lookup, whereas changing the text would.
inline constexpr std::string_view redpakcet_text_key = "redpacket.text";
inline constexpr std::string_view textfield_seperator_key = "textfield.seperator";
inline constexpr std::string_view searchpage_searchbarbg_key = "searchpage.searchbarbg";
inline constexpr std::string_view searchpage_bg_key = "searchpage.bg";
// This key and the seven after it have no accessor in the structs below, so code that wants one of
// these colours has to pass the constant to the lookup itself. The three share keys also use the
// prefix "shareBottomView.", which their identifiers do not show.
inline constexpr std::string_view shareview_bottomViewBg_key = "shareBottomView.bgcolor";
inline constexpr std::string_view shareview_appname_key = "shareBottomView.appname";
inline constexpr std::string_view shareview_tip_key = "shareBottomView.tip";
inline constexpr std::string_view label_blackColor_key = "label.colorBlack";
// A key of its own next to "btn.disable"; the final p is the whole difference between the two
// texts, so take care not to confuse them.
inline constexpr std::string_view btn_disableP_key = "btn.disablep";
inline constexpr std::string_view btn_cancelbg_key = "btn.cancelBg";
inline constexpr std::string_view btn_cancelTitle_key = "btn.cancelTitleColor";
inline constexpr std::string_view view_bgMenu_key = "view.bgMenu";

// Colour tables by role. Every read resolves its key against the current
// theme, so a read after a theme change gives the new colour.
struct ThemeView {
    static const ThemeColor& yellow();
    static const ThemeColor& alertBg();
    static const ThemeColor& markBg();
    static const ThemeColor& midBg();
    static const ThemeColor& card1();
    static const ThemeColor& card2();
    // The one accessor of this struct that returns a derived colour. Its reference points to a
    // slot shared by all callers and refilled when the source colour changes, so copy the
    // ThemeColor if the present value must outlast a theme change.
    static const ThemeColor& mask();
    static const ThemeColor& toast();
    static const ThemeColor& highlight();
    static const ThemeColor& highlight50();
    static const ThemeColor& highlight25();
    static const ThemeColor& highlight15();
    static const ThemeColor& bg();
    static const ThemeColor& newbg();
    static const ThemeColor& bgIcon();
    static const ThemeColor& bgIcon50();
    static const ThemeColor& bgIcon25();
    static const ThemeColor& bgIconh();
    static const ThemeColor& bgIconh50();
    static const ThemeColor& bgGap();
    static const ThemeColor& bgTab();
    static const ThemeColor& seperator();
    static const ThemeColor& border();
    static const ThemeColor& bgCard();
    static const ThemeColor& mySign();
    static const ThemeColor& alertImage();
    static const ThemeColor& badge5();
    static const ThemeColor& badge10();
};
// Button colours are asked for by state. The struct does not track the state of a button, so the
// caller picks the accessor and reads again when the state or the theme changes.
struct ThemeBtn {
    static const ThemeColor& normal();
    static const ThemeColor& touch();
    static const ThemeColor& touch2();
    static const ThemeColor& disable();
    static const ThemeColor& highlight();
    static const ThemeColor& title();
};
// Text colours for the global scope. Charts have counterparts in ThemekLine for all of these but
// share().
struct ThemeLabel {
    static const ThemeColor& colorLite();
    static const ThemeColor& colorMedium();
    static const ThemeColor& colorDark();
    static const ThemeColor& colorHighlight();
    static const ThemeColor& white();
    static const ThemeColor& share();
};
// Colours for K-line charts, gathered in one struct so that drawing code need not mix scopes. It
// repeats some roles of the view, label, button and navigation tables under its own keys.
struct ThemekLine {
    // Rising and falling colours come from RiseFallColor, which is passed true for up and false
    // for down. The same flag selects between the light pair, up15() and down15().
    static const ThemeColor& up();
    static const ThemeColor& down();
    static const ThemeColor& up15();
    static const ThemeColor& down15();
    static const ThemeColor& yellow();
    static const ThemeColor& green();
    static const ThemeColor& purple();
    static const ThemeColor& pink();
    static const ThemeColor& tagbg();
    static const ThemeColor& seperator();
    static const ThemeColor& labcolorLite();
    static const ThemeColor& labcolorMedium();
    static const ThemeColor& labcolorDark();
    static const ThemeColor& labwhite();
    static const ThemeColor& labcolorHighlight();
    static const ThemeColor& viewSeperator();
    static const ThemeColor& viewHighlight();
    static const ThemeColor& viewBg();
    static const ThemeColor& viewBgTab();
    static const ThemeColor& viewbgGap();
    static const ThemeColor& viewhighlight50();
    static const ThemeColor& viewbgIcon();
    static const ThemeColor& viewbgIcon25();
    static const ThemeColor& viewborder();
    static const ThemeColor& navBg();
    static const ThemeColor& btnHighlight();
};
// Colours for the outcome of an operation, in four states with two entries each. The 80 accessors
// are ordinary lookups, not blends of the plain ones.
struct ThemeState {
    static const ThemeColor& normal();
    static const ThemeColor& normal80();
    static const ThemeColor& success();
    static const ThemeColor& success80();
    static const ThemeColor& fail();
    static const ThemeColor& fail80();
    static const ThemeColor& warning();
    static const ThemeColor& warning80();
};
struct ThemeNav {
    static const ThemeColor& bg();
};
struct ThemeTab {
    static const ThemeColor& bg();
    static const ThemeColor& icon();
};
// Selected and unselected dots come in two sets, one for ordinary page controls and one for
// banners. Take both colours from the same set, because the sets are themed independently.
struct ThemePageControl {
    static const ThemeColor& select();
    static const ThemeColor& unselect();
    static const ThemeColor& bannerSelect();
    static const ThemeColor& bannerUnselect();
};
struct ThemeRedPacket {
    static const ThemeColor& normalRed();
    static const ThemeColor& text();
};
// Has its own separator key, so a text field's line can differ from ThemeView::seperator() and
// ThemekLine::seperator().
struct ThemeTextField {
    static const ThemeColor& seperator();
};
struct ThemeSearchPage {
    static const ThemeColor& searchBarBg();
    static const ThemeColor& searchBg();
};

}  // namespace Keelbase
