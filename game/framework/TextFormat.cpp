/*
 * Formats numbers through a string of decimal digits instead of the locale or printf, so rounding
 * works on the digits a reader would see. Format walks a composite string, hands each
 * {index,alignment:format} item to ToString and pads the result with Align. ToString returns text
 * as it is and sends numbers to General (no format), Standard (a letter with optional digits) or
 * Custom (other patterns). These mostly go through ToDecimal and then the rounding and digit
 * extraction of Decimal. ShortAmount stands apart and uses integer arithmetic only.
 */
#include "framework/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// A decimal number: value = 0.digits x 10^point (digits without leading or
// trailing zeros; empty for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    // 123.45 is "12345" with point 3, and 0.0012 is "12" with point -2.
    int point = 0;
    bool special = false;  // NaN or infinity, text in `digits`

    bool IsZero() const { return !special && digits.empty(); }

    // Restores the form without outer zeros. Trailing zeros do not change 0.digits, so point
    // stays; each leading zero removed lowers point by one: "0012" with point 4 becomes "12" with
    // point 2.
    void Trim() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0') ++lead;
        if (lead > 0) {
            digits.erase(0, lead);
            point -= static_cast<int>(lead);
        }
        if (digits.empty()) point = 0;
    }

    // Keeps `fraction` digits after the point, rounding half away from zero.
    void Round(int fraction) {
        if (special || digits.empty()) return;
        // The number of leading digits that survive: 1.2345 has point 1, so two fraction digits
        // keep 3 of them.
        const long keep = static_cast<long>(point) + fraction;
        if (keep >= static_cast<long>(digits.size())) return;
        // The first digit lies beyond the one that decides the rounding, so the value is under
        // half a unit: 0.004 to one fraction digit has keep -1 and becomes zero.
        if (keep < 0) {
            digits.clear();
            point = 0;
            return;
        }
        // The first dropped digit alone settles rounding half away from zero. The index is valid
        // because keep is below the digit count here.
        const bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            long i = keep - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
                --i;
            }
            if (i >= 0) {
                ++digits[static_cast<size_t>(i)];
            } else {
                // Each kept digit was a 9, or none was kept, so the carry becomes a new first
                // digit. 9.96 to one digit goes from "99" to "00" to "100" with point 2, which is
                // 10; 0.05 to one digit becomes 0.1.
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
        Trim();
    }

    // Empty for values below 1, so that callers decide whether to show a 0. Zeros that Trim
    // removed come back: "12" with point 4 gives "1200".
    std::string IntegerDigits() const {
        if (special || point <= 0) return {};
        std::string out = digits.substr(0, std::min<size_t>(digits.size(), static_cast<size_t>(point)));
        out.append(static_cast<size_t>(point) - out.size(), '0');
        return out;
    }

    std::string FractionDigits() const {
        if (special || point >= static_cast<int>(digits.size())) return {};
        std::string out;
        // Zeros between the decimal point and the first digit are not stored: "12" with point -2
        // needs "00" in front to read .0012.
        if (point < 0) out.append(static_cast<size_t>(-point), '0');
        out += digits.substr(static_cast<size_t>(std::max(point, 0)));
        return out;
    }
};

Decimal FromInt(int64_t v) {
    Decimal d;
    d.negative = v < 0;
    // Negating in unsigned arithmetic also covers the smallest int64_t, whose magnitude does not
    // fit the signed type.
    const uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    d.Trim();
    return d;
}

Decimal FromDouble(double v, int significant) {
    Decimal d;
    if (std::isnan(v)) {
        d.special = true;
        d.digits = "NaN";
        return d;
    }
    d.negative = std::signbit(v);
    if (std::isinf(v)) {
        d.special = true;
        d.digits = "Infinity";
        return d;
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof(buf), std::fabs(v), std::chars_format::scientific, significant - 1);
    std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits.push_back(c);
    int exponent = 0;
    // from_chars accepts a minus sign but not a plus, so the plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // Scientific notation has one digit before the point and Decimal has none, hence the extra
    // one: 1.2345e+02 gives point 3.
    d.point = exponent + 1;
    d.Trim();
    // Negative zero loses its sign here.
    if (d.digits.empty()) d.negative = false;
    return d;
}

Decimal ToDecimal(const FormatArg& arg) {
    switch (arg.kind()) {
        case FormatArg::Kind::Int:
            return FromInt(arg.intValue());
        case FormatArg::Kind::Float:
            return FromDouble(arg.doubleValue(), kFloatDigits);
        // Only doubles land here, because ToString returns texts before any number formatting
        // starts.
        default:
            return FromDouble(arg.doubleValue(), kDoubleDigits);
    }
}

