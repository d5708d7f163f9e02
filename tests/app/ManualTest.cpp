// The user manual shipped with the program: installed and opened at the first start, every
// note readable, and every key its keyboard note lists doing something in the program.
#include "App_Texts.h"
#include "ChapterTable.h"
#include "DialogResponder.h"
#include "Editor_Texts.h"
#include "Help_Frm.h"
#include "Import_Texts.h"
#include "MainFixture.h"
#include "NoteEditor.h"
#include "NoteFile.h"
#include "NotePicture.h"
#include "OrderFile.h"
#include "Rtf.h"
#include "SizePanelLu.h"
#include "Skins.h"
#include "ToolboxUi_Texts.h"
#include "UserManual.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

namespace {
// Checks the bundled manual notebook from the outside. SetUp empties the Bases folder and installs
// the manual package. One test starts the main window and opens every note listed in the manual's
// order file. Two tests pull key names from the keyboard note or from the help texts and press
// each one in a freshly started window. ListedKeys and HelpKeys turn text into TListedKey entries
// through ParseKey, and collect each line they cannot read into a problems list that the tests
// expect to be empty. expectEachKeyActs builds the same starting state before each key, snapshots
// it as a TSeen, presses the key and requires the snapshot to differ.
const QString Manual = QStringLiteral("User Manual");
// Relative to the manual's folder; it is resolved through manualFile.
const QString KeysNote = QStringLiteral("13 Raccourcis clavier/Touches du programme.rtf");

// Where the keys of a section of the keyboard note are pressed.
enum class TPlace { Window, NotebookList, Tree, Editor };

// One key as a note or help text writes it. Key and Modifiers stay 0 and NoModifier until ParseKey
// fills them, and only entries it accepts are kept.
struct TListedKey {
    TPlace Place;
    QString Text; // as the note writes it, "Ctrl + Inser"
    int Key = 0;
    Qt::KeyboardModifiers Modifiers;
};

// "Ctrl + Inser" -> Key_Insert with Ctrl; 0 when a name is not understood.
bool ParseKey(const QString& text, int& key, Qt::KeyboardModifiers& mods) {
    // French key names that QKeySequence does not read are mapped here by hand; any other last
    // part is left to Qt's portable-text parser.
    static const QHash<QString, int> names = {{QStringLiteral("Echap"), Qt::Key_Escape},
                                              {QStringLiteral("Inser"), Qt::Key_Insert},
                                              {QStringLiteral("Suppr"), Qt::Key_Delete},
                                              {QStringLiteral("Entrée"), Qt::Key_Return}};
    // Both outputs are reset first, so a false return never leaves an earlier key behind.
    mods = Qt::NoModifier;
    key = 0;
    // Parts are split on space-plus-space only, so "Ctrl+C" without spaces stays one part and goes
    // whole to the parser.
    const QStringList parts = text.split(QStringLiteral(" + "));
    // Every part but the last must be a modifier name; "Maj + Ctrl + F2" sets Shift and Ctrl, then
    // parses F2. A single-part text skips the loop.
    for (int i = 0; i < parts.size() - 1; ++i) {
        if (parts[i] == QLatin1String("Ctrl"))
            mods |= Qt::ControlModifier;
        else if (parts[i] == QLatin1String("Alt"))
            mods |= Qt::AltModifier;
        else if (parts[i] == QLatin1String("Maj"))
            mods |= Qt::ShiftModifier;
        else
            return false;
    }
    // The last part names the key: for "Ctrl + Inser" it is "Inser", which the table maps to
    // Key_Insert.
    const QString name = parts.last();
    if (names.contains(name)) {
        key = names.value(name);
    } else {
        // The name must parse to exactly one key that carries no modifier of its own. A name Qt
        // reads as two keys is refused, and so is a last part that still holds a modifier.
        const QKeySequence seq = QKeySequence::fromString(name, QKeySequence::PortableText);
        if (seq.count() != 1 || seq[0].keyboardModifiers() != Qt::NoModifier) return false;
        key = seq[0].key();
    }
    // An unknown name leaves key at 0, which is refused here.
    return key != 0;
}

// The keys of the note: under each section title, the bold start of every bulleted line.
QList<TListedKey> ListedKeys(const QTextDocument& doc, QStringList& problems) {
    // Maps section titles to where their keys are pressed. After a bold title missing from this
    // table, the bullets that follow are reported as problems instead of keys.
    static const QHash<QString, TPlace> places = {
        {QStringLiteral("Partout dans la fenêtre principale"), TPlace::Window},
        {QStringLiteral("Dans la liste des bloc-notes"), TPlace::NotebookList},
        {QStringLiteral("Dans la liste des chapitres et des notes"), TPlace::Tree},
        {QStringLiteral("Dans la note"), TPlace::Editor}};
    QList<TListedKey> keys;
    TPlace place = TPlace::Window;
    // Until a known title is met, bullets at the top of the note are reported as being under an
    // unknown title.
    bool inSection = false;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString text = b.text().trimmed();
        if (text.isEmpty()) continue;
        if (!b.textList()) {
            // A section title is a whole bold paragraph; other paragraphs are prose.
            if (b.begin().fragment().charFormat().fontWeight() >= QFont::Bold &&
                b.begin().fragment().length() == b.length() - 1 && b != doc.begin()) {
                // A title's first fragment must be bold and cover the whole text, which is the
                // block length minus its separator. The note's first block, its bold name, is
                // never taken as a title. A bold paragraph that is not a known title closes the
                // current section.
                inSection = places.contains(text);
                place = places.value(text, TPlace::Window);
            }
            continue;
        }
        // Only the bullet's first fragment is read as the key, so "Ctrl + Inser" in bold followed
        // by a plain explanation yields "Ctrl + Inser". A bullet that starts in plain text is a
        // problem.
        const QTextFragment first = b.begin().fragment();
        if (!first.isValid() || first.charFormat().fontWeight() < QFont::Bold) {
            problems << QStringLiteral("no key in bold: ") + text;
            continue;
        }
        if (!inSection) {
            problems << QStringLiteral("a key under an unknown title: ") + text;
            continue;
        }
        // Trimmed because the bold run may end on a space.
        TListedKey k{place, first.text().trimmed(), 0, Qt::NoModifier};
        if (!ParseKey(k.Text, k.Key, k.Modifiers))
            problems << QStringLiteral("not a key: ") + k.Text;
        else
            keys << k;
    }
    return keys;
}

