// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "valueentry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace colorcode {
namespace {

constexpr std::string_view kEmpty = "Введите номинал, например 4,7 кОм, 4k7 или 470 Ом ±5%.";
constexpr std::string_view kUnreadable =
    "Не удаётся прочесть. Пишите так: 4,7 кОм, 4k7, 0,47 Ом, 470 Ом ±5%.";
constexpr std::string_view kTooLong = "Слишком длинный текст для номинала.";
constexpr std::string_view kTooManyDigits =
    "Больше трёх значащих цифр: полосами такой номинал не записать.";
constexpr std::string_view kZero = "Нулевой номинал полосами не записать.";
constexpr std::string_view kNegative = "Номинал не бывает отрицательным.";
constexpr std::string_view kTooSmall = "Меньше 0,1 Ом: полосами такой номинал не записать.";
constexpr std::string_view kThreeDigitsBelowOne =
    "Три значащие цифры меньше 1 Ом полосами не записать: нет множителя ×0,001.";
constexpr std::string_view kTooLarge = "Больше 999 ГОм: полосами такой номинал не записать.";
constexpr std::string_view kMilli =
    "«m» и «м» — это милли: миллиомы полосами не записать. Мегаомы пишутся «M», «МОм» или "
    "«meg».";
constexpr std::string_view kMicro = "«мк» и «µ» — это микро: микроомы полосами не записать.";
constexpr std::string_view kNotResistance =
    "Это единица ёмкости или индуктивности, а не сопротивления.";
constexpr std::string_view kTwentyPercent =
    "±20% — у такого резистора нет полосы допуска: выберите номинал без допуска и оставьте "
    "список допуска пустым.";

// A decimal as typed: its digits without leading zeros (the value is
// digits × 10^exponent), kept as text so that no length overflows.
struct Decimal {
    std::string digits;
    std::int64_t exponent = 0;
    char separator = 0;  // the decimal comma or point typed; 0 for none
    // "1,000": a whole part of one to three digits (not 0) and a comma
    // before exactly three digits, which an English writer means as 1000.
    std::optional<std::pair<std::string, std::string>> englishThousands;
};

// The code points that count as white space: those of Unicode's White_Space
// that a text from an editor, a web page or a spreadsheet may carry.
constexpr std::array<std::string_view, 19> kUnicodeSpaces = {
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
    "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
    "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

// Unicode's format characters (General_Category Cf, Unicode 15): invisible
// marks a web page leaves in copied text (zero-width spaces and joiners, the
// soft hyphen, direction marks and isolates, the byte-order mark). They are
// no part of what the user sees, and are read as if absent.
struct CodePointRange {
    char32_t first, last;
};
constexpr std::array<CodePointRange, 21> kFormatCharacters = {{
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
}};
static_assert(std::is_sorted(kFormatCharacters.begin(), kFormatCharacters.end(),
                             [](CodePointRange a, CodePointRange b) { return a.last < b.first; }));

bool IsFormatCharacter(char32_t c) {
    return std::any_of(kFormatCharacters.begin(), kFormatCharacters.end(),
                       [c](CodePointRange r) { return c >= r.first && c <= r.last; });
}

// The text without its format characters. A byte that starts no well-formed
// UTF-8 sequence is kept as it is (and read as nothing the reader knows).
std::string WithoutFormatCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3
                                   : lead >> 3 == 0x1E ? 4 : 1;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool wellFormed = i + length <= text.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            wellFormed = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        const std::size_t taken = wellFormed ? length : 1;
        if (!(wellFormed && length > 1 && IsFormatCharacter(c))) kept.append(text.substr(i, taken));
        i += taken;
    }
    return kept;
}

// Reads the text from left to right; every Take… either takes what it names
// and moves on, or takes nothing.
class Cursor {
public:
    explicit Cursor(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }

    // Spaces, tabs, line breaks and every other control character (a pasted
    // line's CR LF, a NUL), and the Unicode spaces.
    void SkipSpaces() {
        for (;;) {
            if (!rest_.empty() && (static_cast<unsigned char>(rest_[0]) <= 0x20 || rest_[0] == 0x7F)) {
                rest_.remove_prefix(1);
                continue;
            }
            if (TakeOneOf(kUnicodeSpaces)) continue;
            return;
        }
    }

