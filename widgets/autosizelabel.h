// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A caption that sizes itself to its text and paints its whole rectangle in
// the window's background, so a later label hides an earlier one beneath it.
#pragma once

#include <QLabel>

class AutoSizeLabel : public QLabel {
    Q_OBJECT

public:
    explicit AutoSizeLabel(QWidget *parent = nullptr);

    // Sets the caption and fits the width to it: the label grows to the
    // right and keeps its height; it never wraps. (QLabel::setText, which
    // is not virtual, would leave the width as it was.)
    void SetCaption(const QString &text);

    // Fits every AutoSizeLabel of `form` to the caption its layout gave it;
    // for the form's constructor, after setupUi.
    static void FitAll(QWidget *form);

protected:
    void changeEvent(QEvent *event) override;

private:
    void FitWidthToText();
};
