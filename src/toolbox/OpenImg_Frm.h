#pragma once
// The image chooser `TDlgOpenImg`: a folder tree, the drop-down of the predefined libraries
// and the thumbnails (140 x 140) of the pictures of the folder shown. The thumbnails are
// read in the background: the view lists the pictures at once and each thumbnail shows as
// it arrives; a picture that cannot be read leaves the view. Its size and position are kept
// in the settings (section "OpenImg").
//
//     TOpenImgio io;
//     io.StartDir = IniReadString("Applicaation", "ImageFrom");
//     if (ChooseImage(this, io)) insert io.ResultFile;
//
// Scripted (DialogResponder.h), it is recorded as "TDlgOpenImg" with the folder it would
// open as text. Answers: Text the chosen picture; Escape, Close or Default: nothing chosen.
#include "OpenImgio.h"

#include <QDialog>
#include <QList>
#include <QThreadPool>
#include <atomic>
#include <memory>

class QComboBox;
class QListWidget;
class QPushButton;
class QSplitter;
class TrzshelltreeLu;

class TDlgOpenImg : public QDialog {
    Q_OBJECT
public:
    TDlgOpenImg(QWidget* owner, TOpenImgio& io);
    ~TDlgOpenImg() override;

    QSplitter* Splitter = nullptr;
    QWidget* Pan_Path = nullptr;
    TrzshelltreeLu* Dir_T = nullptr;
    QComboBox* Chp_Predef = nullptr;
    QListWidget* Tmb_1 = nullptr;
    QPushButton* Nbt_OK = nullptr;
    QPushButton* Nbt_Cancel = nullptr;

    // Shows the pictures of Folder; their thumbnails follow in the background.
    void OpenFolder(const QString& folder);
    QString ShownFolder() const { return folder_; }
    // The thumbnails of the folder shown are still being read.
    bool Loading() const { return loading_; }
    // The picture of the selected thumbnail; empty when none.
    QString SelectedFile() const;

    void Nbt_OKClick();
    void Chp_PredefChange(int index);
    void done(int result) override;

signals:
    // Every thumbnail of the folder shown has been read.
    void ThumbnailsLoaded();

private:
    TOpenImgio& io_;
    QList<TImageLibrary> libraries_;
    QString texturesDir_;
    QString folder_;
    bool loading_ = false;
    QThreadPool pool_;
    // The folder load the background reader works for; older loads stop at their next file.
    std::shared_ptr<std::atomic<int>> generation_ = std::make_shared<std::atomic<int>>(0);
    int pending_ = 0;

    void thumbnailRead(int generation, int index, const QImage& thumbnail);
    void placeFromSettings();
    void storePlacement();
};

// The chooser, modal; true and Io.ResultFile set when a picture was chosen. Every field of
// Io but ResultFile is cleared afterwards.
bool ChooseImage(QWidget* owner, TOpenImgio& io);
