#include "StoreFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

TNotebookRef StoreFixture::makeNotebook(const QString& name, const QStringList& lines,
                                        bool writeOrder) {
    const TNotebookRef nb = TNotebookRef::Named(name);
    QDir().mkpath(nb.Dir);
    for (const QString& line : lines) {
        const QString path = OrderLineToPath(nb.Dir, line);
        if (!path.isEmpty()) home.writeFile(path.mid(home.programDir().size()), line.toUtf8());
    }
    if (writeOrder) {
        EXPECT_TRUE(
            WriteOrderLines(nb.Dir + QStringLiteral("Bks.txt"), QStringList{OrderHeader} + lines));
    }
    return nb;
}

QString StoreFixture::put(const TNotebookRef& nb, const QString& relative,
                          const QByteArray& content) {
    return home.writeFile((nb.Dir + relative).mid(home.programDir().size()), content);
}

QStringList StoreFixture::noteLines(const TNotebookRef& nb) {
    QStringList lines;
    ReadOrderLines(nb.OrderFile(), lines);
    EXPECT_EQ(lines.value(0), OrderHeader);
    return lines.mid(1);
}

bool StoreFixture::exists(const TNotebookRef& nb, const QString& relative) {
    return QFileInfo::exists(nb.Dir + relative);
}

void StoreFixture::setDate(const QString& path, const QDateTime& when) {
    QFile f(path);
    if (f.open(QIODevice::ReadWrite)) f.setFileTime(when, QFileDevice::FileModificationTime);
}

QStringList StoreFixture::trashed() const {
    QStringList names;
    QDirIterator it(home.root() + QStringLiteral("/home/.local/share/Trash/files"),
                    QDir::AllEntries | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    return names;
}
