/*
 * Draws the simulator's pictures in code, so that no image files are needed: SVG text for coins,
 * banners, entries, avatars, notices, payments and posters, and one PNG poster computed pixel by
 * pixel. draw picks the drawing function by kind, and each of these builds its shapes as markup
 * and wraps them with svg. Colours and variations come from a hash of the name, so the same name
 * gives the same picture on every run. install draws a fixed set of pictures once and registers
 * each under the address that path builds, after which requests are answered from memory.
 * posterPng stands apart: it blends shapes into an RGB buffer and packs that with zlib.
 */
#include "exchange-sim/pictures/Pictures.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>

#include <zlib.h>

#include "exchange-sim/core/Server.hpp"

namespace ExchangeSim {

namespace {

// Begins and ends with a slash, so path can append the kind directly.
constexpr std::string_view kRoot = "/pictures/";

// The 32-bit FNV-1a hash, whose multiplication is meant to wrap. Unlike std::hash it gives the
// same value on every platform, which keeps colours stable; changing it would recolour every
// picture that has no fixed colour. The cast keeps bytes above 127 from being sign-extended.
std::uint32_t hashOf(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

std::string hexColour(double r, double g, double b) {
    // Holds "#", six digits and the terminator. Channels must lie between 0 and 1, as a larger one
    // would print more than two digits and be cut off; 0.5 becomes 128, written 80.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", int(std::lround(r * 255)), int(std::lround(g * 255)),
                  int(std::lround(b * 255)));
    return text;
}

// A colour of the hue (0-360) at a saturation and lightness, as CSS writes it.
std::string hsl(double hue, double s, double l) {
    // The spread between the strongest and weakest channel. For hue 120, saturation 1 and
    // lightness 0.5 it is 1, h is 2 and x is 0, so green alone is set, m is 0 and the result is
    // #00ff00.
    const double c = (1 - std::abs(2 * l - 1)) * s;
    // Callers add an offset to a hue below 360, and fmod brings it back: 359 + 24 becomes 23. The
    // result counts sixths of the colour circle, from 0 to just under 6. Negative hues are not
    // handled, and no caller passes one.
    const double h = std::fmod(hue, 360.0) / 60.0;
    const double x = c * (1 - std::abs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    // In each sixth one channel is strongest, one lies between and the third stays 0 until m is
    // added.
    if (h < 1)
        r = c, g = x;
    else if (h < 2)
        r = x, g = c;
    else if (h < 3)
        g = c, b = x;
    else if (h < 4)
        g = x, b = c;
    else if (h < 5)
        r = x, b = c;
    else
        r = c, b = x;
    // Raises all channels equally, so that the middle of the strongest and weakest is the
    // lightness.
    const double m = l - c / 2;
    return hexColour(r + m, g + m, b + m);
}

std::string upper(std::string_view text) {
    std::string out(text);
    // toupper is undefined for negative values, so a char has to pass through unsigned char first.
    for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The viewBox equals the size, so coordinates in the body are plain pixels of the nominal size and
// the picture can still be scaled.
std::string svg(int width, int height, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) + "\">" +
           body + "</svg>";
}

// Runs from the top left corner to the bottom right. The shape that uses it must refer to the same
// id through url(#id), or it loses its fill.
std::string gradient(const std::string& id, const std::string& from, const std::string& to) {
    return "<defs><linearGradient id=\"" + id +
           "\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop offset=\"0\" stop-color=\"" + from +
           "\"/><stop offset=\"1\" stop-color=\"" + to + "\"/></linearGradient></defs>";
}

// The coins' own colours; any other coin takes one from its code.
const std::map<std::string, std::pair<std::string, std::string>, std::less<>>& coinColours() {
    // Keys must be upper case and at most five characters long, because coin shortens the code
    // that way before looking it up. The map is built once, on first use.
    static const std::map<std::string, std::pair<std::string, std::string>, std::less<>> colours{
        {"BTC", {"#f7a51c", "#e5790b"}},  {"ETH", {"#8094f0", "#4a5fc9"}}, {"USDT", {"#34b58f", "#1a8064"}},
        {"SOL", {"#a461ff", "#2fd3a8"}},  {"XRP", {"#3b4452", "#1b2028"}}, {"ADA", {"#2f6fe0", "#0f3ea0"}},
        {"DOGE", {"#e0c04c", "#b78f1c"}}, {"DOT", {"#f0509a", "#b8135f"}}, {"LTC", {"#a8b4c4", "#5e6b7d"}},
        {"LINK", {"#4a7cf0", "#1d4bc0"}}, {"TRX", {"#ef3b3b", "#a81414"}}, {"TVN", {"#f3c03a", "#d18f0a"}},
        {"USD", {"#3cae6b", "#1d7a45"}},  {"CNY", {"#e84c3d", "#b0241a"}},
    };
    return colours;
}

std::string coin(std::string_view name) {
    // The shortened code is used for the colour, the hash and the label, so "bitcoin" becomes
    // BITCO, and two names that share their first five letters look alike.
    const std::string code = upper(name).substr(0, 5);
    std::pair<std::string, std::string> colours;
    if (auto known = coinColours().find(code); known != coinColours().end()) {
        colours = known->second;
    } else {
        const double hue = hashOf(code) % 360;
        // The second stop is turned 24 degrees and darker, giving the same kind of shading as the
        // fixed pairs.
        colours = {hsl(hue, 0.62, 0.56), hsl(hue + 24, 0.70, 0.38)};
    }
    // Longer codes get smaller letters to stay within the inner ring. SVG places text by its
    // baseline, so the label is lowered by about a third of its size: for three letters, 19 * 36 /
    // 100 is 6 in whole numbers, and y becomes 38.
    const int size = code.size() <= 2 ? 26 : code.size() == 3 ? 19 : code.size() == 4 ? 15 : 12;
    return svg(64, 64,
               gradient("g", colours.first, colours.second) +
                   "<circle cx=\"32\" cy=\"32\" r=\"31\" fill=\"url(#g)\"/>"
                   "<circle cx=\"32\" cy=\"32\" r=\"25\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.35\" "
                   "stroke-width=\"2\"/>"
                   "<text x=\"32\" y=\"" +
                   std::to_string(32 + size * 36 / 100) +
                   "\" font-family=\"sans-serif\" font-weight=\"700\" font-size=\"" + std::to_string(size) +
                   "\" text-anchor=\"middle\" fill=\"#ffffff\">" + code + "</text>");
}

// A landscape picture: a sky of the banner's colours, coins and a chart rising across it.
std::string banner(std::string_view name) {
    // One hash sets both the sky's hue and the candles' steps, so a banner's whole look follows
    // from its name.
    const std::uint32_t h = hashOf(name);
    const double hue = h % 360;
    std::string body = gradient("sky", hsl(hue, 0.70, 0.30), hsl(hue + 40, 0.75, 0.52)) +
                       "<rect width=\"690\" height=\"280\" rx=\"24\" fill=\"url(#sky)\"/>"
                       "<circle cx=\"600\" cy=\"40\" r=\"150\" fill=\"#ffffff\" fill-opacity=\"0.08\"/>"
                       "<circle cx=\"90\" cy=\"300\" r=\"170\" fill=\"#ffffff\" fill-opacity=\"0.06\"/>";
    // Candles climbing from left to right, each a little above the last.
    double level = 200;
    for (int i = 0; i < 12; ++i) {
        // Each candle reads the hash shifted by one more bit, giving a step from -6 to 16. y grows
        // downwards, so a positive step climbs; a negative one makes a falling candle. Over twelve
        // candles the level stays between 8 and 272, inside the height of 280.
        const double step = static_cast<double>((h >> (i % 24)) % 23) - 6;
        const double open = level, close = level - step;
        level = close;
        // The rectangle needs its upper edge, which is the smaller y, and a height that is not
        // negative. The minimum of 6 keeps a candle visible when open and close coincide.
        const double top = std::min(open, close), height = std::max(6.0, std::abs(open - close));
        // A smaller y is a higher price, so a close at or above the open on screen is drawn green,
        // an unchanged one included.
        const bool up = close <= open;
        // snprintf cuts whatever does not fit, which would leave a broken tag, so a longer format
        // needs a larger buffer.
        char candle[320];
        std::snprintf(
            candle, sizeof candle,
            "<line x1=\"%d\" y1=\"%.0f\" x2=\"%d\" y2=\"%.0f\" stroke=\"#ffffff\" stroke-opacity=\"0.7\" "
            "stroke-width=\"2\"/><rect x=\"%d\" y=\"%.0f\" width=\"16\" height=\"%.0f\" rx=\"3\" fill=\"%s\"/>",
            48 + i * 30, top - 14, 48 + i * 30, top + height + 14, 40 + i * 30, top, height,
            up ? "#3ee6a4" : "#ff7a7a");
        body += candle;
    }
    // This line is the same on every banner and does not follow the candles. It comes after them
    // because SVG paints later elements on top.
    body +=
        "<polyline points=\"40,220 140,190 240,200 340,150 440,160 520,110\" fill=\"none\" stroke=\"#ffe27a\" "
        "stroke-width=\"5\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
    // Two coins standing at the right.
    body +=
        "<circle cx=\"590\" cy=\"170\" r=\"58\" fill=\"#f7b733\"/><circle cx=\"590\" cy=\"170\" r=\"44\" "
        "fill=\"none\" stroke=\"#fff4cf\" stroke-width=\"6\"/><circle cx=\"520\" cy=\"215\" r=\"38\" "
        "fill=\"#ffd36b\"/><circle cx=\"520\" cy=\"215\" r=\"27\" fill=\"none\" stroke=\"#fff4cf\" "
        "stroke-width=\"5\"/>";
    return svg(690, 280, body);
}

// The white figure of each function entry, on a tile of its colour.
std::string entry(std::string_view name) {
    // Each name maps to the tile's hue and the figure's markup, drawn for a tile of 96 by 96. The
    // table is built once, on first use.
    static const std::map<std::string, std::pair<double, std::string>, std::less<>> glyphs{
        {"deposit",
         {150,
          "<path d=\"M48 18v38M34 42l14 14 14-14\" fill=\"none\" stroke=\"#fff\" stroke-width=\"7\" "
          "stroke-linecap=\"round\" stroke-linejoin=\"round\"/><path d=\"M24 62v12h48V62\" fill=\"none\" "
          "stroke=\"#fff\" stroke-width=\"7\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"}},
        {"markets",
         {210,
          "<polyline points=\"20,68 38,46 52,56 76,28\" fill=\"none\" stroke=\"#fff\" stroke-width=\"7\" "
          "stroke-linecap=\"round\" stroke-linejoin=\"round\"/><circle cx=\"76\" cy=\"28\" r=\"6\" fill=\"#fff\"/>"}},
        {"assets",
         {260,
          "<rect x=\"18\" y=\"28\" width=\"60\" height=\"44\" rx=\"8\" fill=\"none\" stroke=\"#fff\" "
          "stroke-width=\"7\"/><circle cx=\"64\" cy=\"50\" r=\"5\" fill=\"#fff\"/>"}},
        {"help",
         {190,
          "<circle cx=\"48\" cy=\"48\" r=\"28\" fill=\"none\" stroke=\"#fff\" stroke-width=\"7\"/><path "
          "d=\"M40 40a8 8 0 1 1 12 7c-3 2-4 4-4 8\" fill=\"none\" stroke=\"#fff\" stroke-width=\"6\" "
          "stroke-linecap=\"round\"/><circle cx=\"48\" cy=\"64\" r=\"4\" fill=\"#fff\"/>"}},
        {"grid",
         {30,
          "<rect x=\"20\" y=\"20\" width=\"16\" height=\"16\" rx=\"3\" fill=\"#fff\"/><rect x=\"40\" y=\"20\" "
          "width=\"16\" height=\"16\" rx=\"3\" fill=\"#fff\"/><rect x=\"60\" y=\"20\" width=\"16\" height=\"16\" "
          "rx=\"3\" fill=\"#fff\"/><rect x=\"20\" y=\"40\" width=\"16\" height=\"16\" rx=\"3\" fill=\"#fff\"/><rect "
          "x=\"40\" y=\"40\" width=\"16\" height=\"16\" rx=\"3\" fill=\"#fff\" fill-opacity=\"0.6\"/><rect x=\"60\" "
          "y=\"40\" width=\"16\" height=\"16\" rx=\"3\" fill=\"#fff\"/><rect x=\"20\" y=\"60\" width=\"16\" "
          "height=\"16\" rx=\"3\" fill=\"#fff\"/><rect x=\"40\" y=\"60\" width=\"16\" height=\"16\" rx=\"3\" "
          "fill=\"#fff\"/><rect x=\"60\" y=\"60\" width=\"16\" height=\"16\" rx=\"3\" fill=\"#fff\"/>"}},
        {"staking",
         {45,
          "<ellipse cx=\"48\" cy=\"66\" rx=\"26\" ry=\"9\" fill=\"#fff\"/><ellipse cx=\"48\" cy=\"54\" rx=\"26\" "
          "ry=\"9\" fill=\"#fff\" fill-opacity=\"0.85\"/><ellipse cx=\"48\" cy=\"42\" rx=\"26\" ry=\"9\" fill=\"#fff\" "
          "fill-opacity=\"0.7\"/><path d=\"M48 14v16M40 22l8-8 8 8\" fill=\"none\" stroke=\"#fff\" "
          "stroke-width=\"5\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"}},
        {"redpacket",
         {0,
          "<rect x=\"26\" y=\"16\" width=\"44\" height=\"64\" rx=\"7\" fill=\"#fff\"/><path d=\"M26 30q22 16 44 0\" "
          "fill=\"none\" stroke=\"#e8473a\" stroke-width=\"4\"/><circle cx=\"48\" cy=\"40\" r=\"8\" "
          "fill=\"#f6c342\"/>"}},
        {"rewards",
         {320,
          "<rect x=\"22\" y=\"40\" width=\"52\" height=\"36\" rx=\"5\" fill=\"#fff\"/><rect x=\"18\" y=\"30\" "
          "width=\"60\" height=\"14\" rx=\"4\" fill=\"#fff\" fill-opacity=\"0.85\"/><rect x=\"44\" y=\"30\" "
          "width=\"8\" height=\"46\" fill=\"#f6c342\"/><path d=\"M48 30c-6-12-20-12-16-2 2 4 10 3 16 2zM48 "
          "30c6-12 20-12 16-2-2 4-10 3-16 2z\" fill=\"#fff\"/>"}},
        {"invite",
         {280,
          "<circle cx=\"38\" cy=\"36\" r=\"12\" fill=\"#fff\"/><path d=\"M16 74c0-14 10-22 22-22s22 8 22 22z\" "
          "fill=\"#fff\"/><circle cx=\"64\" cy=\"40\" r=\"9\" fill=\"#fff\" fill-opacity=\"0.75\"/><path "
          "d=\"M58 56c10 0 22 6 22 18H62\" fill=\"#fff\" fill-opacity=\"0.75\"/>"}},
        {"card",
         {230,
          "<rect x=\"14\" y=\"26\" width=\"68\" height=\"46\" rx=\"7\" fill=\"#fff\"/><rect x=\"14\" y=\"36\" "
          "width=\"68\" height=\"9\" fill=\"#1f2a44\" fill-opacity=\"0.55\"/><rect x=\"22\" y=\"56\" width=\"20\" "
          "height=\"7\" rx=\"2\" fill=\"#f6c342\"/>"}},
        {"p2p",
         {170,
          "<path d=\"M22 36h48M58 24l12 12-12 12\" fill=\"none\" stroke=\"#fff\" stroke-width=\"7\" "
          "stroke-linecap=\"round\" stroke-linejoin=\"round\"/><path d=\"M74 62H26M38 50L26 62l12 12\" "
          "fill=\"none\" stroke=\"#fff\" stroke-width=\"7\" stroke-linecap=\"round\" "
          "stroke-linejoin=\"round\"/>"}},
        {"futures",
         {350,
          "<line x1=\"34\" y1=\"18\" x2=\"34\" y2=\"78\" stroke=\"#fff\" stroke-width=\"4\"/><rect x=\"26\" "
          "y=\"30\" width=\"16\" height=\"30\" rx=\"3\" fill=\"#fff\"/><line x1=\"62\" y1=\"22\" x2=\"62\" "
          "y2=\"74\" stroke=\"#fff\" stroke-width=\"4\"/><rect x=\"54\" y=\"40\" width=\"16\" height=\"22\" "
          "rx=\"3\" fill=\"#fff\" fill-opacity=\"0.7\"/>"}},
        {"copy",
         {120,
          "<circle cx=\"34\" cy=\"34\" r=\"11\" fill=\"#fff\"/><path d=\"M14 72c0-13 9-20 20-20s20 7 20 20z\" "
          "fill=\"#fff\"/><path d=\"M56 44h22M70 36l8 8-8 8\" fill=\"none\" stroke=\"#fff\" stroke-width=\"6\" "
          "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"}},
        {"margin",
         {10,
          "<rect x=\"20\" y=\"50\" width=\"12\" height=\"24\" rx=\"3\" fill=\"#fff\"/><rect x=\"42\" y=\"36\" "
          "width=\"12\" height=\"38\" rx=\"3\" fill=\"#fff\"/><rect x=\"64\" y=\"22\" width=\"12\" height=\"52\" "
          "rx=\"3\" fill=\"#fff\"/><path d=\"M18 40L70 14\" stroke=\"#f6c342\" stroke-width=\"5\" "
          "stroke-linecap=\"round\"/>"}},
    };
    // The std::less<> comparator lets the map be searched with a string_view without making a
    // string.
    const auto found = glyphs.find(name);
    // A name without a figure still gets a picture: a hue from its hash and a plain white disc.
    const double hue = found != glyphs.end() ? found->second.first : hashOf(name) % 360;
    const std::string glyph =
        found != glyphs.end() ? found->second.second : "<circle cx=\"48\" cy=\"48\" r=\"20\" fill=\"#fff\"/>";
    return svg(96, 96,
               gradient("t", hsl(hue, 0.78, 0.60), hsl(hue + 18, 0.80, 0.44)) +
                   "<rect width=\"96\" height=\"96\" rx=\"26\" fill=\"url(#t)\"/>" + glyph);
}

// A head and shoulders on a disc of the person's colour.
std::string avatar(std::string_view name) {
    // The same name always gives the same colour. The shoulders' ellipse reaches down to y 78 on a
    // picture 64 high, and the clip path trims it to the disc.
    const double hue = hashOf(name) % 360;
    return svg(64, 64,
               "<clipPath id=\"c\"><circle cx=\"32\" cy=\"32\" r=\"32\"/></clipPath><circle cx=\"32\" cy=\"32\" "
               "r=\"32\" fill=\"" +
                   hsl(hue, 0.55, 0.58) +
                   "\"/><g clip-path=\"url(#c)\" fill=\"#ffffff\" fill-opacity=\"0.92\"><circle cx=\"32\" cy=\"25\" "
                   "r=\"12\"/><ellipse cx=\"32\" cy=\"60\" rx=\"22\" ry=\"18\"/></g>");
}

// A loudspeaker calling out across a light card.
std::string notice(std::string_view name) {
    // Limits the hue to 200 to 259, so notices differ slightly but all stay blue. The three
    // lightness values below set apart card, horn and handle.
    const double hue = 200 + hashOf(name) % 60;
    return svg(120, 120,
               "<rect width=\"120\" height=\"120\" rx=\"20\" fill=\"" + hsl(hue, 0.70, 0.93) +
                   "\"/><path d=\"M28 50h14l30-18v56L42 70H28z\" fill=\"" + hsl(hue, 0.72, 0.50) +
                   "\"/><path d=\"M82 46q10 14 0 28M90 38q18 22 0 44\" fill=\"none\" stroke=\"" + hsl(hue, 0.72, 0.50) +
                   "\" stroke-width=\"5\" stroke-linecap=\"round\"/><rect x=\"38\" y=\"70\" width=\"10\" height=\"20\" "
                   "rx=\"3\" fill=\"" +
                   hsl(hue, 0.72, 0.40) + "\"/>");
}

// An invitation poster's background: a tall sky with coins rising through it.
std::string poster(std::string_view name) {
    // The hue lies between 210 and 259, and the lower gradient stop is turned 30 degrees further.
    const double hue = 210 + hashOf(name) % 50;
    std::string body = gradient("p", hsl(hue, 0.75, 0.22), hsl(hue + 30, 0.70, 0.45)) +
                       "<rect width=\"750\" height=\"1334\" fill=\"url(#p)\"/>";
    // Each coin lies further right, higher up, and is larger and more opaque than the one before:
    // the first is at 120, 1150 with radius 40 and opacity 0.35, the last at 660, 310 with radius
    // 76 and opacity 0.83.
    for (int i = 0; i < 7; ++i) {
        char coin[240];
        std::snprintf(coin, sizeof coin,
                      "<circle cx=\"%d\" cy=\"%d\" r=\"%d\" fill=\"#f7b733\" fill-opacity=\"%.2f\"/><circle "
                      "cx=\"%d\" cy=\"%d\" r=\"%d\" fill=\"none\" stroke=\"#fff4cf\" stroke-width=\"6\" "
                      "stroke-opacity=\"%.2f\"/>",
                      120 + i * 90, 1150 - i * 140, 40 + i * 6, 0.35 + i * 0.08, 120 + i * 90, 1150 - i * 140,
                      28 + i * 5, 0.35 + i * 0.08);
        body += coin;
    }
    body += "<circle cx=\"640\" cy=\"180\" r=\"260\" fill=\"#ffffff\" fill-opacity=\"0.07\"/>";
    return svg(750, 1334, body);
}

// Any name other than "bank" and "swift" gets the lightning bolt, "imps" among them. The hash
// moves the tile's hue only between 220 and 259.
std::string payment(std::string_view name) {
    std::string glyph;
    if (name == "bank")
        glyph =
            "<path d=\"M24 12L6 21h36z\" fill=\"#fff\"/><rect x=\"9\" y=\"23\" width=\"5\" height=\"13\" "
            "fill=\"#fff\"/>"
            "<rect x=\"21.5\" y=\"23\" width=\"5\" height=\"13\" fill=\"#fff\"/><rect x=\"34\" y=\"23\" width=\"5\" "
            "height=\"13\" fill=\"#fff\"/><rect x=\"6\" y=\"37\" width=\"36\" height=\"4\" fill=\"#fff\"/>";
    else if (name == "swift")
        glyph =
            "<circle cx=\"24\" cy=\"24\" r=\"14\" fill=\"none\" stroke=\"#fff\" stroke-width=\"3\"/><ellipse "
            "cx=\"24\" cy=\"24\" rx=\"6\" ry=\"14\" fill=\"none\" stroke=\"#fff\" stroke-width=\"2.5\"/><path "
            "d=\"M10 24h28\" stroke=\"#fff\" stroke-width=\"2.5\"/>";
    else
        glyph = "<path d=\"M27 8L13 27h10l-3 13 15-20H25z\" fill=\"#fff\"/>";
    return svg(48, 48,
               "<rect width=\"48\" height=\"48\" rx=\"10\" fill=\"" + hsl(220 + hashOf(name) % 40, 0.70, 0.52) +
                   "\"/>" + glyph);
}

// PNG stores its numbers with the most significant byte first, so shifting by hand gives the right
// order on any machine: 690 becomes 0, 0, 2, 178.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Writes length, type, data and checksum. The length counts the data alone, while the checksum
// covers type and data, which is why those two are first joined in body. The type must have four
// characters.
void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    putBigEndian(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// 8-bit RGB rows as a PNG file.
std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgb) {
    // PNG expects a filter byte before every row, so a picture 2 wide and 1 high takes 7 bytes
    // here, not 6.
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(height) * (width * 3 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        const auto row = rgb.begin() + static_cast<std::ptrdiff_t>(y) * width * 3;
        raw.insert(raw.end(), row, row + width * 3);
    }
    // compressBound gives the most room the packed data can need. compress takes packedSize as the
    // capacity and sets it to the length used, so the buffer is trimmed afterwards; otherwise
    // padding would end up in the chunk.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    // The PNG signature, which has to come before the first chunk.
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    // Completes the 13 bytes of the header after the two four-byte sizes. The colour type must
    // match the three bytes per pixel that the rows hold.
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    // The order is fixed by the format: IHDR first, then the pixel data, and the empty IEND last.
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", {});
    return png;
}

// A shape of the poster, in the poster's unit square: what it covers and its colour.
struct Shape {
    enum Kind { disc, box } kind;
    // Measured in fractions of the poster, so a disc becomes an ellipse unless the radii make up
    // for the poster's proportions. A disc's radii must not be 0, because covers divides by them.
    double x, y, w, h;  // a disc: centre and radii; a box: corner and size
    // Colour channels and opacity, each from 0 to 1; an opacity of 1 hides what lies beneath.
    double r, g, b, a;
    // Points on the edge count as covered. For a disc, the distances are scaled by the radii, so
    // the test is that of a unit circle.
    bool covers(double px, double py) const {
        if (kind == disc) {
            const double dx = (px - x) / w, dy = (py - y) / h;
            return dx * dx + dy * dy <= 1;
        }
        return px >= x && px <= x + w && py >= y && py <= y + h;
    }
};

}  // namespace

std::vector<std::uint8_t> Pictures::posterPng(int width, int height) {
    // Refuses a size outside 1 to 2048 with an empty result, which callers must expect. The limit
    // also bounds the pixel buffer to about 12.6 million bytes.
    if (width <= 0 || height <= 0 || width > 2048 || height > 2048) return {};
    // Order matters, as later shapes are blended over earlier ones: the ribbon has to follow the
    // body and lid to be seen on them.
    std::vector<Shape> shapes{
        {Shape::disc, 0.85, 0.12, 0.45, 0.34, 1, 1, 1, 0.10},
        {Shape::disc, 0.10, 0.90, 0.55, 0.40, 1, 1, 1, 0.08},
        // The gift: its body, lid, ribbon and bow.
        {Shape::box, 0.24, 0.52, 0.52, 0.30, 0.98, 0.78, 0.26, 1},
        {Shape::box, 0.20, 0.44, 0.60, 0.10, 1.00, 0.86, 0.40, 1},
        {Shape::box, 0.46, 0.44, 0.08, 0.38, 0.86, 0.16, 0.20, 1},
        {Shape::disc, 0.41, 0.41, 0.09, 0.05, 0.86, 0.16, 0.20, 1},
        {Shape::disc, 0.59, 0.41, 0.09, 0.05, 0.86, 0.16, 0.20, 1},
        // Coins beside it.
        {Shape::disc, 0.18, 0.80, 0.09, 0.065, 1.00, 0.83, 0.30, 1},
        {Shape::disc, 0.82, 0.76, 0.07, 0.05, 1.00, 0.83, 0.30, 1},
    };
    // Confetti falling from the top, the same every time.
    std::uint32_t seed = 12345;
    const auto next = [&] {
        // The unsigned arithmetic wraps by design. The 16 bits taken from the middle are divided
        // by 65535, so both 0 and 1 can occur.
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) & 0xffff) / 65535.0;
    };
    for (int i = 0; i < 26; ++i) {
        // The three draws happen in this order, so rearranging them would move and recolour all
        // the confetti. Scaling y by 0.40 keeps the pieces in the upper part.
        const double x = next(), y = next() * 0.40, hue = next();
        // The pieces join the list after the gift and are therefore painted over it. Their colour
        // runs from 0.6, 0.95, 1.0 when hue is 0 to 1.0, 0.45, 0.5 when it is 1.
        shapes.push_back(
            {Shape::box, x, y, 0.018, 0.012, 0.6 + 0.4 * hue, 0.95 - 0.5 * hue, 0.5 + 0.5 * (1 - hue), 0.9});
    }
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    // Nine samples per pixel, each tested against all 35 shapes, so time grows with the square of
    // this number. The largest poster already takes about 1.3 billion tests.
    constexpr int kSamples = 3;  // per side, for smooth edges
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            double out[3] = {0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the middle of each third of a pixel, at 1/6, 1/2 and 5/6, and
                    // are then scaled to the unit square that the shapes use.
                    const double x = (px + (sx + 0.5) / kSamples) / width;
                    const double y = (py + (sy + 0.5) / kSamples) / height;
                    // A warm sky, orange at the top to red below.
                    double c[3] = {1.00 - 0.10 * y, 0.55 - 0.35 * y, 0.24 - 0.05 * y};
                    for (const auto& s : shapes) {
                        if (!s.covers(x, y)) continue;
                        // Blends the shape over what is there by its opacity. A white disc of 0.10
                        // over a green of 0.55 gives 0.55 * 0.9 + 0.1 = 0.595. Such a mix never
                        // leaves 0 to 1.
                        c[0] = c[0] * (1 - s.a) + s.r * s.a;
                        c[1] = c[1] * (1 - s.a) + s.g * s.a;
                        c[2] = c[2] * (1 - s.a) + s.b * s.a;
                    }
                    for (int k = 0; k < 3; ++k) out[k] += c[k];
                }
            }
            // Rows follow one another from the top, three bytes per pixel, which is the layout
            // encodePng reads.
            const std::size_t at = (static_cast<std::size_t>(py) * width + px) * 3;
            // Dividing by the nine samples gives the average, so a pixel half covered by a shape
            // gets a colour in between. The average lies within 0 to 1, and the byte cannot
            // overflow.
            for (int k = 0; k < 3; ++k)
                rgb[at + k] = static_cast<std::uint8_t>(std::lround(255 * out[k] / (kSamples * kSamples)));
        }
    }
    return encodePng(width, height, rgb);
}

