#include "ZipArchive.h"
#include "BackupFixture.h"
#include "FileUtils.h"
#include "StagingCleanup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <sys/stat.h>
#include <zip.h>

namespace {
class ZipArchiveTest : public BackupFixture {
protected:
    QString src() const { return home.path(QStringLiteral("src/")); }
    QString dest() const { return home.path(QStringLiteral("dest/")); }
    QString zip() const { return home.path(QStringLiteral("out.hzp")); }

    TZipResult writeSrc(const QString& comment = QStringLiteral("Travail"),
                        const TZipProgress& progress = {}) const {
        return WriteArchive(zip(), src(), ListFiles(src(), QString(), true), comment, progress);
    }
};

QByteArray noise(int size, quint32 seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator gen(seed);
    for (char& c : bytes)
        c = char(gen.bounded(256));
    return bytes;
}

TEST_F(ZipArchiveTest, WritesEveryFileWithRelativeUtf8NamesTimesAndPermissions) {
    put("src/Chapitre é/Note à.rtf", "{\\rtf1 note}");
    put("src/Bks.txt", "Book;Page;Ext\r\n");
    put("src/photo.png", noise(3000, 1));
    put("src/Sub/Deeper/x.txt", "deep");
    QDir().mkpath(src() + "Vide");
    const QString readOnly = put("src/lecture seule.rtf", "ro");
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1'600'000'001); // odd second
    setDate(src() + "Chapitre é/Note à.rtf", when);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup);

    const TZipResult w = writeSrc();
    ASSERT_TRUE(w.Ok()) << w.Error.toStdString();
    EXPECT_EQ(w.Files, 5);
    EXPECT_EQ(ReadArchiveComment(zip()), "Travail");

    QList<TZipEntry> entries;
    ASSERT_TRUE(ListArchiveEntries(zip(), entries));
    QStringList names;
    for (const TZipEntry& e : entries) {
        names.append(e.Name);
        EXPECT_EQ(e.ReadOnly, e.Name == "lecture seule.rtf") << e.Name.toStdString();
    }
    names.sort();
    EXPECT_EQ(names, QStringList({"Bks.txt", "Chapitre é/Note à.rtf", "Sub/Deeper/x.txt",
                                  "lecture seule.rtf", "photo.png"}));

    // Stored deflated, with the UTF-8 flag: a strict reader gets the same name back.
    zip_t* za = zip_open(QFile::encodeName(zip()).constData(), ZIP_RDONLY, nullptr);
    ASSERT_NE(za, nullptr);
    const zip_int64_t i = zip_name_locate(za, "Chapitre é/Note à.rtf", ZIP_FL_ENC_STRICT);
    ASSERT_GE(i, 0);
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(za, zip_uint64_t(i), 0, &st), 0);
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
    zip_discard(za);

    const TZipResult x = ExtractArchive(zip(), dest());
    ASSERT_TRUE(x.Ok()) << x.Error.toStdString();
    EXPECT_EQ(x.Files, 5);
    EXPECT_EQ(tree(dest()), tree(src()));
    EXPECT_FALSE(QFileInfo::exists(dest() + "Vide"));
    EXPECT_EQ(QFileInfo(dest() + "Chapitre é/Note à.rtf").lastModified(), when);
    // Checked on the permission bits: a test running as root may write anything.
    EXPECT_FALSE(QFileInfo(dest() + "lecture seule.rtf").permissions() & QFile::WriteOwner);
    EXPECT_TRUE(QFileInfo(dest() + "Bks.txt").permissions() & QFile::WriteOwner);
}

TEST_F(ZipArchiveTest, EmptyFolderGivesAnArchiveWithOnlyItsComment) {
    QDir().mkpath(src());
    ASSERT_TRUE(writeSrc(QStringLiteral("Base complête")).Ok());
    EXPECT_EQ(ReadArchiveComment(zip()), "Base complête");
    QList<TZipEntry> entries{TZipEntry()};
    ASSERT_TRUE(ListArchiveEntries(zip(), entries));
    EXPECT_TRUE(entries.isEmpty());
    const TZipResult x = ExtractArchive(zip(), dest());
    EXPECT_TRUE(x.Ok());
    EXPECT_EQ(x.Files, 0);
}

