/*
 * Copies the text and swaps in the numbers from left to right: "50% of %d" with {7} gives "50% of
 * 7".
 */
#include "game/PKTextFormat.h"

std::string fillNumbers(const std::string& text, std::initializer_list<int> numbers) {
    std::string out;
    const int* next = numbers.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'd' && next != numbers.end()) {
            out += std::to_string(*next++);
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}
