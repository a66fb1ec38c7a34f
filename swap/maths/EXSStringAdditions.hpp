#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The framework's string validators and formatting helpers. Patterns are
// compiled once; nothing here keeps state.
namespace Swap::NSStringAdditions {

// Validators.
bool validateMobileNumber(std::string_view text);
bool isPhoneNumber(std::string_view text);
bool isTelephoneNumber(std::string_view text);
bool validateEmailAddress(std::string_view text);
bool verifyEmail(std::string_view text);
bool validateURL(std::string_view text);
bool isNumber(std::string_view text);
bool isAlphanumeric(std::string_view text);
bool isFlightOrTrainNumber(std::string_view text);
bool isChineseAlphabet(std::string_view text);
bool validatePassword(std::string_view text);
bool isValidPassword(std::string_view text);
bool isPureInt(std::string_view text);
bool isContainSpecailText(std::string_view text);
// "China Mobile", "China Unicom", "China Telecom" or "Unknow".
std::string mobileNumberServiceName(std::string_view number);
bool validateIDCardNumber(std::string_view text);
bool isValidPersonIDCardNumber(std::string_view text);
// The Luhn test; a text that is empty or holds anything but digits fails.
bool isValidBankCardNumber(std::string_view text);
// Four dot-separated numbers of 0 to 255, digits only.
bool isValildIPAddress(std::string_view text);
bool isValidIPPort(std::string_view text);

// Text-field edit filters: `text` with the bytes [location, location+length)
// replaced by `replacement`.
bool isValidMaxLength(std::string_view text, std::size_t maxLength, std::size_t location, std::size_t length,
                      std::string_view replacement);
bool isValidMoneyWithRange(std::string_view text, std::size_t location, std::size_t length,
                           std::string_view replacement);
// May rewrite the field's text (to "0." or ""); an absent replacement is none.
bool isValidMoneyWithTextField(std::string& fieldText, std::size_t maxLength, std::size_t location, std::size_t length,
                               std::optional<std::string_view> replacement);

bool isEmpty(std::string_view text);
bool isNullOrEmpty(const std::optional<std::string>& text);
bool isAllSpaceString(std::string_view text);
bool isEmptyOrWhitespace(std::string_view text);

// Digests and formats.
std::string md5_32(std::string_view text);
std::string md5_16(std::string_view text);
// The value rounded to the decimals the text names (0 when it names none).
std::string stringWithDecial(std::optional<std::string_view> decimals, double value);
std::string meterStringWithCGFloatMeter(double meter);
std::string roundUpNum(double value, std::string_view unit);
std::string roundUpFloorfNum(double value, std::string_view unit);
std::string bankCardNumberHidePrivacyInfo(std::string_view text);
std::string stringByReplaceWrapToSpace(std::string_view text);
// base?method=<method>&<value>...; method and values percent-encoded.
std::string URLWithBaseURLString(std::string_view base, std::string_view method,
                                 const std::vector<std::pair<std::string, std::string>>& parameters);
// "tel:" with the digits and "+" of the text; none when nothing is left.
std::optional<std::string> telURL(std::string_view text);
// Opens the telephone address when the platform can.
void call(std::string_view text);
std::string getCurrentDeviceModel(std::string_view machine);

}  // namespace Swap::NSStringAdditions
