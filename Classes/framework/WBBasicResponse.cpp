/*
 * Builds a response from a numeric code or from a code given as text, which is first reduced to an
 * int.
 */
#include "framework/WBBasicResponse.h"

#include <climits>
#include <utility>

namespace {
// Stops at the first character that is not a digit: "12ab" gives 12, while "" and "-" give 0.
int leadingDecimal(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    // The limit is a magnitude, 2147483648 for negatives, which needs the wider type.
    // "-2147483649" reaches it at the tenth digit, is clamped and comes back as INT_MIN.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value >= limit) {
            value = limit;
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}
}  // namespace

WBBasicResponse::WBBasicResponse(int responseCode, std::string message, std::string data)
    : _responseCode(responseCode), _message(std::move(message)), _data(std::move(data)) {}

WBBasicResponse::WBBasicResponse(const std::string& responseCode, std::string message, std::string data)
    : WBBasicResponse(leadingDecimal(responseCode), std::move(message), std::move(data)) {}
