/*
 * Builds the search dialog and runs a search without freezing it: Nbt_OkClick starts readNotes,
 * which runs SearchNotes on a worker thread while a nested event loop keeps the window live. Found
 * hits collect in a locked list and move into Lbx_F in batches, on a timer and at once for the
 * first hit. hits_ stays parallel to the rows of Lbx_F, running_ blocks clicks and a second search
 * while one runs, and abort_ is the one flag the search thread reads to stop. Prepare must come
 * before a search, since it sets the folder the search covers.
 */
#include "Rech_Frm.h"

#include "DialogResponder.h"
#include "Dialogs.h"
#include "SearchUi_Texts.h"
#include "Search_Texts.h"
#include "TextUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <system_error>
#include <thread>

namespace T = SearchUiTexts;

namespace {
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// Returns the same pointer, so a widget is created, named and stored in one assignment.
template <class W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

// font() returns a copy, so the changed font must be set back.
void SetBold(QWidget* w, bool bold) {
    QFont font = w->font();
    font.setBold(bold);
    w->setFont(font);
}

// The caption of a check box or radio button is bold while it is chosen.
void BoldWhileChecked(QAbstractButton* button) {
    // The button is the context object, so the connection goes away with the button.
    QObject::connect(button, &QAbstractButton::toggled, button,
                     [button](bool on) { SetBold(button, on); });
}

// How often the window takes what the running search found.
constexpr int kTakeEveryMs = 20;
} // namespace

TFrm_Rech::TFrm_Rech(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("TFrm_Rech"));
    setWindowTitle(Text(T::Caption));
    auto* column = new QVBoxLayout(this);

    auto* line = new QHBoxLayout;
    auto* label = new QLabel(Text(T::LabRech), this);
    Chp_Rech = Named(new QLineEdit(this), "Chp_Rech");
    label->setBuddy(Chp_Rech);
    // Not auto-default, so Enter in the expression field is left to returnPressed instead of also
    // pressing a default button.
    Nbt_Ok = Named(new QPushButton(Text(T::NbtOk), this), "Nbt_Ok");
    Nbt_Ok->setAutoDefault(false);
    line->addWidget(label);
    line->addWidget(Chp_Rech, 1);
    line->addWidget(Nbt_Ok);
    column->addLayout(line);

    RzLabel2 = Named(new QLabel(Text(T::RzLabel2), this), "RzLabel2");
    column->addWidget(RzLabel2);

    Chp_Casse = Named(new QCheckBox(Text(T::ChpCasse), this), "Chp_Casse");
    Chp_Mots = Named(new QCheckBox(Text(T::ChpMots), this), "Chp_Mots");
    Chp_Bk = Named(new QRadioButton(Text(T::ChpBk), this), "Chp_Bk");
    Chp_BkAll = Named(new QRadioButton(Text(T::ChpBkAll), this), "Chp_BkAll");
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{Chp_Casse, Chp_Mots, Chp_Bk, Chp_BkAll}) {
        BoldWhileChecked(b);
        column->addWidget(b);
    }
    // The two radio buttons share a parent and exclude each other; a new dialog searches the
    // chapter.
    Chp_Bk->setChecked(true);

    auto* heads = new QHBoxLayout;
    Lab_Lbx = Named(new QLabel(Text(T::LabLbx), this), "Lab_Lbx");
    Lab_Count = Named(new QLabel(this), "Lab_Count");
    Lab_Sel = Named(new QLabel(Text(T::LabSel), this), "Lab_Sel");
    heads->addWidget(Lab_Lbx);
    heads->addWidget(Lab_Count);
    heads->addStretch(1);
    heads->addWidget(Lab_Sel);
    column->addLayout(heads);

    Lbx_F = Named(new QListWidget(this), "Lbx_F");
    Lbx_F->setMinimumSize(600, 240);
    // One line each: thousands of results are laid out without measuring each.
    Lbx_F->setUniformItemSizes(true);
    column->addWidget(Lbx_F, 1);
    Prg_Rech = Named(new QProgressBar(this), "Prg_Rech");
    Prg_Rech->setFormat(Text(T::Progress));
    Prg_Rech->hide();
    column->addWidget(Prg_Rech);

    auto* bottom = new QHBoxLayout;
    Lab_Double = Named(new QLabel(Text(T::LabDouble), this), "Lab_Double");
    Nbt_Hide = Named(new QPushButton(Text(T::NbtHide), this), "Nbt_Hide");
    Nbt_Hide->setAutoDefault(false);
    bottom->addWidget(Lab_Double, 1);
    bottom->addWidget(Nbt_Hide, 0, Qt::AlignBottom);
    column->addLayout(bottom);

    connect(Nbt_Ok, &QPushButton::clicked, this, &TFrm_Rech::Nbt_OkClick);
    connect(Nbt_Hide, &QPushButton::clicked, this, &TFrm_Rech::Nbt_HideClick);
    connect(Chp_Rech, &QLineEdit::returnPressed, this, &TFrm_Rech::Nbt_OkClick);
    connect(Lbx_F, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Lbx_FClick(Lbx_F->row(item)); });
    connect(Lbx_F, &QListWidget::itemDoubleClicked, this, &TFrm_Rech::Lbx_FDblClick);
    // Enter on a line opens it too, for the keyboard.
    connect(Lbx_F, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Lbx_FClick(Lbx_F->row(item)); });
    showResultState();
}

