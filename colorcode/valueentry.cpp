// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "valueentry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "nearest.h"
#include "smdcode.h"

namespace colorcode {
namespace {

constexpr std::string_view kEmpty = "Введите номинал, например 4,7 кОм, 4k7 или 470 Ом ±5%.";
constexpr std::string_view kValueExamples = "Пишите так: 4,7 кОм, 4k7, 0,47 Ом, 470 Ом ±5%.";
constexpr std::string_view kEmptyCode = "Введите SMD-код, например 472, 4702, 4R7 или 01C.";
constexpr std::string_view kCodeExamples = "Пишите так: 472, 4702, 4R7, 01C.";
// The longest part a reason quotes, in characters; a longer one is cut.
constexpr std::size_t kLongestQuote = 24;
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
    std::int64_t scientific = 0;    // the power typed after e or E
    std::size_t mantissaEnd = 0;    // where the digits end in the text, before any e
    std::string groupSpace;         // the space between digit groups, where grouped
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
    explicit Cursor(std::string_view text) : text_(text), rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }

    // The place reached, in bytes from the text's start.
    std::size_t At() const { return static_cast<std::size_t>(rest_.data() - text_.data()); }

    std::string_view Rest() const { return rest_; }

    void Skip(std::size_t bytes) { rest_.remove_prefix(std::min(bytes, rest_.size())); }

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
    std::optional<std::string_view> TakeGroupSpace() {
        for (const std::string_view space : {" ", "\u00A0", "\u202F"})
            if (Take(space)) return space;
        return std::nullopt;
    }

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
    // or point and more digits, and where `scientific`, a power of ten after
    // e or E (4,7e3, 2.2E-1).
    std::optional<Decimal> TakeNumber(bool scientific = false) {
        std::string whole = TakeDigits();
        if (whole.empty()) return std::nullopt;
        std::string groupSpace;
        if (whole.size() <= 3) {
            for (;;) {
                const Cursor before = *this;
                if (const auto space = TakeGroupSpace()) {
                    const std::string group = TakeDigits();
                    if (group.size() == 3) {
                        whole += group;
                        groupSpace = *space;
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
        number.groupSpace = groupSpace;
        number.mantissaEnd = At();
        if (separator == ',' && !grouped && whole[0] != '0' && fraction.size() == 3)
            number.englishThousands = std::pair(whole, fraction);
        if (scientific) number.scientific = TakePower();
        number.exponent += number.scientific;
        return number;
    }

    // e or E, an optional sign and digits: their power of ten (a power far
    // beyond any resistor's held at ±9999); 0, taking nothing, where none.
    std::int64_t TakePower() {
        const Cursor before = *this;
        if (!Take("e") && !Take("E")) return 0;
        const bool negative = Take("-") || Take("\u2212");
        if (!negative) Take("+");
        const std::string digits = TakeDigits();
        if (digits.empty()) {
            *this = before;
            return 0;
        }
        std::int64_t power = 0;
        for (const char d : digits) power = std::min<std::int64_t>(power * 10 + (d - '0'), 9999);
        return negative ? -power : power;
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

    std::string_view text_;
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
// Ватт, in any case: В or в, then т or Т.
constexpr std::array<std::string_view, 2> kWattFirst = {"\u0412", "\u0432"};
constexpr std::array<std::string_view, 2> kWattSecond = {"\u0442", "\u0422"};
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

// Where and how the value stands in the text, so that another value can be
// written in its place the same way: the digits of a number (before any e),
// or the whole RKM form; with the power of ten its digits are counted in.
struct Written {
    std::size_t begin = 0, end = 0;
    int power = 0;              // of the prefix (and the e), or of the RKM letter
    char separator = 0;         // the decimal comma or point typed; 0 for none
    std::string groupSpace;     // the space between digit groups, where grouped
    std::string letter;         // the RKM letter as typed; empty for a number
    bool lead = true;           // digits before the RKM letter (0R47, not R47)
};

// What the value part gives: its number, whether it carries its unit, R or
// prefix letter (after which a tolerance letter may follow), or why it is no
// resistor's value; for an SMD code, what the code says.
struct Value {
    Decimal number;
    bool marked = false;
    std::optional<std::string> refusal;
    OhmWord word = OhmWord::None;
    Written written;
    std::optional<SmdCode> code;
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

Value Refused(std::string_view reason) {
    Value value;
    value.marked = true;
    value.refusal = std::string(reason);
    return value;
}

// The value part: a number with an optional unit, or the RKM form.
std::optional<Value> TakeValue(Cursor &in) {
    const Cursor start = in;
    const std::string before = in.TakeDigits();
    // RKM: a letter in place of the decimal point, digits on either side.
    const Cursor letterAt = in;
    const auto prefix = in.TakeOneOf(kPrefixes);
    const bool ohmLetter = !prefix && in.TakeOneOf(kOhmLetter);
    const bool milli = !prefix && !ohmLetter && !before.empty() && in.TakeOneOf(kMilliLetters);
    if (prefix || ohmLetter || milli) {
        const std::string_view letter =
            letterAt.Rest().substr(0, letterAt.Rest().size() - in.Rest().size());
        const std::string after = in.TakeDigits();
        if (milli && !after.empty()) return Refused(kMilli);  // 4m7
        if (before.empty() && after.empty()) return std::nullopt;
        if (!after.empty() || ohmLetter) {
            const int power = prefix ? kPrefixPowers[*prefix] : 0;
            Value value;
            value.number =
                Cursor::Make(before + after, power - static_cast<std::int64_t>(after.size()));
            value.marked = true;
            value.written = {start.At(), in.At(), power, 0, {}, std::string(letter),
                             !before.empty()};
            in.SkipSpaces();
            TakeOhmWord(in);
            return value;
        }
    }
    // A number, then optionally a prefix and the unit word, or R for ohms
    // (4.7R, 0,22R).
    in = start;
    auto number = in.TakeNumber(true);
    if (!number) return std::nullopt;
    Value value;
    value.number = *number;
    value.written = {start.At(), number->mantissaEnd, static_cast<int>(number->scientific),
                     number->separator, number->groupSpace, {}, true};
    in.SkipSpaces();
    if (TakeOtherUnit(in)) return Refused(kNotResistance);
    if (TakeMicro(in)) return Refused(kMicro);
    int power = 0;
    if (in.TakeAnyCase("meg")) {  // a circuit simulator's mega
        power = 6;
    } else if (in.TakeOneOf(kMilliLetters)) {
        return Refused(kMilli);
    } else if (const auto p = in.TakeOneOf(kPrefixes)) {
        power = kPrefixPowers[*p];
    } else if (Cursor r = in; r.TakeOneOf(kOhmLetter) && !r.NextIsDigit()) {
        in = r;  // (R and digits are the next value's: "47 R47")
        value.marked = true;
        return value;
    }
    if (power) {
        value.number.exponent += power;
        value.written.power += power;
        value.marked = true;
    }
    in.SkipSpaces();
    value.word = TakeOhmWord(in);
    if (value.word != OhmWord::None) value.marked = true;
    return value;
}

// An SMD code as the value part: what it says, or why it is none.
std::optional<Value> TakeCode(Cursor &in) {
    const auto taken = TakeSmdCode(in.Rest());
    if (!taken) return std::nullopt;
    in.Skip(taken->length);
    if (const auto *reason = std::get_if<std::string>(&taken->code)) return Refused(*reason);
    const SmdCode &code = std::get<SmdCode>(taken->code);
    Value value;
    value.number = Cursor::Make(std::to_string(code.value.significand), code.value.exponent);
    value.marked = true;
    value.code = code;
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

    auto reading = ReadingPreferring({std::stoll(significant), static_cast<int>(exponent)},
                                     significant.size() == 3 ? BandCount::Five : shown);
    if (!reading) return Refuse(kTooManyDigits);  // not reached: every value in range fits a count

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

// How long the white space at `at` is, in bytes; 0 where none starts there.
std::size_t SpaceAt(std::string_view text, std::size_t at) {
    Cursor in(text.substr(at));
    in.SkipSpaces();
    return in.At();
}

// The end of text[begin, end) without the white space it ends in.
std::size_t TrimmedEnd(std::string_view text, std::size_t begin, std::size_t end) {
    std::size_t trimmed = begin;
    for (std::size_t at = begin; at < end;) {
        const std::size_t space = SpaceAt(text.substr(0, end), at);
        if (space) {
            at += space;
        } else {
            ++at;
            trimmed = at;
        }
    }
    return trimmed;
}

// «…», the text quoted, cut to kLongestQuote characters.
std::string Quoted(std::string_view part) {
    std::size_t bytes = 0, characters = 0;
    while (bytes < part.size() && characters < kLongestQuote) {
        ++bytes;
        while (bytes < part.size() && (static_cast<unsigned char>(part[bytes]) & 0xC0) == 0x80)
            ++bytes;
        ++characters;
    }
    return "«" + std::string(part.substr(0, bytes)) + (bytes < part.size() ? "…" : "") + "»";
}

// The unspaced part of the text that `at` stands in.
std::string_view PartAround(std::string_view text, std::size_t at) {
    std::size_t begin = 0;
    for (std::size_t i = 0; i < at;) {
        const std::size_t space = SpaceAt(text, i);
        i += space ? space : 1;
        if (space) begin = i;
    }
    std::size_t end = at;
    while (end < text.size() && !SpaceAt(text, end)) ++end;
    return text.substr(begin, end - begin);
}

// The value part, as the marking says: a value or an SMD code.
std::optional<Value> TakeValuePart(Cursor &in, Marking marking) {
    return marking == Marking::SmdCode ? TakeCode(in) : TakeValue(in);
}

// A tolerance: a percentage or, where `letter` allows, its letter.
bool TakeTolerance(Cursor &in, bool letter, std::optional<std::int32_t> &tolerance,
                   bool &english) {
    if (letter)
        for (const ToleranceLetter &l : kToleranceLetters)
            if (in.Take(l.letter)) {
                tolerance = l.hundredths;
                return true;
            }
    Cursor at = in;
    const auto sign = at.TakeOneOf(kPlusMinus);
    at.SkipSpaces();
    const auto percent = at.TakeNumber();
    at.SkipSpaces();
    if (!percent || !at.Take("%")) return false;
    in = at;
    tolerance = Hundredths(*percent);
    english = (sign && *sign > 0) || percent->separator == '.';
    return true;
}

// A power rating, which no band shows: 0.25W, 0,25 Вт, 1/4 W, 250mW, 250 мВт.
bool TakePower(Cursor &in) {
    Cursor at = in;
    if (!at.TakeNumber()) return false;
    if (at.Take("/") && at.TakeDigits().empty()) return false;
    at.SkipSpaces();
    at.TakeOneOf(kMilliLetters);
    if (!at.TakeAnyCase("w") && !(at.TakeOneOf(kWattFirst) && at.TakeOneOf(kWattSecond)))
        return false;
    in = at;
    return true;
}

// What a text says, and where its value stands in it.
struct Read {
    std::variant<Entry, Refusal> result;
    Written written;
};

// "Не удаётся прочесть «0.25X». Пишите так: …", for the part at `at`; for a
// value that can only be an EIA-96 code, a word that the box is for it.
Refusal Unreadable(std::string_view text, std::size_t at, BandCount shown, Marking marking) {
    const std::string_view part = PartAround(text, at);
    if (marking == Marking::SmdCode)
        return Refusal{"Не удаётся прочесть " + Quoted(part) + " как SMD-код. " +
                       std::string(kCodeExamples)};
    const auto taken = TakeSmdCode(part);
    const SmdCode *code = taken && taken->length == part.size()
                              ? std::get_if<SmdCode>(&taken->code) : nullptr;
    if (code && code->eia96 &&
        std::holds_alternative<Reading>(Judge(std::to_string(code->value.significand),
                                              code->value.exponent, shown, false, {})))
        if (const auto value = ValueText(code->value, BandCount::Five))
            return Refusal{"Похоже на SMD-код EIA-96 (" + *value +
                           " ±1%): отметьте «SMD-код»."};
    return Refusal{"Не удаётся прочесть " + Quoted(part) + ". " + std::string(kValueExamples)};
}

Read ReadText(std::string_view text, BandCount shown, Marking marking) {
    Cursor in(text);
    in.SkipSpaces();
    if (in.AtEnd()) return {Refuse(marking == Marking::SmdCode ? kEmptyCode : kEmpty), {}};
    const bool negative = marking == Marking::Value && (in.Take("-") || in.Take("\u2212"));
    if (negative) in.SkipSpaces();
    const Cursor start = in;
    const auto value = TakeValuePart(in, marking);
    if (!value) return {Unreadable(text, start.At(), shown, marking), {}};
    if (value->refusal) return {Refusal{*value->refusal}, {}};
    if (negative) return {Refuse(kNegative), {}};
    const std::size_t valueEnd = TrimmedEnd(text, start.At(), in.At());

    // Then, in any order, a tolerance (its letter only right after a unit,
    // R, prefix letter or code), a power rating, each once; another value
    // is refused as such.
    std::optional<std::int32_t> tolerance;
    bool toleranceTyped = false;
    bool englishTolerance = false;  // +- or +/-, or a decimal point
    bool power = false;
    for (bool first = true;; first = false) {
        in.SkipSpaces();
        if (in.AtEnd()) break;
        const Cursor part = in;
        const bool apart = TrimmedEnd(text, 0, part.At()) < part.At();
        if (!toleranceTyped && TakeTolerance(in, first && value->marked, tolerance,
                                             englishTolerance)) {
            toleranceTyped = true;
            continue;
        }
        if (!power && TakePower(in)) {
            power = true;
            continue;
        }
        // Another value, a whole part of its own: named with the first, or
        // refused for what it is.
        Cursor other = in;
        const auto second = apart ? TakeValuePart(other, marking) : std::nullopt;
        const bool whole = other.AtEnd() || SpaceAt(text, other.At()) ||
                           TrimmedEnd(text, part.At(), other.At()) < other.At();
        if (second && second->refusal && whole) return {Refusal{*second->refusal}, {}};
        if (second && whole)
            return {Refusal{"Здесь два номинала: " +
                            Quoted(text.substr(start.At(), valueEnd - start.At())) + " и " +
                            Quoted(text.substr(part.At(),
                                               TrimmedEnd(text, part.At(), other.At()) -
                                                   part.At())) +
                            ". Оставьте один."},
                    {}};
        return {Unreadable(text, part.At(), shown, marking), {}};
    }

    // An EIA-96 code marks a ±1% part, unless a tolerance is typed.
    const bool eia96 = value->code && value->code->eia96;
    const bool withTolerance = toleranceTyped || eia96;
    if (eia96 && !toleranceTyped) tolerance = 100;
    // "1,000 Ohm": a thousand to an English writer, one ohm to a Russian one.
    // Where both readings are refused alike, that is the reason.
    auto judged = Judge(value->number.digits, value->number.exponent, shown, withTolerance,
                        tolerance);
    if (value->number.englishThousands && (value->word == OhmWord::English || englishTolerance)) {
        const auto thousands = Judge(value->number.digits, value->number.exponent + 3, shown,
                                     withTolerance, tolerance);
        const auto *a = std::get_if<Refusal>(&judged);
        const auto *b = std::get_if<Refusal>(&thousands);
        if (!a || !b || a->reason != b->reason)
            return {Refusal{AmbiguousComma(*value->number.englishThousands)}, {}};
    }
    if (const auto *refusal = std::get_if<Refusal>(&judged)) return {*refusal, {}};
    Entry entry{std::get<Reading>(judged), std::nullopt, power};
    if (value->code) {
        const SmdCode &code = *value->code;
        const auto text = ValueText(code.value, code.digits == 2 ? BandCount::Four
                                                                 : BandCount::Five);
        entry.code = code.explanation + text.value_or(std::string()) +
                     (eia96 && !toleranceTyped ? " ±1%" : "");
    }
    return {entry, value->written};
}

// digits × 10^exponent with `separator` before the fraction; no trailing zeros.
std::string DecimalText(const std::string &digits, int exponent, char separator,
                        const std::string &groupSpace, std::string *fraction = nullptr) {
    std::string whole = digits, rest;
    if (exponent >= 0) {
        whole += std::string(static_cast<std::size_t>(exponent), '0');
    } else {
        const std::size_t places = static_cast<std::size_t>(-exponent);
        if (whole.size() <= places) whole.insert(0, places - whole.size() + 1, '0');
        rest = whole.substr(whole.size() - places);
        whole.resize(whole.size() - places);
        while (!rest.empty() && rest.back() == '0') rest.pop_back();
    }
    if (!groupSpace.empty())
        for (std::size_t at = whole.size(); at > 3; at -= 3) whole.insert(at - 3, groupSpace);
    if (fraction) {
        *fraction = rest;
        return whole;
    }
    return rest.empty() ? whole : whole + separator + rest;
}

}  // namespace

std::variant<Entry, Refusal> ReadEntry(std::string_view typed, BandCount shown, Marking marking) {
    if (CodePoints(typed) > kLongestValueText) return Refuse(kTooLong);
    // Bands written as colour words ("brown-black-red-gold") before a value.
    if (const auto words = ReadColourWords(typed)) {
        if (const auto *read = std::get_if<ColourWords>(&*words))
            return Entry{read->reading, std::nullopt, false, *read};
        return Refusal{WordRefusalText(std::get<WordRefusal>(*words))};
    }
    return ReadText(WithoutFormatCharacters(typed), shown, marking).result;
}

std::variant<Reading, Refusal> BandsForValue(std::string_view typed, BandCount shown) {
    auto read = ReadEntry(typed, shown, Marking::Value);
    if (auto *entry = std::get_if<Entry>(&read)) return entry->reading;
    return std::get<Refusal>(read);
}

std::optional<std::string> SteppedText(std::string_view typed, BandCount shown,
                                       std::optional<std::int32_t> keptTolerance, Step step) {
    if (CodePoints(typed) > kLongestValueText) return std::nullopt;
    const std::string text = WithoutFormatCharacters(typed);
    const Read read = ReadText(text, shown, Marking::Value);
    const auto *entry = std::get_if<Entry>(&read.result);
    if (!entry) return std::nullopt;
    const auto tolerance = entry->reading.bands[ToleranceBand(entry->reading.count)];
    const auto value = ValueOf(entry->reading);
    const auto next = value ? NextInSeries(*value, SeriesOfTolerance(
                                                       tolerance ? std::optional(Describe(*tolerance).toleranceHundredths)
                                                                 : keptTolerance),
                                           step)
                            : std::nullopt;
    if (!next) return std::nullopt;
    const Written &w = read.written;
    const std::string digits = std::to_string(next->significand);
    const int exponent = next->exponent - w.power;
    std::string written;
    if (w.letter.empty()) {
        written = DecimalText(digits, exponent, w.separator ? w.separator : ',', w.groupSpace);
    } else {
        std::string fraction;
        const std::string whole = DecimalText(digits, exponent, 0, {}, &fraction);
        written = (whole == "0" && !w.lead ? std::string() : whole) + w.letter + fraction;
    }
    return text.substr(0, w.begin) + written + text.substr(w.end);
}

}  // namespace colorcode
