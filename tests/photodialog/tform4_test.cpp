// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The photo dialog with a reader of the test's own in place of the photo
// module: the reading and its check, the doubt, another reading clicked, a
// band corrected from its mark, Ok and Отмена on the main window, nothing
// found, bad files, a line drawn along the body, the camera's colours kept
// and forgotten, the busy line; and the ways in (Ctrl+V with an image, a
// drop, Ctrl+O's file dialog).
#include <QBuffer>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QImageWriter>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <mutex>

#include "bandline.h"
#include "formfixture.h"
#include "photosource.h"
#include "phototexts.h"
#include "photoview.h"
#include "tform4.h"
#include "ui_tform4.h"

namespace {

using colorcode::BandCount;
using colorcode::Colour;

// What the fake reader gives, and what it was asked (read on the worker
// thread, looked at once the reading is done).
struct Fake {
    std::mutex lock;
    photo::Result result;
    int calls = 0;
    QSize size;
    std::optional<std::array<photo::Point, 2>> line;
    std::vector<photo::KnownColour> known;
    std::atomic<bool> hold{false};  // the reader waits while set
};
Fake &TheFake() {
    static Fake fake;
    return fake;
}

void FakeRead(const photo::Request *request, photo::Result *result) {
    Fake &fake = TheFake();
    for (int i = 0; fake.hold && i < 1000; ++i) QThread::msleep(5);
    std::lock_guard guard(fake.lock);
    ++fake.calls;
    fake.size = QSize(request->image.width, request->image.height);
    fake.line = request->line;
    fake.known = request->known;
    *result = fake.result;
}

photo::Band BandAt(float x, std::vector<photo::ColourChance> colours, float L) {
    return {{x, 100}, {L, 5, 20}, std::move(colours), true};
}

photo::Candidate CandidateOf(colorcode::Reading reading, std::vector<int> bands, double chance) {
    photo::Candidate candidate;
    candidate.reading = reading;
    candidate.bandIndex = std::move(bands);
    candidate.chance = chance;
    return candidate;
}

const colorcode::Reading k47{BandCount::Four,
                             {Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold}};
const colorcode::Reading k46{BandCount::Four,
                             {Colour::Yellow, Colour::Blue, Colour::Red, Colour::Gold}};

// Yellow, violet (or blue), red, gold on a 400 × 200 photo.
photo::Result Found47(bool sure) {
    photo::Result result;
    result.sure = sure;
    result.outline = {{60, 80}, {340, 80}, {340, 120}, {60, 120}};
    result.axis = {{{60, 100}, {340, 100}}};
    result.bands = {BandAt(100, {{Colour::Yellow, 0.9f}}, 80),
                    BandAt(150, {{Colour::Violet, 0.6f}, {Colour::Blue, 0.35f}}, 30),
                    BandAt(200, {{Colour::Red, 0.9f}}, 45),
                    BandAt(300, {{Colour::Gold, 0.9f}}, 60)};
    result.readings = {CandidateOf(k47, {0, 1, 2, 3}, 0.62), CandidateOf(k46, {0, 1, 2, 3}, 0.3)};
    return result;
}

QImage Photo(QSize size = {400, 200}, QColor colour = QColor(0xd8, 0xc8, 0xa0)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray Encoded(const QImage &image, const char *format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// One EXIF tag: its number, its type (2 text, 3 a short number) and its
// bytes (little-endian).
struct Tag {
    int tag, type;
    QByteArray value;
};

// `image` as a JPEG with an EXIF block of `tags` (little-endian), each value
// in its entry where it fits, after the entries otherwise.
QByteArray JpegWithExif(const QImage &image, const std::vector<Tag> &tags) {
    const auto u16 = [](QByteArray &b, int v) { b.append(char(v & 0xFF)).append(char(v >> 8 & 0xFF)); };
    const auto u32 = [&](QByteArray &b, int v) { u16(b, v & 0xFFFF); u16(b, v >> 16); };
    QByteArray tiff("II*\0\x08\0\0\0", 8), after;
    u16(tiff, int(tags.size()));
    const int afterEntries = 8 + 2 + 12 * int(tags.size()) + 4;
    for (const Tag &t : tags) {
        u16(tiff, t.tag);
        u16(tiff, t.type);
        u32(tiff, t.type == 3 ? int(t.value.size()) / 2 : int(t.value.size()));
        if (t.value.size() <= 4) {
            tiff.append(t.value.leftJustified(4, '\0'));
        } else {
            u32(tiff, afterEntries + int(after.size()));
            after.append(t.value);
        }
    }
    u32(tiff, 0);
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff + after;
    QByteArray app1("\xFF\xE1", 2);
    app1.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xFF)).append(body);
    return Encoded(image, "jpeg").insert(2, app1);
}

// A JPEG whose EXIF block names the camera `model`.
QByteArray JpegFrom(const QString &model) {
    return JpegWithExif(Photo(), {{0x0110, 2, model.toLatin1() + '\0'}});
}

class PhotoDialogTest : public FormTest {
protected:
    PhotoDialogTest() {
        Fake &fake = TheFake();
        fake.result = Found47(true);
        fake.calls = 0;
        fake.line.reset();
        fake.known.clear();
        fake.hold = false;
        MakeDialog({&FakeRead, {}});
    }
    ~PhotoDialogTest() override { TheFake().hold = false; }

