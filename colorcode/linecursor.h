// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A typed line read from left to right: every Take… either takes what it
// names and moves on, or takes nothing. Toolkit-free.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "decimal.h"

namespace colorcode {

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text), rest_(text) {}
    // Over text[0, end), from `begin`: places stay counted from the text's start.
    Cursor(std::string_view text, std::size_t begin, std::size_t end)
        : text_(text.substr(0, end)), rest_(text_.substr(begin)) {}

    bool AtEnd() const { return rest_.empty(); }

    // The place reached, in bytes from the text's start.
    std::size_t At() const { return static_cast<std::size_t>(rest_.data() - text_.data()); }

    std::string_view Rest() const { return rest_; }

    void Skip(std::size_t bytes) { rest_.remove_prefix(std::min(bytes, rest_.size())); }

    // White space of every kind (IsWhiteSpace).
    void SkipSpaces();
    // Whether white space starts here, or ends right before here.
    bool AtSpace() const;
    bool AfterSpace() const;

    // One space between digit groups: a plain, no-break or narrow no-break.
    std::optional<std::string_view> TakeGroupSpace();

    bool Take(std::string_view literal);

    // `literal`, ASCII, in any case.
    bool TakeAnyCase(std::string_view literal);

    // The first of `literals` the text starts with; its place in the list.
    template <std::size_t N>
    std::optional<std::size_t> TakeOneOf(const std::array<std::string_view, N> &literals) {
        for (std::size_t i = 0; i < N; ++i)
            if (Take(literals[i])) return i;
        return std::nullopt;
    }

    bool NextIsDigit() const { return !rest_.empty() && IsDigit(rest_[0]); }

    std::string TakeDigits();

    // A number: digits (a group of one to three, then groups of exactly
    // three after single spaces: 4 700, 1 000 000; a group followed by the
    // unit of another part is that part: 470 250mW, 170 100ppm), then
    // optionally a comma
    // or point and more digits, and where `scientific`, a power of ten after
    // e or E (4,7e3, 2.2E-1).
    std::optional<Decimal> TakeNumber(bool scientific = false);

private:
    // A unit of another part ahead, perhaps after white space: of power (W,
    // mW, Вт, мВт), voltage (V, В), size (mm, мм), or ppm.
    bool AtUnitOfAnother() const;

    // e or E, an optional sign and digits: their power of ten (a power far
    // beyond any resistor's held at ±9999); 0, taking nothing, where none.
    std::int64_t TakePowerOfTen();

    std::string_view text_;
    std::string_view rest_;
};

}  // namespace colorcode