TEST_F(ZipArchiveTest, ReadsWindows1252NamesAndComments) {
    ASSERT_TRUE(writeRawZip(zip(), {{"Chap\xe9\\Note \xe0.rtf", "ancien"}}, "Base compl\xeate"));
    EXPECT_EQ(ReadArchiveComment(zip()), "Base complête");
    const TZipResult x = ExtractArchive(zip(), dest());
    ASSERT_TRUE(x.Ok()) << x.Error.toStdString();
    EXPECT_EQ(TestHome::readFile(dest() + "Chapé/Note à.rtf"), "ancien");
}

TEST_F(ZipArchiveTest, OverwriteModesCompareTheArchivedTimeWithTheExistingFile) {
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    for (const char* name : {"newer", "older", "same", "missing"}) {
        put(QStringLiteral("src/%1.rtf").arg(name), "archived");
        setDate(src() + name + ".rtf", t);
    }
    ASSERT_TRUE(writeSrc().Ok());

    struct Case {
        TOverwriteMode Mode;
        QStringList Replaced; // among the existing files
    };
    const Case cases[] = {
        {TOverwriteMode::Always, {"newer", "older", "same"}},
        {TOverwriteMode::Never, {}},
        {TOverwriteMode::IfNewer, {"older"}}, // the existing file is older than the archived
        {TOverwriteMode::IfOlder, {"newer"}},
    };
    for (const Case& c : cases) {
        QDir(dest()).removeRecursively();
        setDate(put("dest/newer.rtf", "current"), t.addSecs(3600));
        setDate(put("dest/older.rtf", "current"), t.addSecs(-3600));
        setDate(put("dest/same.rtf", "current"), t);
        const TZipResult x = ExtractArchive(zip(), dest(), c.Mode);
        ASSERT_TRUE(x.Ok());
        for (const char* name : {"newer", "older", "same"}) {
            const QByteArray expected = c.Replaced.contains(name) ? "archived" : "current";
            EXPECT_EQ(TestHome::readFile(dest() + name + ".rtf"), expected)
                << name << " mode " << int(c.Mode);
        }
        EXPECT_EQ(TestHome::readFile(dest() + "missing.rtf"), "archived");
        EXPECT_EQ(x.Kept, 3 - c.Replaced.size());
        // The replaced files go with the staging folder, once its removal is done.
        ASSERT_TRUE(WaitForBackgroundRemovals(30000));
        EXPECT_EQ(
            QDir(dest()).entryList({".plumo-restauration-*"}, QDir::AllEntries | QDir::Hidden),
            QStringList())
            << "mode " << int(c.Mode);
    }
}

