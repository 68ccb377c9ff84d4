#pragma once
#include <string>
#include <string_view>

// Prepares right-to-left texts (Arabic, Farsi, Hebrew) for the text
// renderer, which draws code points left to right without shaping: Arabic
// letters become their joined presentation forms (initial, medial, final,
// isolated, lam-alef ligatures) and each line is put into visual order, with
// numbers and Latin runs kept left to right. Texts without right-to-left
// letters come back unchanged.
class ArabicFixer {
public:
    static std::string Fix(std::string_view utf8);
    static bool HasRightToLeft(std::string_view utf8);
};
