// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform4.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

#include "bandline.h"
#include "desktopplacement.h"
#include "phototexts.h"
#include "swatch.h"
#include "utf8.h"
#include "ui_tform4.h"

TForm4 *Form4 = nullptr;

namespace {

// A reading that takes longer than this shows that it is under way.
constexpr int kBusyAfterMs = 100;

// The check's lines the dialog shows under the reading: the series and the
// other end (the reading is the line itself; the photo's own alternatives
// stand for the lookalikes).
constexpr std::array kShownCheck = {colorcode::CheckLine::Kind::Series,
                                    colorcode::CheckLine::Kind::OtherEnd};

const QString kHint = QStringLiteral(
    "Неверно? Щёлкните по номеру полосы, чтобы выбрать её цвет, или проведите мышью вдоль "
    "корпуса, от конца до конца, чтобы прочесть по этой линии.");

photo::Image ImageOf(const QImage &image) {
    return {image.constBits(), image.width(), image.height(),
            static_cast<std::size_t>(image.bytesPerLine())};
}

}  // namespace

TForm4::TForm4(QWidget *parent, PhotoReader reader, QString coloursFile)
    : DesignForm(parent, Frame::Dialog, Esc::Cancels),
      ui(std::make_unique<Ui::TForm4>()),
      reader_(std::move(reader)),
      coloursFile_(std::move(coloursFile)) {
    SetUp(*ui);
    setModal(true);
    alternativeButtons_ = {ui->Button3, ui->Button4, ui->Button5};
    QFile file(coloursFile_);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray text = file.readAll();
        colours_ = photo::CameraColours::FromText(std::string_view(text.constData(), text.size()));
    }
    busy_.setSingleShot(true);
    busy_.setInterval(kBusyAfterMs);
    connect(&busy_, &QTimer::timeout, this, &TForm4::ShowBusy);
    connect(ui->PhotoView1, &PhotoView::LineDrawn, this, &TForm4::PhotoView1LineDrawn);
    connect(ui->PhotoView1, &PhotoView::MarkClicked, this, &TForm4::PhotoView1MarkClicked);
    for (std::size_t i = 0; i < alternativeButtons_.size(); ++i)
        connect(alternativeButtons_[i], &QPushButton::clicked, this,
                [this, i] { AlternativeClick(static_cast<int>(i)); });
    connect(ui->Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(ui->Button6, &QPushButton::clicked, this, &TForm4::Button6Click);
}

TForm4::~TForm4() {
    if (Form4 == this) Form4 = nullptr;
    for (const QPointer<QThread> &worker : workers_)
        if (worker) worker->wait();
}

// Under the program's plain name: the application's name is its window
// title, which would name the folder "-= Ohmtrail =-".
QString TForm4::DefaultColoursFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/ohmtrail/camera-colours.tsv");
}

TForm4 &Form4For(QWidget *owner) {
    if (!Form4) Form4 = new TForm4(owner, LoadPhotoModule(), TForm4::DefaultColoursFile());
    return *Form4;
}

std::optional<colorcode::Reading> TForm4::Ask(const PhotoSource &photo) {
    source_ = photo;
    photo_ = {};
    line_.reset();
    ui->PhotoView1->SetPhoto({});
    StartReading(std::nullopt);
    if (!sized_) {
        FillWorkArea(this);
        sized_ = true;
    }
    ui->Button1->setFocus();
    const bool accepted = exec() == QDialog::Accepted;
    // The photo (tens of megabytes decoded) is not kept once the dialog is
    // closed; a reading still under way is dropped when it ends.
    ++latest_;
    readingUnderWay_ = false;
    source_ = {};
    photo_ = {};
    result_ = {};
    ui->PhotoView1->SetPhoto({});
    if (!accepted) return std::nullopt;
    return reading_;
}

// Reads on a worker thread: the photo decoded (the first time), then read,
// along the user's line if there is one. A reading started while one is
// under way replaces it: only the latest one's outcome is shown.
void TForm4::StartReading(std::optional<Line> line) {
    const int started = ++latest_;
    readingUnderWay_ = false;
    line_ = line;
    result_ = {};
    reading_.reset();
    corrected_ = false;
    ui->BandLine1->ShowSentence(QString());
    ui->Label1->hide();
    ui->Label2->hide();
    for (QPushButton *button : alternativeButtons_) button->hide();
    ui->Button1->setEnabled(false);
    ui->Button6->setEnabled(false);
    ui->Label3->clear();
    if (!reader_.read) {
        ShowFailure(reader_.missing);
        return;
    }
    auto outcome = std::make_shared<Outcome>();
    QThread *worker = QThread::create(
        [outcome, source = source_, loaded = photo_, line, colours = colours_, read = reader_.read] {
            outcome->photo = loaded.image.isNull() ? LoadPhoto(source) : loaded;
            if (outcome->photo.failure != LoadFailure::None) return;
            const photo::Request request{ImageOf(outcome->photo.image), line,
                                         colours.Of(outcome->photo.camera)};
            read(&request, &outcome->result);
        });
    connect(worker, &QThread::finished, this, [this, outcome, started] {
        if (started == latest_) ReadingDone(std::move(*outcome));
    });
    // Deleted once done, or with the dialog (which waits for it) at the latest.
    worker->setParent(this);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    workers_.removeAll(nullptr);
    workers_.append(worker);
    readingUnderWay_ = true;
    worker->start();
    busy_.start();
}

