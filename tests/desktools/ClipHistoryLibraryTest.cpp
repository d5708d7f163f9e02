/*
 * Checks history names: only .his files under Datas are listed, without their extension. A name is
 * unavailable when it is blank or when it matches an existing name once trimmed and compared
 * without case. CleanHistoryName trims the name and drops ':' and '.'.
 */
#include "ClipHistoryLibrary.h"
#include "TestHome.h"

#include <QtEndian>
#include <gtest/gtest.h>

TEST(ClipHistoryLibrary, NamesAndAvailability) {
    TestHome home;
    home.writeFile(QStringLiteral("Datas/Travail.his"), QByteArray(4, '\0'));
    home.writeFile(QStringLiteral("Datas/Notes.txt"), "x");
    EXPECT_EQ(HistoryNames(), (QStringList{"Travail"}));
    EXPECT_EQ(HistoryFileName(QStringLiteral("Travail")),
              home.path(QStringLiteral("Datas/Travail.his")));
    EXPECT_FALSE(HistoryNameAvailable(QStringLiteral("Travail")));
    EXPECT_FALSE(HistoryNameAvailable(QStringLiteral(" travail ")));
    EXPECT_FALSE(HistoryNameAvailable(QStringLiteral("  ")));
    EXPECT_TRUE(HistoryNameAvailable(QStringLiteral("Maison")));
    EXPECT_EQ(CleanHistoryName(QStringLiteral(" Mes: notes.v2 ")), QStringLiteral("Mes notesv2"));
}
