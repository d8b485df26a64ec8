// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The judgement of a typed line as a whole: its parts read one after the
// other by the readers of lineparts.h, then the value and tolerance judged.
#include "valueentry.h"

#include <optional>
#include <vector>

#include "codepoints.h"
#include "linereading.h"
#include "smdcode.h"
#include "valuebands.h"

namespace colorcode {
namespace {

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

// "Не удаётся прочесть «0.25X». Пишите так: …", for the part at `at`; for a
// value that can only be an EIA-96 code, a word that the box is for it.
Refusal Unreadable(std::string_view text, std::size_t at, BandCount shown, Marking marking) {
    const std::string_view part = PartAround(text, at);
    if (marking == Marking::SmdCode) return Refuse(Cause::UnreadableCode, part, {Quoted(part)});
    if (auto hint = LooksLikeEia96(part, shown)) return *hint;
    return Refuse(Cause::Unreadable, part, {Quoted(part)});
}

// The value and what the line says besides it.
struct LineParts {
    Value value;
    std::optional<Tolerance> tolerance;
    bool power = false;
};

// The value and tolerance judged: the bands, or why there are none.
std::variant<Entry, Refusal> JudgeLine(const LineParts &line, BandCount shown) {
    const Value &value = line.value;
    // A code may mark a tolerance of its own (EIA-96: ±1%) unless one is typed.
    const auto implied = value.code ? ToleranceOfCode(*value.code) : std::nullopt;
    const bool withTolerance = line.tolerance || implied;
    const auto tolerance = line.tolerance ? line.tolerance->hundredths : implied;
    // "1,000 Ohm": a thousand to an English writer, one ohm to a Russian one.
    // Where both readings are refused alike, that is the reason.
    auto judged = BandsOfValue(value.number.digits, value.number.exponent, shown, withTolerance,
                               tolerance);
    const bool english = value.word == OhmWord::English || (line.tolerance && line.tolerance->english);
    if (value.number.englishThousands && english) {
        const auto thousands = BandsOfValue(value.number.digits, value.number.exponent + 3, shown,
                                            withTolerance, tolerance);
        const auto *a = std::get_if<Refusal>(&judged);
        const auto *b = std::get_if<Refusal>(&thousands);
        if (!a || !b || a->reason != b->reason) return AmbiguousComma(*value.number.englishThousands);
    }
    if (const auto *refusal = std::get_if<Refusal>(&judged)) return *refusal;
    Entry entry{std::get<Reading>(judged), std::nullopt, line.power};
    if (value.code) entry.code = CodeLine(*value.code, line.tolerance.has_value());
    return entry;
}

}  // namespace

LineRead ReadLine(std::string_view text, BandCount shown, Marking marking) {
    Cursor in(text);
    in.SkipSpaces();
    if (in.AtEnd()) return {Refuse(marking == Marking::SmdCode ? Cause::EmptyCode : Cause::Empty), {}};
    const std::size_t sign = in.At();
    const bool negative = marking == Marking::Value && (in.Take("-") || in.Take("\u2212"));
    if (negative) in.SkipSpaces();
    const Cursor start = in;
    LineParts line;
    if (auto value = TakeValuePart(in, marking)) {
        line.value = std::move(*value);
    } else {
        return {Unreadable(text, start.At(), shown, marking), {}};
    }
    if (line.value.refusal) return {*line.value.refusal, {}};
    const std::size_t valueEnd = TrimmedEnd(text, start.At(), in.At());
    if (negative) return {Refuse(Cause::Negative, text.substr(sign, valueEnd - sign)), {}};

    // Then the other parts, each kind once (a tolerance letter only right
    // after a unit, R, prefix letter or code); another value is refused as
    // such.
    std::vector<PartKind> seen;
    for (bool first = true;; first = false) {
        in.SkipSpaces();
        if (in.AtEnd()) break;
        const Cursor part = in;
        const bool apart = TrimmedEnd(text, 0, part.At()) < part.At();
        if (const auto taken = TakePart(in, {first && line.value.marked}, seen)) {
            seen.push_back(taken->kind);
            if (taken->kind == PartKind::Tolerance) line.tolerance = taken->tolerance;
            if (taken->kind == PartKind::Power) line.power = true;
            continue;
        }
        // Another value, a whole part of its own: named with the first, or
        // refused for what it is.
        Cursor other = in;
        const auto second = apart ? TakeValuePart(other, marking) : std::nullopt;
        const bool whole = other.AtEnd() || SpaceAt(text, other.At()) ||
                           TrimmedEnd(text, part.At(), other.At()) < other.At();
        if (second && second->refusal && whole) return {*second->refusal, {}};
        if (second && whole) {
            const std::string_view first = text.substr(start.At(), valueEnd - start.At());
            const std::string_view next =
                text.substr(part.At(), TrimmedEnd(text, part.At(), other.At()) - part.At());
            return {Refuse(Cause::TwoValues, next, {Quoted(first), Quoted(next)}), {}};
        }
        return {Unreadable(text, part.At(), shown, marking), {}};
    }
    return {JudgeLine(line, shown), line.value.written};
}

std::variant<Entry, Refusal> ReadEntry(std::string_view typed, BandCount shown, Marking marking) {
    if (CodePointCount(typed) > kLongestValueText) return Refuse(Cause::TooLong);
    // Bands written as colour words ("brown-black-red-gold") before a value.
    if (const auto words = ReadColourWords(typed)) {
        if (const auto *read = std::get_if<ColourWords>(&*words)) {
            Entry entry;
            entry.reading = read->reading;
            entry.words = *read;
            return entry;
        }
        const WordRefusal &refusal = std::get<WordRefusal>(*words);
        return Refuse(Cause::ColourWord, refusal.word, {WordRefusalText(refusal)});
    }
    return ReadLine(WithoutFormatCharacters(typed), shown, marking).result;
}

std::variant<Reading, Refusal> BandsForValue(std::string_view typed, BandCount shown) {
    auto read = ReadEntry(typed, shown, Marking::Value);
    if (auto *entry = std::get_if<Entry>(&read)) return entry->reading;
    return std::get<Refusal>(read);
}

}  // namespace colorcode
