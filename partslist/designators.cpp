// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "designators.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace partslist {

namespace {

// Takes designators such as R12 or R1-R3 off both ends of a line and leaves what stands between
// them as the rest. PeelDesignators cuts the line into tokens, has DesignatorsOf say what each
// stands for, and moves inwards from either end until a token gives no designators. Tokens keep
// their offsets in the line, so the middle is cut from the original text, not joined from pieces.
constexpr std::string_view kSeparators = " \t\r,;:";
// Compared with last number minus first: R1-R1000 (999) is spelt out, R1-R1001 (1000) gives
// nothing.
constexpr std::size_t kLongestRange = 1000;  // a range longer than this is no range

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Designator {
    std::string_view prefix;
    int number;
};

// "R12" as its prefix and number; none where it is not one.
std::optional<Designator> ReadDesignator(std::string_view token) {
    const auto digits = std::find_if_not(token.begin(), token.end(), IsCapital) - token.begin();
    const std::size_t letters = static_cast<std::size_t>(digits);
    // At most four digits may follow the prefix, so the number stays within 9999 and from_chars
    // below cannot overflow.
    if (letters < 1 || letters > 3 || token.size() - letters < 1 || token.size() - letters > 4)
        return std::nullopt;
    if (!std::all_of(token.begin() + digits, token.end(), IsDigit)) return std::nullopt;
    int number = 0;
    std::from_chars(token.data() + letters, token.data() + token.size(), number);
    return Designator{token.substr(0, letters), number};
}

// The designators a token stands for: one, a range spelt out, or none.
std::vector<std::string> DesignatorsOf(std::string_view token) {
    for (const std::string_view dash : {std::string_view("-"), std::string_view("\u2013")}) {
        const std::size_t at = token.find(dash);
        if (at == std::string_view::npos) continue;
        const auto from = ReadDesignator(token.substr(0, at));
        const auto to = ReadDesignator(token.substr(at + dash.size()));
        // Both ends need the same prefix and the numbers must rise: R1-3, R1-C3 and R5-R5 give
        // nothing.
        if (!from || !to || from->prefix != to->prefix || to->number <= from->number ||
            static_cast<std::size_t>(to->number - from->number) >= kLongestRange)
            return {};
        std::vector<std::string> spelt;
        // Numbers are written afresh, so R01-R03 gives R1, R2, R3, while a lone R01 keeps its
        // zero.
        for (int number = from->number; number <= to->number; ++number)
            spelt.push_back(std::string(from->prefix) + std::to_string(number));
        return spelt;
    }
    if (ReadDesignator(token)) return {std::string(token)};
    return {};
}

struct Token {
    std::string_view text;
    std::size_t begin, end;  // in the line
};

std::vector<Token> Tokens(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(kSeparators, at)) != std::string_view::npos) {
        // With no separator left, find_first_of gives npos, the largest size_t, and min turns it
        // into the line's end.
        const std::size_t end = std::min(line.find_first_of(kSeparators, at), line.size());
        tokens.push_back({line.substr(at, end - at), at, end});
        at = end;
    }
    return tokens;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

Peeled PeelDesignators(std::string_view line) {
    const std::vector<Token> tokens = Tokens(line);
    std::vector<std::vector<std::string>> found;
    found.reserve(tokens.size());
    for (const Token &token : tokens) found.push_back(DesignatorsOf(token.text));
    const auto isDesignator = [&](std::size_t i) { return !found[i].empty(); };
    std::size_t lead = 0;
    while (lead < tokens.size() && isDesignator(lead)) ++lead;
    // Stopping at lead keeps a token from being counted at both ends.
    std::size_t tail = tokens.size();
    while (tail > lead && isDesignator(tail - 1)) --tail;
    if (lead == tail) return {{}, Trimmed(line)};  // nothing but designators, or none
    Peeled peeled;
    // For "R1, R2 4,7k R5" the tokens are R1, R2, 4, 7k, R5, with lead 2 and tail 4: R1, R2 and R5
    // are collected and the rest is "4,7k". A designator between two other tokens stays in the
    // rest.
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (i < lead || i >= tail)
            peeled.designators.insert(peeled.designators.end(), found[i].begin(), found[i].end());
    // What stands between them, as written (the value's own commas and spaces kept).
    peeled.rest =
        Trimmed(line.substr(tokens[lead].begin, tokens[tail - 1].end - tokens[lead].begin));
    return peeled;
}

}  // namespace partslist
