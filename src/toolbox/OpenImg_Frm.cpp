#include "OpenImg_Frm.h"

#include "DialogResponder.h"
#include "Dialogs.h"
#include "LuToolBox.h"
#include "MessageForm_Frm.h"
#include "Settings.h"
#include "ShellTreeLu.h"
#include "ToolboxUi_Texts.h"
#include "WindowUtils.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <climits>

namespace T = ToolboxUiTexts;

namespace {
const QString Section = QStringLiteral("OpenImg");
constexpr int ThumbSide = 140;
// The file's path, kept in each thumbnail.
constexpr int FileRole = Qt::UserRole;

TImageFolders ToolboxImageFolders() {
    const TLuToolBox* tb = TLuToolBox::Instance();
    if (!tb) return {};
    return {tb->ImagesDir,         tb->TexturesDir, tb->ClipArtsDir, tb->SearchResultsDir,
            tb->ScreenCapturesDir, tb->SlidesDir,   tb->FramesDir,   tb->MasksDir};
}

// Built once per run (again only when the toolbox names other folders).
const QList<TImageLibrary>& Libraries() {
    static QString builtFor;
    static QList<TImageLibrary> list;
    const TImageFolders folders = ToolboxImageFolders();
    if (list.isEmpty() || builtFor != folders.Images) {
        list = ImageLibraries(folders);
        builtFor = folders.Images;
    }
    return list;
}

QString TexturesDir() {
    const TLuToolBox* tb = TLuToolBox::Instance();
    return tb ? tb->TexturesDir : QString();
}

// A thumbnail of File, at most 140 x 140; null when the picture cannot be read.
QImage ReadThumbnail(const QString& file) {
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > ThumbSide || size.height() > ThumbSide))
        reader.setScaledSize(size.scaled(ThumbSide, ThumbSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.width() > ThumbSide || image.height() > ThumbSide)
        image = image.scaled(ThumbSide, ThumbSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

// The view's background: a gradient from a light shade of the theme colour to the colour.
void PaintThemeBackground(QListWidget* view) {
    const TLuToolBox* tb = TLuToolBox::Instance();
    const QColor theme = tb ? tb->ThemeColor : view->palette().color(QPalette::Button);
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::StretchToDeviceMode);
    gradient.setColorAt(0, theme.lighter(135));
    gradient.setColorAt(1, theme);
    QPalette p = view->palette();
    p.setBrush(QPalette::Base, QBrush(gradient));
    view->setPalette(p);
}
} // namespace

