// Life cycle of the main window: creation, the close request and close.
#include "Main_Frm.h"
#include "Help_Frm.h"
#include "PanelLu.h"

#include "App_Texts.h"
#include "Dialogs.h"
#include "Glyphs.h"
#include "LuThreadTimer.h"
#include "LuToolBox.h"
#include "MainSettings.h"
#include "MainStatusBar.h"
#include "NoteEditor.h"
#include "NoteRescue.h"
#include "NotebookList.h"
#include "PathUtils.h"
#include "Postit_Frm.h"
#include "ProgramFolders.h"
#include "RTabRuler.h"
#include "Settings.h"
#include "SingleInstance.h"
#include "SizePanelLu.h"
#include "Splash_Frm.h"
#include "StagingCleanup.h"
#include "StoreLayout.h"
#include "TextCodec.h"
#include "TextUtils.h"
#include "ToolboxVars.h"
#include "WindowUtils.h"
#include "dxDBGridLu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QToolButton>
#include <exception>

namespace T = AppTexts;
using namespace MainKeys;

namespace {
// Window states of the settings key `ShowCmd`.
constexpr int ShowNormal = 1;
constexpr int ShowMinimized = 2;
constexpr int ShowMaximized = 3;
} // namespace

TFrm_Main::TFrm_Main(QWidget* parent) : QMainWindow(parent) {
    // Hourglass until the first note is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    hourglass_ = true;
    MdpScope.StartUp();
    Memd_LB = MakeNotebookTable();
    Memd_BK = MakeChapterTable();
    createLayout();
    createTimers();
    Pan_Work->lower();
    SetCaretPanel(QString(), 0);

    PlaceOnScreen();

    // The toolbox, owned by the window.
    ToolBox = new TLuToolBox(this);

    // Window placement from the settings; a window closed while minimised opens normal.
    startSettingsWritten_ = NormaliseShowCmd();
    const QByteArray geometry =
        QByteArray::fromBase64(IniReadString(Application, Geometry).toLatin1());
    if (!geometry.isEmpty()) restoreGeometry(geometry);
    if (IniReadInt(Application, ShowCmd, ShowNormal) == ShowMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);

    // Skin.
    applySkinFile();

    // Backup folder.
    QDir().mkpath(ProgramDir() + QStringLiteral("Backups/"));
    // What an earlier run left of a stopped restore goes, without holding the start.
    RemoveStaleStagingFolders();

    // Tooltips.
    Dxb_Bulles->setChecked(IniReadBool(Application, ShowHint, true));

    // Tree: ascending chapters, empty names, per-chapter counts.
    SetGlyphLu(Nbt_Ordre, GlyphSortAscending);
    ShowNotebookName(QString());
    if (auto* label = qobject_cast<QLabel*>(Mnu_Pg->widgetForAction(Dxb_Page))) label->clear();
    const bool counts = IniReadBool(BkList, NBreChaps, false);
    Nbt_ShowRowFooter->setChecked(counts);
    Dbg_Bk->SetShowRowFooter(counts);

    // Nothing shown before the first show.
    for (QWidget* w : {static_cast<QWidget*>(Pan_Text), Pan_BG, static_cast<QWidget*>(Dbg_LB),
                       static_cast<QWidget*>(Dbg_Bk), static_cast<QWidget*>(Lab_Intro),
                       static_cast<QWidget*>(Lab_BaseProt), static_cast<QWidget*>(Lab_Vide)})
        w->hide();

    // Every dialog of the run uses the window's font; the default status text.
    ToolboxVars().DialogFont = font();
    ToolboxVars().DefaultHint = QString::fromUtf16(T::DefaultHint);

    // The notebook to open.
    QDir().mkpath(BasesDir());
    MdpCode.Load();
    const TStartupChoice choice = ChooseStartNotebook(MdpCode.IsDefined());
    startSettingsWritten_ = choice.SettingsWritten && startSettingsWritten_;
    DefBase = choice.DefBase;
    DefNote = ParseDefNote(choice.DefNote);

    // The list, then the notebook.
    if (LoadNotebookList(choice.Base) > 0 && !choice.Base.isEmpty()) OpenNotebook(false);

    // Help texts.
    applyStartupHints();
    applyMenuKeys();
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    App_MainActivate();
                else
                    App_MainDeactivate();
            });
    // The rest at the first show (Main_Startup.cpp).
}

TFrm_Main::~TFrm_Main() {
    qApp->removeEventFilter(this);
    for (TLuThreadTimer* timer : {Tmr_UR, Tmr_StartHint})
        timer->SetEnabled(false);
    if (hourglass_) QApplication::restoreOverrideCursor();
    if (!closed_) FormClose();
}

void TFrm_Main::createTimers() {
    Tmr_UR = new TLuThreadTimer(this);
    Tmr_UR->setObjectName(QStringLiteral("Tmr_UR"));
    Tmr_UR->SetInterval(200);
    Tmr_UR->SetPriority(QThread::LowestPriority);
    Tmr_UR->SetOnTimer([this](TLuThreadTimer*) { Tmr_URTimer(); });

    Tmr_StartHint = new TLuThreadTimer(this);
    Tmr_StartHint->setObjectName(QStringLiteral("Tmr_StartHint"));
    Tmr_StartHint->SetInterval(2500);
    Tmr_StartHint->SetOnTimer([this](TLuThreadTimer*) { Tmr_StartHintTimer(); });
}