    void MakeDialog(PhotoReader reader) {
        dialog.reset();
        dialog = std::make_unique<TForm4>(form.get(), reader, dir.filePath(QStringLiteral("colours.tsv")));
        watch = std::make_unique<ModalWatch>(dialog.get());
        expectedShowings = 0;
        form->SetPhotoDialog([this](const PhotoSource &photo) { return dialog->Ask(photo); });
    }

    const Ui::TForm4 &dui() const { return dialog->Controls(); }

    void Reactivate() {
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Opens the dialog on `photo`, waits for the reading and runs
    // `whileOpen`, then closes the dialog by Отмена's reject unless that did.
    // An image alone goes on the clipboard and is pasted with Ctrl+V into the
    // main window, which sets what the dialog gives; a file or a file's bytes
    // are handed to the dialog itself.
    void Read(const PhotoSource &photo, const std::function<void()> &whileOpen) {
        const bool pasted = photo.file.isEmpty() && photo.encoded.isEmpty();
        if (pasted) {
            Reactivate();
            QGuiApplication::clipboard()->setImage(photo.image);
        }
        watch->WhileOpen([this, whileOpen] {
            EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->IsReading(); }));
            whileOpen();
            if (dialog->isVisible()) dialog->reject();
        });
        if (pasted) {
            QTest::keyClick(ui().ComboBox1, Qt::Key_V, Qt::ControlModifier);
        } else {
            result = dialog->Ask(photo);
        }
        EXPECT_EQ(watch->showings, ++expectedShowings);
        EXPECT_FALSE(watch->stuck);
    }

    static void Click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Clicks band mark `index` and picks `colour` from the list it opens.
    void Correct(int index, Colour colour) {
        const auto mark = dui().PhotoView1->MarkAt(index);
        ASSERT_TRUE(mark);
        QTest::mouseClick(dui().PhotoView1, Qt::LeftButton, {}, mark->toPoint());
        QMenu *menu = dialog->ColourMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        for (QAction *action : menu->actions())
            if (action->text() == EntryText(colour)) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
                return;
            }
        FAIL() << "no entry " << EntryText(colour).toStdString();
    }

    QStringList Alternatives() const {
        QStringList texts;
        for (QPushButton *b : {dui().Button3, dui().Button4, dui().Button5})
            if (b->isVisible()) texts.append(b->text());
        return texts;
    }

    QTemporaryDir dir;
    std::unique_ptr<TForm4> dialog;
    std::unique_ptr<ModalWatch> watch;
    std::optional<colorcode::Reading> result;
    int expectedShowings = 0;
};

const PhotoSource kPhoto{{}, {}, Photo()};

TEST_F(PhotoDialogTest, Window) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Прочесть по фото"));
    EXPECT_NE(dialog->minimumSize(), dialog->maximumSize()) << "resizable";
    EXPECT_TRUE(dialog->isModal());
    EXPECT_TRUE(dui().Button1->isDefault());
    EXPECT_EQ(dui().Button1->text(), QStringLiteral("Ok"));
    EXPECT_EQ(dui().Button2->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(dui().Button6->text(), QStringLiteral("Забыть цвета камеры"));
    QRect shown;
    Read(kPhoto, [&] { shown = dialog->geometry(); });
    // (The offscreen platform tells no frame beforehand: the window itself
    // fills the area.)
    EXPECT_EQ(shown.size(), dialog->screen()->availableGeometry().size()) << "sized to the work area";
}