std::string Group(const std::string& integer) {
    std::string out;
    const size_t n = integer.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits still to come are a multiple of three, but never at the
        // front: 1234567 becomes 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(integer[i]);
    }
    return out;
}

// Fixed notation with `fraction` digits after the point (all shown).
std::string Fixed(Decimal d, int fraction, bool grouping) {
    if (d.special) return d.digits;
    d.Round(fraction);
    std::string integer = d.IntegerDigits();
    if (integer.empty()) integer = "0";
    std::string frac = d.FractionDigits();
    // Round trims trailing zeros, so they are put back: 1.5 with three digits turns "5" into
    // "500".
    frac.resize(static_cast<size_t>(fraction), '0');
    // The sign is tested after rounding, so -0.004 with two digits prints as 0.00 and not -0.00.
    std::string out = (d.negative && !d.IsZero()) ? "-" : "";
    out += grouping ? Group(integer) : integer;
    if (fraction > 0) out += "." + frac;
    return out;
}

// The plain text of a number: integers in full, floats with 7 and doubles
// with 15 significant digits, trailing zeros dropped.
std::string General(const FormatArg& arg) {
    if (arg.kind() == FormatArg::Kind::Int) return std::to_string(arg.intValue());
    Decimal d = ToDecimal(arg);
    if (d.special) return (d.negative && d.digits == "Infinity") ? "-Infinity" : d.digits;
    if (d.IsZero()) return "0";
    const int exponent = d.point - 1;
    std::string out = d.negative ? "-" : "";
    // Values from 0.00001 up to just below 10^15 are written out; smaller or larger ones use an
    // exponent, so 10^15 prints as 1E+15.
    if (exponent >= -5 && exponent < 15) {
        std::string integer = d.IntegerDigits();
        out += integer.empty() ? "0" : integer;
        const std::string frac = d.FractionDigits();
        if (!frac.empty()) out += "." + frac;
        return out;
    }
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof(buf), std::abs(exponent));
    std::string exp(buf, res.ptr);
    // The exponent has at least two digits: 0.000001 prints as 1E-06.
    if (exp.size() < 2) exp.insert(exp.begin(), '0');
    out += exponent < 0 ? "E-" : "E+";
    return out + exp;
}

std::string Hex(const FormatArg& arg, bool upper, int width) {
    const int64_t v = arg.intValue();
    // FormatArg does not keep the original integer width, so the value decides: -1 fits 32 bits
    // and gives eight f digits, while a negative number below the 32-bit range gives sixteen
    // digits.
    const uint64_t bits = (v >= INT32_MIN && v <= INT32_MAX) ? static_cast<uint32_t>(static_cast<int32_t>(v))
                                                             : static_cast<uint64_t>(v);
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof(buf), bits, 16);
    std::string out(buf, res.ptr);
    if (upper)
        for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (static_cast<int>(out.size()) < width) out.insert(0, static_cast<size_t>(width) - out.size(), '0');
    return out;
}

// ---- custom patterns ---------------------------------------------------------

struct Pattern {
    std::string prefix;
    std::string suffix;
    bool hasDigits = false;
    bool grouping = false;
    int integerMin = 0;
    int fractionMin = 0;
    int fractionMax = 0;
    int scale = 0;  // power of ten applied to the value
};

// Splits at semicolons that are neither quoted nor escaped by a backslash. There is at least one
// section, possibly empty, and the sections are views, so the pattern's text must outlive them.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

