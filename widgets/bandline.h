// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// One line of text that shows either a resistor's bands, each as a swatch of
// its colour and its name ("4 полосы: ■ Желтый ■ Фиолетовый ■ Красный"), or a
// sentence saying why there are none.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class BandLine : public QWidget {
    Q_OBJECT

public:
    struct Band {
        QColor fill;
        QString name;
    };

    explicit BandLine(QWidget *parent = nullptr);

    // `lead` first ("4 полосы:"), then each band's swatch and name.
    void ShowBands(const QString &lead, const QList<Band> &bands);
    void ShowSentence(const QString &sentence);

    // What the line says, as plain text (also its accessible name).
    QString Text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString lead_;
    QList<Band> bands_;
};