// Sure: the reading as the value dialog writes it, the check's series line,
// no doubt and no other reading offered; Ok sets it in the main window.
TEST_F(PhotoDialogTest, TheReadingShownAndOkSetsIt) {
    QString line;
    bool doubtShown = true, othersShown = true, okEnabled = false;
    QStringList others;
    Read(kPhoto, [&] {
        line = dui().BandLine1->Text();
        doubtShown = dui().Label1->isVisible();
        othersShown = dui().Label2->isVisible();
        others = Alternatives();
        okEnabled = dui().Button1->isEnabled();
        Click(dui().Button1);
    });
    EXPECT_EQ(line, QStringLiteral("4 полосы: Желтый Фиолетовый Красный Золотистый — 4,7 кОм ±5%\n"
                                   "Стандартный номинал: ряд E6"));
    EXPECT_FALSE(doubtShown);
    EXPECT_FALSE(othersShown);
    EXPECT_EQ(others, QStringList());
    EXPECT_TRUE(okEnabled);
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("4,7 кОм"));
    EXPECT_EQ(ui().Label13->text(), QStringLiteral("±5%"));
    EXPECT_EQ(ui().ComboBox2->currentText(), EntryText(Colour::Violet));
}

TEST_F(PhotoDialogTest, TheDoubtAndAClickOnAnotherReading) {
    TheFake().result = Found47(false);
    QString doubt, afterClick, doubtAfter;
    QStringList others, othersAfter;
    Read(kPhoto, [&] {
        doubt = dui().Label1->isVisible() ? dui().Label1->text() : QString();
        others = Alternatives();
        Click(dui().Button3);
        othersAfter = Alternatives();
        afterClick = dui().BandLine1->Text();
        doubtAfter = dui().Label1->text();
        Click(dui().Button1);
    });
    EXPECT_EQ(doubt, QStringLiteral("Не уверен: полоса 2 — фиолетовая или голубая?"));
    EXPECT_EQ(others, QStringList{QStringLiteral("Желтый Голубой Красный Золотистый — 4,6 кОм ±5%")});
    EXPECT_EQ(othersAfter,
              QStringList{QStringLiteral("Желтый Фиолетовый Красный Золотистый — 4,7 кОм ±5%")});
    EXPECT_TRUE(afterClick.startsWith(
        QStringLiteral("4 полосы: Желтый Голубой Красный Золотистый — 4,6 кОм ±5%\n")))
        << afterClick.toStdString();
    EXPECT_EQ(doubtAfter, QStringLiteral("Не уверен: полоса 2 — голубая или фиолетовая?"));
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("4,6 кОм"));
    EXPECT_EQ(ui().ComboBox2->currentText(), EntryText(Colour::Blue));
}

// A click on the third band's mark, brown from its list: 470 Ом, and the
// check follows; Ok sets it, and the camera keeps brown as that band's colour.
TEST_F(PhotoDialogTest, ABandCorrectedFromItsMark) {
    QString line;
    QStringList entries;
    Read(kPhoto, [&] {
        Correct(2, Colour::Brown);
        line = dui().BandLine1->Text();
        Click(dui().Button1);
    });
    EXPECT_EQ(line, QStringLiteral("4 полосы: Желтый Фиолетовый Коричневый Золотистый — 470 Ом ±5%\n"
                                   "Стандартный номинал: ряд E6"));
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("470 Ом"));
    // The next photo is read knowing this camera's colours.
    Read(kPhoto, [] {});
    const auto &known = TheFake().known;
    ASSERT_EQ(known.size(), 4u);
    EXPECT_EQ(known[2].colour, Colour::Brown);
    EXPECT_EQ(known[2].lab.L, 45);
}

// A band's digit key opens its list as its number does: 3, then brown.
TEST_F(PhotoDialogTest, ABandsDigitOpensItsList) {
    QString line;
    QStringList checked;
    Read(kPhoto, [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        QMenu *menu = dialog->ColourMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        for (QAction *action : menu->actions())
            if (action->isChecked()) checked.append(action->text());
        for (QAction *action : menu->actions())
            if (action->text() == EntryText(Colour::Brown)) action->trigger();
        menu->close();
        line = dui().BandLine1->Text();
    });
    EXPECT_EQ(checked, QStringList{EntryText(Colour::Red)});
    EXPECT_TRUE(line.startsWith(QStringLiteral("4 полосы: Желтый Фиолетовый Коричневый Золотистый")))
        << line.toStdString();
}

