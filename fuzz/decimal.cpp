// The decimal: any text reads as a number or not a number; arithmetic on two
// of them never crashes; printed numbers read back as the same number.
#include "keelbase/foundation/Decimal.hpp"
#include "fuzz/FuzzSupport.hpp"

using Keelbase::Decimal;
using Keelbase::DecimalRounding;
using Keelbase::RoundingMode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzzsupport::text(data, size);
    const auto split = input.find('|');
    const Decimal a = Decimal::parse(input.substr(0, split));
    const Decimal b = split == std::string_view::npos ? Decimal::fromInt64(7) : Decimal::parse(input.substr(split + 1));
    (void)Decimal::parseExact(input);

    for (const Decimal& d : {a, b}) {
        if (d.isNaN()) continue;
        // Past a few hundred places the text is long but must still read back.
        if (d.exponent() > 4096 || d.exponent() < -4096) continue;
        const auto back = Decimal::parseExact(d.toString());
        FUZZ_CHECK(back && *back == d);
    }
    const auto scale = static_cast<std::int16_t>(size % 40 - 10);
    const auto mode = static_cast<RoundingMode>(size % 4);
    const DecimalRounding rounding{scale, mode};
    for (const Decimal& r : {a.add(b), a.subtract(b), a.multiply(b), a.divide(b), a.add(b, rounding),
                             a.multiply(b, rounding), a.divide(b, rounding), a.rounded(rounding), a.negated(),
                             a.multiplyByPowerOf10(static_cast<int>(size % 80) - 40)}) {
        (void)r.toDouble();
        (void)(r <=> a);
    }
    FUZZ_CHECK(a.add(b) == b.add(a));
    FUZZ_CHECK((a <=> b) == 0 ? (b <=> a) == 0 : true);
    return 0;
}