// install registers pictures under this same result, so links built with it match what is served.
// For "coin" and "btc" it gives /pictures/coin/btc.svg; coin names have to be passed in lower
// case, as install registers them so.
std::string Pictures::path(std::string_view kind, std::string_view name) {
    return std::string(kRoot) + std::string(kind) + "/" + std::string(name) + ".svg";
}

// The host comes without a trailing slash, since path begins with one.
std::string Pictures::address(std::string_view host, std::string_view kind, std::string_view name) {
    return std::string(host) + path(kind, name);
}

// Only an unknown kind gives none. Every kind accepts any name and falls back on its hash or a
// default figure. A new kind needs a line here and a call in install to be served.
std::optional<std::string> Pictures::draw(std::string_view kind, std::string_view name) {
    if (kind == "coin") return coin(name);
    if (kind == "banner") return banner(name);
    if (kind == "entry") return entry(name);
    if (kind == "avatar") return avatar(name);
    if (kind == "notice") return notice(name);
    if (kind == "payment") return payment(name);
    if (kind == "poster") return poster(name);
    return std::nullopt;
}

const std::vector<std::string>& Pictures::banners() {
    // install registers exactly these names, so a banner missing here can be drawn but has no
    // address on the server.
    static const std::vector<std::string> names{"spot", "futures", "grid",    "staking", "redpacket", "rewards", "card",
                                                "p2p",  "margin",  "markets", "savings", "fees",      "help"};
    return names;
}