// The marks as drawn: each number on a dark disc with white in it, off the
// body, and its band's colour still seen beside the ring on it.
TEST_F(PhotoDialogTest, TheMarksHideNoBand) {
    QImage photo = Photo();
    const std::array<QColor, 4> paints = {QColor(0xe8, 0xd4, 0x00), QColor(0x7a, 0x2c, 0x8c),
                                          QColor(0xc8, 0x1e, 0x1e), QColor(0xb8, 0x90, 0x2c)};
    const std::array<int, 4> xs = {100, 150, 200, 300};
    for (std::size_t i = 0; i < xs.size(); ++i)
        for (int y = 80; y < 120; ++y)
            for (int x = xs[i] - 10; x < xs[i] + 10; ++x) photo.setPixelColor(x, y, paints[i]);
    Read(PhotoSource{{}, Encoded(photo, "png"), {}}, [&] {
        PhotoView *view = dui().PhotoView1;
        const QImage drawn = view->grab().toImage();
        const qreal ratio = drawn.devicePixelRatio();
        const auto at = [&](QPointF p) { return drawn.pixelColor((p * ratio).toPoint()); };
        for (int i = 0; i < 4; ++i) {
            const QPointF band = view->ToWidget({double(xs[i]), 100});
            const QPointF number = *view->MarkAt(i);
            EXPECT_GT(std::abs(number.y() - band.y()), view->ToWidget({0, 120}).y() - band.y())
                << "number " << i + 1 << " off the body";
            // Beside the ring, the band as painted (within the scaling's blur).
            const QColor beside = at(band + QPointF(7, 0));
            EXPECT_LT(std::abs(beside.red() - paints[i].red()) + std::abs(beside.green() - paints[i].green()) +
                          std::abs(beside.blue() - paints[i].blue()), 40)
                << "band " << i + 1 << " shows " << beside.name().toStdString();
            // The disc dark, the number white, wherever it lies.
            int dark = 0, white = 0;
            for (int dy = -6; dy <= 6; ++dy)
                for (int dx = -6; dx <= 6; ++dx) {
                    const QColor c = at(number + QPointF(dx, dy));
                    dark += c.lightness() < 60;
                    white += c.lightness() > 230;
                }
            EXPECT_GT(dark, 40) << "number " << i + 1;
            EXPECT_GT(white, 5) << "number " << i + 1;
        }
    });
}

// A band the reading left out (its tolerance not read) is numbered after the
// reading's; a click on it fills the empty place, and Ok teaches its colour.
TEST_F(PhotoDialogTest, ABandTheReadingLeftOut) {
    photo::Result result = Found47(true);
    result.readings = {CandidateOf({BandCount::Four, {Colour::Yellow, Colour::Violet, Colour::Red}},
                                   {0, 1, 2}, 0.9)};
    TheFake().result = result;
    QString before, after;
    Read(kPhoto, [&] {
        before = dui().BandLine1->Text();
        Correct(3, Colour::Gold);
        after = dui().BandLine1->Text();
        Click(dui().Button1);
    });
    EXPECT_TRUE(before.startsWith(QStringLiteral("4 полосы: Желтый Фиолетовый Красный — 4,7 кОм, без допуска\n")))
        << before.toStdString();
    EXPECT_TRUE(after.startsWith(
        QStringLiteral("4 полосы: Желтый Фиолетовый Красный Золотистый — 4,7 кОм ±5%\n")))
        << after.toStdString();
    EXPECT_EQ(ui().Label13->text(), QStringLiteral("±5%"));
    Read(kPhoto, [] {});
    const auto &known = TheFake().known;
    ASSERT_EQ(known.size(), 4u);
    EXPECT_EQ(known[3].colour, Colour::Gold);
    EXPECT_EQ(known[3].lab.L, 60);
}

// The list a mark opens offers what the band's place offers: no gold for a
// first digit.
TEST_F(PhotoDialogTest, AMarksListOffersItsPlacesColours) {
    QStringList first, tolerance;
    const auto entries = [this](int index) {
        QStringList texts;
        QTest::mouseClick(dui().PhotoView1, Qt::LeftButton, {}, dui().PhotoView1->MarkAt(index)->toPoint());
        QMenu *menu = dialog->ColourMenu();
        if (!menu) return texts;
        for (QAction *action : menu->actions())
            texts.append(action->text() + (action->isChecked() ? QStringLiteral(" ✓") : QString()));
        menu->close();
        return texts;
    };
    Read(kPhoto, [&] {
        first = entries(0);
        tolerance = entries(3);
    });
    QStringList expected;
    for (Colour c : colorcode::Entries(colorcode::Table::FirstDigit))
        expected.append(EntryText(c) + (c == Colour::Yellow ? QStringLiteral(" ✓") : QString()));
    EXPECT_EQ(first, expected);
    expected.clear();
    for (Colour c : colorcode::Entries(colorcode::Table::Tolerance))
        expected.append(EntryText(c) + (c == Colour::Gold ? QStringLiteral(" ✓") : QString()));
    EXPECT_EQ(tolerance, expected);
}

