// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readablecolours.h"

#include <QWidget>

#include "contrast.h"

namespace {

// Red, green and blue come from QColor as 0 to 255, so the casts lose nothing. Alpha is dropped: a
// translucent colour is measured as if it were opaque.
colorcode::Rgb Rgb(const QColor &c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

}  // namespace

double ContrastRatio(const QColor &a, const QColor &b) {
    return colorcode::ContrastRatio(Rgb(a), Rgb(b));
}

bool DarkPalette(const QPalette &palette) {
    return colorcode::IsDark(Rgb(palette.color(QPalette::Window)),
                             Rgb(palette.color(QPalette::WindowText)));
}

QColor ReadableOn(const QPalette &palette, const QColor &design, double ratio) {
    const colorcode::Rgb c =
        colorcode::Readable(Rgb(design), Rgb(palette.color(QPalette::Window)), ratio);
    return QColor(c.red, c.green, c.blue);
}

void SetTextColour(QWidget *widget, const QColor &colour) {
    QPalette own = widget->palette();
    // Setting a palette sends the widget a PaletteChange, so stopping here when nothing differs
    // lets a handler of that event call this function without setting itself off again.
    if (own.color(QPalette::WindowText) == colour) return;
    own.setColor(QPalette::WindowText, colour);
    widget->setPalette(own);
}
