#pragma once

#include <initializer_list>
#include <string>

// Fills the "%d" of a text from a scene file or the translation table with the numbers, in
// order. Such texts are data, not printf formats: every other '%' (and a "%d" with no number
// left) stays as it is.
std::string fillNumbers(const std::string& text, std::initializer_list<int> numbers);