// What a key may change: a dialog asked, a window shown, the panels, the tree, the note, the
// clipboard, the menu bar, the window options.
struct TSeen {
    // Compared as a count, so a key that opens any dialog raises it.
    qsizetype Dialogs = 0;
    // The set of visible top-level widgets, so showing or hiding any window changes it.
    QSet<QWidget*> Windows;
    bool PanelCollapsed = false;
    // Number of expanded top-level rows in the tree.
    int Expanded = 0;
    QString Html;
    // HTML, cursor position and anchor together catch an edit, a format change or a selection that
    // collapses or moves.
    int Position = 0, Anchor = 0;
    bool Modified = false;
    QString Clipboard;
    bool MenuActive = false;
    bool TopMost = false;
    // The defaulted equality compares every field, so a change in any one of them counts as the
    // key acting.
    bool operator==(const TSeen&) const = default;
};
// The keys of a help text: the lines "key : what it does" under a title "Touches" or
// "Touches du programme", up to the next blank line.
QList<TListedKey> HelpKeys(const char16_t* help, TPlace place, QStringList& problems) {
    QList<TListedKey> keys;
    bool inKeys = false;
    // A key block starts at a title line written exactly with the [B]...[] markup and ends at the
    // first blank or whitespace-only line. In "Echap : ferme", the part before " : " becomes the
    // key text.
    for (const QString& line : QString::fromUtf16(help).split(u'\n')) {
        if (line == QLatin1String("[B]Touches[]") ||
            line == QLatin1String("[B]Touches du programme[]")) {
            inKeys = true;
        } else if (line.trimmed().isEmpty()) {
            inKeys = false;
        } else if (inKeys) {
            TListedKey k{place, line.section(QStringLiteral(" : "), 0, 0), 0, Qt::NoModifier};
            // A line without " : " is reported even if it would parse, because section then
            // returns the whole line.
            if (!line.contains(QLatin1String(" : ")) || !ParseKey(k.Text, k.Key, k.Modifiers))
                problems << QStringLiteral("not a key line: ") + line;
            else
                keys << k;
        }
    }
    return keys;
}