// Entries that share a file name in different folders, or their whole path, each reach their
// place (the last of a path wins, as when unpacked by hand); a name one entry takes as a file
// and a later one as a folder stays the first's. Whatever way the archive goes in, nothing is
// left of the staging folder and no warning is reported.
// What replacing an existing file with the same bytes, time and permissions would leave
// is the file itself: it stays, the same file, and costs no write.
TEST_F(ZipArchiveTest, ReplacingLeavesAFileAlreadyHoldingTheEntryAsItIs) {
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    const QStringList cases = {"same", "otherBytes", "otherMode", "otherTime", "otherSize"};
    for (const QString& name : cases)
        setDate(put("src/" + name + ".rtf", "{\\rtf1 " + name.toUtf8() + "}"), t);
    // More files than a staging sub-folder holds.
    for (int i = 0; i < 300; ++i)
        put(QStringLiteral("src/C/%1.rtf").arg(i), QByteArray::number(i));
    ASSERT_TRUE(writeSrc().Ok());
    ASSERT_TRUE(ExtractArchive(zip(), dest()).Ok());
    const auto inode = [this](const QString& name) {
        struct stat st {};
        return ::stat(QFile::encodeName(dest() + name).constData(), &st) == 0 ? st.st_ino : 0;
    };
    const auto sameInode = inode("same.rtf");
    QByteArray flipped = TestHome::readFile(dest() + "otherBytes.rtf");
    flipped[flipped.size() - 2] = 'X';
    setDate(put("dest/otherBytes.rtf", flipped), t);
    QFile::setPermissions(dest() + "otherMode.rtf", QFile::ReadOwner | QFile::WriteOwner);
    setDate(dest() + "otherTime.rtf", t.addSecs(3600));
    setDate(put("dest/otherSize.rtf", "{\\rtf1 otherSize} "), t);
    for (int i = 0; i < 300; ++i)
        setDate(dest() + QStringLiteral("C/%1.rtf").arg(i), t.addSecs(-3600));

    const TZipResult x = ExtractArchive(zip(), dest(), TOverwriteMode::Always);
    ASSERT_TRUE(x.Ok()) << x.Error.toStdString();
    EXPECT_EQ(x.Unchanged, 1);
    EXPECT_EQ(x.Files, 304);
    EXPECT_EQ(inode("same.rtf"), sameInode);
    ASSERT_TRUE(WaitForBackgroundRemovals(30000));
    EXPECT_EQ(tree(dest()), tree(src()));
    for (const QString& name : cases) {
        const QFileInfo restored(dest() + name + ".rtf");
        EXPECT_EQ(restored.lastModified().toSecsSinceEpoch(), t.toSecsSinceEpoch())
            << name.toStdString();
        EXPECT_EQ(restored.permissions(), QFileInfo(src() + name + ".rtf").permissions())
            << name.toStdString();
    }
}

TEST_F(ZipArchiveTest, EntriesSharingNamesReachTheirOwnPlaces) {
    ASSERT_TRUE(writeRawZip(zip(), {
                                       {"Chap 1/Note.rtf", "nouvelle 1"},
                                       {"Chap 2/Note.rtf", "nouvelle 2"},
                                       {"Chap 3/Note.rtf", "nouvelle 3"},
                                       {"Note.rtf", "racine"},
                                       {"dup-1.rtf", "premier"},
                                       {"dup-2.rtf", "second"},
                                       {"a", "fichier a"},
                                       {"a/b.rtf", "b"},
                                       {"c/d.rtf", "d"},
                                       {"c", "fichier c"},
                                   }));
    // Two entries of the same path: libzip refuses to write them, so the name is patched.
    QByteArray bytes = TestHome::readFile(zip());
    bytes.replace("dup-2.rtf", "dup-1.rtf");
    put("out.hzp", bytes);
    const QMap<QString, QByteArray> archived = {{"Chap 1/Note.rtf", "nouvelle 1"},
                                                {"Chap 2/Note.rtf", "nouvelle 2"},
                                                {"Chap 3/Note.rtf", "nouvelle 3"},
                                                {"Note.rtf", "racine"},
                                                {"dup-1.rtf", "second"},
                                                {"a", "fichier a"},
                                                {"c/d.rtf", "d"}};

    enum class TWay { OverExisting, IntoMissing, Replacing };
    for (const TWay way : {TWay::OverExisting, TWay::IntoMissing, TWay::Replacing}) {
        SCOPED_TRACE(int(way));
        QDir(dest()).removeRecursively();
        if (way != TWay::IntoMissing) {
            for (const char* name :
                 {"Chap 1/Note.rtf", "Chap 2/Note.rtf", "dup-1.rtf", "vieille.rtf"})
                put(QStringLiteral("dest/") + name, "ancienne");
        }
        const TWarningCatcher warnings;
        const TZipResult x =
            way == TWay::Replacing
                ? ReplaceFolderWithArchive(zip(), dest(), {}, TPreviousFolder::Delete)
                : ExtractArchive(zip(), dest());
        ASSERT_TRUE(x.Ok()) << x.Error.toStdString();
        EXPECT_EQ(x.Rejected, QStringList({"a/b.rtf", "c"}));
        ASSERT_TRUE(WaitForBackgroundRemovals(30000));
        QMap<QString, QByteArray> expected = archived;
        if (way == TWay::OverExisting) expected.insert("vieille.rtf", "ancienne");
        EXPECT_EQ(tree(dest()), expected);
        EXPECT_EQ(QDir(dest()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({"c", "Chap 1", "Chap 2", "Chap 3"}));
        EXPECT_EQ(warnings.Caught(), QStringList());
    }
}

TEST_F(ZipArchiveTest, HostileEntriesAreSkippedAndReported) {
    const QString outside = home.path("");
    const auto before = tree(outside);
    ASSERT_TRUE(writeRawZip(zip(), {
                                       {"../evil1.txt", "x"},
                                       {"/tmp/plumo-evil2.txt", "x"},
                                       {"C:/evil3.txt", "x"},
                                       {"a/../../evil4.txt", "x"},
                                       {"a\\..\\..\\evil5.txt", "x"},
                                       {"a/./b.txt", "x"},
                                       {"lien", "../../evil6.txt", true},
                                       {"ok/bon.txt", "bon"},
                                   }));
    const TZipResult x = ExtractArchive(zip(), dest());
    ASSERT_TRUE(x.Ok()) << x.Error.toStdString();
    EXPECT_EQ(x.Files, 1);
    EXPECT_EQ(x.Rejected.size(), 7) << x.Rejected.join(", ").toStdString();
    auto after = tree(outside);
    after.remove("out.hzp");
    after.remove("dest/ok/bon.txt");
    auto expected = before;
    expected.remove("out.hzp");
    EXPECT_EQ(after, expected);
    EXPECT_FALSE(QFileInfo::exists("/tmp/plumo-evil2.txt"));
    EXPECT_FALSE(QFileInfo(dest() + "lien").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dest() + "lien"));
}