// Five bands read with four shown: Ok switches the band count.
TEST_F(PhotoDialogTest, OkSwitchesTheBandCount) {
    photo::Result result = Found47(true);
    result.bands.push_back(BandAt(250, {{Colour::Brown, 0.9f}}, 40));
    result.readings = {CandidateOf({BandCount::Five, {Colour::Brown, Colour::Black, Colour::Black,
                                                      Colour::Red, Colour::Brown}},
                                   {0, 1, 2, 3, 4}, 0.9)};
    TheFake().result = result;
    ASSERT_EQ(form->CurrentBandCount(), BandCount::Four);
    Read(kPhoto, [&] { Click(dui().Button1); });
    EXPECT_EQ(form->CurrentBandCount(), BandCount::Five);
    EXPECT_TRUE(ui().RadioGroup1Item1->isChecked());
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("10,0 кОм"));
    EXPECT_EQ(ui().Label13->text(), QStringLiteral("±1%"));
}

TEST_F(PhotoDialogTest, CancelLeavesTheWindow) {
    Pick(ui().ComboBox1, "Красный");
    const QString value = ui().Label12->text();
    Read(kPhoto, [&] { Click(dui().Button2); });
    EXPECT_EQ(ui().Label12->text(), value);
    EXPECT_EQ(dui().PhotoView1->MarkAt(0), std::nullopt) << "the photo let go once closed";
    EXPECT_EQ(ui().ComboBox1->currentText(), EntryText(Colour::Red));
    EXPECT_EQ(ui().ComboBox2->currentIndex(), -1);
    // Nor is anything learned.
    Read(kPhoto, [] {});
    EXPECT_TRUE(TheFake().known.empty());
}

// Nothing found (each cause): Ok greyed and the line why; the sixth band's line.
TEST_F(PhotoDialogTest, NothingFoundGreysOk) {
    for (const photo::Failure failure : {photo::Failure::NoBody, photo::Failure::NoBands,
                                         photo::Failure::Blank, photo::Failure::TooSmall}) {
        photo::Result found;
        found.failure = failure;
        TheFake().result = found;
        bool ok = true;
        QString why;
        Read(kPhoto, [&] {
            ok = dui().Button1->isEnabled();
            why = dui().Label3->text();
            QTest::keyClick(dialog.get(), Qt::Key_Return);  // the default button, greyed
        });
        EXPECT_FALSE(ok) << int(failure);
        EXPECT_EQ(why, Utf8(photo::FailureText(failure)));
        EXPECT_TRUE(ui().Label13->text().isEmpty()) << "nothing set";
    }
    EXPECT_EQ(TheFake().calls, 4);
}

TEST_F(PhotoDialogTest, TheSixthBand) {
    photo::Result result = Found47(true);
    result.readings.front().temperatureBand = Colour::Red;
    TheFake().result = result;
    QString line;
    Read(kPhoto, [&] { line = dui().BandLine1->Text(); });
    EXPECT_TRUE(line.endsWith(QStringLiteral("\nШестая полоса — ТКС 50 ppm/K"))) << line.toStdString();
}

struct BadFile {
    const char *name;
    QByteArray bytes;
    QString line;  // empty: read (at a bounded size)
};

