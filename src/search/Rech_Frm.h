#pragma once
// The search dialog `TFrm_Rech`: an expression, its options, and the notes of the open
// notebook (or of the selected chapter) that contain it. The window that owns it creates it
// once and only hides it, so the expression, the options and the last results stay between
// two uses; it tells the dialog which notebook and chapter a search covers (Prepare) and
// opens a result when asked (OpenHit).
//
// The search reads the notes on a thread of its own while the window's event loop runs:
// results appear as they are found, with their count and the share of notes read; Escape or
// "Fermer" stops it and keeps what was found. The results belong to the notebook they were found
// in: preparing the dialog for another notebook forgets them.
#include "NoteSearch.h"
#include "TextMatcher.h"

#include <QDialog>
#include <atomic>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

class TFrm_Rech : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Rech(QWidget* owner);

    QLineEdit* Chp_Rech = nullptr;
    QPushButton* Nbt_Ok = nullptr;
    QLabel* RzLabel2 = nullptr;
    QCheckBox* Chp_Casse = nullptr;
    QCheckBox* Chp_Mots = nullptr;
    QRadioButton* Chp_Bk = nullptr;
    QRadioButton* Chp_BkAll = nullptr;
    QLabel* Lab_Lbx = nullptr;
    QLabel* Lab_Count = nullptr;
    QLabel* Lab_Sel = nullptr;
    QListWidget* Lbx_F = nullptr;
    QProgressBar* Prg_Rech = nullptr;
    QLabel* Lab_Double = nullptr;
    QPushButton* Nbt_Hide = nullptr;

    // Shows the note of a result with the occurrence selected; false when the note is no
    // longer where it was found (renamed, moved or deleted since).
    std::function<bool(const TSearchHit& hit, const TSearchOptions& options)> OpenHit;

    // The notebook folder and the chapter of the selected row the next search covers; the
    // results of another notebook are forgotten.
    void Prepare(const QString& notebookDir, const QString& chapter);

    // Runs the search (also F3 inside the dialog).
    void Nbt_OkClick();
    // Opens the result on Row (one click on its line).
    void Lbx_FClick(int row);
    // Closes after a double click on a line.
    void Lbx_FDblClick();
    // "Fermer" and Escape: stop a running search, otherwise hide the dialog.
    void Nbt_HideClick();

    bool Running() const { return running_; }
    const QList<TSearchHit>& Hits() const { return hits_; }
    // What the last search did: its counts, and whether it was stopped.
    const TSearchResult& LastResult() const { return lastResult_; }
    // Whether the running search was asked to stop.
    bool StopRequested() const { return abort_.load(); }
    // Tests: called on the search thread before each note (Done notes read so far); it may
    // wait there, to hold a search at a known point.
    std::function<void(int done)> BeforeNoteForTests;

signals:
    // Results were added to the list; Count is how many it holds.
    void HitsShown(int count);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString notebookDir_;
    QString chapter_;
    QString resultsDir_;       // the notebook folder the results were found in
    TSearchOptions options_;   // those of the search the results come from
    QList<TSearchHit> hits_;   // one per line of Lbx_F
    TSearchResult lastResult_; // without its hits (they are in hits_)
    bool running_ = false;
    std::atomic<bool> abort_{false}; // read by the search thread
    bool placed_ = false;

    void clearResults();
    void showResultState();
    void setSearching(bool searching);
    void addHits(const QList<TSearchHit>& hits);
    // Runs the search on a thread of its own while the event loop runs, adding the results
    // to the list as they come; returns when it is over or stopped.
    TSearchResult readNotes(const QString& folder, const TTextMatcher& matcher);
    // A message placed near the dialog.
    void tell(const QString& text, int kind);
};

// Shows the dialog modally. Scripted (DialogResponder.h), it is only recorded as Kind
// "TFrm_Rech" and not shown: tests drive its widgets directly.
void ShowSearchDialog(TFrm_Rech* dialog);