// Each test starts from a home without a Bases folder and with the manual package installed, so
// the manual is all the first start finds.
class ManualTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        // Clearing Bases first leaves the package install as the only notebook.
        QDir(home.path(QStringLiteral("Bases"))).removeRecursively();
        ASSERT_TRUE(InstallManualPackage(home));
    }
    // Path inside the installed manual folder, e.g. manualFile("Bks.txt").
    QString manualFile(const QString& relative) const {
        return home.path(QStringLiteral("Bases/User Manual/") + relative);
    }
    // Presses each key in a fresh window, where the key's place has the focus, and expects
    // something to change (the window's dialogs are answered with Escape).
    void expectEachKeyActs(const QList<TListedKey>& keys) {
        // Notebook Alpha, with chapter A (two notes) and chapter B (one note), is made once and
        // reopened by every key's restart.
        MakeNotebook(
            home, QStringLiteral("Alpha"),
            {{"A", "Un", "texte un"}, {"A", "Deux", "texte deux"}, {"B", "Trois", "trois"}});
        SetStartSettings(QStringLiteral("Alpha"));
        QClipboard* clipboard = QApplication::clipboard();
        // Snapshot of the live window, taken just before and just after the key, so it must run
        // while main exists.
        const auto seen = [&] {
            TSeen s;
            s.Dialogs = dialogs->Shown().size();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) s.Windows << w;
            s.PanelCollapsed = main->Pan_Bk->F_Collapsed();
            TLuGridModel* model = main->Dbg_Bk->GridModel();
            for (int g = 0; g < model->rowCount(); ++g)
                if (main->Dbg_Bk->isExpanded(model->index(g, 0))) ++s.Expanded;
            s.Html = main->Chp_Rtf->toHtml();
            s.Position = main->Chp_Rtf->textCursor().position();
            s.Anchor = main->Chp_Rtf->textCursor().anchor();
            s.Modified = main->Chp_Rtf->document()->isModified();
            s.Clipboard = clipboard->text();
            s.MenuActive = main->Main->activeAction() != nullptr;
            s.TopMost = main->Dxb_TopMost->isChecked();
            return s;
        };
        for (const TListedKey& k : keys) {
            SCOPED_TRACE(k.Text.toStdString());
            // A new window per key keeps one key's effect from becoming the next key's starting
            // state.
            start();
            ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
            // Chapter A open, B closed; in the note, a changed, selected, indented paragraph.
            selectNote(QStringLiteral("A"), QStringLiteral("Un"));
            // Collapsing all and then expanding row 0 leaves A open and B closed, so both expand
            // and collapse keys can change Expanded.
            main->Dbg_Bk->collapseAll();
            main->Dbg_Bk->expand(main->Dbg_Bk->GridModel()->index(0, 0));
            // Typing marks the document modified and gives undo something to take back.
            type(QStringLiteral("Ab"));
            QTextCursor c = main->Chp_Rtf->textCursor();
            // Left margin, first-line indent and right margin give the indent and outdent keys
            // something to change. The wait below holds until Act_Retrait is enabled.
            QTextBlockFormat indents;
            indents.setLeftMargin(30);
            indents.setTextIndent(10);
            indents.setRightMargin(40);
            c.mergeBlockFormat(indents);
            // The whole text is selected so copy, cut and delete keys have a selection to work on.
            c.select(QTextCursor::Document);
            main->Chp_Rtf->setTextCursor(c);
            // A known clipboard text that differs from the note makes a copy visible in Clipboard
            // and a paste visible in Html.
            clipboard->setText(QStringLiteral("collé"));
            QTRY_VERIFY(main->findChild<QAction*>(QStringLiteral("Act_Retrait"))->isEnabled());
            // Window and Tree keys go to the tree, NotebookList keys to the notebook list, Editor
            // keys to the editor.
            QWidget* target = main->Dbg_Bk;
            if (k.Place == TPlace::NotebookList) target = main->Dbg_LB;
            if (k.Place == TPlace::Editor) target = main->Chp_Rtf;
            target->setFocus();
            // Clear drops what earlier steps recorded, so Dialogs counts only this key's dialogs.
            // Four queued Escapes answer up to four chained dialogs.
            dialogs->Clear();
            for (int i = 0; i < 4; ++i)
                dialogs->QueueEscape();
            const TSeen before = seen();
            QTest::keyClick(target, Qt::Key(k.Key), k.Modifiers);
            // One pass of the event loop lets queued reactions land before the second snapshot.
            QCoreApplication::processEvents();
            EXPECT_FALSE(seen() == before) << "nothing happened";
            // A key whose only change is closing the window still fails here.
            EXPECT_TRUE(main->isVisible()) << "the window closed";
            closeMain();
        }
    }
};

} // namespace