// Files that are no photo, or a damaged one, or one far too large: a line
// each, or a reading of a bounded image; never a crash.
TEST_F(PhotoDialogTest, BadFiles) {
    const QByteArray jpeg = Encoded(Photo({800, 600}), "jpeg");
    // 100-megapixel photos: a PNG (one bit a pixel, so the test stays
    // small), and a JPEG whose frame header says 12000 × 8400 (its data, made
    // for less, runs out: it decodes grey).
    QImage huge(12000, 8400, QImage::Format_Mono);
    huge.fill(1);
    QByteArray hugeJpeg = jpeg;
    const qsizetype frame = hugeJpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(frame, 0);
    for (const auto &[at, value] : {std::pair{5, 8400}, std::pair{7, 12000}}) {
        hugeJpeg[frame + at] = char(value >> 8);
        hugeJpeg[frame + at + 1] = char(value & 0xFF);
    }
    const std::vector<BadFile> files = {
        {"text.jpg", "4k7 5%\n", QStringLiteral("Файл «text.jpg» — не изображение или испорчен: его не прочесть.")},
        {"empty.png", "", QStringLiteral("Файл «empty.png» — не изображение или испорчен: его не прочесть.")},
        {"cut.jpg", jpeg.left(jpeg.size() / 3), {}},
        {"header.jpg", jpeg.left(40), QStringLiteral("Файл «header.jpg» — не изображение или испорчен: его не прочесть.")},
        {"huge.jpg", hugeJpeg, {}},
        {"huge.png", Encoded(huge, "png"),
         QStringLiteral("Файл «huge.png» слишком велик: уменьшите фото и откройте снова.")},
    };
    for (const BadFile &bad : files) {
        const QString path = dir.filePath(QLatin1String(bad.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bad.bytes);
        file.close();
        const int calls = TheFake().calls;
        QString line;
        bool ok = true;
        Read(PhotoSource{path, {}, {}}, [&] {
            line = dui().Label3->text();
            ok = dui().Button1->isEnabled();
        });
        if (bad.line.isEmpty()) {
            EXPECT_EQ(TheFake().calls, calls + 1) << bad.name;
            EXPECT_LE(qint64(TheFake().size.width()) * TheFake().size.height(), kMostPixels) << bad.name;
            EXPECT_GT(TheFake().size.width(), 0) << bad.name;
        } else {
            EXPECT_EQ(line, bad.line) << bad.name;
            EXPECT_FALSE(ok) << bad.name;
            EXPECT_EQ(TheFake().calls, calls) << bad.name << ": no reading";
        }
    }
    // The huge JPEG scaled down whole as it was decoded, its shape kept.
    EXPECT_NEAR(double(TheFake().size.width()) / TheFake().size.height(), 12000.0 / 8400, 0.01);
    EXPECT_GT(qint64(TheFake().size.width()) * TheFake().size.height(), kMostPixels * 9 / 10);
    const QString missing = dir.filePath(QStringLiteral("gone.jpg"));
    QString line;
    Read(PhotoSource{missing, {}, {}}, [&] { line = dui().Label3->text(); });
    EXPECT_EQ(line, QStringLiteral("Файл «gone.jpg» не открыть: его нет или он не читается."));
}

// A phone's photo stored on its side, with the EXIF orientation that
// stands it up (6: turned a quarter clockwise), is read upright.
TEST_F(PhotoDialogTest, TheOrientationIsHonoured) {
    const QByteArray turned = JpegWithExif(Photo({400, 200}), {{0x0112, 3, QByteArray("\x06\0", 2)}});
    Read(PhotoSource{{}, turned, {}}, [] {});
    EXPECT_EQ(TheFake().size, QSize(200, 400));
    Read(PhotoSource{{}, JpegWithExif(Photo({400, 200}), {}), {}}, [] {});
    EXPECT_EQ(TheFake().size, QSize(400, 200));
}

TEST_F(PhotoDialogTest, WithoutTheModule) {
    MakeDialog({nullptr, QStringLiteral("Модуль чтения фото не загрузить (x.so): прочесть фото нельзя.")});
    QString line;
    bool ok = true;
    Read(kPhoto, [&] {
        line = dui().Label3->text();
        ok = dui().Button1->isEnabled();
    });
    EXPECT_EQ(line, QStringLiteral("Модуль чтения фото не загрузить (x.so): прочесть фото нельзя."));
    EXPECT_FALSE(ok);
}

// A line dragged along the body is read along, in the photo's pixels.
TEST_F(PhotoDialogTest, ALineDrawnAlongTheBody) {
    std::optional<std::array<photo::Point, 2>> line;
    int calls = 0;
    Read(kPhoto, [&] {
        PhotoView *view = dui().PhotoView1;
        const QPoint from = view->ToWidget({50, 150}).toPoint(), to = view->ToWidget({350, 50}).toPoint();
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QTest::mouseMove(view, (from + to) / 2);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->IsReading(); }));
        std::lock_guard guard(TheFake().lock);
        line = TheFake().line;
        calls = TheFake().calls;
    });
    EXPECT_EQ(calls, 2);
    ASSERT_TRUE(line);
    EXPECT_NEAR((*line)[0].x, 50, 2);
    EXPECT_NEAR((*line)[0].y, 150, 2);
    EXPECT_NEAR((*line)[1].x, 350, 2);
    EXPECT_NEAR((*line)[1].y, 50, 2);
}

