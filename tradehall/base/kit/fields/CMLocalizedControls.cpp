#include "tradehall/base/kit/fields/CMLocalizedControls.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/text/NSAttributedString.hpp"

namespace Tradehall {

using platform::TextUnits;

namespace {

bool isWordSeparator(std::string_view cluster) {
    return cluster == " " || cluster == "\t" || cluster == "\n" || cluster == "\r";
}

std::string capitalizedWords(const std::string& text) {
    std::string lower = TextUnits::lowercased(text);
    auto bounds = TextUnits::graphemeBoundaries(lower);
    std::string out;
    out.reserve(lower.size());
    bool atWordStart = true;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        std::string_view cluster(lower.data() + bounds[i], bounds[i + 1] - bounds[i]);
        if (isWordSeparator(cluster)) {
            out += cluster;
            atWordStart = true;
            continue;
        }
        out += atWordStart ? TextUnits::uppercased(cluster) : std::string(cluster);
        atWordStart = false;
    }
    return out;
}

}  // namespace

std::string localizedWithCase(const std::string& key, unsigned function) {
    std::string text = Keelbase::localized(key);
    switch (function) {
        case 1:
            return capitalizedWords(text);
        case 2:
            return TextUnits::uppercased(text);
        case 3:
            return TextUnits::lowercased(text);
        default:
            return text;
    }
}

void CMLocalizedLabel::awakeFromNib() {
    // Plain text reads back as attributed text in the label's own font and
    // colour; only a label styled in its layout carries other attributes.
    auto styled = attributedText();
    auto attributes = styled && styled->length() > 0 ? styled->attributesAtIndex(0) : platform::NSTextAttributes{};
    bool hasStyle = (attributes.font && attributes.font != font()) ||
                    (attributes.foregroundColor && attributes.foregroundColor != textColor()) ||
                    attributes.backgroundColor || attributes.kern || attributes.underlineStyle ||
                    attributes.baselineOffset || attributes.strikethroughStyle;
    if (hasStyle && styled->string().find("cp_") == std::string::npos) {
        setAttributedText(platform::NSAttributedString::create(Keelbase::localized(styled->string()), attributes));
        return;
    }
    setText(localizedWithCase(text(), function));
}

void CMLocalizedButton::awakeFromNib() {
    auto title = titleForState(platform::UIControlStateNormal).value_or("");
    setTitle(localizedWithCase(title, function), platform::UIControlStateNormal);
}

void CMLocalizedTextField::awakeFromNib() {
    setPlaceholder(localizedWithCase(placeholder(), function));
}

void CMLocalizedBarButtonItem::awakeFromNib() {
    title = localizedWithCase(title, function);
}

}  // namespace Tradehall