// Reads one section in a single pass. Literal text before the first digit placeholder goes to the
// prefix and later text to the suffix. "0.00%" gives integerMin 1, fractionMin and fractionMax 2,
// scale 2 and the suffix "%".
Pattern ParsePattern(std::string_view s) {
    Pattern p;
    bool inFraction = false;
    bool seenZero = false;
    int integerPlaceholders = 0;
    int integerFromZero = 0;
    int fractionIndex = 0;
    auto literal = [&p](std::string_view text) { (p.hasDigits ? p.suffix : p.prefix) += text; };
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        switch (c) {
            case '0':
            case '#':
                p.hasDigits = true;
                if (inFraction) {
                    ++fractionIndex;
                    p.fractionMax = fractionIndex;
                    // The last 0 sets the minimum, so a # before it is shown too: "0.#0" prints
                    // two digits even for 1.
                    if (c == '0') p.fractionMin = fractionIndex;
                } else {
                    ++integerPlaceholders;
                    if (c == '0') seenZero = true;
                    // Placeholders after the first 0 count whatever their kind, so "0##" pads to
                    // three digits.
                    if (seenZero) ++integerFromZero;
                }
                break;
            case '.':
                if (inFraction)
                    literal(".");
                else
                    inFraction = true;
                break;
            case ',': {
                // After an integer placeholder, a run of commas before another digit turns on
                // grouping; otherwise each comma divides by 1000. "#,##0" groups, while "0,," has
                // scale -6 and prints 1200000 as 1. Commas ahead of the first placeholder or in
                // the fraction are ignored.
                if (inFraction) break;
                size_t j = i;
                while (j < s.size() && s[j] == ',') ++j;
                const bool beforeDigit = j < s.size() && (s[j] == '0' || s[j] == '#');
                if (beforeDigit && integerPlaceholders > 0)
                    p.grouping = true;
                else if (integerPlaceholders > 0)
                    p.scale -= 3 * static_cast<int>(j - i);
                // Stops on the last comma of the run, because the loop's own increment moves past
                // it.
                i = j - 1;
                break;
            }
            case '%':
                p.scale += 2;
                literal("%");
                break;
            case '\\':
                if (i + 1 < s.size()) literal(s.substr(++i, 1));
                break;
            case '\'':
            case '"': {
                const size_t end = s.find(c, i + 1);
                // A quote that is never closed takes the rest of the section as literal text.
                const size_t stop = end == std::string_view::npos ? s.size() : end;
                literal(s.substr(i + 1, stop - i - 1));
                i = stop;
                break;
            }
            default:
                literal(s.substr(i, 1));
                break;
        }
    }
    p.integerMin = integerFromZero;
    return p;
}

std::string ApplyPattern(const Pattern& p, Decimal d, bool showSign) {
    if (d.special) return d.digits;
    if (!p.hasDigits) return p.prefix + p.suffix;
    // Moving the point scales the value exactly, without floating-point arithmetic: 0.125 with
    // "0.0%" goes from point 0 to 2 and prints 12.5%. This must come before Round, which counts
    // digits of the scaled value.
    if (!d.IsZero()) d.point += p.scale;
    d.Round(p.fractionMax);
    std::string integer = d.IntegerDigits();
    // With no 0 in the integer part nothing is added, so "#.##" prints 0.5 as .5.
    if (static_cast<int>(integer.size()) < p.integerMin)
        integer.insert(0, static_cast<size_t>(p.integerMin) - integer.size(), '0');
    std::string frac = d.FractionDigits();
    if (static_cast<int>(frac.size()) < p.fractionMin) frac.resize(static_cast<size_t>(p.fractionMin), '0');
    std::string out = (showSign && d.negative && !d.IsZero()) ? "-" : "";
    out += p.prefix;
    out += p.grouping ? Group(integer) : integer;
    // The point appears only with digits behind it, so "0.#" prints 2 as 2.
    if (!frac.empty()) out += "." + frac;
    return out + p.suffix;
}

std::string Custom(const FormatArg& arg, std::string_view pattern) {
    const Decimal d = ToDecimal(arg);
    const std::vector<std::string_view> sections = SplitSections(pattern);
    size_t section = 0;
    // The second section serves negative numbers and the third zero; a missing or empty one falls
    // back to the first. The choice uses the value before scaling and rounding.
    if (d.negative && !d.IsZero() && sections.size() >= 2 && !sections[1].empty())
        section = 1;
    else if (d.IsZero() && sections.size() >= 3 && !sections[2].empty())
        section = 2;
    Decimal value = d;
    // A section for negatives spells out its own sign, so none is added: -5 with "0;(0)" prints
    // (5).
    if (section != 0) value.negative = false;
    return ApplyPattern(ParsePattern(sections[section]), value, section == 0);
}