// Learned camera by camera, by the model the JPEG names; forgotten by
// "Забыть цвета камеры", which reads the photo again without them.
TEST_F(PhotoDialogTest, TheCamerasColours) {
    const PhotoSource pi{{}, JpegFrom(QStringLiteral("RP_imx219")), {}};
    const PhotoSource phone{{}, JpegFrom(QStringLiteral("Pixel 7")), {}};
    bool forgetEnabled = true;
    Read(pi, [&] {
        forgetEnabled = dui().Button6->isEnabled();
        Click(dui().Button1);
    });
    EXPECT_FALSE(forgetEnabled) << "nothing learned yet";
    Read(phone, [] {});
    EXPECT_TRUE(TheFake().known.empty()) << "another camera";
    Read(kPhoto, [] {});
    EXPECT_TRUE(TheFake().known.empty()) << "no camera named";
    std::size_t knownThen = 0, knownAfter = 99;
    Read(pi, [&] {
        knownThen = TheFake().known.size();
        forgetEnabled = dui().Button6->isEnabled();
        Click(dui().Button6);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->IsReading(); }));
        knownAfter = TheFake().known.size();
    });
    EXPECT_EQ(knownThen, 4u);
    EXPECT_TRUE(forgetEnabled);
    EXPECT_EQ(knownAfter, 0u);
    // Forgotten in the file too: a dialog made anew knows nothing.
    MakeDialog({&FakeRead, {}});
    Read(pi, [] {});
    EXPECT_TRUE(TheFake().known.empty());
}

// Kept across dialogs (the user's data file), and bounded per colour.
TEST_F(PhotoDialogTest, TheColoursLastAndAreBounded) {
    for (int i = 0; i < 10; ++i) {
        MakeDialog({&FakeRead, {}});
        Read(kPhoto, [&] { Click(dui().Button1); });
    }
    Read(kPhoto, [] {});
    EXPECT_EQ(TheFake().known.size(), 4 * photo::kKeptPerColour);
}

// A reading that takes long says so; the window keeps answering meanwhile.
TEST_F(PhotoDialogTest, TheBusyLine) {
    TheFake().hold = true;
    QString busy, after;
    int ticks = 0;
    watch->WhileOpen([&] {
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(10);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dui().Label3->text() == QStringLiteral("Читаю фото…"); }));
        busy = dui().Label3->text();
        EXPECT_TRUE(dialog->IsReading());
        EXPECT_FALSE(dui().Button1->isEnabled());
        TheFake().hold = false;
        EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->IsReading(); }));
        after = dui().BandLine1->Text();
        dialog->reject();
    });
    dialog->Ask(kPhoto);
    EXPECT_EQ(busy, QStringLiteral("Читаю фото…"));
    EXPECT_GT(ticks, 3) << "the event loop ran while reading";
    EXPECT_TRUE(after.startsWith(QStringLiteral("4 полосы: Желтый"))) << after.toStdString();
}

// --- The ways in ----------------------------------------------------------

// The program's own dialog comes from its module (beside the photo module in
// the build tree, found from the test's folder as from the program's), made
// over the main window.
TEST_F(PhotoDialogTest, TheProgramsDialogComesFromItsModule) {
    QString title;
    bool fromModule = false, overTheWindow = false;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitFor([] { return qobject_cast<QDialog *>(QApplication::activeModalWidget()); }));
        auto *shown = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!shown) return;
        title = shown->windowTitle();
        // (Not a message that the module is missing: the dialog, its photo.)
        fromModule = shown != dialog.get() && shown->findChild<QWidget *>(QStringLiteral("PhotoView1"));
        overTheWindow = shown->parentWidget() == form.get();
        shown->reject();
    });
    EXPECT_EQ(AskPhotoDialog(form.get(), kPhoto), std::nullopt);
    EXPECT_EQ(title, QStringLiteral("Прочесть по фото"));
    EXPECT_TRUE(fromModule);
    EXPECT_TRUE(overTheWindow);
}

TEST_F(PhotoDialogTest, CtrlVWithAnImage) {
    QGuiApplication::clipboard()->setImage(Photo({320, 240}));
    watch->WhileOpen([&] {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->IsReading(); }));
        Click(dui().Button1);
    });
    QTest::keyClick(ui().ComboBox1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(watch->showings, 1);
    EXPECT_EQ(TheFake().size, QSize(320, 240));
    EXPECT_EQ(ui().Label12->text(), QStringLiteral("4,7 кОм"));
}

