// A caption that sizes itself to its text and paints its whole rectangle in
// the window's background, so a later label hides an earlier one beneath it.
#pragma once

#include <QLabel>

class AutoSizeLabel : public QLabel {
    Q_OBJECT

public:
    explicit AutoSizeLabel(QWidget *parent = nullptr);

    // Hides QLabel::setText (not virtual) so that every caption change, from
    // the form's layout or from a handler, resizes the label. The label grows
    // to the right and keeps its height; it never wraps.
    void setText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void FitWidthToText();
};
