// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colourwords.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "codepoints.h"

namespace colorcode {
namespace {

using enum Colour;

// Words matched whole, folded to lower case with ё as е. English as written
// out and as abbreviated: IEC 60757's two letters (BK BN RD OG YE GN BU VT
// GY WH GD SR), the three-letter forms of wiring lists, the chemical symbols
// Au and Ag for gold and silver. Bl and gr are left out: each is two colours.
// Russian abbreviations as parts lists cut the words (коричн., красн.).
struct Word {
    std::u32string_view word;
    Colour colour;
};
constexpr Word kWords[] = {
    {U"black", Black},   {U"bk", Black},      {U"blk", Black},
    {U"brown", Brown},   {U"bn", Brown},      {U"br", Brown},     {U"brn", Brown},
    {U"red", Red},       {U"rd", Red},
    {U"orange", Orange}, {U"og", Orange},     {U"org", Orange},
    {U"yellow", Yellow}, {U"ye", Yellow},     {U"yel", Yellow},
    {U"green", Green},   {U"gn", Green},      {U"grn", Green},
    {U"blue", Blue},     {U"bu", Blue},       {U"blu", Blue},
    {U"violet", Violet}, {U"purple", Violet}, {U"vt", Violet},    {U"vio", Violet},
    {U"vi", Violet},
    {U"grey", Grey},     {U"gray", Grey},     {U"gy", Grey},      {U"gry", Grey},
    {U"white", White},   {U"wh", White},      {U"wht", White},
    {U"gold", Gold},     {U"au", Gold},       {U"gd", Gold},      {U"gld", Gold},
    {U"silver", Silver}, {U"ag", Silver},     {U"sr", Silver},    {U"slv", Silver},
    {U"черн", Black},    {U"чер", Black},
    {U"коричн", Brown},  {U"корич", Brown},   {U"кор", Brown},
    {U"красн", Red},     {U"кр", Red},
    {U"оранж", Orange},  {U"ор", Orange},
    {U"желт", Yellow},   {U"жел", Yellow},
    {U"зелен", Green},   {U"зел", Green},
    {U"голуб", Blue},    {U"гол", Blue},      {U"син", Blue},
    {U"фиолет", Violet}, {U"фиол", Violet},
    {U"сер", Grey},
    {U"бел", White},
    {U"золот", Gold},    {U"зол", Gold},      {U"золото", Gold},
    {U"серебр", Silver}, {U"сереб", Silver},  {U"серебро", Silver},
};

// Russian adjectives by stem, in any of their forms: the list's own
// "Коричневый", and "коричневая", "коричневое", "коричневые".
enum class Endings { Hard, Stressed, Soft };
constexpr std::array<std::array<std::u32string_view, 4>, 3> kEndings = {{
    {U"ый", U"ая", U"ое", U"ые"},  // красный
    {U"ой", U"ая", U"ое", U"ые"},  // золотой
    {U"ий", U"яя", U"ее", U"ие"},  // синий
}};
struct Stem {
    std::u32string_view stem;
    Endings endings;
    Colour colour;
};
constexpr Stem kStems[] = {
    {U"черн", Endings::Hard, Black},           {U"коричнев", Endings::Hard, Brown},
    {U"красн", Endings::Hard, Red},            {U"оранжев", Endings::Hard, Orange},
    {U"желт", Endings::Hard, Yellow},          {U"зелен", Endings::Hard, Green},
    {U"голуб", Endings::Stressed, Blue},       {U"син", Endings::Soft, Blue},
    {U"фиолетов", Endings::Hard, Violet},      {U"сер", Endings::Hard, Grey},
    {U"бел", Endings::Hard, White},            {U"золотист", Endings::Hard, Gold},
    {U"золот", Endings::Stressed, Gold},       {U"серебрист", Endings::Hard, Silver},
    {U"серебрян", Endings::Hard, Silver},
};

// What joins the words besides white space (as an editor, a web page or a
// spreadsheet gives it): the hyphen, the dashes and the minus, the comma,
// the slash, and the dot that ends an abbreviation. Format characters are
// read as if absent, as the value reader reads them.
constexpr char32_t kSeparators[] = {U'-',      U'\u2010', U'\u2011', U'\u2012', U'\u2013',
                                    U'\u2014', U'\u2212', U',',      U'/',      U'.'};

// Indexed by Colour: IEC 60062's temperature coefficients, ppm/K; 0 for none.
constexpr std::array<std::int32_t, 12> kTemperature = {0, 0, 250, 100, 50, 15, 25, 20, 10, 5, 1, 0};
static_assert(kTemperature.size() == static_cast<std::size_t>(White) + 1);

// The refusals, by cause: {word} and {band} stand for the word as written
// and its place ("первой").
struct FaultText {
    WordFault cause;
    std::string_view text;
};
constexpr FaultText kFaultTexts[] = {
    {WordFault::NotAColour, "«{word}» — не цвет полосы."},
    {WordFault::TooFew, "Цветов названо меньше трёх: полос бывает от трёх до шести."},
    {WordFault::TooMany, "Цветов названо больше шести: полос бывает от трёх до шести."},
    {WordFault::NotADigit, "«{word}» не может быть {band} полосой: у этого цвета нет цифры."},
    {WordFault::LeadingZero, "«{word}» не может быть первой полосой: номинал не начинается с нуля."},
    {WordFault::NotATolerance, "«{word}» не может быть {band} полосой: допуска такого цвета нет."},
    {WordFault::NotATemperature, "«{word}» не может быть шестой полосой: ТКС такого цвета нет."},
};
constexpr std::array<std::string_view, 6> kPlaces = {"первой", "второй", "третьей",
                                                     "четвёртой", "пятой", "шестой"};

constexpr std::size_t kFewestBands = 3;
constexpr std::size_t kMostBands = 6;
constexpr std::size_t kLongestQuote = 24;  // in characters, as the value reader quotes

// A letter of the Latin or Cyrillic alphabet, folded to lower case, ё as е;
// none for anything else.
std::optional<char32_t> FoldedLetter(char32_t c) {
    if (c >= U'a' && c <= U'z') return c;
    if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
    if (c == U'ё' || c == U'Ё') return U'е';
    if (c >= U'а' && c <= U'я') return c;
    if (c >= U'А' && c <= U'Я') return c - U'А' + U'а';
    return std::nullopt;
}

template <std::size_t N>
bool OneOf(char32_t c, const char32_t (&set)[N]) {
    return std::find(std::begin(set), std::end(set), c) != std::end(set);
}

// A word as written and folded.
struct Written {
    std::string text;
    std::u32string folded;
};

// The text's words; none where a character is neither a letter nor a
// separator (a digit, a percent sign: a value's text).
std::optional<std::vector<Written>> Words(std::string_view text) {
    std::vector<Written> words;
    bool inWord = false;
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint c = CodePointAt(text, at);
        if (!c.wellFormed) return std::nullopt;
        const std::string_view written = text.substr(at, c.length);
        at += c.length;
        if (IsFormatCharacter(c.value)) continue;
        if (IsWhiteSpace(c.value) || OneOf(c.value, kSeparators)) {
            inWord = false;
            continue;
        }
        const auto letter = FoldedLetter(c.value);
        if (!letter) return std::nullopt;
        if (!inWord) words.emplace_back();
        inWord = true;
        words.back().text += written;
        words.back().folded += *letter;
    }
    return words;
}

// The first `most` code points of a word as written, and "…" where it is
// longer: a refusal quotes no page-long word.
std::string Cut(const std::string &text, std::size_t most) {
    const std::size_t kept = BytesOfFirst(text, most);
    return kept == text.size() ? text : text.substr(0, kept) + "…";
}

std::optional<Colour> ColourOfFolded(std::u32string_view word) {
    for (const Word &w : kWords)
        if (w.word == word) return w.colour;
    for (const Stem &s : kStems) {
        if (!word.starts_with(s.stem)) continue;
        const std::u32string_view ending = word.substr(s.stem.size());
        for (const std::u32string_view e : kEndings[static_cast<std::size_t>(s.endings)])
            if (ending == e) return s.colour;
    }
    return std::nullopt;
}

// The fault of a colour in place `band` of `count` bands; none where it may
// stand there.
std::optional<WordFault> PlaceFault(Colour colour, std::size_t band, std::size_t count) {
    if (band == 5) return TemperatureCoefficient(colour) ? std::nullopt
                                                          : std::optional(WordFault::NotATemperature);
    const BandCount bands = count == 3 || count == 4 ? BandCount::Four : BandCount::Five;
    const Table role = BandRoles(bands)[band];
    if (IndexOf(role, colour)) return std::nullopt;
    if (role == Table::Tolerance) return WordFault::NotATolerance;
    return colour == Black ? WordFault::LeadingZero : WordFault::NotADigit;
}

std::string Replaced(std::string text, std::string_view field, std::string_view by) {
    if (const auto at = text.find(field); at != std::string::npos)
        text.replace(at, field.size(), by);
    return text;
}

}  // namespace