void TForm4::ShowBusy() {
    if (!IsReading()) return;
    ui->Label3->setText(QStringLiteral("Читаю фото…"));
    ui->PhotoView1->setCursor(Qt::BusyCursor);
}

void TForm4::ReadingDone(Outcome outcome) {
    readingUnderWay_ = false;
    busy_.stop();
    ui->PhotoView1->setCursor(Qt::CrossCursor);
    const bool first = photo_.image.isNull();
    photo_.failure = outcome.photo.failure;
    if (first) {
        photo_ = std::move(outcome.photo);
        ui->PhotoView1->SetPhoto(photo_.image);
    }
    if (photo_.failure != LoadFailure::None) {
        ShowFailure(LoadFailureText(photo_.failure, QFileInfo(source_.file).fileName()));
        return;
    }
    ui->Button6->setEnabled(!colours_.Of(photo_.camera).empty());
    result_ = std::move(outcome.result);
    if (result_.failure != photo::Failure::None || result_.readings.empty()) {
        const auto failure =
            result_.failure == photo::Failure::None ? photo::Failure::NoBands : result_.failure;
        ShowFailure(Utf8(photo::FailureText(failure)));
        ShowMarks();
        return;
    }
    shown_ = 0;
    ShowCandidate();
    ui->Label3->setText(kHint);
    // Ok was greyed while reading, which took the focus from it.
    if (ui->Button1->isEnabled()) ui->Button1->setFocus();
}

void TForm4::ShowFailure(const QString &why) {
    ui->Label3->setText(why);
    ui->Button1->setEnabled(false);
}

// The reading shown (a candidate, or as the user corrected it), its check,
// the doubt, the other readings, the marks.
void TForm4::ShowCandidate() {
    const photo::Candidate &candidate = Shown();
    if (!corrected_) {
        reading_ = candidate.reading;
        places_ = candidate.bandIndex;
        places_.resize(colorcode::BandRoles(reading_->count).size(), -1);
    }
    QStringList below;
    for (const colorcode::CheckLine &line : colorcode::CheckLines(*reading_))
        if (std::find(kShownCheck.begin(), kShownCheck.end(), line.kind) != kShownCheck.end())
            below.append(Utf8(line.text));
    if (const auto temperature = photo::TemperatureLine(candidate)) below.append(Utf8(*temperature));
    const auto value = colorcode::ReadingLine(*reading_);
    const QString valueText = value ? Utf8(*value) : QString();
    const bool noTolerance = !reading_->bands[colorcode::ToleranceBand(reading_->count)];
    ui->BandLine1->ShowReading(*reading_,
                               noTolerance          ? BandLine::NoToleranceNote(valueText)
                               : value.has_value() ? QStringLiteral("— ") + valueText
                                                   : QString(),
                               {}, below);

    // Sure of the best reading: neither doubt nor other readings shown (its
    // bands can still be corrected by their marks, or a line drawn).
    const auto doubt = photo::DoubtLine(result_, shown_);
    ui->Label1->setText(doubt && !corrected_ ? Utf8(*doubt) : QString());
    ui->Label1->setVisible(doubt && !corrected_);

    std::size_t buttons = 0;
    for (std::size_t i = 0; doubt && i < result_.readings.size() && buttons < alternatives_.size(); ++i) {
        if (i == shown_) continue;
        alternatives_[buttons] = i;
        alternativeButtons_[buttons]->setText(Utf8(photo::ReadingWords(result_.readings[i].reading)));
        alternativeButtons_[buttons]->show();
        ++buttons;
    }
    for (std::size_t i = buttons; i < alternativeButtons_.size(); ++i) alternativeButtons_[i]->hide();
    ui->Label2->setVisible(buttons > 0);
    ShowMarks();
    ui->Button1->setEnabled(colorcode::ValueOf(*reading_).has_value());
}