bool IsStandard(std::string_view format, char& letter, int& precision, bool& hasPrecision) {
    // The length limit leaves at most nine precision digits, which fit an int.
    if (format.empty() || format.size() > 10) return false;
    if (!std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    for (char c : format.substr(1))
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    letter = format[0];
    hasPrecision = format.size() > 1;
    precision = 0;
    if (hasPrecision) std::from_chars(format.data() + 1, format.data() + format.size(), precision);
    return true;
}

std::string Standard(const FormatArg& arg, char letter, int precision, bool hasPrecision, std::string_view format) {
    switch (letter) {
        case 'D':
        case 'd': {
            // Leaving the switch reaches the error below, so "D" on 1.5 is logged and prints 1.5.
            if (arg.kind() != FormatArg::Kind::Int) break;
            const Decimal d = FromInt(arg.intValue());
            std::string digits = d.IsZero() ? "0" : d.IntegerDigits();
            if (static_cast<int>(digits.size()) < precision)
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            return (d.negative ? "-" : "") + digits;
        }
        case 'X':
        case 'x':
            if (arg.kind() != FormatArg::Kind::Int) break;
            return Hex(arg, letter == 'X', precision);
        case 'F':
        case 'f':
            return Fixed(ToDecimal(arg), hasPrecision ? precision : 2, false);
        case 'N':
        case 'n':
            return Fixed(ToDecimal(arg), hasPrecision ? precision : 2, true);
        case 'P':
        case 'p': {
            Decimal d = ToDecimal(arg);
            // Two places on the point multiply by 100, so 0.125 with "P1" prints 12.5%.
            if (!d.IsZero()) d.point += 2;
            return Fixed(d, hasPrecision ? precision : 2, true) + "%";
        }
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            return General(arg);
        default:
            break;
    }
    engine::Debug::LogError("TextFormat: format \"" + std::string(format) + "\" does not apply to " +
                            General(arg) + "; printed plainly");
    return General(arg);
}

// A positive alignment pads on the left and a negative one on the right; text already wide enough
// is never cut.
std::string Align(std::string text, int alignment) {
    const size_t width = static_cast<size_t>(std::abs(alignment));
    // Count UTF-8 code points, not bytes.
    size_t length = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts as
    // one column.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++length;
    if (length >= width) return text;
    const std::string pad(width - length, ' ');
    return alignment > 0 ? pad + text : text + pad;
}

}  // namespace

std::string TextFormat::ToString(const FormatArg& value, std::string_view format) {
    if (!value.isNumber()) return value.text();
    if (format.empty()) return General(value);
    char letter = 0;
    int precision = 0;
    bool hasPrecision = false;
    if (IsStandard(format, letter, precision, hasPrecision))
        return Standard(value, letter, precision, hasPrecision, format);
    return Custom(value, format);
}

std::string TextFormat::Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    // A failure discards the output built so far and returns the whole format.
    auto fail = [&](const char* why) {
        engine::Debug::LogError("TextFormat: bad format \"" + std::string(format) + "\": " + why);
        return std::string(format);
    };
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                ++i;
                continue;
            }
            return fail("lone '}'");
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        // The item ends at the first closing brace, so its format part cannot contain one.
        const size_t close = format.find('}', i);
        if (close == std::string_view::npos) return fail("missing '}'");
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view itemFormat;
        // The colon is split off before the comma is looked for, so the comma in {0:#,##0} stays
        // in the pattern and is not read as an alignment.
        if (const size_t colon = item.find(':'); colon != std::string_view::npos) {
            itemFormat = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (const size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view a = item.substr(comma + 1);
            while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
            while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
            auto res = std::from_chars(a.data(), a.data() + a.size(), alignment);
            // Checking where parsing stopped rejects leftovers such as "5x".
            if (a.empty() || res.ec != std::errc() || res.ptr != a.data() + a.size()) return fail("bad alignment");
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        size_t index = 0;
        auto res = std::from_chars(item.data(), item.data() + item.size(), index);
        if (item.empty() || res.ec != std::errc() || res.ptr != item.data() + item.size())
            return fail("bad argument index");
        if (index >= args.size()) return fail("argument index beyond the values given");
        out += Align(ToString(args[index], itemFormat), alignment);
        i = close;
    }
    return out;
}

std::string TextFormat::ShortAmount(int amount) {
    // Negative amounts also take this exit and print in full.
    if (amount < 1000) return std::to_string(amount);
    const int64_t n = amount;
    int64_t tenths = 0;
    const char* unit = "K";
    if (n < 1'000'000) {
        // Integer division cuts the rest off, so 999,999 gives 9999 tenths and prints 999.9K,
        // never 1000K.
        tenths = n / 100;  // (n - 50) / 1000 rounded to the nearest tenth
    } else {
        // Adding half a tenth rounds to the nearest: 1,250,000 gives 13 and prints 1.3M. The
        // 64-bit n keeps the sum from overflowing near the top of the int range.
        tenths = (n + 50'000) / 100'000;
        unit = "M";
    }
    std::string out = std::to_string(tenths / 10);
    // A zero tenth is left out, so 2,000,000 prints 2M.
    if (tenths % 10 != 0) out += "." + std::to_string(tenths % 10);
    return out + unit;
}
