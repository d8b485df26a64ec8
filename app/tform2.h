// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The About dialog: the program's name, the author, a picture, the contact
// address and the date of the last update. Created once, hidden, at start-up
// and shown modally by the main window's "About" button.
#pragma once

#include <QColor>

#include <memory>

#include "designform.h"

namespace Ui {
class TForm2;
}

class TForm2 : public DesignForm {
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    // The widgets, for the program's tests (which include ui_tform2.h).
    const Ui::TForm2 &Controls() const { return *ui; }

protected:
    void FirstShow() override;
    void changeEvent(QEvent *event) override;

private:
    void Button1Click();
    void UseReadableColours();

    std::unique_ptr<Ui::TForm2> ui;
    QColor addressColour_;  // as the layout gives it
};

extern TForm2 *Form2;