// Each band found marked with its place in the reading shown; bands outside
// it (a sixth, the temperature coefficient's, or one the reading left out)
// numbered after.
void TForm4::ShowMarks() {
    QPolygonF outline;
    for (const photo::Point &point : result_.outline) outline << QPointF(point.x, point.y);
    QList<PhotoView::Mark> marks;
    const std::vector<int> none;
    const std::vector<int> &places = result_.readings.empty() ? none : places_;
    int next = static_cast<int>(std::count_if(places.begin(), places.end(), [](int b) { return b >= 0; }));
    for (std::size_t band = 0; band < result_.bands.size(); ++band) {
        const auto place = std::find(places.begin(), places.end(), static_cast<int>(band));
        const int number = place != places.end() ? static_cast<int>(place - places.begin()) : next++;
        const photo::Point centre = result_.bands[band].centre;
        marks.append({QPointF(centre.x, centre.y), QString::number(number + 1)});
    }
    const QLineF axis(result_.axis[0].x, result_.axis[0].y, result_.axis[1].x, result_.axis[1].y);
    ui->PhotoView1->SetFound(outline, axis, marks);
}

void TForm4::PhotoView1LineDrawn(QPointF from, QPointF to) {
    StartReading(Line{photo::Point{float(from.x()), float(from.y())},
                      photo::Point{float(to.x()), float(to.y())}});
}

// A band's colour from a small list: the colours its place in the reading
// offers, the one read checked, the likely ones in bold; the reading and its
// check follow the pick. A band the reading left out fills its first empty
// place (a tolerance band not read, say); with none empty it has no list.
void TForm4::PhotoView1MarkClicked(int index, QPoint below) {
    if (!reading_ || result_.readings.empty()) return;
    auto found = std::find(places_.begin(), places_.end(), index);
    if (found == places_.end()) found = std::find(places_.begin(), places_.end(), -1);
    if (found == places_.end()) return;
    const auto roles = colorcode::BandRoles(reading_->count);
    const auto place = static_cast<std::size_t>(found - places_.begin());
    if (colourMenu_) colourMenu_->deleteLater();
    colourMenu_ = new QMenu(this);
    colourMenu_->setAttribute(Qt::WA_DeleteOnClose);
    const QColor edge = SwatchEdge(palette());
    // The colours the band may well be, as measured, stand out.
    const auto &likely = result_.bands[static_cast<std::size_t>(index)].colours;
    for (const colorcode::Colour colour : colorcode::Entries(roles[place])) {
        QAction *action = colourMenu_->addAction(SwatchIcon(LookOf(colour, edge)),
                                                 Utf8(colorcode::Describe(colour).entry));
        if (std::any_of(likely.begin(), likely.end(), [colour](const photo::ColourChance &c) {
                return c.colour == colour && c.chance >= photo::kDoubtfulChance;
            })) {
            QFont font = action->font();
            font.setBold(true);
            action->setFont(font);
        }
        action->setCheckable(true);
        action->setChecked(reading_->bands[place] == colour);
        connect(action, &QAction::triggered, this, [this, place, colour, index] {
            reading_->bands[place] = colour;
            places_[place] = index;
            corrected_ = true;
            ShowCandidate();
        });
    }
    colourMenu_->popup(below);
}

// A band's digit key opens its list, as a click on its number does.
void TForm4::keyPressEvent(QKeyEvent *event) {
    const int place = event->key() - Qt::Key_1;
    if (event->modifiers() == Qt::NoModifier && place >= 0 &&
        static_cast<std::size_t>(place) < places_.size() && places_[place] >= 0 && reading_) {
        const QPointF at = ui->PhotoView1->MarkAt(places_[place]).value_or(QPointF());
        PhotoView1MarkClicked(places_[place], ui->PhotoView1->mapToGlobal(at).toPoint());
        return;
    }
    DesignForm::keyPressEvent(event);
}

void TForm4::AlternativeClick(int button) {
    shown_ = alternatives_[static_cast<std::size_t>(button)];
    corrected_ = false;
    ShowCandidate();
}

// Ok: the camera keeps this photo's band colours as the reading names them.
void TForm4::Button1Click() {
    if (!reading_ || result_.readings.empty()) return;
    photo::Candidate accepted = Shown();
    accepted.bandIndex = places_;
    colours_.Learn(photo_.camera, photo::TaughtBy(result_, accepted, *reading_));
    SaveColours();
    accept();
}

void TForm4::Button2Click() { reject(); }

// The camera's learned colours forgotten; the photo read again without them.
void TForm4::Button6Click() {
    colours_.Forget(photo_.camera);
    SaveColours();
    StartReading(line_);
}

void TForm4::SaveColours() const {
    QDir().mkpath(QFileInfo(coloursFile_).absolutePath());
    QSaveFile file(coloursFile_);
    if (!file.open(QIODevice::WriteOnly)) return;
    const std::string text = colours_.Text();
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.commit();
}