TDlgOpenImg::TDlgOpenImg(QWidget* owner, TOpenImgio& io) : QDialog(owner), io_(io) {
    const THourglass wait;
    setObjectName(QStringLiteral("TDlgOpenImg"));
    setWindowTitle(QString::fromUtf16(T::OpenImgTitle));
    pool_.setMaxThreadCount(1);
    libraries_ = Libraries();
    texturesDir_ = TexturesDir();

    Splitter = new QSplitter(this);
    Pan_Path = new QWidget(Splitter);
    Pan_Path->setObjectName(QStringLiteral("Pan_Path"));
    auto* side = new QVBoxLayout(Pan_Path);
    side->setContentsMargins(0, 0, 0, 0);
    Chp_Predef = new QComboBox(Pan_Path);
    Chp_Predef->setObjectName(QStringLiteral("Chp_Predef"));
    for (const TImageLibrary& library : libraries_)
        Chp_Predef->addItem(library.Caption);
    side->addWidget(Chp_Predef);
    Dir_T = new TrzshelltreeLu(Pan_Path);
    Dir_T->setObjectName(QStringLiteral("Dir_T"));
    Dir_T->SetF_EventChangeDelay(300);
    side->addWidget(Dir_T);

    Tmb_1 = new QListWidget(Splitter);
    Tmb_1->setObjectName(QStringLiteral("Tmb_1"));
    Tmb_1->setViewMode(QListView::IconMode);
    Tmb_1->setIconSize(QSize(ThumbSide, ThumbSide));
    Tmb_1->setGridSize(QSize(ThumbSide + 20, ThumbSide + 36));
    Tmb_1->setUniformItemSizes(true);
    Tmb_1->setMovement(QListView::Static);
    Tmb_1->setResizeMode(QListView::Adjust);
    Tmb_1->setFrameShape(QFrame::NoFrame);
    Tmb_1->setSelectionMode(QAbstractItemView::SingleSelection);
    PaintThemeBackground(Tmb_1);
    Splitter->addWidget(Pan_Path);
    Splitter->addWidget(Tmb_1);
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({220, 480});

    Nbt_OK = new QPushButton(QString::fromUtf16(T::OpenImgOk), this);
    Nbt_OK->setObjectName(QStringLiteral("Nbt_OK"));
    Nbt_OK->setDefault(true);
    Nbt_Cancel = new QPushButton(QString::fromUtf16(T::OpenImgCancel), this);
    Nbt_Cancel->setObjectName(QStringLiteral("Nbt_Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Nbt_OK);
    buttons->addWidget(Nbt_Cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Splitter, 1);
    column->addLayout(buttons);

    connect(Nbt_OK, &QPushButton::clicked, this, &TDlgOpenImg::Nbt_OKClick);
    connect(Nbt_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Tmb_1, &QListWidget::itemDoubleClicked, this, &TDlgOpenImg::Nbt_OKClick);
    connect(Chp_Predef, &QComboBox::activated, this, &TDlgOpenImg::Chp_PredefChange);
    Dir_T->OnChange = [this](TrzshelltreeLu*, const QString& folder) { OpenFolder(folder); };

    placeFromSettings();
    io_.ResultFile.clear();
    OpenFolder(ImageStartFolder(io_, texturesDir_));
    if (!io_.StartFile.isEmpty() && QFileInfo::exists(io_.StartFile)) {
        const QString wanted = QFileInfo(io_.StartFile).absoluteFilePath();
        for (int i = 0; i < Tmb_1->count(); ++i)
            if (Tmb_1->item(i)->data(FileRole).toString() == wanted) Tmb_1->setCurrentRow(i);
    }
}

TDlgOpenImg::~TDlgOpenImg() {
    // The reader stops at its next picture; nothing it sends arrives after this.
    generation_->store(-1);
    pool_.clear();
    pool_.waitForDone();
}

void TDlgOpenImg::OpenFolder(const QString& folder) {
    folder_ = folder;
    Dir_T->SelectPath(folder);
    const int library = LibraryOf(libraries_, folder);
    if (Chp_Predef->currentIndex() != library) Chp_Predef->setCurrentIndex(library);

    const int generation = generation_->fetch_add(1) + 1;
    Tmb_1->clear();
    const QStringList files = PictureFiles(folder);
    // An empty frame of the thumbnails' size until each one arrives: the view is laid out
    // once, at its final size.
    QPixmap frame(ThumbSide, ThumbSide);
    frame.fill(Qt::transparent);
    const QIcon waiting(frame);
    for (const QString& file : files) {
        auto* item = new QListWidgetItem(waiting, QFileInfo(file).fileName(), Tmb_1);
        item->setData(FileRole, file);
        item->setToolTip(file);
    }
    pending_ = int(files.size());
    loading_ = pending_ > 0;
    Tmb_1->setCursor(loading_ ? Qt::BusyCursor : Qt::ArrowCursor);
    if (!loading_) {
        emit ThumbnailsLoaded();
        return;
    }
    const auto current = generation_;
    pool_.start([this, files, generation, current] {
        for (int i = 0; i < files.size() && current->load() == generation; ++i) {
            const QImage thumbnail = ReadThumbnail(files[i]);
            QMetaObject::invokeMethod(
                this, [this, generation, i, thumbnail] { thumbnailRead(generation, i, thumbnail); },
                Qt::QueuedConnection);
        }
    });
}

void TDlgOpenImg::thumbnailRead(int generation, int index, const QImage& thumbnail) {
    if (generation != generation_->load() || index >= Tmb_1->count()) return;
    QListWidgetItem* item = Tmb_1->item(index);
    if (thumbnail.isNull())
        item->setHidden(true); // not a picture the reader can show
    else
        item->setIcon(QIcon(QPixmap::fromImage(thumbnail)));
    if (--pending_ > 0) return;
    loading_ = false;
    Tmb_1->setCursor(Qt::ArrowCursor);
    emit ThumbnailsLoaded();
}

QString TDlgOpenImg::SelectedFile() const {
    const QListWidgetItem* item = Tmb_1->currentItem();
    return item && item->isSelected() && !item->isHidden() ? item->data(FileRole).toString()
                                                           : QString();
}

void TDlgOpenImg::Nbt_OKClick() {
    const QString file = SelectedFile();
    if (file.isEmpty()) return;
    io_.ResultFile = file;
    accept();
}

void TDlgOpenImg::Chp_PredefChange(int index) {
    if (index <= 0 || index >= libraries_.size()) return;
    OpenFolder(LibraryFolder(libraries_[index], texturesDir_));
}

void TDlgOpenImg::done(int result) {
    generation_->store(-1); // cancelling while thumbnails load closes at once
    storePlacement();
    if (result == Accepted && !RememberTextureFolder(io_.ResultFile, texturesDir_))
        WarnSettingsNotWritten(this);
    if (QWidget* owner = parentWidget()) owner->window()->update();
    QDialog::done(result);
}

void TDlgOpenImg::placeFromSettings() {
    resize(IniReadInt(Section, QStringLiteral("Width"), 700),
           IniReadInt(Section, QStringLiteral("Height"), 400));
    const int left = IniReadInt(Section, QStringLiteral("LEFT"), INT_MIN);
    const int top = IniReadInt(Section, QStringLiteral("TOP"), INT_MIN);
    if (left == INT_MIN || top == INT_MIN) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect r(QPoint(), size());
            r.moveCenter(screen->availableGeometry().center());
            move(r.topLeft());
        }
        return;
    }
    move(left, top);
    // A place stored on a screen that is gone comes back onto the screens there are.
    KeepOnMonitor(this);
}