TEST_F(ManualTest, FirstStartOpensTheManualAndEveryNoteReads) {
    start();
    ASSERT_EQ(main->CurrentNotebook, Manual);
    EXPECT_EQ(main->CurrentNoteFile,
              manualFile(QStringLiteral("01 Prise en main/Bienvenue dans Plumo.rtf")));
    EXPECT_TRUE(editorText().startsWith(QStringLiteral("Bienvenue dans Plumo")));

    // One chapter per area, each note a formatted, undamaged note whose first line is its name,
    // shown by the editor.
    QStringList lines;
    // The order file's first line is skipped. Each later line gives the chapter before the first
    // ';' and the note name after it, and OrderLineToPath turns it into the note's file.
    ASSERT_TRUE(ReadOrderLines(manualFile(QStringLiteral("Bks.txt")), lines));
    QSet<QString> chapters;
    int pictures = 0;
    for (const QString& line : lines.mid(1)) {
        SCOPED_TRACE(line.toStdString());
        const QString file = OrderLineToPath(manualFile(QString()), line);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QTextDocument doc;
        EXPECT_TRUE(RtfRead(f.readAll(), doc));
        // Each note's first paragraph must be its own name, in bold.
        EXPECT_EQ(doc.begin().text(), line.section(u';', 1, 1));
        EXPECT_GE(doc.begin().charFormat().fontWeight(), QFont::Bold);
        // Pictures are summed over all notes; at least three are required across the whole manual.
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) ++pictures;
        chapters << line.section(u';', 0, 0);
        // Shown in the editor when chosen in the tree.
        selectNote(line.section(u';', 0, 0), line.section(u';', 1, 1));
        EXPECT_EQ(main->CurrentNoteFile, file);
        EXPECT_TRUE(editorText().startsWith(line.section(u';', 1, 1)));
    }
    // Chapters are gathered in a set, so 13 distinct chapter names are required, however many
    // notes each one holds.
    EXPECT_EQ(chapters.size(), 13);
    EXPECT_GE(pictures, 3);
}

TEST_F(ManualTest, EveryKeyOfTheKeyboardNoteDoesSomething) {
    // The keyboard note is then read from the manual folder.
    ASSERT_TRUE(InstallManual());
    QTextDocument note;
    ASSERT_TRUE(ReadNoteFile(note, manualFile(KeysNote)));
    QStringList problems;
    const QList<TListedKey> keys = ListedKeys(note, problems);
    EXPECT_EQ(problems, QStringList());
    // Requiring at least 30 keys means a parser that finds almost nothing cannot pass.
    ASSERT_GE(keys.size(), 30);
    expectEachKeyActs(keys);
}

TEST_F(ManualTest, EveryKeyOfTheHelpTextsDoesSomething) {
    QStringList problems;
    // Here each key's place is fixed by the help text it comes from, not by section titles.
    QList<TListedKey> keys = HelpKeys(AppTexts::HelpWindow, TPlace::Window, problems);
    keys += HelpKeys(AppTexts::HelpNotebookList, TPlace::NotebookList, problems);
    keys += HelpKeys(AppTexts::HelpTree, TPlace::Tree, problems);
    EXPECT_EQ(problems, QStringList());
    ASSERT_GE(keys.size(), 25);
    expectEachKeyActs(keys);
}