void TFrm_Rech::Prepare(const QString& notebookDir, const QString& chapter) {
    notebookDir_ = notebookDir;
    chapter_ = chapter;
    // Only a change of notebook forgets the results; another chapter of the same notebook keeps
    // them.
    if (resultsDir_ != notebookDir) clearResults();
}

void TFrm_Rech::clearResults() {
    hits_.clear();
    Lbx_F->clear();
    lastResult_ = {};
    resultsDir_.clear();
    showResultState();
}

void TFrm_Rech::showResultState() {
    const bool any = !hits_.isEmpty();
    SetBold(Lab_Lbx, any);
    SetBold(Lab_Sel, any);
    Lab_Sel->setEnabled(any);
    Lab_Double->setVisible(any && !running_);
    // While running the count shows even at zero, so "0" appears before the first hit.
    Lab_Count->setText(any || running_
                           ? FormatParams(Text(T::FoundCount), QVariant(int(hits_.size())))
                           : QString());
}

void TFrm_Rech::setSearching(bool searching) {
    running_ = searching;
    // Cleared at both start and end, so a stop asked for once cannot end the next search.
    abort_ = false;
    for (QWidget* w : std::initializer_list<QWidget*>{Nbt_Ok, Chp_Bk, Chp_BkAll, Lbx_F})
        w->setEnabled(!searching);
    Prg_Rech->setVisible(searching);
    // The override cursor is a stack: each setSearching(true) must be followed by
    // setSearching(false).
    if (searching)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    showResultState();
}

void TFrm_Rech::addHits(const QList<TSearchHit>& hits) {
    if (hits.isEmpty()) return;
    QStringList lines;
    lines.reserve(hits.size());
    for (const TSearchHit& hit : hits)
        lines << FoundLine(hit);
    // One insertion for the lot: the list lays out once.
    hits_.append(hits);
    Lbx_F->addItems(lines);
    showResultState();
    emit HitsShown(int(hits_.size()));
}

void TFrm_Rech::tell(const QString& text, int kind) {
    // Beside the dialog's top left corner, where the eye already is.
    const QPoint at = frameGeometry().topLeft() + QPoint(40, 60);
    // Each coordinate is held at 1 or more.
    MessageDlgLu(this, text, kind, mbOK, mrOk, std::max(at.x(), 1), std::max(at.y(), 1));
}

void TFrm_Rech::Nbt_OkClick() {
    // Enter or F3 can reach here from the nested event loop of a running search.
    if (running_) return;
    // Only the check is trimmed; the expression is searched as typed.
    if (Chp_Rech->text().trimmed().isEmpty()) {
        tell(u'\n' + QString::fromUtf16(SearchTexts::EmptyExpression), dkWarning);
        return;
    }
    clearResults();
    options_ = {Chp_Rech->text(), Chp_Casse->isChecked(), Chp_Mots->isChecked()};
    const QString folder =
        Chp_BkAll->isChecked() ? SearchFolder(notebookDir_) : SearchFolder(notebookDir_, chapter_);
    resultsDir_ = notebookDir_;
    setSearching(true);
    Prg_Rech->setValue(0);

    TSearchResult result = readNotes(folder, TTextMatcher(options_));
    // The hits already reached hits_ through addHits; lastResult_ keeps only the counts.
    result.Hits.clear();
    lastResult_ = result;
    setSearching(false);
    // A stopped search says nothing, even with no hit.
    if (hits_.isEmpty() && !result.Stopped)
        tell(QString::fromUtf16(SearchTexts::NothingFound), dkInformation);
}