void TDlgOpenImg::storePlacement() {
    bool written = IniWriteInt(Section, QStringLiteral("Width"), width());
    written = IniWriteInt(Section, QStringLiteral("Height"), height()) && written;
    written = IniWriteInt(Section, QStringLiteral("TOP"), y()) && written;
    written = IniWriteInt(Section, QStringLiteral("LEFT"), x()) && written;
    if (!written) WarnSettingsNotWritten(this);
}

bool ChooseImage(QWidget* owner, TOpenImgio& io) {
    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = QStringLiteral("TDlgOpenImg");
    shown.Title = QString::fromUtf16(T::OpenImgTitle);
    shown.Text = ImageStartFolder(io, TexturesDir());
    bool chosen = false;
    if (const auto answer = responder.Intercept(shown)) {
        io.ResultFile.clear();
        if (answer->Kind == TAnswerKind::Text && !answer->Text.isEmpty()) {
            io.ResultFile = answer->Text;
            chosen = true;
            if (!RememberTextureFolder(io.ResultFile, TexturesDir())) WarnSettingsNotWritten(owner);
        }
        responder.SetResult(chosen ? mrOk : mrCancel, io.ResultFile);
    } else {
        TDlgOpenImg dialog(owner, io);
        chosen = dialog.exec() == QDialog::Accepted && !io.ResultFile.isEmpty();
    }
    const QString result = io.ResultFile;
    io = TOpenImgio();
    io.ResultFile = result;
    BringToFrontByHandle(owner);
    return chosen;
}
