/*
 * Maps named colour accessors to lookups in the current theme: an accessor passes its key constant
 * to themeColor() and hands back the reference it gets, storing nothing itself. Two groups differ.
 * ThemeView::mask() sends the looked-up colour through halfAlpha(), which keeps one derived colour
 * in function statics shared by its callers, and the four rise and fall accessors of ThemekLine
 * ask RiseFallColor instead of naming a key. No order of calls is needed between accessors, since
 * none relies on an earlier one having run.
 */
#include "keelbase/foundation/ThemeColorTables.hpp"

#include <mutex>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"

namespace Keelbase {

namespace {

// The mask is always half transparent; the derived colour is kept per
// source colour so that reads do not allocate.
const ThemeColor& halfAlpha(const ThemeColor& source) {
    // These statics form a cache with a single slot that lives as long as the program. lastSource
    // remembers which colour lastDerived was made from, so the two must change together.
    static std::mutex lock;
    static ThemeColor lastSource;
    static ThemeColor lastDerived;
    // The guard spans the comparison and both assignments, so another caller inside this function
    // cannot meet a new source paired with the old derived colour.
    std::lock_guard guard(lock);
    // The second test covers the first call, when nothing has been derived yet. With one slot, the
    // reads A, A, B, A derive on the first, third and fourth call: going back to A after B is a
    // miss, because B has replaced it.
    if (source != lastSource || !lastDerived) {
        lastSource = source;
        // The factor 0.5 is fixed here, so an alpha in the theme's own mask entry does not choose
        // the transparency of the result.
        lastDerived = source->withAlphaComponent(0.5);
    }
    // The reference names the shared slot and not a colour of the caller's own. Once a call with a
    // different source has refilled the slot, a reference kept from before shows the new colour.
    return lastDerived;
}

}  // namespace

const ThemeColor& ThemeView::yellow() {
    return themeColor(view_yellow_key);
}
const ThemeColor& ThemeView::alertBg() {
    return themeColor(view_alertbg_key);
}
const ThemeColor& ThemeView::markBg() {
    return themeColor(view_markbg_key);
}
const ThemeColor& ThemeView::midBg() {
    return themeColor(view_midBg_key);
}
const ThemeColor& ThemeView::card1() {
    return themeColor(view_card1_key);
}
const ThemeColor& ThemeView::card2() {
    return themeColor(view_card2_key);
}
// The key is looked up on each call, before halfAlpha() takes its lock. A theme change that yields
// a different source colour is therefore noticed at the next read, and the half transparent colour
// is made again.
const ThemeColor& ThemeView::mask() {
    return halfAlpha(themeColor(view_mask_key));
}
const ThemeColor& ThemeView::toast() {
    return themeColor(view_toast_key);
}
const ThemeColor& ThemeView::highlight() {
    return themeColor(view_highlight_key);
}
// The numbered variants have entries of their own in the theme. Changing the colour behind
// highlight() leaves this one as it is, unlike mask(), whose result is computed from its source.
const ThemeColor& ThemeView::highlight50() {
    return themeColor(view_highlight50_key);
}
const ThemeColor& ThemeView::highlight25() {
    return themeColor(view_highlight25_key);
}
const ThemeColor& ThemeView::highlight15() {
    return themeColor(view_highlight15_key);
}
const ThemeColor& ThemeView::bg() {
    return themeColor(view_bg_key);
}
const ThemeColor& ThemeView::newbg() {
    return themeColor(view_newbg_key);
}
const ThemeColor& ThemeView::bgIcon() {
    return themeColor(view_bgIcon_key);
}
const ThemeColor& ThemeView::bgIcon50() {
    return themeColor(view_bgIcon50_key);
}
const ThemeColor& ThemeView::bgIcon25() {
    return themeColor(view_bgIcon25_key);
}
const ThemeColor& ThemeView::bgIconh() {
    return themeColor(view_bgIconh_key);
}
// Reads its own key and is not worked out from bgIconh(), so a theme has to supply both values.
const ThemeColor& ThemeView::bgIconh50() {
    return themeColor(view_bgIconh50_key);
}
const ThemeColor& ThemeView::bgGap() {
    return themeColor(view_bggap_key);
}
const ThemeColor& ThemeView::bgTab() {
    return themeColor(view_bgtab_key);
}
const ThemeColor& ThemeView::seperator() {
    return themeColor(view_seperator_key);
}
const ThemeColor& ThemeView::border() {
    return themeColor(view_border_key);
}
const ThemeColor& ThemeView::bgCard() {
    return themeColor(view_bgcard_key);
}
const ThemeColor& ThemeView::mySign() {
    return themeColor(view_mySign_key);
}
const ThemeColor& ThemeView::alertImage() {
    return themeColor(view_alertImage_key);
}
const ThemeColor& ThemeView::badge5() {
    return themeColor(view_badge5_key);
}
const ThemeColor& ThemeView::badge10() {
    return themeColor(view_badge10_key);
}
const ThemeColor& ThemeBtn::normal() {
    return themeColor(btn_normal_key);
}
const ThemeColor& ThemeBtn::touch() {
    return themeColor(btn_touch_key);
}
const ThemeColor& ThemeBtn::touch2() {
    return themeColor(btn_touch2_key);
}
const ThemeColor& ThemeBtn::disable() {
    return themeColor(btn_disable_key);
}
// Separate from ThemeView::highlight(): this reads "btn.highlight" and that one "view.highlight",
// so the two may differ within one theme.
const ThemeColor& ThemeBtn::highlight() {
    return themeColor(btn_highlight_key);
}
const ThemeColor& ThemeBtn::title() {
    return themeColor(btn_title_key);
}
const ThemeColor& ThemeLabel::colorLite() {
    return themeColor(label_litecolor_key);
}
const ThemeColor& ThemeLabel::colorMedium() {
    return themeColor(label_medidumcolor_key);
}
const ThemeColor& ThemeLabel::colorDark() {
    return themeColor(label_darkcolor_key);
}
const ThemeColor& ThemeLabel::colorHighlight() {
    return themeColor(label_highlight_key);
}
const ThemeColor& ThemeLabel::white() {
    return themeColor(label_white_key);
}
const ThemeColor& ThemeLabel::share() {
    return themeColor(label_share_key);
}
// The flag picks the direction: true asks for the rising colour and false for the falling one.
// Going through RiseFallColor leaves the choice of the actual colour to that class, so this
// accessor names no key.
const ThemeColor& ThemekLine::up() {
    return RiseFallColor::color(true);
}
const ThemeColor& ThemekLine::down() {
    return RiseFallColor::color(false);
}
// Uses the same flag as up() but takes the light variant, so up() and up15() get their colours
// from one class.
const ThemeColor& ThemekLine::up15() {
    return RiseFallColor::light(true);
}
const ThemeColor& ThemekLine::down15() {
    return RiseFallColor::light(false);
}
// From here on the K-line accessors are plain lookups again, with keys that start with "kline.".
// ThemeView::yellow() reads a different key and can give another colour.
const ThemeColor& ThemekLine::yellow() {
    return themeColor(kline_yellow_key);
}
const ThemeColor& ThemekLine::green() {
    return themeColor(kline_green_key);
}
const ThemeColor& ThemekLine::purple() {
    return themeColor(kline_purple_key);
}
const ThemeColor& ThemekLine::pink() {
    return themeColor(kline_pink_key);
}
const ThemeColor& ThemekLine::tagbg() {
    return themeColor(kline_tagbg_key);
}
const ThemeColor& ThemekLine::seperator() {
    return themeColor(kline_seperator_key);
}
// The label accessors of this struct mirror those of ThemeLabel but pass K-line keys, so chart
// text can be coloured apart from the text of other screens.
const ThemeColor& ThemekLine::labcolorLite() {
    return themeColor(kline_label_litecolor_key);
}
const ThemeColor& ThemekLine::labcolorMedium() {
    return themeColor(kline_label_medidumcolor_key);
}
const ThemeColor& ThemekLine::labcolorDark() {
    return themeColor(kline_label_darkcolor_key);
}
const ThemeColor& ThemekLine::labwhite() {
    return themeColor(kline_label_white_key);
}
const ThemeColor& ThemekLine::labcolorHighlight() {
    return themeColor(kline_label_highlight_key);
}
// The view accessors repeat part of ThemeView for the K-line scope. Code that draws a chart should
// take its colours from this struct throughout, since mixing in ThemeView would combine values
// from two scopes.
const ThemeColor& ThemekLine::viewSeperator() {
    return themeColor(kline_view_seperator_key);
}
const ThemeColor& ThemekLine::viewHighlight() {
    return themeColor(kline_view_highlight_key);
}
const ThemeColor& ThemekLine::viewBg() {
    return themeColor(kline_view_bg_key);
}
const ThemeColor& ThemekLine::viewBgTab() {
    return themeColor(kline_view_bgtab_key);
}
const ThemeColor& ThemekLine::viewbgGap() {
    return themeColor(kline_view_bggap_key);
}
const ThemeColor& ThemekLine::viewhighlight50() {
    return themeColor(kline_view_highlight50_key);
}
const ThemeColor& ThemekLine::viewbgIcon() {
    return themeColor(kline_view_bgIcon_key);
}
const ThemeColor& ThemekLine::viewbgIcon25() {
    return themeColor(kline_view_bgIcon25_key);
}
const ThemeColor& ThemekLine::viewborder() {
    return themeColor(kline_view_border_key);
}
const ThemeColor& ThemekLine::navBg() {
    return themeColor(kline_nav_bg_key);
}
const ThemeColor& ThemekLine::btnHighlight() {
    return themeColor(kline_btn_highlight_key);
}
const ThemeColor& ThemeState::normal() {
    return themeColor(state_normal_key);
}
// The 80 variants of the four states are looked up by key as well; no alpha is applied in this
// code.
const ThemeColor& ThemeState::normal80() {
    return themeColor(state_normal80_key);
}
const ThemeColor& ThemeState::success() {
    return themeColor(state_success_key);
}
const ThemeColor& ThemeState::success80() {
    return themeColor(state_success80_key);
}
const ThemeColor& ThemeState::fail() {
    return themeColor(state_fail_key);
}
const ThemeColor& ThemeState::fail80() {
    return themeColor(state_fail80_key);
}
const ThemeColor& ThemeState::warning() {
    return themeColor(state_warning_key);
}
const ThemeColor& ThemeState::warning80() {
    return themeColor(state_warning80_key);
}
const ThemeColor& ThemeNav::bg() {
    return themeColor(nav_bg_key);
}
const ThemeColor& ThemeTab::bg() {
    return themeColor(tab_bg_key);
}
const ThemeColor& ThemeTab::icon() {
    return themeColor(tab_icon_key);
}
const ThemeColor& ThemePageControl::select() {
    return themeColor(pagecontrol_select_key);
}
const ThemeColor& ThemePageControl::unselect() {
    return themeColor(pagecontrol_unselect_key);
}
// The banner pair has its own keys, so restyling select() and unselect() does not touch it.
const ThemeColor& ThemePageControl::bannerSelect() {
    return themeColor(pagecontrol_bannerSelect_key);
}
const ThemeColor& ThemePageControl::bannerUnselect() {
    return themeColor(pagecontrol_bannerUnselect_key);
}
const ThemeColor& ThemeRedPacket::normalRed() {
    return themeColor(redpacket_normalRed_key);
}
const ThemeColor& ThemeRedPacket::text() {
    return themeColor(redpakcet_text_key);
}
const ThemeColor& ThemeTextField::seperator() {
    return themeColor(textfield_seperator_key);
}
const ThemeColor& ThemeSearchPage::searchBarBg() {
    return themeColor(searchpage_searchbarbg_key);
}
const ThemeColor& ThemeSearchPage::searchBg() {
    return themeColor(searchpage_bg_key);
}

}  // namespace Keelbase