const std::vector<std::string>& Pictures::entries() {
    // Each of these has its own figure in entry; a name added only here would show the plain disc.
    static const std::vector<std::string> names{"deposit", "markets",   "assets",  "help",   "grid",
                                                "staking", "redpacket", "rewards", "invite", "card",
                                                "p2p",     "margin",    "futures", "copy"};
    return names;
}

const std::vector<std::string>& Pictures::notices() {
    static const std::vector<std::string> names{"maintenance", "listing", "rewards"};
    return names;
}

const std::vector<std::string>& Pictures::payments() {
    static const std::vector<std::string> names{"bank", "swift", "imps"};
    return names;
}

// All drawing happens here, once. The names served are fixed from then on, so a coin that appears
// later has no picture until it is registered too.
void Pictures::install(Server& server, const std::vector<std::string>& coins) {
    // Captures by reference, which is fine because it is used only during install. The endpoint it
    // registers outlives this call and so takes the finished picture into its own closure.
    const auto serve = [&](std::string_view kind, const std::string& name) {
        auto body = draw(kind, name);
        if (!body) return;
        server.registerEndpoint(path(kind, name), [picture = std::move(*body)](const Request&) {
            Reply reply;
            reply.contentType = "image/svg+xml";
            reply.body = picture;
            // Clients may keep a picture for 86400 seconds, one day, so a changed drawing can take
            // that long to show.
            reply.headers.emplace_back("Cache-Control", "max-age=86400");
            return reply;
        });
    };
    for (const auto& c : coins) {
        std::string lower = c;
        // Coins are served under lower-case names, BTC as btc.svg, and coin turns the name back to
        // upper case for its label and colour.
        for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        serve("coin", lower);
    }
    for (const auto& name : banners()) serve("banner", name);
    for (const auto& name : entries()) serve("entry", name);
    for (const auto& name : notices()) serve("notice", name);
    for (const auto& name : payments()) serve("payment", name);
    for (const char* name : {"online_cn", "online_en", "local_cn", "local_en"}) serve("poster", name);
    // Each round serves one avatar from two number ranges: the first gives 10001 and 30001.
    // Numbers beyond kAvatarsServed in either range are not registered.
    for (int i = 1; i <= kAvatarsServed; ++i) {
        serve("avatar", std::to_string(10000 + i));
        serve("avatar", std::to_string(30000 + i));
    }
}

}  // namespace ExchangeSim
