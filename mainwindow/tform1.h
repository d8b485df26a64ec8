// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window. On the left, the band-count choice and a drawing of the
// resistor (Shape1..Shape13 with captions Label1..Label5); on the right, one
// colour list per band (ComboBox1..ComboBox5, captions Label6..Label11) and
// the readout (Label12 value, Label13 tolerance); the buttons and the status
// bar below.
//
// The window is made of one row per band (its band shape and leader line in
// the drawing, the drawing's caption, its list and the list's caption), built
// once in the constructor; what a band is called comes from the layout's own
// captions, one pair per kind of band.
//
// Input flows one way: a user's pick in a list runs its ComboBoxNChange, which
// hands its band to PickBand: the band is painted in the list's colour, the
// band state below is written from what the lists show (StoreBandState, its
// one writer), and ShowNominal runs; ShowNominal is the one writer of the
// readout and of the reading check beside it (its tooltip, and what Ctrl+C
// copies). A user's change of the band count runs RadioGroup1Click, one loop
// over the rows for the new count's band roles. Code that edits the lists
// never runs a picker: pickers hang on QComboBox::activated, which only the
// user's choices send.
//
// The window is a QDialog (through DesignForm, which every form shares), not
// a QMainWindow: only a dialog has a default button, which Enter on a radio
// choice or a closed list presses ("About").
#pragma once

#include <QColor>
#include <QIcon>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bandtables.h"
#include "designform.h"
#include "reading.h"
#include "readout.h"
#include "valueentry.h"

#include "colourlist.h"

class AutoSizeLabel;
class QAction;
class QLabel;
class QMenu;
class ShapeWidget;
namespace Ui {
class TForm1;
}

// The band state: what the user picked, as the readout is composed from it,
// written from the lists by TForm1::StoreBandState alone. One instance for
// the process, from start to exit.
extern std::int32_t Digit1;     // first digit 1..9
extern std::int32_t Digit2;     // second digit 0..9
extern std::int32_t Band3Code;  // four bands: multiplier code; five: third digit
extern std::int32_t Band4Code;  // four bands: tolerance code; five: multiplier code
extern std::string Tolerance4Text;  // tolerance picked with four bands ("±5%")
extern std::string Tolerance5Text;  // tolerance picked with five bands

class TForm1 : public DesignForm {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The window that "About" shows modally; none until set.
    void SetAboutDialog(QDialog *dialog) { aboutDialog_ = dialog; }

    // Asks the user for a value, starting from a text, for a window that
    // shows the given reading, read as `marking` says (none: as the user left
    // it); gives the bands to set, or none.
    using ValueDialog = std::function<std::optional<colorcode::Reading>(
        const colorcode::Reading &shown, const QString &text,
        std::optional<colorcode::Marking> marking)>;
    // What "Цвета по номиналу…" (Ctrl+L), Ctrl+V and "Цвета по SMD-коду…"
    // (Ctrl+D) open; nothing until set.
    void SetValueDialog(ValueDialog dialog) { valueDialog_ = std::move(dialog); }

    // Sets the bands as the user would: the band count by its radio choice
    // where it differs, then each band's list and its picker, left to right.
    // A band without a colour is set to show none.
    void ApplyBands(const colorcode::Reading &bands);

    colorcode::BandCount CurrentBandCount() const;

    // The widgets, for the program's tests (which include ui_tform1.h).
    const Ui::TForm1 &Controls() const { return *ui; }

    // The reading as the readout shows it ("4,7 кОм ±5%"), which Ctrl+C
    // copies; empty until every value band is picked.
    const QString &ReadingLine() const { return readingLine_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class NoValue { Keep, ShowUnit };

    void FormCreate();
    void FillLists();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void PickBand(int band);
    void StoreBandState();
    void RadioGroup1Click();
    void ShowRows(colorcode::BandCount count);
    void HideList(ColourList *list);
    void Button1Click();
    void Button2Click();
    void ShowNominal(NoValue noValue = NoValue::Keep);
    void NameBands();
    colorcode::Reading CurrentReading() const;
    static void Copy(const QString &text);
    // (Ctrl+L and Ctrl+V ask for a value: the box unchecked, whatever a
    // code's entry left.)
    void AskForValue(const QString &text,
                     std::optional<colorcode::Marking> marking = colorcode::Marking::Value);
    void ShowContextMenu(const QPoint &globalPos);
    QPoint UnderFocus() const;
    void UseReadableColours();
    void ReadFromTheOtherEnd();
    void ShowCheck();
    void HideCheck();
    QPoint BelowReadout() const;

    struct Captions {
        QString drawing;  // beside the band in the drawing
        QString list;     // beside its list
    };
    // One band's controls.
    struct BandRow {
        ShapeWidget *band;
        ShapeWidget *leader;     // from the band to its caption
        AutoSizeLabel *caption;  // in the drawing
        ColourList *list;
        AutoSizeLabel *listCaption;
        // Beside the fourth list the tolerance's two-line caption is a label
        // of its own lying over listCaption; its visibility alone says which
        // of the two is seen.
        AutoSizeLabel *toleranceCover = nullptr;
    };

    std::unique_ptr<Ui::TForm1> ui;
    Swatches swatches_;  // beside the lists' entries
    std::array<BandRow, 5> rows_{};
    // By what a band stands for: first, second, third digit, multiplier, tolerance.
    std::array<Captions, 5> captions_;
    // The colour each band was last painted by a pick; none until picked
    // (the white of a fresh band is only the drawing's fill).
    std::array<std::optional<colorcode::Colour>, 5> bandColour_{};
    QString bareUnit_;  // the value readout before any multiplier is picked
    QColor readoutColour_;       // as the layout gives it
    bool darkColours_ = false;   // the readout and outlines made readable on a dark palette
    QDialog *aboutDialog_ = nullptr;
    QString readingLine_;
    QAction *copyAction_ = nullptr;
    QAction *valueAction_ = nullptr;
    QAction *codeAction_ = nullptr;
    QAction *reverseAction_ = nullptr;
    QAction *checkAction_ = nullptr;
    QAction *copyCheckAction_ = nullptr;
    QString checkText_;           // the whole check, as its tooltip shows it
    QLabel *checkNote_ = nullptr; // the check shown from the menu; made on first use
    ValueDialog valueDialog_;
    QMenu *contextMenu_ = nullptr;  // made on first use
};

extern TForm1 *Form1;
