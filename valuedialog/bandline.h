// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Text that shows either a resistor's bands, each as a swatch of its colour
// and its name ("4 полосы: ■ Желтый ■ Фиолетовый ■ Красный", then a note),
// or a sentence saying why there are none; lines of their own may stand
// above and below. Wrapped at word and band boundaries onto as many lines as
// its width needs.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

#include "reading.h"
#include "swatch.h"

class BandLine : public QWidget {
    Q_OBJECT

public:
    struct Band {
        SwatchLook look;  // its edge is the line's own (black, or on a dark palette its text's)
        QString name;
    };

    explicit BandLine(QWidget *parent = nullptr);

    // `lead` first ("4 полосы:"), then each band's swatch and name, then
    // `note` ("без допуска"); each of `above` on a line of its own before
    // them ("Код 472: …"), each of `below` after them ("В ряду E24 …").
    void ShowBands(const QString &lead, const QList<Band> &bands, const QString &note = QString(),
                   const QStringList &above = {}, const QStringList &below = {});
    // ShowBands for a reading: "4 полосы:" or "5 полос:", then each band
    // that has a colour.
    void ShowReading(const colorcode::Reading &reading, const QString &note = QString(),
                     const QStringList &above = {}, const QStringList &below = {});
    void ShowSentence(const QString &sentence);

    // The note of a reading without a tolerance band: "— без допуска", or
    // after its value where one is shown ("— 120 Ом, без допуска"), as the
    // core writes it (colorcode::NoToleranceNote).
    static QString NoToleranceNote(const QString &value = QString());

    // What the line says, as plain text, its own lines on lines of their own
    // (also its accessible name).
    QString Text() const;

    // Where the text is painted, in the widget's coordinates, at its width.
    QRect PaintedRect() const;

    // As high as its lines at a width (for a form that lays it out).
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // One unbreakable piece: a word, or a band's swatch and name.
    struct Piece {
        QString text;
        std::optional<SwatchLook> swatch;
        bool startsLine = false;
    };
    struct Placed {
        Piece piece;
        QRect box;
    };
    QList<Piece> Pieces() const;
    QList<Placed> Layout(int width) const;

    QString lead_, note_;
    QList<Band> bands_;
    QStringList above_, below_;
};
