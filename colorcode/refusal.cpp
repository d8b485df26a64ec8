// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "refusal.h"

#include <algorithm>
#include <array>
#include <vector>

#include "codepoints.h"

namespace colorcode {
namespace {

// The longest part a reason quotes, in characters.
constexpr std::size_t kLongestQuote = 24;

// Refuse finds a row by its index alone; the cause is stored beside the text only so that
// InCauseOrder can compare the two at compile time.
struct CauseText {
    Cause cause;
    std::string_view text;  // {0}, {1} … stand for the details
};
// Rows stand in the order of Cause's enumerators, so a new cause needs its row at the matching
// place and the array size raised with it. The numbers in braces are positions in the details a
// caller passes to Refuse, and may repeat: EnglishThousands takes five details and shows {2}
// twice.
constexpr std::array<CauseText, 26> kTexts = {{
    {Cause::Empty, "Введите номинал, например 4,7 кОм, 4k7 или 470 Ом ±5%."},
    {Cause::EmptyCode, "Введите SMD-код, например 472, 4702, 4R7 или 01C."},
    {Cause::TooLong, "Слишком длинный текст для номинала."},
    {Cause::Unreadable, "Не удаётся прочесть {0}. Пишите так: 4,7 кОм, 4k7, 0,47 Ом, 470 Ом ±5%."},
    {Cause::UnreadableCode, "Не удаётся прочесть {0} как SMD-код. Пишите так: 472, 4702, 4R7, 01C."},
    {Cause::TwoValues, "Здесь два номинала: {0} и {1}. Оставьте один."},
    {Cause::LooksLikeEia96, "Похоже на SMD-код EIA-96 ({0}): отметьте «SMD-код»."},
    {Cause::Eia96Range, "Код EIA-96 бывает от 01 до 96."},
    {Cause::Eia96Letter, "Буквы «{0}» в коде EIA-96 нет. Есть: {1}."},
    {Cause::Negative, "Номинал не бывает отрицательным."},
    {Cause::Zero, "0 Ом — перемычка: её метят одной черной полосой; в окне такой не показать."},
    {Cause::TooManyDigits, "Больше трёх значащих цифр: полосами такой номинал не записать."},
    {Cause::TooSmall, "Меньше 0,1 Ом: полосами такой номинал не записать."},
    {Cause::ThreeDigitsBelowOne,
     "Три значащие цифры меньше 1 Ом полосами не записать: нет множителя ×0,001."},
    {Cause::TooLarge, "Больше 999 ГОм: полосами такой номинал не записать."},
    {Cause::Milli,
     "«m» и «м» — это милли: миллиомы полосами не записать. Мегаомы пишутся «M», «МОм» или "
     "«meg»."},
    {Cause::Micro, "«мк» и «µ» — это микро: микроомы полосами не записать."},
    {Cause::EnglishThousands,
     "«{0}» — это {1} или {2}? Пишите «{2}», «{3}» или «{4}»; запятая у нас десятичная."},
    {Cause::NotResistance, "Это единица ёмкости или индуктивности, а не сопротивления."},
    {Cause::NoToleranceBand,
     "±20% — у такого резистора нет полосы допуска: выберите номинал без допуска и оставьте "
     "список допуска пустым."},
    {Cause::NoSuchTolerance, "Такого допуска нет в цветах полос. Есть: {0}."},
    {Cause::NoValue, "Здесь нет номинала. Пишите так: 4,7 кОм, 4k7, 0,47 Ом, 470 Ом ±5%."},
    {Cause::NoCode, "Здесь нет SMD-кода. Пишите так: 472, 4702, 4R7, 01C."},
    {Cause::NotFitted, "{0} — деталь не устанавливается."},
    {Cause::Network, "Это сборка резисторов: у неё нет цветовой маркировки."},
    // Colour words' sentences are their own module's (colourwords.h).
    {Cause::ColourWord, "{0}"},
}};
// A cause's text is found by its place.
constexpr bool InCauseOrder() {
    for (std::size_t i = 0; i < kTexts.size(); ++i)
        if (kTexts[i].cause != static_cast<Cause>(i)) return false;
    return true;
}
// A swapped or misplaced row stops the build here instead of pairing a cause with another's
// sentence. A row left out fails too: the array's tail is then zero-filled, and cause 0 doesn't
// match its index there.
static_assert(InCauseOrder());

}  // namespace

// Builds the sentence in one pass, so braces inside a detail are copied as they are and never
// expanded. The details are only viewed during the call; the reason and the field end up as
// strings of their own.
Refusal Refuse(Cause cause, std::string_view field,
               std::initializer_list<std::string_view> details) {
    const std::string_view text = kTexts[static_cast<std::size_t>(cause)].text;
    const std::vector<std::string_view> filled(details);
    std::string reason;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A placeholder is exactly three bytes with one digit, so {0} to {9} are possible.
        // Scanning by bytes is sound in UTF-8, where an ASCII brace can't be part of a longer
        // character.
        if (text[at] == '{' && at + 2 < text.size() && text[at + 2] == '}') {
            const auto index = static_cast<std::size_t>(text[at + 1] - '0');
            // A placeholder without a matching detail vanishes from the sentence.
            if (index < filled.size()) reason += filled[index];
            // With the loop's own step this passes all three bytes: a brace at 5 resumes at 8.
            at += 2;
        } else {
            reason += text[at];
        }
    }
    return Refusal{reason, cause, std::string(field)};
}

std::string Quoted(std::string_view part) {
    // The limit counts characters but substr needs bytes: 30 Cyrillic letters take 60 bytes and
    // are cut at 48, after the 24th letter. The ellipsis appears only when something was cut.
    const std::size_t bytes = BytesOfFirst(part, kLongestQuote);
    return "«" + std::string(part.substr(0, bytes)) + (bytes < part.size() ? "…" : "") + "»";
}

}  // namespace colorcode