    // One space between digit groups: a plain, no-break or narrow no-break.
    bool TakeGroupSpace() { return Take(" ") || Take("\u00A0") || Take("\u202F"); }

    bool Take(std::string_view literal) {
        if (!rest_.starts_with(literal)) return false;
        rest_.remove_prefix(literal.size());
        return true;
    }

    // `literal`, ASCII, in any case.
    bool TakeAnyCase(std::string_view literal) {
        if (rest_.size() < literal.size()) return false;
        for (std::size_t i = 0; i < literal.size(); ++i)
            if (Lower(rest_[i]) != Lower(literal[i])) return false;
        rest_.remove_prefix(literal.size());
        return true;
    }

    // The first of `literals` the text starts with; its place in the list.
    template <std::size_t N>
    std::optional<std::size_t> TakeOneOf(const std::array<std::string_view, N> &literals) {
        for (std::size_t i = 0; i < N; ++i)
            if (Take(literals[i])) return i;
        return std::nullopt;
    }

    bool NextIsDigit() const { return !rest_.empty() && IsDigit(rest_[0]); }

    std::string TakeDigits() {
        std::size_t n = 0;
        while (n < rest_.size() && IsDigit(rest_[n])) ++n;
        std::string digits(rest_.substr(0, n));
        rest_.remove_prefix(n);
        return digits;
    }

    // A number: digits (a group of one to three, then groups of exactly
    // three after single spaces: 4 700, 1 000 000), then optionally a comma
    // or point and more digits.
    std::optional<Decimal> TakeNumber() {
        std::string whole = TakeDigits();
        if (whole.empty()) return std::nullopt;
        if (whole.size() <= 3) {
            for (;;) {
                const Cursor before = *this;
                if (TakeGroupSpace()) {
                    const std::string group = TakeDigits();
                    if (group.size() == 3) {
                        whole += group;
                        continue;
                    }
                }
                *this = before;
                break;
            }
        }
        const bool grouped = whole.size() > 3;
        std::string fraction;
        const Cursor before = *this;
        char separator = 0;
        if (Take(",")) separator = ',';
        else if (Take(".")) separator = '.';
        if (separator) {
            fraction = TakeDigits();
            if (fraction.empty()) {
                *this = before;
                return std::nullopt;
            }
        }
        Decimal number = Make(whole + fraction, -static_cast<std::int64_t>(fraction.size()));
        number.separator = separator;
        if (separator == ',' && !grouped && whole[0] != '0' && fraction.size() == 3)
            number.englishThousands = std::pair(whole, fraction);
        return number;
    }