TEST_F(ManualTest, PictureAndImportNotesNameTheCommandsAsTheWindowShowsThem) {
    ASSERT_TRUE(InstallManual());
    const auto text = [](const char16_t* t) { return QString::fromUtf16(t); };
    const QString images = QStringLiteral("05 Images et import/Images dans les notes.rtf");
    const QString import = QStringLiteral("05 Images et import/Importer un fichier texte.rtf");
    const QString writing = QStringLiteral("04 Éditeur et mise en forme/Écrire une note.rtf");
    const QString notes = QStringLiteral("03 Chapitres et notes/Les notes.rtf");
    // The size limit must appear as its number followed by " pixels".
    const QString limit = QString::number(NotePictureMaxSide) + QStringLiteral(" pixels");
    const QList<std::pair<QString, QString>> named = {
        {images, text(ImportTexts::AddImage)},
        {images, text(EditorTexts::PopInsObj)},
        {images, text(ToolboxUiTexts::OpenImgOk)},
        {images, text(ToolboxUiTexts::OpenImgCancel)},
        {images, limit},
        {import, text(ImportTexts::AddText)},
        {import, text(ImportTexts::OpenTextTitle)},
        {writing, text(ImportTexts::AddText)},
        {writing, text(ImportTexts::AddImage)},
        {writing, text(EditorTexts::PopInsObj)},
        {notes, text(ImportTexts::AddText)},
    };
    QStringList missing;
    // Missing texts are collected, so one run lists every note that lacks its caption.
    for (const auto& [note, wanted] : named) {
        QTextDocument doc;
        ASSERT_TRUE(ReadNoteFile(doc, manualFile(note))) << note.toStdString();
        if (!doc.toPlainText().contains(wanted)) missing << note + QStringLiteral(": ") + wanted;
    }
    // Each answer of the import question, as its button reads.
    QTextDocument doc;
    ASSERT_TRUE(ReadNoteFile(doc, manualFile(import)));
    // ImportButtons is split on commas, and each caption must appear in the import note.
    for (const QString& button : text(ImportTexts::ImportButtons).split(u','))
        if (!doc.toPlainText().contains(button)) missing << import + QStringLiteral(": ") + button;
    EXPECT_EQ(missing, QStringList());
}

TEST_F(ManualTest, SettingsNoteAndHelpNameTheSkinCommandAndEveryShippedSkin) {
    ASSERT_TRUE(InstallManual());
    QTextDocument doc;
    ASSERT_TRUE(
        ReadNoteFile(doc, manualFile(QStringLiteral("12 Paramétrage/Le menu Paramétrage.rtf"))));
    const QString note = doc.toPlainText();
    // SkinCaption is trimmed before the search, so its padding is not required in the note.
    QStringList wanted = {QString::fromUtf16(AppTexts::ChangeSkin),
                          QString::fromUtf16(ToolboxUiTexts::SkinCaption).trimmed(),
                          QString::fromUtf16(ToolboxUiTexts::SkinOk),
                          QString::fromUtf16(ToolboxUiTexts::SkinCancel),
                          QString::fromUtf16(ToolboxUiTexts::SkinPreview)};
    // The build's skins folder must hold exactly five skins, and each skin's file name must appear
    // in the note.
    const QStringList skins = ListSkins(QStringLiteral(PLUMO_SKINS_DIR));
    ASSERT_EQ(skins.size(), 5);
    for (const QString& skin : skins)
        wanted << QFileInfo(skin).fileName();
    QStringList missing;
    for (const QString& w : wanted)
        if (!note.contains(w)) missing << w;
    EXPECT_EQ(missing, QStringList());
    // The note area's help text must name the skin command too.
    EXPECT_TRUE(QString::fromUtf16(AppTexts::HelpNoteArea)
                    .contains(QString::fromUtf16(AppTexts::ChangeSkin)));
}
