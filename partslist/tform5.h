// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// "Список номиналов": a whole parts list at once. The field above takes
// many lines (a BOM's text, a spreadsheet's column, "R1, R2  10k" rows);
// the table below shows one row a value, read as the value dialog reads it,
// with its bands, its series and the parts it stands for, and one row a
// line not read, with its cause. Read again shortly after each change.
// A row chosen and Enter (or a double click) hands its bands to the main
// window; Ctrl+C in the table copies it whole, tab-separated; "Сохранить
// CSV…" writes it to a file. Resizable; made on first use, as a window of
// its own beside the main window (as far as the screen has room),
// which destroys it with itself; Form5 is cleared when it goes.
#pragma once

#include <QTimer>

#include <functional>
#include <memory>

#include "designform.h"
#include "reading.h"

class BandsDelegate;
class PartsListModel;
class QFileDialog;
namespace Ui {
class TForm5;
}

class TForm5 : public DesignForm {
    Q_OBJECT

public:
    explicit TForm5(QWidget *parent = nullptr);
    ~TForm5() override;

    // What a row's Enter or double click hands its bands to.
    using Apply = std::function<void(const colorcode::Reading &bands)>;

    // Shows the window (raised where it is open already), its lines read
    // for a window that shows `shown` bands, as the value dialog reads them.
    void Open(colorcode::BandCount shown, Apply apply);

    // The widgets and the table's rows, for the program's tests (which
    // include ui_tform5.h).
    const Ui::TForm5 &Controls() const { return *ui; }
    const PartsListModel &Rows() const { return *model_; }

    // How long the field stays still before it is read again.
    static constexpr int kRereadMs = 150;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void FirstShow() override;

private:
    void Edit1Change();
    void ReadLines();
    void ComboBox1Change(int index);
    void Grid1Choose(const QModelIndex &index);
    void CopyTable();
    void Button1Click();
    void Button2Click();

    std::unique_ptr<Ui::TForm5> ui;
    PartsListModel *model_;
    BandsDelegate *bandsDelegate_;
    QTimer reread_;
    colorcode::BandCount shown_ = colorcode::BandCount::Four;
    Apply apply_;
    QFileDialog *fileDialog_ = nullptr;  // made on first use
};

extern TForm5 *Form5;

// Form5, made on first use as a child of `owner` (the main window), which
// destroys it with itself; Form5 is cleared then.
TForm5 &Form5For(QWidget *owner);