    static Decimal Make(std::string digits, std::int64_t exponent) {
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
        Decimal number;
        number.digits = std::move(digits);
        number.exponent = exponent;
        return number;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    std::string_view rest_;
};

// Letters that stand for a power of ten, as a prefix or in the RKM form; each
// with its power. Latin and Cyrillic k in both cases; M and G upper-case only.
constexpr std::array<std::string_view, 8> kPrefixes = {"k", "K", "\u043A", "\u041A",  // к К
                                                       "M", "\u041C",                  // М
                                                       "G", "\u0413"};                 // Г
constexpr std::array<int, 8> kPrefixPowers = {3, 3, 3, 3, 6, 6, 9, 9};
// Milli, Latin and Cyrillic: never a resistor's value.
constexpr std::array<std::string_view, 2> kMilliLetters = {"m", "\u043C"};  // м
// The RKM form's letter for no power: R.
constexpr std::array<std::string_view, 2> kOhmLetter = {"R", "r"};
// The first letter of Ом, Cyrillic or (typed across two layouts) Latin, and
// the second.
constexpr std::array<std::string_view, 4> kOhmFirst = {"\u041E", "\u043E", "O", "o"};  // О о
constexpr std::array<std::string_view, 2> kOhmSecond = {"\u043C", "\u041C"};           // м М
constexpr std::array<std::string_view, 2> kOhmSigns = {"\u03A9", "\u2126"};            // Ω Ω
constexpr std::array<std::string_view, 3> kPlusMinus = {"\u00B1", "+-", "+/-"};
// Micro, before a unit of resistance: мк, the micro sign, Greek mu, and u
// (only where Ohm follows: alone it is no prefix of ours).
constexpr std::array<std::string_view, 3> kMicroLetters = {"\u043C\u043A", "\u00B5", "\u03BC"};
// Units of capacitance and inductance, and the small prefixes they come
// with (pico to milli; мк and µ are micro).
constexpr std::array<std::string_view, 10> kSmallPrefixes = {
    "\u043C\u043A", "\u00B5", "\u03BC", "u", "n", "p", "\u043D", "\u043F", "m", "\u043C"};
constexpr std::array<std::string_view, 8> kOtherUnits = {
    "F", "f", "\u0424", "\u0444", "H", "h", "\u0413\u043D", "\u0433\u043D"};  // Ф ф Гн гн
// IEC 60062's tolerance letters, as printed on parts and in parts lists, in
// hundredths of a percent; M (±20%) is a resistor without a tolerance band.
struct ToleranceLetter {
    std::string_view letter;
    std::int32_t hundredths;
};
constexpr std::array<ToleranceLetter, 9> kToleranceLetters = {{
    {"W", 5}, {"B", 10}, {"C", 25}, {"D", 50}, {"F", 100}, {"G", 200}, {"J", 500},
    {"K", 1000}, {"M", kNoBandToleranceHundredths}}};

// Which unit word a value was written with: none, Ω or Ом, or the English
// ohm (ohm, Ohm, ohms, in any case).
enum class OhmWord { None, Sign, English };

// The unit word; nothing taken where none stands.
OhmWord TakeOhmWord(Cursor &in) {
    if (in.TakeOneOf(kOhmSigns)) return OhmWord::Sign;
    if (in.TakeAnyCase("ohm")) {
        in.TakeAnyCase("s");
        return OhmWord::English;
    }
    Cursor word = in;
    if (word.TakeOneOf(kOhmFirst) && word.TakeOneOf(kOhmSecond)) {
        in = word;
        return OhmWord::Sign;
    }
    return OhmWord::None;
}

// What the value part gives: its number, whether it carries its unit, R or
// prefix letter (after which a tolerance letter may follow), or why it is no
// resistor's value.
struct Value {
    Decimal number;
    bool marked = false;
    std::optional<std::string_view> refusal;
    OhmWord word = OhmWord::None;
};

// A unit of capacitance or inductance, with or without its prefix.
bool TakeOtherUnit(Cursor &in) {
    Cursor unit = in;
    unit.TakeOneOf(kSmallPrefixes);
    if (!unit.TakeOneOf(kOtherUnits)) return false;
    in = unit;
    return true;
}

// Micro before a unit of resistance (or мк, µ alone).
bool TakeMicro(Cursor &in) {
    if (in.TakeOneOf(kMicroLetters)) return true;
    Cursor u = in;
    if (!u.Take("u")) return false;
    u.SkipSpaces();
    if (TakeOhmWord(u) == OhmWord::None) return false;
    in = u;
    return true;
}

// "«1,000» — это 1 или 1000? …", for a number an English writer means in
// thousands.
std::string AmbiguousComma(const std::pair<std::string, std::string> &parts) {
    const auto &[whole, three] = parts;
    std::string decimal = whole + ',' + three;
    while (decimal.back() == '0') decimal.pop_back();
    if (decimal.back() == ',') decimal.pop_back();
    std::string kilo = three;
    while (!kilo.empty() && kilo.back() == '0') kilo.pop_back();
    return "«" + whole + ',' + three + "» — это " + decimal + " или " + whole + three +
           "? Пишите «" + whole + three + "», «" + whole + ' ' + three + "» или «" + whole + 'k' +
           kilo + "»; запятая у нас десятичная.";
}

// The value part: a number with an optional unit, or the RKM form.
std::optional<Value> TakeValue(Cursor &in) {
    const Cursor start = in;
    const std::string before = in.TakeDigits();
    // RKM: a letter in place of the decimal point, digits on either side.
    const auto prefix = in.TakeOneOf(kPrefixes);
    const bool ohmLetter = !prefix && in.TakeOneOf(kOhmLetter);
    const bool milli = !prefix && !ohmLetter && !before.empty() && in.TakeOneOf(kMilliLetters);
    if (prefix || ohmLetter || milli) {
        const std::string after = in.TakeDigits();
        if (milli && !after.empty()) return Value{{}, true, kMilli};  // 4m7
        if (before.empty() && after.empty()) return std::nullopt;
        if (!after.empty() || ohmLetter) {
            const int power = prefix ? kPrefixPowers[*prefix] : 0;
            in.SkipSpaces();
            TakeOhmWord(in);
            return Value{
                Cursor::Make(before + after, power - static_cast<std::int64_t>(after.size())),
                true, std::nullopt};
        }
    }
    // A number, then optionally a prefix and the unit word.
    in = start;
    auto number = in.TakeNumber();
    if (!number) return std::nullopt;
    Value value{*number, false, std::nullopt};
    in.SkipSpaces();
    if (TakeOtherUnit(in)) return Value{{}, true, kNotResistance};
    if (TakeMicro(in)) return Value{{}, true, kMicro};
    if (in.TakeAnyCase("meg")) {  // a circuit simulator's mega
        value.number.exponent += 6;
        value.marked = true;
    } else if (in.TakeOneOf(kMilliLetters)) {
        return Value{{}, true, kMilli};
    } else if (const auto p = in.TakeOneOf(kPrefixes)) {
        value.number.exponent += kPrefixPowers[*p];
        value.marked = true;
    }
    in.SkipSpaces();
    value.word = TakeOhmWord(in);
    if (value.word != OhmWord::None) value.marked = true;
    return value;
}

// The digits' value in hundredths of a percent, where it is a whole number.
std::optional<std::int32_t> Hundredths(const Decimal &percent) {
    std::string digits = percent.digits;
    std::int64_t exponent = percent.exponent + 2;
    while (exponent < 0 && !digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (exponent < 0 || digits.size() + static_cast<std::size_t>(exponent) > 6) return std::nullopt;
    std::int32_t value = 0;
    for (const char d : digits) value = value * 10 + (d - '0');
    for (std::int64_t i = 0; i < exponent; ++i) value *= 10;
    return value;
}

// "Такого допуска нет…", naming the tolerances the colours have, smallest
// first.
std::string NoSuchTolerance() {
    const auto entries = Entries(Table::Tolerance);
    std::vector<Colour> colours(entries.begin(), entries.end());
    std::sort(colours.begin(), colours.end(), [](Colour a, Colour b) {
        return Describe(a).toleranceHundredths < Describe(b).toleranceHundredths;
    });
    std::string text = "Такого допуска нет в цветах полос. Есть: ";
    for (std::size_t i = 0; i < colours.size(); ++i)
        text += (i ? ", " : "") + std::string(Describe(colours[i]).toleranceText);
    return text + ".";
}

// The colour that stands for `value` in `table`'s list.
Colour ColourFor(Table table, std::int32_t value) {
    const auto entries = Entries(table);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (LookUp(table, static_cast<int>(i))->value == value) return entries[i];
    return entries.front();  // every caller asks for a value the list has
}

// The bands of a value with `digitCount` digits, where they fit.
std::optional<Reading> Bands(const std::string &significant, std::int64_t exponent,
                             BandCount count) {
    const std::size_t digitCount = count == BandCount::Five ? 3 : 2;
    if (significant.size() > digitCount) return std::nullopt;
    const std::string digits =
        significant + std::string(digitCount - significant.size(), '0');
    const std::int64_t multiplier =
        exponent - static_cast<std::int64_t>(digitCount - significant.size());
    if (multiplier < -2 || multiplier > 9) return std::nullopt;
    Reading reading{count, {}};
    const auto roles = BandRoles(count);
    for (std::size_t band = 0; band < digitCount; ++band)
        reading.bands[band] = ColourFor(roles[band], digits[band] - '0');
    reading.bands[digitCount] =
        ColourFor(Table::Multiplier, static_cast<std::int32_t>(multiplier + 3));
    return reading;
}

// Code points in a UTF-8 text (every byte that does not continue one).
std::size_t CodePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

Refusal Refuse(std::string_view reason) { return Refusal{std::string(reason)}; }

// The bands of digits × 10^exponent, with the tolerance typed (none: the
// one shown stays), or why there are none.
std::variant<Reading, Refusal> Judge(std::string significant, std::int64_t exponent,
                                     BandCount shown, bool toleranceTyped,
                                     std::optional<std::int32_t> tolerance) {
    // The significant digits: trailing zeros go into the exponent.
    while (!significant.empty() && significant.back() == '0') {
        significant.pop_back();
        ++exponent;
    }
    if (significant.empty()) return Refuse(kZero);
    if (significant.size() > 3) return Refuse(kTooManyDigits);
    // The leading digit's power of ten: 0 for 1 to 9,99 Ом.
    const std::int64_t lead = static_cast<std::int64_t>(significant.size()) - 1 + exponent;
    if (lead < -1) return Refuse(kTooSmall);
    if (significant.size() == 3 && lead < 0) return Refuse(kThreeDigitsBelowOne);
    if (lead > 11) return Refuse(kTooLarge);

    const BandCount other = shown == BandCount::Four ? BandCount::Five : BandCount::Four;
    auto reading = significant.size() == 3 ? Bands(significant, exponent, BandCount::Five)
                                           : Bands(significant, exponent, shown);
    if (!reading) reading = Bands(significant, exponent, other);
    if (!reading) return Refuse(kUnreadable);  // every value in range fits one count

    if (toleranceTyped) {
        if (tolerance == kNoBandToleranceHundredths) return Refuse(kTwentyPercent);
        const auto colours = Entries(Table::Tolerance);
        const auto match = std::find_if(colours.begin(), colours.end(), [&](Colour c) {
            return tolerance && Describe(c).toleranceHundredths == *tolerance;
        });
        if (match == colours.end()) return Refusal{NoSuchTolerance()};
        reading->bands[ToleranceBand(reading->count)] = *match;
    }
    return *reading;
}

}  // namespace

std::variant<Reading, Refusal> BandsForValue(std::string_view typed, BandCount shown) {
    if (CodePoints(typed) > kLongestValueText) return Refuse(kTooLong);
    const std::string text = WithoutFormatCharacters(typed);
    Cursor in(text);
    in.SkipSpaces();
    if (in.AtEnd()) return Refuse(kEmpty);
    const bool negative = in.Take("-") || in.Take("\u2212");
    if (negative) in.SkipSpaces();
    const auto value = TakeValue(in);
    if (!value) return Refuse(kUnreadable);
    if (value->refusal) return Refuse(*value->refusal);
    if (negative) return Refuse(kNegative);

    // The tolerance: a percentage, or (after a unit, R or prefix letter) a
    // tolerance letter.
    in.SkipSpaces();
    std::optional<std::int32_t> tolerance;
    bool toleranceTyped = false;
    bool englishTolerance = false;  // +- or +/-, or a decimal point
    if (!in.AtEnd()) {
        toleranceTyped = true;
        std::optional<std::size_t> letter;
        if (value->marked)
            for (std::size_t i = 0; i < kToleranceLetters.size() && !letter; ++i)
                if (in.Take(kToleranceLetters[i].letter)) letter = i;
        if (letter) {
            tolerance = kToleranceLetters[*letter].hundredths;
        } else {
            const auto sign = in.TakeOneOf(kPlusMinus);
            in.SkipSpaces();
            const auto percent = in.TakeNumber();
            in.SkipSpaces();
            if (!percent || !in.Take("%")) return Refuse(kUnreadable);
            tolerance = Hundredths(*percent);
            englishTolerance = (sign && *sign > 0) || percent->separator == '.';
        }
        in.SkipSpaces();
        if (!in.AtEnd()) return Refuse(kUnreadable);
    }

    // "1,000 Ohm": a thousand to an English writer, one ohm to a Russian one.
    // Where both readings are refused alike, that is the reason.
    const auto judged = Judge(value->number.digits, value->number.exponent, shown,
                              toleranceTyped, tolerance);
    if (value->number.englishThousands && (value->word == OhmWord::English || englishTolerance)) {
        const auto thousands = Judge(value->number.digits, value->number.exponent + 3, shown,
                                     toleranceTyped, tolerance);
        const auto *a = std::get_if<Refusal>(&judged);
        const auto *b = std::get_if<Refusal>(&thousands);
        if (!a || !b || a->reason != b->reason)
            return Refusal{AmbiguousComma(*value->number.englishThousands)};
    }
    return judged;
}

}  // namespace colorcode
