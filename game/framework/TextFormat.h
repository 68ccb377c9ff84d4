#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One value handed to a composite format: a whole number, a single- or
// double-precision number, or a text.
class FormatArg {
public:
    enum class Kind { Int, Float, Double, Text };

    FormatArg(int v) : kind_(Kind::Int), int_(v) {}
    FormatArg(long v) : kind_(Kind::Int), int_(v) {}
    FormatArg(long long v) : kind_(Kind::Int), int_(v) {}
    FormatArg(unsigned v) : kind_(Kind::Int), int_(v) {}
    FormatArg(unsigned long v) : kind_(Kind::Int), int_(static_cast<int64_t>(v)) {}
    FormatArg(unsigned long long v) : kind_(Kind::Int), int_(static_cast<int64_t>(v)) {}
    FormatArg(bool v) : kind_(Kind::Text), text_(v ? "True" : "False") {}
    FormatArg(float v) : kind_(Kind::Float), double_(v) {}
    FormatArg(double v) : kind_(Kind::Double), double_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}
    FormatArg(std::string v) : kind_(Kind::Text), text_(std::move(v)) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}

    Kind kind() const { return kind_; }
    int64_t intValue() const { return int_; }
    double doubleValue() const { return kind_ == Kind::Int ? static_cast<double>(int_) : double_; }
    const std::string& text() const { return text_; }
    bool isNumber() const { return kind_ != Kind::Text; }

private:
    Kind kind_;
    int64_t int_ = 0;
    double double_ = 0.0;
    std::string text_;
};

// The game's text formatting, the same on every device whatever its locale
// (decimal point ".", group separator ","):
//   composite formats  "{0}", "{1,5}", "{0:d2}", "{0:00}", "+{0:P0}", "{{" "}}"
//   standard numbers   D/d, N/n, F/f, P/p, X/x, G/g with an optional precision
//   custom patterns    "0.#", "###.###", "#,##0", "0.00%", sections with ";"
// Rounding is half away from zero on the decimal value; single-precision
// numbers keep 7 significant digits and double-precision ones 15, so 0.95f
// reads as 0.95, not 0.9499999.
class TextFormat {
public:
    // Composite format. A malformed format (a lone brace, an index beyond the
    // arguments) is logged and the format comes back unchanged.
    static std::string Format(std::string_view format, std::span<const FormatArg> args);
    static std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
        return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
    }
    static std::string Format(std::string_view format, const std::vector<FormatArg>& args) {
        return Format(format, std::span<const FormatArg>(args));
    }

    // One value with a format string ("d2", "0.#", ...); empty: the plain text.
    static std::string ToString(const FormatArg& value, std::string_view format = {});

    // Short amount: below 1000 the number, then tenths of thousands rounded
    // down ("1.9K" for 1999) and tenths of millions rounded to the nearest
    // ("1.2M" for 1,230,000).
    static std::string ShortAmount(int amount);
};
