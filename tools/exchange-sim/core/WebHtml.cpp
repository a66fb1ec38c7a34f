/*
 * Builds the web pages as single HTML strings and decides whether a page request is refused.
 * htmlDocument joins the shared style, the caller's markup, the theme script and an optional page
 * script; htmlReply wraps the result as a response. A page starts with the class "asking" on its
 * root element, which hides the body until the theme script settles on day or night, while
 * nightDocument swaps that class beforehand so the script has nothing to ask. The class names
 * "asking" and "night" therefore tie together the style, the script and both functions, and have
 * to change together.
 */
#include "exchange-sim/core/WebHtml.hpp"

#include <vector>

#include <boost/json.hpp>

#include "keelbase/api/ApiTable.hpp"

namespace ExchangeSim {

namespace {

// The html.night rules repeat the day selectors with a longer prefix, so they win by specificity
// and need to list only the colours that differ. A new coloured element needs a rule in both sets
// to stay readable at night.
constexpr std::string_view kStyle = R"CSS(
  * { box-sizing: border-box; }
  body { margin: 0; padding: 20px 16px 32px; background: #ffffff; color: #1b1f29;
         font: 15px/1.5 "Manrope", "Noto Sans", sans-serif; }
  h1 { font-size: 22px; line-height: 1.3; margin: 4px 0 12px; }
  h2 { font-size: 17px; margin: 20px 0 8px; }
  p { margin: 0 0 12px; color: #3b4150; }
  .lead { color: #1b1f29; font-size: 16px; }
  .card { background: #f3f5f9; border-radius: 12px; padding: 14px 16px; margin: 14px 0; }
  .rows { list-style: none; margin: 16px 0; padding: 0; border-top: 1px solid #e3e6ee; }
  .rows li { border-bottom: 1px solid #e3e6ee; }
  .rows a { display: flex; justify-content: space-between; align-items: center; min-height: 48px;
            padding: 0 4px; color: #1a5fb4; text-decoration: none; font-weight: 600; }
  .rows a::after { content: "\203A"; color: #8a90a0; font-size: 20px; }
  table { width: 100%; border-collapse: collapse; margin: 8px 0 16px; }
  th, td { text-align: left; padding: 8px 6px; border-bottom: 1px solid #e3e6ee; }
  th { color: #5b6272; font-weight: 600; font-size: 13px; }
  button { font: inherit; font-weight: 600; border: 0; border-radius: 10px; padding: 12px 18px;
           background: #1a5fb4; color: #ffffff; }
  .note { font-size: 13px; color: #5b6272; }
  .badge { display: inline-block; border-radius: 8px; padding: 2px 8px; background: #e6f4ea; color: #1e7b34;
           font-size: 13px; font-weight: 600; }
  iframe { width: 100%; height: 84px; border: 0; border-radius: 12px; background: #f3f5f9; }
  html.asking, html.asking body { background: transparent; }
  html.asking body { visibility: hidden; }
  html.night body { background: #11151c; color: #e6e8eb; }
  html.night p { color: #b7bcc6; }
  html.night .lead { color: #e6e8eb; }
  html.night .card, html.night iframe { background: #1c222c; }
  html.night .rows, html.night .rows li, html.night th, html.night td { border-color: #2a303b; }
  html.night .rows a { color: #7fb0ff; }
  html.night .rows a::after, html.night th, html.night .note { color: #9aa1ad; }
  html.night button { background: #3d7be0; }
  html.night .badge { background: #16341f; color: #7ee2a0; }
)CSS";

// A page learns the theme the program is in from the program's bridge (or,
// fetched for the program to show, from its request), and is not shown
// until it knows: a night page never flashes white (meanwhile it is clear,
// over the screen's own colour). Its inner frames, which may run no script,
// are loaded only then, told the theme by their address. Without scripts it
// shows as it is, its frames left out.
constexpr std::string_view kThemeScript = R"JS(
(function () {
  var root = document.documentElement, shown = false;
  function show(night) {
    if (shown) return;
    shown = true;
    if (night) root.classList.add('night');
    root.classList.remove('asking');
    document.querySelectorAll('iframe[data-src]').forEach(function (frame) {
      var src = frame.getAttribute('data-src');
      frame.src = night ? src + (src.indexOf('?') < 0 ? '?' : '&') + 'skin=night' : src;
    });
  }
  if (!root.classList.contains('asking')) return show(root.classList.contains('night'));
  if (!window.nativeBridge) return show(false);
  try {
    window.nativeBridge.call('exchangeInfo', null, function (result) {
      var info = {};
      try { info = JSON.parse(result); } catch (e) {}
      show(info.exchange_skin === 'night');
    });
  } catch (e) {
    show(false);
  }
  setTimeout(function () { show(false); }, 1500);
})();
)JS";

}  // namespace

// Works in a single pass, so the ampersands it writes are not escaped again: a<b & c becomes
// a&lt;b &amp;amp; c only if the result is passed through twice, and a&lt;b &amp; c after one
// pass. Other bytes are copied as they are, which keeps UTF-8 text intact.
std::string htmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string pageLanguage(const Request& request) {
    return request.asksChinese() ? "zh-CN" : "en";
}

// Only the title is escaped here. The body, script and language go in as they stand, so a caller
// has to put any outside text in the body through htmlEscaped first, and a script must not contain
// a closing script tag, which would end its element early.
std::string htmlDocument(std::string_view title, std::string_view body, std::string_view script,
                         std::string_view language) {
    std::string html = "<!doctype html><html class=\"asking\" lang=\"";
    html += language;
    html +=
        "\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>";
    html += htmlEscaped(title);
    html += "</title><style>";
    html += kStyle;
    // This rule has the same specificity as the hiding rule in kStyle and wins only because it
    // comes later, so it must stay after the main style.
    html += "</style><noscript><style>html.asking body { visibility: visible; }</style></noscript></head><body>";
    html += body;
    // The theme script follows the body because it looks up the iframes as soon as it may run, and
    // they must already be parsed.
    html += "<script>";
    html += kThemeScript;
    html += "</script>";
    // The page's script gets an element of its own, so an error thrown in one script does not stop
    // the other.
    if (!script.empty()) {
        html += "<script>";
        html += script;
        html += "</script>";
    }
    html += "</body></html>";
    return html;
}

std::string nightDocument(std::string html) {
    // Has to match the start of the text htmlDocument writes, character for character. The first
    // match is the opening tag, so the same words further down are left alone, and a document
    // without them comes back unchanged.
    constexpr std::string_view asking = "<html class=\"asking\"";
    if (const auto at = html.find(asking); at != std::string::npos) html.replace(at, asking.size(), "<html class=\"night\"");
    return html;
}

Reply htmlReply(std::string_view title, std::string_view body, std::string_view script, std::string_view language) {
    Reply reply;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = htmlDocument(title, body, script, language);
    return reply;
}

std::optional<std::string> webPageRefusal(const Request& request) {
    std::vector<Keelbase::ApiSentParam> sent;
    // Parameters that are not an object count as none sent; the method and path are still checked.
    if (request.params.is_object())
        for (const auto& [key, value] : request.params.as_object()) {
            // Strings, nulls and nested values all count as text; only booleans and numbers have
            // forms of their own.
            const auto form = value.is_bool()     ? Keelbase::ApiForm::Flag
                              : value.is_number() ? Keelbase::ApiForm::Number
                                                  : Keelbase::ApiForm::Text;
            sent.push_back({std::string(key), form});
        }
    return Keelbase::ApiTable::refusal({Keelbase::ApiHost::Web}, request.method, request.path, sent);
}

}  // namespace ExchangeSim