TSearchResult TFrm_Rech::readNotes(const QString& folder, const TTextMatcher& matcher) {
    // The notes are read off the window's thread, so that the window stays live: what the
    // search finds waits in Found until the window takes it, a pass of its event loop at a
    // time.
    struct TShared {
        QMutex Lock;
        QList<TSearchHit> Found;
        int Done = 0, Total = 0;
        bool FirstPosted = false;
    } shared;
    TSearchResult result;
    QEventLoop waiting;
    std::atomic<bool> finished{false};
    // Runs on the window's thread; it swaps under the lock and updates the widgets outside it, so
    // the search thread waits only for the swap.
    const auto take = [&] {
        QList<TSearchHit> found;
        int done, total;
        {
            QMutexLocker lock(&shared.Lock);
            found.swap(shared.Found);
            done = shared.Done;
            total = shared.Total;
        }
        // At least 1: with no files, a maximum of 0 would turn the bar into a busy indicator.
        Prg_Rech->setMaximum(std::max(total, 1));
        Prg_Rech->setValue(done);
        addHits(found);
    };
    const auto search = [&] {
        TSearchProgress progress;
        // Called on the search thread before each file; the stop flag is read there, so a stop
        // takes effect between two files.
        progress.Continue = [&](int done, int total) {
            if (BeforeNoteForTests) BeforeNoteForTests(done); // outside the lock
            QMutexLocker lock(&shared.Lock);
            shared.Done = done;
            shared.Total = total;
            return !abort_.load();
        };
        progress.OnFound = [&](const TSearchHit& hit) {
            QMutexLocker lock(&shared.Lock);
            shared.Found.append(hit);
            // The first result is shown at once.
            if (!shared.FirstPosted) {
                shared.FirstPosted = true;
                QMetaObject::invokeMethod(&waiting, take, Qt::QueuedConnection);
            }
        };
        result = SearchNotes(folder, matcher, progress);
        // Set before quit is posted; a queued quit posted before exec starts is still handled once
        // the loop runs, so a fast search cannot leave the loop waiting.
        finished = true;
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    };
    QTimer pass;
    pass.setInterval(kTakeEveryMs);
    connect(&pass, &QTimer::timeout, this, take);
    pass.start();
    try {
        std::thread worker(search);
        waiting.exec();
        // Left early (the program ends): the search stops before its state goes.
        if (!finished) abort_ = true;
        // The worker refers to shared, waiting and result on this stack, so it must end before
        // they do.
        worker.join();
    } catch (const std::system_error& e) {
        qWarning("Plumo: search thread not started: %s", e.what());
        // Without a thread the search runs here and the window stays still until it ends; the
        // final take then shows every hit.
        search();
    }
    pass.stop();
    // Picks up the hits found after the timer's last pass.
    take();
    return result;
}

void TFrm_Rech::Lbx_FClick(int row) {
    if (running_ || row < 0 || row >= hits_.size() || !OpenHit) return;
    // A copy, because the message below still needs the hit once its row is removed.
    const TSearchHit hit = hits_[row];
    if (OpenHit(hit, options_)) return;
    hits_.removeAt(row);
    // takeItem gives up ownership of the item, so it is deleted here.
    delete Lbx_F->takeItem(row);
    showResultState();
    tell(FormatParams(Text(T::ResultGone), QVariant(FoundLine(hit))), dkInformation);
}

void TFrm_Rech::Lbx_FDblClick() {
    if (running_ || !Lbx_F->currentItem()) return;
    QCoreApplication::processEvents();
    hide();
}

void TFrm_Rech::Nbt_HideClick() {
    // The dialog stays open; readNotes returns once the search thread sees the flag.
    if (running_)
        abort_ = true;
    else
        hide();
}

void TFrm_Rech::keyPressEvent(QKeyEvent* event) {
    // The keypad modifier is accepted so that keys marked as coming from the keypad act the same.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Escape) {
            Nbt_HideClick();
            return;
        }
        if (event->key() == Qt::Key_F3) {
            Nbt_OkClick();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void TFrm_Rech::closeEvent(QCloseEvent* event) {
    // The close box stops a running search first.
    if (running_) {
        abort_ = true;
        // Ignored, the dialog stays open until the search has stopped; a second close then hides
        // it.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TFrm_Rech::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the first showing only; later showings keep the place the user left it.
    if (!placed_) {
        placed_ = true;
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    Chp_Rech->setFocus();
}

void ShowSearchDialog(TFrm_Rech* dialog) {
    TShownDialog shown;
    shown.Kind = QStringLiteral("TFrm_Rech");
    shown.Title = dialog->windowTitle();
    // When the responder takes the dialog, exec never runs and nothing is shown.
    if (TDialogResponder::Instance().Intercept(shown)) return;
    dialog->exec();
}