bool TFrm_Main::FormCloseQuery() {
    if (Busy) return false;
    Tag = 0;
    Tray_Main->hide();
    for (TLuThreadTimer* timer : {Tmr_UR, Tmr_StartHint})
        timer->SetEnabled(false);
    SaveCurrentNote();
    if (!CurrentNoteFile.isEmpty() && EditorModified()) {
        if (!ending_ &&
            !ConfirmDlg(this,
                        FormatParams(QString::fromUtf16(T::QuitNoteNotSaved),
                                     QVariantList{ExtractNameNoExt(CurrentNoteFile), RescueDir()}),
                        0, 0, mrNo)) {
            // Staying: the note can still be saved once its file is writable again.
            Tag = 1;
            if (QSystemTrayIcon::isSystemTrayAvailable()) Tray_Main->show();
            Tmr_UR->SetEnabled(true);
            return false;
        }
        // Leaving without the note written: the next start shows where its copy is.
        if (WriteRescueCopy(*Chp_Rtf->document(), CurrentNoteFile, NotebookProtected).isEmpty())
            qCritical("Plumo: the note %s could not be written, nor its rescue copy",
                      qPrintable(CurrentNoteFile));
    }
    QStringList failed;
    if (!WriteCloseSettings(CurrentNotebook, NotebookProtected, MdpCode.IsDefined(),
                            TreeHasRows() ? FocusedNoteKey() : TNoteKey()))
        failed.append(IniFileName());
    if (!WriteOrderFileAtClose()) failed.append(OrderFile);
    if (!SavePostit()) failed.append(TFrm_Postit::FileName());
    // Window placement.
    const bool placed =
        IniWriteString(Application, Geometry, QString::fromLatin1(saveGeometry().toBase64())) &&
        IniWriteInt(Application, ShowCmd,
                    isMaximized()                ? ShowMaximized
                    : (isMinimized() || inTray_) ? ShowMinimized
                                                 : ShowNormal);
    if (!placed && !failed.contains(IniFileName())) failed.append(IniFileName());
    if (!failed.isEmpty()) {
        qCritical("Plumo: not written at close: %s", qPrintable(failed.join(u", ")));
        if (!ending_)
            MessageDlgLu(this,
                         FormatParams(QString::fromUtf16(T::CloseWritesFailed),
                                      QVariant(failed.join(u'\n'))),
                         dkWarning, mbOK, mrOk);
    }
    return true;
}

void TFrm_Main::ShowStartWarnings() {
    CheckSettingsWritten(this, startSettingsWritten_);
    const QStringList rescued = RescueCopies();
    if (!rescued.isEmpty())
        MessageDlgLu(this,
                     FormatParams(QString::fromUtf16(T::RescueCopiesWaiting),
                                  QVariantList{RescueDir(), rescued.join(u'\n')}),
                     dkWarning, mbOK, mrOk);
}

void TFrm_Main::WarnFileNotWritten(const QString& file) {
    MessageDlgLu(this, FormatParams(QString::fromUtf16(T::FileNotWritten), QVariant(file)),
                 dkWarning, mbOK, mrOk);
}

void TFrm_Main::ReportUnexpected(const char* what) {
    const QString text = what ? QString::fromLocal8Bit(what) : QStringLiteral("?");
    qCritical("Plumo: unexpected exception: %s", qPrintable(text));
    if (!ending_)
        MessageDlgLu(this, FormatParams(QString::fromUtf16(T::UnexpectedError), QVariant(text)),
                     dkError, mbOK, mrOk);
}

void TFrm_Main::FormClose() {
    closed_ = true;
    TFrm_Splash::Release();
    Tmr_UR->SetEnabled(false);
    if (FormHelp1) FormHelp1->close();
    CloseDeskTools();
    delete ToolBox;
    ToolBox = nullptr;
    QCoreApplication::processEvents();
}

void TFrm_Main::closeEvent(QCloseEvent* event) {
    if (closed_) {
        event->accept();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TFrm_Main::Dxb_ExitClick() {
    close();
}

void TFrm_Main::EndSession() {
    ending_ = true;
    // A long operation holding the window refuses the close: the typing is saved at least.
    if (!close()) {
        SaveCurrentNote();
        SavePostit();
    }
}

void TFrm_Main::Dxb_KitClick() {
    close();
}

void TFrm_Main::SetInstanceServer(TInstanceServer* server) {
    instanceServer_ = server;
    if (server) {
        connect(server, &TInstanceServer::ActivateRequested, this,
                &TFrm_Main::ActivateFromOtherInstance);
        connect(server, &TInstanceServer::RestoreRequested, this, &TFrm_Main::OfferHandedArchive,
                Qt::QueuedConnection);
        // plumo-cli asks before changing a notebook (it does not change the one open here).
        server->OpenNotebook = [window = QPointer<TFrm_Main>(this)] {
            return window && !window->OrderFile.isEmpty() ? window->NotebookDir : QString();
        };
    }
}

void TFrm_Main::ActivateFromOtherInstance() {
    if (inTray_ || isMinimized()) Tray_MainRestoreApp();
    showNormal();
    raise();
    activateWindow();
}
