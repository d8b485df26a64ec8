// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The photo dialog, "Прочесть по фото": a photo pasted, dropped or opened,
// read on a worker thread by the photo module; the body found outlined and
// the bands numbered on it, the reading as the value dialog writes it with
// the lines of its check that matter, how sure it is, and up to three other
// readings to click. The user corrects it by drawing a line along the body
// (read again along it) or by a click on a band's number (its colour from a
// list). Ok hands the bands to the main window and keeps the photo's band
// colours as its camera's own, for the next reading. Made on first use, as a
// child of the main window; Form4 is cleared when it goes.
#pragma once

#include <QMenu>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <QList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "cameracolours.h"
#include "designform.h"
#include "photoload.h"
#include "photomodule.h"
#include "reading.h"

class QPushButton;
namespace Ui {
class TForm4;
}

class TForm4 : public DesignForm {
    Q_OBJECT

public:
    // Reads with `reader`, keeping what it learns of the cameras in
    // `coloursFile`.
    TForm4(QWidget *parent, PhotoReader reader, QString coloursFile);
    ~TForm4() override;

    // Shows the dialog modally and reads `photo`; the bands to set once the
    // user presses Ok, none where the dialog is closed otherwise.
    std::optional<colorcode::Reading> Ask(const PhotoSource &photo);

    // The widgets, for the program's tests (which include ui_tform4.h).
    const Ui::TForm4 &Controls() const { return *ui; }
    // Whether a reading is under way.
    bool IsReading() const { return readingUnderWay_; }
    // The list of colours a band's mark opened, while it is open.
    QMenu *ColourMenu() const { return colourMenu_; }

    // Where what is learned is kept by default: the user's data folder.
    static QString DefaultColoursFile();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Outcome {
        LoadedPhoto photo;
        photo::Result result;
    };
    using Line = std::array<photo::Point, 2>;

    void StartReading(std::optional<Line> line);
    void ReadingDone(Outcome outcome);
    void ShowBusy();
    void ShowFailure(const QString &why);
    void ShowCandidate();
    void ShowMarks();
    void PhotoView1LineDrawn(QPointF from, QPointF to);
    void PhotoView1MarkClicked(int index, QPoint below);
    void AlternativeClick(int button);
    void Button1Click();
    void Button2Click();
    void Button6Click();
    void SaveColours() const;
    const photo::Candidate &Shown() const { return result_.readings[shown_]; }

    std::unique_ptr<Ui::TForm4> ui;
    std::array<QPushButton *, 3> alternativeButtons_{};
    PhotoReader reader_;
    QString coloursFile_;
    photo::CameraColours colours_;
    PhotoSource source_;
    LoadedPhoto photo_;
    std::optional<Line> line_;   // the user's line, read along
    photo::Result result_;
    std::size_t shown_ = 0;      // the reading shown, in result_.readings
    std::optional<colorcode::Reading> reading_;  // what Ok sets: shown_'s or as corrected
    bool corrected_ = false;     // a band's colour picked by the user
    // The band found behind each place of reading_, -1 for none.
    std::vector<int> places_;
    std::array<std::size_t, 3> alternatives_{};  // behind alternativeButtons_
    // The worker threads still running (one a reading started; only the
    // latest one's outcome is shown), waited for when the dialog goes.
    QList<QPointer<QThread>> workers_;
    int latest_ = 0;
    bool readingUnderWay_ = false;
    QTimer busy_;                // "Читаю фото…" once a reading takes long
    QPointer<QMenu> colourMenu_;
    bool sized_ = false;
};

extern TForm4 *Form4;

// Form4, made on first use as a child of `owner` (the main window), which
// destroys it with itself, reading with the photo module (loaded then);
// Form4 is cleared when it goes.
TForm4 &Form4For(QWidget *owner);
