// The panel choosing a file whose content starts a new note.
#include "NoteSourcePanel.h"

#include "Dialogs.h"
#include "NoteFile.h"
#include "PathUtils.h"
#include "Settings.h"
#include "StoreUi_Texts.h"
#include "WindowUtils.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace T = StoreUiTexts;

namespace {
const QString Section = QStringLiteral("NewNote");
const QString Key = QStringLiteral("InitialDir");
} // namespace

TNoteSourcePanel::TNoteSourcePanel(QWidget* parent, QLineEdit* noteField)
    : QWidget(parent), noteField_(noteField), content_(new QTextDocument(this)) {
    setObjectName(QStringLiteral("Pan_Note"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    Chp_Load = new QCheckBox(QString::fromUtf16(T::LoadFromFile), this);
    Chp_Load->setObjectName(QStringLiteral("Chp_Load"));
    Nbt_Look = new QToolButton(this);
    Nbt_Look->setObjectName(QStringLiteral("Nbt_Look"));
    Nbt_Look->setText(QStringLiteral("…"));
    Nbt_Look->setEnabled(false);
    SetHintLu(Nbt_Look, QString::fromUtf16(T::LookHint));
    row->addWidget(Chp_Load, 1);
    row->addWidget(Nbt_Look);
    column->addLayout(row);
    Lab_Fil = new QLabel(this);
    Lab_Fil->setObjectName(QStringLiteral("Lab_Fil"));
    Lab_Fil->setWordWrap(true);
    column->addWidget(Lab_Fil);
    connect(Chp_Load, &QCheckBox::clicked, this, &TNoteSourcePanel::Chp_LoadClick);
    connect(Nbt_Look, &QToolButton::clicked, this, &TNoteSourcePanel::Nbt_LookClick);
}

QString TNoteSourcePanel::SourceFile() const {
    return Chp_Load->isChecked() ? file_ : QString();
}

bool TNoteSourcePanel::Choose(const QString& file) {
    if (!ReadNoteFile(*content_, file)) {
        Clear();
        return false;
    }
    file_ = file;
    Chp_Load->setChecked(true);
    Lab_Fil->setText(file);
    Nbt_Look->setEnabled(true);
    if (noteField_ && noteField_->text().trimmed().isEmpty())
        noteField_->setText(ExtractNameNoExt(file));
    // The next choice starts in this folder.
    CheckSettingsWritten(this, IniWriteString(Section, Key, QFileInfo(file).absolutePath()));
    return true;
}

void TNoteSourcePanel::Clear() {
    if (noteField_ && !file_.isEmpty() && noteField_->text() == ExtractNameNoExt(file_))
        noteField_->clear();
    file_.clear();
    content_->clear();
    Chp_Load->setChecked(false);
    Lab_Fil->clear();
    Nbt_Look->setEnabled(false);
}

void TNoteSourcePanel::Chp_LoadClick(bool checked) {
    if (!checked) {
        Clear();
        return;
    }
    const QString start =
        !file_.isEmpty()
            ? QFileInfo(file_).absolutePath()
            : IniReadString(Section, Key,
                            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString file =
        QFileDialog::getOpenFileName(this, QString::fromUtf16(T::LoadDialogTitle), start,
                                     QString::fromUtf16(T::LoadDialogFilter));
    if (file.isEmpty() || !Choose(file)) Clear();
}

void TNoteSourcePanel::Nbt_LookClick() {
    QDialog viewer(this);
    viewer.setWindowTitle(file_);
    auto* layout = new QVBoxLayout(&viewer);
    auto* text = new QTextEdit(&viewer);
    text->setReadOnly(true);
    text->setDocument(content_->clone(text));
    layout->addWidget(text);
    viewer.resize(600, 400);
    viewer.exec();
}
