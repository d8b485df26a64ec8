// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "autosizelabel.h"

#include <QEvent>

#include "designfonts.h"

AutoSizeLabel::AutoSizeLabel(QWidget *parent) : QLabel(parent) {
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void AutoSizeLabel::SetCaption(const QString &text) {
    // The same caption again keeps the width it was fitted to (by FitAll, a
    // font change or the last caption).
    if (text == this->text()) return;
    setText(text);
    FitWidthToText();
}

void AutoSizeLabel::FitAll(QWidget *form) {
    for (AutoSizeLabel *label : form->findChildren<AutoSizeLabel *>()) label->FitWidthToText();
}

void AutoSizeLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && !UseInstalledDesignFont(this)) FitWidthToText();
}

void AutoSizeLabel::FitWidthToText() {
    const QFontMetrics metrics = fontMetrics();
    // An empty caption still takes the width of one space, as the design's
    // empty tolerance readout does.
    int width = metrics.horizontalAdvance(QLatin1Char(' '));
    if (!text().isEmpty()) {
        width = 0;
        for (const QString &line : text().split(QLatin1Char('\n')))
            width = std::max(width, metrics.horizontalAdvance(line));
    }
    resize(width, height());
}