std::optional<std::int32_t> TemperatureCoefficient(Colour colour) {
    const std::int32_t ppm = kTemperature[static_cast<std::size_t>(colour)];
    return ppm ? std::optional(ppm) : std::nullopt;
}

std::string WordRefusalText(const WordRefusal &refusal) {
    const auto row = std::find_if(std::begin(kFaultTexts), std::end(kFaultTexts),
                                  [&](const FaultText &t) { return t.cause == refusal.cause; });
    const std::string_view place = refusal.band < kPlaces.size() ? kPlaces[refusal.band] : "";
    return Replaced(Replaced(std::string(row->text), "{word}", refusal.word), "{band}", place);
}

std::optional<Colour> ColourOfWord(std::string_view word) {
    const auto words = Words(word);
    if (!words || words->size() != 1) return std::nullopt;
    return ColourOfFolded(words->front().folded);
}

std::optional<std::variant<ColourWords, WordRefusal>> ReadColourWords(std::string_view text) {
    const auto words = Words(text);
    if (!words) return std::nullopt;
    std::vector<Colour> colours;
    std::optional<WordRefusal> unknown;
    for (const Written &word : *words) {
        if (const auto colour = ColourOfFolded(word.folded))
            colours.push_back(*colour);
        else if (!unknown)
            unknown = WordRefusal{WordFault::NotAColour, Cut(word.text, kLongestQuote), colours.size()};
    }
    if (colours.empty()) return std::nullopt;
    if (unknown) return *unknown;
    if (colours.size() < kFewestBands) return WordRefusal{WordFault::TooFew, {}};
    if (colours.size() > kMostBands) return WordRefusal{WordFault::TooMany, {}};
    const std::size_t count = colours.size();
    for (std::size_t band = 0; band < count; ++band)
        if (const auto fault = PlaceFault(colours[band], band, count))
            return WordRefusal{*fault, (*words)[band].text, band};

    ColourWords read;
    read.reading.count = count <= 4 ? BandCount::Four : BandCount::Five;
    std::copy_n(colours.begin(), std::min<std::size_t>(count, 5), read.reading.bands.begin());
    read.tail = "— " + *ReadingLine(read.reading);
    if (count == kFewestBands) read.tail += " ±20% (полосы допуска нет)";
    read.line = kWordsLead;
    for (const Colour colour : colours) read.line += ' ' + std::string(Describe(colour).entry);
    read.line += ' ' + read.tail;
    if (count == kMostBands) {
        read.temperatureBand = colours.back();
        read.temperatureLine = "Шестая полоса «" + std::string(Describe(colours.back()).entry) +
                               "» — ТКС " + std::to_string(*TemperatureCoefficient(colours.back())) +
                               " ppm/K.";
    }
    return read;
}

}  // namespace colorcode
