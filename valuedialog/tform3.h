// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The value dialog, "Цвета по номиналу": a value typed as a circuit diagram,
// a shop or a parts list writes it ("4k7", "4,7 кОм ±5%", "100K 1% 0.25W"),
// or with "SMD-код" checked the code on a chip resistor ("472", "01C"); the
// bands it makes shown as they are typed, with the nearest standard values,
// and on Ok handed to the main window to set. Up and Down in the field step
// through the series. Made on first use, as a child of the main window;
// Form3 is cleared when it goes.
#pragma once

#include <memory>
#include <optional>

#include "designform.h"
#include "reading.h"
#include "valueentry.h"

namespace Ui {
class TForm3;
}

class TForm3 : public DesignForm {
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);
    ~TForm3() override;

    // Shows the dialog modally with `text` in its entry field, all selected,
    // for a window that shows `shown`, read as `marking` says (none: as the
    // "SMD-код" box was left); the bands to set once the user presses Ok (all
    // of them: a text without a tolerance keeps the tolerance `shown` has,
    // or none), none where the dialog is closed otherwise.
    std::optional<colorcode::Reading> Ask(const colorcode::Reading &shown, const QString &text,
                                          std::optional<colorcode::Marking> marking = std::nullopt);

    // The widgets, for the program's tests (which include ui_tform3.h).
    const Ui::TForm3 &Controls() const { return *ui; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Edit1Change();
    void Edit1Step(colorcode::Step step);
    void CheckBox1Change();
    void Button1Click();
    void Button2Click();

    std::unique_ptr<Ui::TForm3> ui;
    colorcode::BandCount shown_ = colorcode::BandCount::Four;
    std::optional<colorcode::Colour> shownTolerance_;
    std::optional<colorcode::Reading> bands_;  // what the entry makes, if anything
    QString valueCaption_, valuePlaceholder_;
    QString steppedText_;     // the field's text as Up or Down last wrote it
    char stepSeparator_ = 0;  // the decimal separator of the text stepping began with
};

extern TForm3 *Form3;

// Form3, made on first use as a child of `owner` (the main window), which
// destroys it with itself; Form3 is cleared then.
TForm3 &Form3For(QWidget *owner);