TEST_F(ZipArchiveTest, ExistingSymbolicLinksInTheDestinationAreNotFollowed) {
    const QString victim = put("ailleurs/victime.txt", "intact");
    QDir().mkpath(dest());
    ASSERT_TRUE(QFile::link(home.path("ailleurs"), dest() + "Chap"));
    ASSERT_TRUE(QFile::link(victim, dest() + "note.rtf"));
    ASSERT_TRUE(writeRawZip(zip(), {{"Chap/evil.rtf", "x"}, {"note.rtf", "restaurée"}}));

    const TZipResult x = ExtractArchive(zip(), dest());
    ASSERT_TRUE(x.Ok());
    EXPECT_EQ(x.Rejected, QStringList{"Chap/evil.rtf"});
    EXPECT_FALSE(QFileInfo::exists(home.path("ailleurs/evil.rtf")));
    // The link itself is replaced by the restored file; what it pointed to is untouched.
    EXPECT_EQ(TestHome::readFile(victim), "intact");
    EXPECT_FALSE(QFileInfo(dest() + "note.rtf").isSymLink());
    EXPECT_EQ(TestHome::readFile(dest() + "note.rtf"), "restaurée");
}

TEST_F(ZipArchiveTest, TruncatedArchiveFailsClearlyAndWritesNothing) {
    put("src/a.rtf", noise(20000, 2));
    put("src/b.rtf", noise(20000, 3));
    ASSERT_TRUE(writeSrc().Ok());
    QFile f(zip());
    ASSERT_TRUE(f.resize(f.size() / 2));

    const TZipResult x = ExtractArchive(zip(), dest());
    EXPECT_EQ(x.Status, TZipStatus::Failed);
    EXPECT_FALSE(x.Error.isEmpty());
    EXPECT_TRUE(tree(dest()).isEmpty());
    EXPECT_TRUE(ReadArchiveComment(zip()).isEmpty());
}