// Text on the clipboard: Ctrl+V is the value dialog's, as before.
TEST_F(PhotoDialogTest, CtrlVWithTextOpensNoPhoto) {
    QGuiApplication::clipboard()->setText(QStringLiteral("4k7"));
    QString asked;
    form->SetValueDialog([&](const colorcode::Reading &, const QString &text,
                             std::optional<colorcode::Marking>) {
        asked = text;
        return std::optional<colorcode::Reading>();
    });
    QTest::keyClick(ui().ComboBox1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(asked, QStringLiteral("4k7"));
    EXPECT_EQ(watch->showings, 0);
    EXPECT_EQ(TheFake().calls, 0);
}

struct DropCase {
    const char *name;
    std::function<void(QMimeData &, const QString &file)> fill;
    bool opens;
};

// An image file or an image dropped on the window opens the dialog; text does not.
TEST_F(PhotoDialogTest, Drops) {
    const QString file = dir.filePath(QStringLiteral("part.png"));
    ASSERT_TRUE(Photo({200, 100}).save(file));
    const std::vector<DropCase> cases = {
        {"file", [](QMimeData &m, const QString &f) { m.setUrls({QUrl::fromLocalFile(f)}); }, true},
        {"image", [](QMimeData &m, const QString &) { m.setImageData(Photo({300, 150})); }, true},
        {"png bytes", [](QMimeData &m, const QString &) { m.setData(QStringLiteral("image/png"), Encoded(Photo({120, 60}), "png")); }, true},
        {"text", [](QMimeData &m, const QString &) { m.setText(QStringLiteral("4k7")); }, false},
        {"other file", [this](QMimeData &m, const QString &) {
             m.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("notes.txt")))}); }, false},
    };
    for (const DropCase &drop : cases) {
        QMimeData mime;
        drop.fill(mime, file);
        const QPoint at = form->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(form.get(), &enter);
        EXPECT_EQ(enter.isAccepted(), drop.opens) << drop.name;
        if (!drop.opens) continue;
        const int showings = watch->showings;
        QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(form.get(), &dropped);
        EXPECT_TRUE(dropped.isAccepted()) << drop.name;
        // (The dialog opens once the drop is over.)
        watch->WhileOpen([&] {
            EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->IsReading(); }));
            Click(dui().Button1);
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return watch->showings > showings && !dialog->isVisible(); }))
            << drop.name;
    }
    EXPECT_EQ(TheFake().calls, 3);
    EXPECT_EQ(TheFake().size, QSize(120, 60));
}

// Ctrl+O, Ctrl+Щ and the menu: Qt's own file dialog, every format Qt reads.
TEST_F(PhotoDialogTest, CtrlOOpensAFileDialog) {
    const QString file = dir.filePath(QStringLiteral("part.jpg"));
    ASSERT_TRUE(Photo({500, 250}).save(file));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The first time in the pictures folder (the home folder where there is
    // none), then where the last photo was picked.
    QStringList startFolders{QDir(pictures).exists() ? pictures : QDir::homePath(),
                             QDir(dir.path()).absolutePath()};
    for (const QKeyCombination keys : {QKeyCombination(Qt::ControlModifier, Qt::Key_O),
                                       QKeyCombination(Qt::ControlModifier, Qt::Key(0x0429))}) {
        Reactivate();
        QStringList filters;
        QString folder;
        bool native = true;
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(QTest::qWaitFor([] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); }));
            auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!files) return;
            filters = files->nameFilters();
            folder = files->directory().absolutePath();
            native = !files->testOption(QFileDialog::DontUseNativeDialog);
            watch->WhileOpen([&] {
                EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->IsReading(); }));
                Click(dui().Button2);
            });
            // The whole path typed in the name field, as a user may: the
            // folder shown stays where it was.
            auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            EXPECT_NE(name, nullptr);
            if (name) name->setText(file);
            QMetaObject::invokeMethod(files, "accept");
        });
        const int showings = watch->showings;
        QTest::sendKeyEvent(QTest::Click, ui().ComboBox1, keys.key(),
                            keys.key() == Qt::Key_O ? QStringLiteral("o") : QStringLiteral("щ"),
                            Qt::ControlModifier);
        EXPECT_EQ(watch->showings, showings + 1);
        EXPECT_FALSE(native);
        EXPECT_EQ(folder, startFolders.takeFirst());
        ASSERT_EQ(filters.size(), 2);
        for (const char *pattern : {"*.jpg", "*.jpeg", "*.png", "*.bmp"})
            EXPECT_TRUE(filters[0].contains(QLatin1String(pattern))) << pattern;
        EXPECT_TRUE(filters[0].startsWith(QStringLiteral("Изображения (")));
        EXPECT_EQ(TheFake().size, QSize(500, 250));
    }
}

// The camera's colours are kept in the user's data folder under the
// program's plain name, whatever the application is called (the program
// calls itself by its title, "-= Ohmtrail =-").
TEST(PhotoDialogFiles, TheCameraColoursUnderOhmtrail) {
    QTemporaryDir data;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    const QString oldName = QCoreApplication::applicationName();
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QCoreApplication::setApplicationName(QStringLiteral("-= Ohmtrail =-"));
    const QString file = TForm4::DefaultColoursFile();
    QCoreApplication::setApplicationName(oldName);
    if (oldData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData);
    EXPECT_EQ(file, data.path() + QStringLiteral("/ohmtrail/camera-colours.tsv"));
}

}  // namespace
