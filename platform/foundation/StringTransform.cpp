/*
 * Wraps an ICU transliterator: creation compiles the rules once, and each application converts
 * UTF-8 to UTF-16, transforms it and converts back.
 */
#include "platform/foundation/StringTransform.hpp"

#include <unicode/translit.h>

#include "platform/foundation/IcuSupport.hpp"

namespace platform {

struct StringTransform::Impl {
    std::unique_ptr<icu::Transliterator> transliterator;
};

StringTransform::StringTransform(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
StringTransform::~StringTransform() = default;

std::unique_ptr<StringTransform> StringTransform::create(std::string_view rules) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance(icu_support::fromUtf8(rules), UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !t) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->transliterator = std::move(t);
    return std::make_unique<StringTransform>(std::move(impl));
}

std::string StringTransform::apply(std::string_view text) const {
    auto value = icu_support::fromUtf8(text);
    // ICU rewrites the string in place, so `value` is both input and result.
    impl_->transliterator->transliterate(value);
    return icu_support::toUtf8(value);
}

}  // namespace platform