TEST_F(ZipArchiveTest, DamagedEntryChangesNothing) {
    // Incompressible contents keep each entry's data where its size says.
    put("src/a.rtf", noise(100000, 4));
    put("src/b.rtf", noise(100000, 5));
    put("src/c.rtf", noise(100000, 6));
    ASSERT_TRUE(writeSrc().Ok());
    QFile f(zip());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(150000); // inside b.rtf's data
    QByteArray byte = f.read(1);
    byte[0] = char(~byte[0]);
    f.seek(150000);
    f.write(byte);
    f.close();
    put("dest/b.rtf", "avant");

    const TZipResult x = ExtractArchive(zip(), dest());
    EXPECT_EQ(x.Status, TZipStatus::Failed);
    EXPECT_TRUE(x.Error.contains("b.rtf")) << x.Error.toStdString();
    // a.rtf, complete before the damage, is not put in place alone; nothing is left behind.
    EXPECT_EQ(QDir(dest()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"b.rtf"});
    EXPECT_EQ(TestHome::readFile(dest() + "b.rtf"), "avant");
}

TEST_F(ZipArchiveTest, ArchivesThatExpandTooMuchAreRefusedBeforeChangingAnything) {
    const QByteArray zeros(2 * 1024 * 1024, '\0');
    struct Case {
        const char* What;
        quint32 Declared; // what the headers are made to say
        QString Error;
    };
    const Case cases[] = {
        {"declared past the limit (4 GiB each)", 0xFFFFFF00u,
         "la sauvegarde se décompresse en plus de 8192 Mo (limite : 1024 Mo)"},
        {"more than declared", 1000,
         "bombe.rtf : contenu plus grand que la taille annoncée par la sauvegarde"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        QDir(dest()).removeRecursively();
        put("dest/bombe.rtf", "avant");
        ASSERT_TRUE(writeRawZip(zip(), {{"bombe.rtf", zeros}, {"autre.rtf", "x"}}, "Travail"));
        ASSERT_LT(QFileInfo(zip()).size(), 20000);
        ASSERT_TRUE(setDeclaredSize(zip(), c.Declared));
        const TZipResult x = ExtractArchive(zip(), dest());
        EXPECT_EQ(x.Status, TZipStatus::Failed);
        EXPECT_EQ(x.Error, c.Error);
        EXPECT_EQ(QDir(dest()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"bombe.rtf"});
        EXPECT_EQ(TestHome::readFile(dest() + "bombe.rtf"), "avant");
    }
}

TEST_F(ZipArchiveTest, ProgressRisesToCompletion) {
    for (int i = 0; i < 20; ++i)
        put(QStringLiteral("src/n%1.rtf").arg(i), noise(5000, quint32(i)));
    QList<int> seen;
    ASSERT_TRUE(writeSrc("x", [&](int p) {
                    seen.append(p);
                    return true;
                }).Ok());
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.last(), 100);

    seen.clear();
    ASSERT_TRUE(ExtractArchive(zip(), dest(), TOverwriteMode::Always, [&](int p) {
                    seen.append(p);
                    return true;
                }).Ok());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.first(), 0);
    EXPECT_EQ(seen.last(), 100);
}

TEST_F(ZipArchiveTest, InterruptionLeavesTheArchiveAndTheDestinationAsTheyWere) {
    for (int i = 0; i < 20; ++i)
        put(QStringLiteral("src/n%1.rtf").arg(i), noise(5000, quint32(i)));
    ASSERT_TRUE(writeSrc().Ok());
    const QByteArray good = TestHome::readFile(zip());

    const TZipResult w = writeSrc("x", [](int p) { return p < 30; });
    EXPECT_EQ(w.Status, TZipStatus::Interrupted);
    EXPECT_EQ(TestHome::readFile(zip()), good); // the previous archive is untouched
    EXPECT_EQ(QDir(home.path("")).entryList(QDir::Files | QDir::Hidden), QStringList{"out.hzp"});

    // The destination, made for the extraction, goes again with nothing in it.
    const TZipResult x =
        ExtractArchive(zip(), dest(), TOverwriteMode::Always, [](int p) { return p < 30; });
    EXPECT_EQ(x.Status, TZipStatus::Interrupted);
    EXPECT_FALSE(QFileInfo::exists(dest()));
    EXPECT_TRUE(WaitForBackgroundRemovals(30000));
    EXPECT_EQ(QDir(home.path("")).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
              QDir(home.path("")).entryList(QDir::Dirs | QDir::NoDotAndDotDot));
}
} // namespace
